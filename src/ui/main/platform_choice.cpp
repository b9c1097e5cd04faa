/*
 * Picks the toolkit's platform from the session's environment variables, and writes it back only
 * where it differs from what was asked for.
 */
#include "platform_choice.h"

#include <QtGlobal>

namespace dromly {

QByteArray ChoosePlatform(const QByteArray& requested, const QByteArray& display,
                          const QByteArray& waylandDisplay, const QByteArray& sessionType) {
    if (!requested.isEmpty()) return requested;
    const bool waylandSession = !waylandDisplay.isEmpty() || sessionType == "wayland";
    // Qt tries the names in order: with WAYLAND_DISPLAY and DISPLAY both set, xcb is tried only
    // when wayland fails to start.
    if (waylandSession) return display.isEmpty() ? "wayland" : "wayland;xcb";
    if (!display.isEmpty()) return "xcb";
    return {};
}

void ChoosePlatformFromEnvironment() {
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    const QByteArray chosen = ChoosePlatform(
        requested, qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"));
    if (chosen != requested) qputenv("QT_QPA_PLATFORM", chosen);
}

}  // namespace dromly
