#pragma once
// Under X: small rectangles of a 32-bit picture put straight into a window,
// each one request, then handed to the server at once.

#include <cstdint>
#include <memory>
#include <vector>

#include <qwindowdefs.h>

class QImage;
class QPoint;
class QRect;
class QWidget;

namespace dromly {

class XWindowPut {
public:
    // For `window`'s own X window, when the program runs on X and that window
    // takes 32-bit pixels laid out as QImage::Format_RGB32 holds them; null
    // otherwise. Asks the server twice, so it is made once and kept.
    static std::unique_ptr<XWindowPut> For(QWidget& window);
    ~XWindowPut();
    XWindowPut(const XWindowPut&) = delete;
    XWindowPut& operator=(const XWindowPut&) = delete;

    // The window it puts into, as the toolkit names it.
    WId Window() const { return window_; }
    // Puts `from` (device pixels of `image`, 32-bit) at `to`, the window's own
    // device pixels; nothing reaches the server before Send.
    void Put(const QImage& image, QRect from, QPoint to);
    void Send();

private:
    XWindowPut(void* connection, WId window, std::uint32_t gc, std::uint8_t depth);

    void* connection_;  // the toolkit's xcb_connection_t
    WId window_;
    std::uint32_t gc_;
    std::uint8_t depth_;
    std::vector<std::uint8_t> rows_;  // a rectangle's rows, one after another
};

}  // namespace dromly
