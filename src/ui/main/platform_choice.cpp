/*
 * Picks the toolkit's window-system platform from three environment values. The variable is
 * written only when the choice differs from what it held, so a player's own value, or an empty
 * result, leaves it untouched.
 */
#include "platform_choice.h"

#include <QtGlobal>

namespace dromly {

QByteArray ChoosePlatform(const QByteArray& requested, const QByteArray& display,
                          const QByteArray& waylandDisplay) {
    if (!requested.isEmpty()) return requested;
    if (!display.isEmpty()) return waylandDisplay.isEmpty() ? "xcb" : "xcb;wayland";
    if (!waylandDisplay.isEmpty()) return "wayland";
    return {};
}

void ChoosePlatformFromEnvironment() {
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    const QByteArray chosen =
        ChoosePlatform(requested, qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    if (chosen != requested) qputenv("QT_QPA_PLATFORM", chosen);
}

}  // namespace dromly
