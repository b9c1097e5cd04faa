// The window-system platform the game asks the toolkit for.
#include "ui/main/platform_choice.h"

#include <gtest/gtest.h>

namespace dromly::test {
namespace {

struct PlatformCase {
    const char* requested;  // QT_QPA_PLATFORM
    const char* display;    // DISPLAY
    const char* wayland;    // WAYLAND_DISPLAY
    const char* chosen;
};

constexpr PlatformCase kCases[] = {
    {"", ":0", "", "xcb"},                      // X alone
    {"", ":0", "wayland-0", "xcb;wayland"},     // a Wayland session with XWayland
    {"", "", "wayland-0", "wayland"},           // Wayland without X
    {"", "", "", ""},                           // neither: the toolkit's own default and message
    {"wayland", ":0", "wayland-0", "wayland"},  // the player's choice wins
    {"offscreen", ":0", "", "offscreen"},
    {"xcb", "", "wayland-0", "xcb"},
};

TEST(PlatformChoice, PrefersXAndKeepsThePlayersChoice) {
    for (const PlatformCase& c : kCases) {
        EXPECT_EQ(ChoosePlatform(c.requested, c.display, c.wayland).toStdString(), c.chosen)
            << "QT_QPA_PLATFORM=" << c.requested << " DISPLAY=" << c.display
            << " WAYLAND_DISPLAY=" << c.wayland;
    }
}

}  // namespace
}  // namespace dromly::test
