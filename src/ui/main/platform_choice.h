#pragma once
// Which of the toolkit's window-system platforms the game asks for.

#include <QByteArray>

namespace dromly {

// Under X (a DISPLAY, also XWayland's) the game's windows can be centred and
// kept on top as it wants them, so X is preferred whenever it is there, with
// Wayland behind it for a session whose X server will not answer. Without X
// the toolkit's own choice, Wayland, stands. The player's QT_QPA_PLATFORM
// always wins. An empty result leaves the toolkit's default.
QByteArray ChoosePlatform(const QByteArray& requested, const QByteArray& display,
                          const QByteArray& waylandDisplay);

// The same, read from and written to the environment, before the toolkit starts.
void ChoosePlatformFromEnvironment();

}  // namespace dromly
