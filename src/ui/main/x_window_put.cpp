/*
 * Copies rectangles of a QImage into a window over the toolkit's own xcb connection. The factory
 * first compares the server's byte order, pixel size and colour masks with the image's memory
 * layout, and gives no object unless they match, so the copying itself needs no conversion.
 * Putting a rectangle packs its rows into a reused buffer and issues a request; a separate flush
 * lets several rectangles go out together.
 */
#include "x_window_put.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

namespace dromly {
namespace {

xcb_connection_t* Connection(void* connection) {
    return static_cast<xcb_connection_t*>(connection);
}

// Format_RGB32 in memory on this machine: blue, green, red, then a spare
// byte, each pixel one 32-bit word.
bool ServerTakesRgb32(xcb_connection_t* connection, std::uint8_t depth, xcb_visualid_t visual) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    // Depth alone does not tell how pixels are stored: depth 24 may take 24 or 32 bits each. With
    // 32-bit pixels and 32-bit row padding, packed rows need no filler bytes.
    bool words = false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem;
         xcb_format_next(&format))
        if (format.data->depth == depth)
            words = format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
    if (!words) return false;
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto depths = xcb_screen_allowed_depths_iterator(screen.data); depths.rem;
             xcb_depth_next(&depths))
            for (auto type = xcb_depth_visuals_iterator(depths.data); type.rem;
                 xcb_visualtype_next(&type))
                if (type.data->visual_id == visual)
                    return type.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           type.data->red_mask == 0xff0000 && type.data->green_mask == 0xff00 &&
                           type.data->blue_mask == 0xff;
    return false;
}

}  // namespace

std::unique_ptr<XWindowPut> XWindowPut::For(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* handle = window.windowHandle();
    // The platform window is checked before winId(), which would otherwise create one.
    if (!x11 || !handle || !handle->handle()) return nullptr;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(handle->winId());
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr);
    const bool fits =
        geometry && attributes && ServerTakesRgb32(connection, geometry->depth, attributes->visual);
    // Kept from the reply before it is freed, since a put must name the window's own depth.
    const std::uint8_t depth = geometry ? geometry->depth : 0;
    std::free(geometry);
    std::free(attributes);
    if (!fits) return nullptr;
    // No exposure events: the window's own repaints cover whatever is hidden.
    const std::uint32_t gc = xcb_generate_id(connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection, gc, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<XWindowPut>(new XWindowPut(connection, handle->winId(), gc, depth));
}

XWindowPut::XWindowPut(void* connection, WId window, std::uint32_t gc, std::uint8_t depth)
    : connection_(connection), window_(window), gc_(gc), depth_(depth) {}

XWindowPut::~XWindowPut() {
    // Only the graphics context is owned here; the connection stays the toolkit's.
    xcb_free_gc(Connection(connection_), gc_);
}

// Nothing is clipped: `from` must lie inside the image.
void XWindowPut::Put(const QImage& image, QRect from, QPoint to) {
    const auto rowBytes = static_cast<std::size_t>(from.width()) * 4;
    // The image's lines are longer than a narrow rectangle's rows, so these are packed together:
    // 10 by 3 pixels make rows of 40 bytes, 120 in all.
    rows_.resize(rowBytes * static_cast<std::size_t>(from.height()));
    for (int row = 0; row < from.height(); ++row)
        std::memcpy(rows_.data() + row * rowBytes,
                    image.constScanLine(from.y() + row) + from.x() * 4, rowBytes);
    xcb_put_image(Connection(connection_), XCB_IMAGE_FORMAT_Z_PIXMAP,
                  static_cast<xcb_window_t>(window_), gc_, static_cast<std::uint16_t>(from.width()),
                  static_cast<std::uint16_t>(from.height()), static_cast<std::int16_t>(to.x()),
                  static_cast<std::int16_t>(to.y()), 0, depth_,
                  static_cast<std::uint32_t>(rows_.size()), rows_.data());
}

void XWindowPut::Send() {
    xcb_flush(Connection(connection_));
}

}  // namespace dromly
