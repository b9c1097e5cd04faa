#include "message_box_reporter.h"

#include <QMessageBox>

#include "app_title.h"

namespace dromly {

void MessageBoxReporter::ReportUnreadableFiles(const QStringList& filesAndReasons) {
    if (filesAndReasons.isEmpty()) return;
    auto* box = new QMessageBox(QMessageBox::Warning, kApplicationTitle,
                                QStringLiteral("次の画像ファイルを読み込めませんでした。\n\n") +
                                    filesAndReasons.join(QLatin1Char('\n')),
                                QMessageBox::Ok, parent_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

}  // namespace dromly
