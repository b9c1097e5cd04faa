#include "window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace dromly {

namespace {

void CentreByFrame(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

// Waits for the window manager's frame: it shows as soon as the frame
// geometry differs from the window's own, which the toolkit learns with the
// first configure and move events after mapping. Without a window manager
// the frame never appears and the first centring stands.
class CentreOnceFramed final : public QObject {
public:
    explicit CentreOnceFramed(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Expose:
            case QEvent::WindowActivate:
                if (window_.frameGeometry().size() != window_.size()) {
                    window_.removeEventFilter(this);
                    CentreByFrame(window_);
                    deleteLater();
                }
                break;
            default: break;
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
    CentreByFrame(window);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) new CentreOnceFramed(window);
}

void CentreOnFirstShow(QWidget& window, bool& placed) {
    if (!placed) CentreOnScreen(window);
    placed = true;
}

}  // namespace dromly
