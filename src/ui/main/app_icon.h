#pragma once
// The game's icon on its windows, for title bars, task bars and window switchers.

#include <QIcon>

namespace dromly {

// The icon at each size the program carries (the installed icons' own
// pictures); null if none of them is there.
QIcon GameIcon();

// Gives every window of the game, those to come too, the game's icon, once.
// Reading the pictures and handing them to the window system takes a moment:
// the main window calls this after its first paint, not before it.
void UseGameIconOnEveryWindow();

}  // namespace dromly
