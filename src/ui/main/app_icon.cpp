#include "app_icon.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

namespace dromly {

namespace {

// The sizes the build puts in the program: see src/ui/CMakeLists.txt.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128};

// On Wayland the toolkit draws a window's title bar itself, into the
// window's own buffer, but shows a new icon there only once the window
// changes size: the buffer it then sends is shown whole, where the
// compositor takes from the next ones only the parts named as changed, the
// title bar never among them. A window already shown sends its title bar
// again, drawn anew: the window's coordinates start inside its frame.
void ShowOnTitleBar(QWidget& window) {
    QWindow* handle = window.windowHandle();
    QBackingStore* store = window.backingStore();
    if (!handle || !store || !handle->isExposed()) return;
    const QMargins frame = handle->frameMargins();
    if (frame.top() <= 0) return;
    store->flush(QRect(-frame.left(), -frame.top(), window.width() + frame.left() + frame.right(),
                       frame.top()),
                 handle);
}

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
    if (!QApplication::windowIcon().isNull()) return;
    QApplication::setWindowIcon(GameIcon());
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) ShowOnTitleBar(*window);
}

}  // namespace dromly
