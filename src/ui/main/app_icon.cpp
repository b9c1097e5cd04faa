#include "app_icon.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace dromly {

namespace {

// The sizes the build puts in the program: see src/ui/CMakeLists.txt.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128};

}  // namespace

QIcon GameIcon() {
    QIcon icon;
    for (int size : kIconSizes) {
        const QString file = QStringLiteral(":/icons/%1x%1/apps/org.dromly.Dromly.png").arg(size);
        // Read as PNG and nothing else: the toolkit then reads it itself,
        // instead of loading every picture-format plugin it has (and the
        // libraries they need) to ask each whether it knows the file.
        QImageReader reader(file, "PNG");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

void UseGameIconOnEveryWindow() {
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(GameIcon());
}

}  // namespace dromly
