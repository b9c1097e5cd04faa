#pragma once
// Reading the pixels that a window shows on an X display.

#include <QImage>
#include <QRect>

// Xlib's own names, without its macros, which clash with the toolkit's:
// include <X11/Xlib.h> after every toolkit header where it is needed.
struct _XDisplay;

namespace dromly::desktop {

// The window's pixels in `area` (window coordinates) as the display shows
// them now; null when the window is gone or not viewable.
QImage GrabWindow(_XDisplay* display, unsigned long window, QRect area);

}  // namespace dromly::desktop
