#pragma once
// Under X another client may destroy the main window (XDestroyWindow, as
// some task managers and test tools do). The toolkit would go on with no
// window to show and no way for the player to end it: the run ends instead,
// as if the window had been closed.

class QWidget;

namespace dromly {

// Ends the run when the X server reports `window`'s own native window
// destroyed by someone else. Does nothing on other platforms.
void EndRunWhenDestroyedByOthers(QWidget& window);

}  // namespace dromly
