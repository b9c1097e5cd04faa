#include "message_box_reporter.h"

#include <QEvent>
#include <QMessageBox>

#include "app_title.h"

namespace dromly {

MessageBoxReporter::MessageBoxReporter(QWidget* mainWindow) : mainWindow_(mainWindow) {}

MessageBoxReporter::~MessageBoxReporter() {
    if (mainWindow_) mainWindow_->removeEventFilter(this);
}

void MessageBoxReporter::ReportUnreadableFiles(const QStringList& filesAndReasons) {
    if (filesAndReasons.isEmpty()) return;
    if (!box_) {
        box_ = new QMessageBox(QMessageBox::Warning, kApplicationTitle, {}, QMessageBox::Ok,
                               mainWindow_);
        box_->setAttribute(Qt::WA_DeleteOnClose);
        box_->setWindowModality(Qt::NonModal);
        box_->setTextFormat(Qt::PlainText);  // a file name is never markup
        // Closed, it deletes itself later; the next failure starts a new box at once.
        connect(box_, &QDialog::finished, this, [this] {
            box_ = nullptr;
            listed_.clear();
        });
    }
    // The same failure again (a missing background at every Start) is listed once.
    for (const QString& entry : filesAndReasons)
        if (!listed_.contains(entry)) listed_ << entry;
    box_->setText(QStringLiteral("次の画像ファイルを読み込めませんでした。\n\n") +
                  listed_.join(QLatin1Char('\n')));
    // The start-up pictures are read before the main window is shown: the
    // box waits for it, to stand over it rather than alone on the screen.
    if (mainWindow_ && !mainWindow_->isVisible())
        mainWindow_->installEventFilter(this);
    else
        ShowOverMainWindow();
}

bool MessageBoxReporter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainWindow_ && event->type() == QEvent::Show) {
        mainWindow_->removeEventFilter(this);
        ShowOverMainWindow();
    }
    return QObject::eventFilter(watched, event);
}

void MessageBoxReporter::ShowOverMainWindow() {
    if (!box_) return;
    box_->show();
    box_->adjustSize();  // the list may have grown since it was last shown
    if (!mainWindow_) return;
    QRect frame = box_->frameGeometry();
    frame.moveCenter(mainWindow_->frameGeometry().center());
    box_->move(frame.topLeft());
}

}  // namespace dromly
