#include "destroyed_window.h"

#include <cstdio>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace dromly {
namespace {

class DestroyedWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit DestroyedWatch(QWidget& window) : QObject(&window), window_(window) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DestroyedWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        // The toolkit destroys a window itself only after it has let go of it
        // (a new native window has another id), so a notice about the window
        // it still holds comes from someone else.
        const QWindow* shown = window_.windowHandle();
        if (!shown || !shown->handle() || destroyed->window != shown->winId()) return false;
        std::fputs("dromly: the main window was destroyed by another program; the game ends\n",
                   stderr);
        QApplication::quit();
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void EndRunWhenDestroyedByOthers(QWidget& window) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) new DestroyedWatch(window);
}

}  // namespace dromly
