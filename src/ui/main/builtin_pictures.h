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
// The skip button's glyph: a red upward arrow, grey while the button is disabled.
QIcon SkipArrowIcon(double ratio = 1);

}  // namespace dromly
