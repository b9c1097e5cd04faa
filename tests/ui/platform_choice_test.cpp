// The window-system platform the game asks the toolkit for.
#include "ui/main/platform_choice.h"

#include <gtest/gtest.h>

namespace dromly::test {
namespace {

struct PlatformCase {
    const char* requested;  // QT_QPA_PLATFORM
    const char* display;    // DISPLAY
    const char* wayland;    // WAYLAND_DISPLAY
    const char* session;    // XDG_SESSION_TYPE
    const char* chosen;
};

constexpr PlatformCase kCases[] = {
    {"", ":0", "", "", "xcb"},                   // X alone
    {"", ":0", "", "x11", "xcb"},                // an X session
    {"", ":0", "wayland-0", "", "wayland;xcb"},  // a Wayland session with XWayland
    {"", ":0", "wayland-0", "wayland", "wayland;xcb"},
    {"", ":0", "wayland-0", "x11", "wayland;xcb"},  // a compositor reachable in an X session
    {"", ":1", "", "wayland", "wayland;xcb"},       // the session's compositor at its default name
    {"", "", "wayland-0", "", "wayland"},           // Wayland without X
    {"", "", "", "wayland", "wayland"},
    {"", "", "", "", ""},  // neither: the toolkit's own default and message
    {"", "", "", "tty", ""},
    {"wayland", ":0", "wayland-0", "", "wayland"},  // the player's choice wins
    {"xcb", ":0", "wayland-0", "wayland", "xcb"},
    {"offscreen", ":0", "", "", "offscreen"},
    {"xcb", "", "wayland-0", "", "xcb"},
};

TEST(PlatformChoice, PrefersWaylandInAWaylandSessionAndKeepsThePlayersChoice) {
    for (const PlatformCase& c : kCases) {
        EXPECT_EQ(ChoosePlatform(c.requested, c.display, c.wayland, c.session).toStdString(),
                  c.chosen)
            << "QT_QPA_PLATFORM=" << c.requested << " DISPLAY=" << c.display
            << " WAYLAND_DISPLAY=" << c.wayland << " XDG_SESSION_TYPE=" << c.session;
    }
}

}  // namespace
}  // namespace dromly::test
