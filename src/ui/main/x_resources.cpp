/*
 * Opens a brief connection of its own, finds the default screen's root window and copies one
 * property's bytes out; any failure on the way leaves the text empty.
 */
#include "x_resources.h"

#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace dromly {
namespace {

// Far more than any desktop's resources; the toolkit reads them in pieces.
constexpr std::uint32_t kLongestResources = 1 << 20;

xcb_window_t RootOf(xcb_connection_t* connection, int screen) {
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // With two screens, number 1 steps once; a number past the last gives XCB_NONE.
    for (; roots.rem && screen > 0; --screen) xcb_screen_next(&roots);
    return roots.rem ? roots.data->root : XCB_NONE;
}

}  // namespace

std::string ReadXResources() {
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    std::string text;
    if (!xcb_connection_has_error(connection)) {
        if (const xcb_window_t root = RootOf(connection, screen); root != XCB_NONE) {
            // The length counts 4-byte units: 1048576 / 4 asks for 262144 of them, and longer text
            // is cut there.
            const xcb_get_property_cookie_t cookie =
                xcb_get_property(connection, false, root, XCB_ATOM_RESOURCE_MANAGER,
                                 XCB_ATOM_STRING, 0, kLongestResources / 4);
            if (xcb_get_property_reply_t* reply =
                    xcb_get_property_reply(connection, cookie, nullptr)) {
                text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                            static_cast<std::size_t>(xcb_get_property_value_length(reply)));
                std::free(reply);
            }
        }
    }
    // A failed xcb_connect still returns an object that has to be freed.
    xcb_disconnect(connection);
    return text;
}

}  // namespace dromly
