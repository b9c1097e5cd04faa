#include "window_placement.h"

#include <functional>
#include <optional>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace dromly {

namespace {

// Where the centre of a window goes; nothing when it cannot be known.
using CentrePoint = std::function<std::optional<QPoint>()>;

void CentreByFrame(QWidget& window, const CentrePoint& centre) {
    const std::optional<QPoint> at = centre();
    if (!at) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(*at);
    window.move(frame.topLeft());
}

// Waits for the window's frame: it shows as soon as the frame geometry
// differs from the window's own, which the toolkit learns when the window is
// shown (a platform that draws the frame itself) or with the first configure
// and move events after mapping (an X window manager). Without a frame the
// first centring stands.
class CentreOnceFramed final : public QObject {
public:
    CentreOnceFramed(QWidget& window, CentrePoint centre)
        : QObject(&window), window_(window), centre_(std::move(centre)) {
        // One wait a window: a newer placing replaces one still waiting.
        for (QObject* waiting : window.findChildren<QObject*>(kName, Qt::FindDirectChildrenOnly))
            delete waiting;
        setObjectName(kName);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Expose:
            case QEvent::WindowActivate:
            case QEvent::WindowStateChange:
                // A window the desktop made fullscreen or maximised first
                // stays where the desktop put it: a move would end that.
                if (window_.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) {
                    window_.removeEventFilter(this);
                    deleteLater();
                } else if (window_.frameGeometry().size() != window_.size()) {
                    window_.removeEventFilter(this);
                    CentreByFrame(window_, centre_);
                    deleteLater();
                }
                break;
            default: break;
        }
        return false;
    }

private:
    static constexpr QLatin1StringView kName{"dromly-centre-once-framed"};
    QWidget& window_;
    CentrePoint centre_;
};

void PlaceCentred(QWidget& window, const CentrePoint& centre, bool untilFramed) {
    CentreByFrame(window, centre);
    if (untilFramed) new CentreOnceFramed(window, centre);
}

}  // namespace

void CentreOnScreen(QWidget& window) {
    const auto centre = [&window]() -> std::optional<QPoint> {
        const QScreen* screen = window.screen();
        if (!screen) return std::nullopt;
        return screen->availableGeometry().center();
    };
    PlaceCentred(window, centre, QGuiApplication::platformName() == QLatin1String("xcb"));
}

void CentreOver(QWidget& window, const QWidget& over) {
    const auto centre = [&over]() -> std::optional<QPoint> {
        return over.frameGeometry().center();
    };
    PlaceCentred(window, centre, true);
}

void CentreOnFirstShow(QWidget& window, bool& placed) {
    if (!placed) CentreOnScreen(window);
    placed = true;
}

}  // namespace dromly
