#include "window_grab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace dromly::desktop {

namespace {

// X reports its errors asynchronously; a window that vanished between two
// requests must not end the measurement.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

QImage GrabWindow(Display* display, unsigned long window, QRect area) {
    XErrorHandler previous = XSetErrorHandler(IgnoreErrors);
    XImage* shot =
        XGetImage(display, window, area.x(), area.y(), static_cast<unsigned>(area.width()),
                  static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    XSetErrorHandler(previous);
    if (!shot) return {};
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            row[x] = 0xff000000u | (XGetPixel(shot, x, y) & 0xffffffu);
    }
    XDestroyImage(shot);
    return image;
}

}  // namespace dromly::desktop
