#pragma once

#include <QWidget>

namespace dromly {

// Places a window in the middle of the screen it will show on. Without a
// window manager nobody else would, and the window would sit at the corner.
// Under X a window manager frames the window only after it is shown; the
// window is centred again by its frame, once, as soon as the frame is known.
// Wayland lets no client place its windows: there the compositor decides.
void CentreOnScreen(QWidget& window);

// For a showEvent: centres the window on its first showing only, so that a
// window the player has moved comes back where they left it.
void CentreOnFirstShow(QWidget& window, bool& placed);

}  // namespace dromly
