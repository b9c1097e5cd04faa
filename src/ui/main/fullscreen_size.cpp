#include "fullscreen_size.h"

#include <cmath>
#include <utility>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace dromly {
namespace {

bool UnderX() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

class FixedSizeKeeper final : public QObject, public QAbstractNativeEventFilter {
public:
    FixedSizeKeeper(QWidget& window, QSize size) : QObject(&window), window_(window), size_(size) {
        window.setFixedSize(size);
        window.installEventFilter(this);
        if (UnderX()) QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FixedSizeKeeper() override {
        if (UnderX()) QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    // The X server's word of the window's new size, for the steps back from
    // fullscreen; each step follows once the toolkit has taken the size in.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (step_ == Step::None || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return false;
        const auto* configured = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        const QWindow* handle = window_.windowHandle();
        if (!handle || !handle->handle() || configured->window != handle->winId()) return false;
        const int height = configured->height;
        if ((step_ == Step::AwaitingNormal && height <= DeviceHeight(size_)) ||
            (step_ == Step::AwaitingReframed && height == DeviceHeight(Reframed()))) {
            const int awaited = awaited_;
            QMetaObject::invokeMethod(
                this, [this, awaited] { NextStep(awaited); }, Qt::QueuedConnection);
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            if (event->type() == QEvent::Expose) {
                FollowFrame();
                if (std::exchange(fillOnExpose_, false)) AwaitCompositorSize();
            }
            return false;
        }
        switch (event->type()) {
            case QEvent::WindowStateChange:
                FollowState();
                RedrawEverything();
                break;
            case QEvent::Resize: RedrawEverything(); break;
            case QEvent::Show:
                if (!UnderX()) WatchHandle();
                break;
            default: break;
        }
        return false;
    }

private:
    // Back from fullscreen under X: the window manager's own size for the
    // window first, then one row less, then the window's size (Restore).
    enum class Step { None, AwaitingNormal, AwaitingReframed };

    void FollowState() {
        const bool fullScreen = window_.isFullScreen();
        if (fullScreen == lifted_) return;
        lifted_ = fullScreen;
        fillOnExpose_ = false;
        fullScreen ? Lift() : Restore();
    }

    void Lift() {
        Await(Step::None);
        window_.setMinimumSize(0, 0);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // An X window manager answers the new size hints with the screen's
        // size (and takes a request for a size of the window's own as one to
        // leave fullscreen). A Wayland compositor sends its size with the
        // fullscreen state, which the toolkit cut to the fixed size when the
        // compositor made the window fullscreen itself; when the program
        // asked, that answer is still to come, and the lifted size lets the
        // window take it. mutter sends its size again once the hints are
        // lifted, and that is the one to take: in its default layout it gives
        // a 200 % screen the size of its device pixels, twice the surface it
        // wants. KWin and weston do not, and the window then takes the
        // screen's size itself, a moment after the compositor has shown it
        // fullscreen: resized before that, the toolkit would take the
        // screen's size for the normal window's and give it back on leaving
        // fullscreen, cut to the fixed size but with the part of the window
        // the compositor takes as opaque left that large.
        if (!UnderX()) fillOnExpose_ = true;
    }

    // On Wayland, once the compositor has shown the window in its new state.
    void AwaitCompositorSize() {
        const int awaited = ++awaited_;
        QTimer::singleShot(kCompositorAnswer, this, [this, awaited] { FillScreen(awaited); });
    }

    // The widget's own resize would take the window out of fullscreen.
    void FillScreen(int awaited) {
        if (awaited != awaited_ || !lifted_ || window_.size() != size_) return;
        QWindow* handle = window_.windowHandle();
        const QScreen* shownOn = window_.screen();
        if (handle && shownOn) handle->resize(shownOn->geometry().size());
    }

    // An X window manager frames the window anew as it leaves fullscreen,
    // while the window may still be resized: with a handle to resize it by
    // (openbox). It frames it again only when the size changes, so the window
    // takes one row less and then its own size. Every request names the
    // window's place too, as the toolkit knows it: each waits until the X
    // server has told the toolkit the window's last size and place (or a
    // moment, if it does not), or the window would go back to the corner it
    // had in fullscreen. Two requests at once would reach the manager as
    // one, of no change in size.
    void Restore() {
        if (!UnderX()) {
            window_.setFixedSize(size_);
            return;
        }
        if (window_.height() > size_.height())
            Await(Step::AwaitingNormal);
        else
            Reframe();
    }

    void Reframe() {
        Await(Step::AwaitingReframed);
        window_.setFixedSize(Reframed());
    }

    void NextStep(int awaited) {
        if (awaited != awaited_ || lifted_) return;  // a step overtaken by another
        if (step_ == Step::AwaitingNormal) {
            Reframe();
        } else if (step_ == Step::AwaitingReframed) {
            Await(Step::None);
            window_.setFixedSize(size_);
        }
    }

    void Await(Step step) {
        step_ = step;
        const int awaited = ++awaited_;
        if (step != Step::None)
            QTimer::singleShot(kLongestWait, this, [this, awaited] { NextStep(awaited); });
    }

    QSize Reframed() const { return size_ - QSize(0, 1); }
    int DeviceHeight(QSize size) const {
        return static_cast<int>(std::lround(size.height() * window_.devicePixelRatioF()));
    }

    // The platform's own window for the widget, made when it is first shown.
    void WatchHandle() {
        QWindow* handle = window_.windowHandle();
        if (!handle || handle == watched_) return;
        watched_ = handle;
        handle->installEventFilter(this);
        frame_ = handle->frameMargins();
    }

    // The toolkit draws a Wayland window's title bar and border itself, into
    // the same buffer as the window. When they come back as the window
    // leaves fullscreen, the window keeps its size, so nothing of it is
    // drawn again, and the new, larger buffer shows the border around an
    // empty (black) window. The compositor's word of the new state shows
    // the window once the border is there.
    void FollowFrame() {
        const QMargins frame = watched_->frameMargins();
        if (frame == frame_) return;
        frame_ = frame;
        RedrawEverything();
    }

    // A compositor may hand the window a new surface that holds nothing of
    // the old one, and the toolkit then redraws the window itself but not
    // always the controls on it.
    void RedrawEverything() {
        window_.update();
        for (QWidget* control : window_.findChildren<QWidget*>())
            if (!control->isWindow()) control->update();
    }

    static constexpr int kLongestWait = 1000;  // ms, for the X server's word of a size
    // ms for a Wayland compositor to send its size for fullscreen anew: mutter
    // took 11 ms.
    static constexpr int kCompositorAnswer = 300;
    QWidget& window_;
    const QSize size_;
    bool lifted_ = false;  // the fixed size given way to fullscreen
    Step step_ = Step::None;
    int awaited_ = 0;            // which wait the step is, so that an earlier one's time-out passes
    QPointer<QWindow> watched_;  // on Wayland, the window's own window, whose frame is followed
    QMargins frame_;
    bool fillOnExpose_ = false;  // the screen's size to be taken once the compositor answers
};

}  // namespace

void KeepFixedSizeExceptFullScreen(QWidget& window, QSize size) {
    new FixedSizeKeeper(window, size);
}

}  // namespace dromly
