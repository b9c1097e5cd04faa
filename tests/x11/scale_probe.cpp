// Says which scale the game expects its pictures at before the toolkit
// connects, and which the toolkit then gives it, as main() judges both:
//   dromly_scale_probe                 prints "expected N, given M"
//   dromly_scale_probe resources TEXT  sets the X resources to TEXT (none when empty)
//   dromly_scale_probe version         prints the toolkit's version, as run
#include <cstdio>
#include <cstring>
#include <xcb/xcb.h>

#include <QGuiApplication>

#include "platform/expected_scale.h"
#include "platform/picture_file.h"
#include "ui/main/platform_choice.h"
#include "ui/main/x_resources.h"

namespace {

int SetResources(const char* text) {
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection)) return 1;
    auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screen > 0; --screen) xcb_screen_next(&roots);
    const xcb_window_t root = roots.data->root;
    const xcb_void_cookie_t cookie =
        *text ? xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, root,
                                            XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
                                            static_cast<std::uint32_t>(std::strlen(text)), text)
              : xcb_delete_property_checked(connection, root, XCB_ATOM_RESOURCE_MANAGER);
    xcb_generic_error_t* error = xcb_request_check(connection, cookie);
    const int status = error ? 1 : 0;
    std::free(error);
    xcb_disconnect(connection);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "resources") == 0) return SetResources(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "version") == 0) {
        std::printf("%s\n", qVersion());
        return 0;
    }
    dromly::ChoosePlatformFromEnvironment();
    const int expected =
        dromly::ExpectedPictureScale(dromly::ScaleCluesFromEnvironment(), &dromly::ReadXResources);
    const QGuiApplication app(argc, argv);
    std::printf("expected %d, given %d\n", expected,
                dromly::PictureScaleFor(app.devicePixelRatio()));
    return 0;
}
