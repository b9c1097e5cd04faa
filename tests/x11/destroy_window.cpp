// Destroys one X window from a connection of its own, as another program
// would (a task manager, a test tool): destroy_window WINDOW-ID
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: destroy_window WINDOW-ID\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("destroy_window: no X display\n", stderr);
        return 1;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_generic_error_t* error =
        xcb_request_check(connection, xcb_destroy_window_checked(connection, window));
    if (error) std::fprintf(stderr, "destroy_window: X error %d\n", error->error_code);
    const int status = error ? 1 : 0;
    std::free(error);
    xcb_disconnect(connection);
    return status;
}
