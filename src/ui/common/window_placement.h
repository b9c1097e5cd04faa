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

// For a showEvent: centres the window on its first showing only, so that a
// window the player has moved comes back where they left it.
void CentreOnFirstShow(QWidget& window, bool& placed);

}  // namespace dromly
