#pragma once
// The small pictures the main window carries itself.

#include <QFont>
#include <QIcon>
#include <QPixmap>

namespace dromly {

// Both are painted at the device pixel ratio of the window that shows them.

// The first result picture: "終わり" in red on yellow, 90 × 54, in
// `lettering` (FinishedLettering() unless a test compares another).
QFont FinishedLettering();
QPixmap FinishedPicture(double ratio = 1, const QFont& lettering = FinishedLettering());
// Starts drawing the first result picture for `ratio` on a thread of its own,
// which the next FinishedPicture for that ratio then takes: its lettering is
// the window's first font work, and the window is built meanwhile.
void PrepareFinishedPicture(double ratio);
// The skip button's glyph: a red upward arrow, grey while the button is disabled.
QIcon SkipArrowIcon(double ratio = 1);

}  // namespace dromly
