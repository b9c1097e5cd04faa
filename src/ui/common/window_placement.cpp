#include "window_placement.h"

#include <algorithm>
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

namespace {

// `length` of a window starting at `at`, moved as little as keeps it within
// [low, high).
int Within(int at, int length, int low, int high) {
    return std::max(low, std::min(at, high - length));
}

}  // namespace

BesidePlaces PlacesBeside(QRect mainFrame, QSize sideFrame, QRect available) {
    const int right = available.left() + available.width();
    const int bottom = available.top() + available.height();
    BesidePlaces places{mainFrame.topLeft(), {}, false};
    if (mainFrame.width() + kBesideGap + sideFrame.width() <= available.width()) {
        const int pair = mainFrame.width() + kBesideGap + sideFrame.width();
        const bool roomRight = mainFrame.left() + pair <= right;
        const bool roomLeft = mainFrame.left() - kBesideGap - sideFrame.width() >= available.left();
        if (!roomRight && !roomLeft)
            places.main.setX(Within(mainFrame.left(), pair, available.left(), right));
        const int sideX = roomRight || !roomLeft ? places.main.x() + mainFrame.width() + kBesideGap
                                                 : places.main.x() - kBesideGap - sideFrame.width();
        const int sideY = Within(places.main.y(), sideFrame.height(), available.top(), bottom);
        places.side = {sideX, sideY};
        return places;
    }
    if (mainFrame.height() + kBesideGap + sideFrame.height() <= available.height()) {
        const int pair = mainFrame.height() + kBesideGap + sideFrame.height();
        const bool roomBelow = mainFrame.top() + pair <= bottom;
        const bool roomAbove = mainFrame.top() - kBesideGap - sideFrame.height() >= available.top();
        if (!roomBelow && !roomAbove)
            places.main.setY(Within(mainFrame.top(), pair, available.top(), bottom));
        const int sideY = roomBelow || !roomAbove
                              ? places.main.y() + mainFrame.height() + kBesideGap
                              : places.main.y() - kBesideGap - sideFrame.height();
        places.side = {Within(places.main.x(), sideFrame.width(), available.left(), right), sideY};
        return places;
    }
    // No room: the two at the screen's two sides, over each other as little
    // as may be, the main window's panel and its buttons on the right still seen.
    places.covers = true;
    places.main.setX(right - mainFrame.width());
    places.main.setY(Within(mainFrame.top(), mainFrame.height(), available.top(), bottom));
    places.side = {available.left(),
                   Within(places.main.y(), sideFrame.height(), available.top(), bottom)};
    return places;
}

void PlaceBeside(QWidget& window, QWidget& main) {
    const QScreen* screen = main.screen();
    if (!screen) return;
    const QRect mainFrame = main.frameGeometry();
    const QSize margins = mainFrame.size() - main.size();
    const QSize sideFrame = window.size() + margins;
    const BesidePlaces places = PlacesBeside(mainFrame, sideFrame, screen->availableGeometry());
    if (places.main != mainFrame.topLeft()) main.move(places.main);
    window.move(places.side);
}

void CentreOnFirstShow(QWidget& window, bool& placed) {
    if (!placed) CentreOnScreen(window);
    placed = true;
}

}  // namespace dromly
