#pragma once

#include <QWidget>

namespace dromly {

// Places a window in the middle of the screen it will show on. Without a
// window manager nobody else would, and the window would sit at the corner.
// Under X a window manager frames the window only after it is shown; the
// window is centred again by its frame, once, as soon as the frame is known.
// Wayland lets no client place its windows: there the compositor decides.
void CentreOnScreen(QWidget& window);

// Places `window` (a window of the game's own, over the main window) with the
// centre of its frame on the centre of `over`'s frame, and again by its own
// frame once that is known (shown, or framed by an X window manager).
void CentreOver(QWidget& window, const QWidget& over);

// Where a window goes beside the main window so that it covers none of it:
// the frames' top left corners. Beside it on the right, else on the left,
// else below, else above, the main window moved within `available` (the
// screen's free area) as little as makes room; where the screen has no room
// for the two side by side or one above the other, `covers` says so and the
// two go to the screen's two sides, the window on the left, the main window
// (whose buttons are on its right) on the right.
struct BesidePlaces {
    QPoint main;
    QPoint side;
    bool covers = false;
    friend bool operator==(const BesidePlaces&, const BesidePlaces&) = default;
};
BesidePlaces PlacesBeside(QRect mainFrame, QSize sideFrame, QRect available);
inline constexpr int kBesideGap = 8;

// Places `window`, a window of the game's own, beside `main` as PlacesBeside
// has it, its frame taken to be as wide as the main window's.
void PlaceBeside(QWidget& window, QWidget& main);

// For a showEvent: centres the window on its first showing only, so that a
// window the player has moved comes back where they left it.
void CentreOnFirstShow(QWidget& window, bool& placed);

}  // namespace dromly
