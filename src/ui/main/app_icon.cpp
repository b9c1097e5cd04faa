#include "app_icon.h"

#include <QApplication>
#include <QFile>

namespace dromly {

namespace {

// The sizes the build puts in the program: see src/ui/CMakeLists.txt.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128};

}  // namespace

QIcon GameIcon() {
    QIcon icon;
    for (int size : kIconSizes) {
        const QString file = QStringLiteral(":/icons/%1x%1/apps/org.dromly.Dromly.png").arg(size);
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

void UseGameIconOnEveryWindow() {
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(GameIcon());
}

}  // namespace dromly
