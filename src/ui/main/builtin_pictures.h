#pragma once
// The small pictures the main window carries itself.

#include <QIcon>
#include <QPixmap>

namespace dromly {

// Both are painted at the device pixel ratio of the window that shows them.

// The first result picture: "終わり" in red on yellow, 90 × 54.
QPixmap FinishedPicture(double ratio = 1);
// The skip button's glyph: a red upward arrow, grey while the button is disabled.
QIcon SkipArrowIcon(double ratio = 1);

}  // namespace dromly
