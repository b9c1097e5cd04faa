#pragma once
// A window of fixed size that the desktop may still make fullscreen.

#include <QSize>

class QWidget;

namespace dromly {

// Keeps `window` at `size` except while it is fullscreen, whoever asked for
// that (a window menu, a shortcut, another client, a compositor that shows
// every window so): a window manager keeps a window of fixed size at that
// size, in a corner or on a black screen. After each change of the window's
// size or state, and on Wayland when its frame comes back, every control
// on it is asked to draw anew.
void KeepFixedSizeExceptFullScreen(QWidget& window, QSize size);

}  // namespace dromly
