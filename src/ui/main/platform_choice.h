#pragma once
// Which of the toolkit's window-system platforms the game asks for.

#include <QByteArray>

namespace dromly {

// In a Wayland session (a WAYLAND_DISPLAY, or XDG_SESSION_TYPE=wayland) the
// game is a Wayland client: the compositor then hands it the screen's own
// scale, where through XWayland it gets a screen of scale 1 that the
// compositor enlarges, blurred. X stands behind it for a session whose
// compositor cannot be reached. Under X alone the game runs on X. The
// player's QT_QPA_PLATFORM always wins. An empty result leaves the toolkit's
// default.
QByteArray ChoosePlatform(const QByteArray& requested, const QByteArray& display,
                          const QByteArray& waylandDisplay, const QByteArray& sessionType);

// The same, read from and written to the environment, before the toolkit starts.
void ChoosePlatformFromEnvironment();

}  // namespace dromly
