#pragma once
// The small pictures the main window carries itself.

#include <QIcon>
#include <QPixmap>

namespace dromly {

// The first result picture: "終わり" in red on yellow, 90 × 54.
QPixmap FinishedPicture();
// The skip button's glyph: a red upward arrow, grey while the button is disabled.
QIcon SkipArrowIcon();

}  // namespace dromly
