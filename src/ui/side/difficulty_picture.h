#pragma once
// The difficulty window's own picture, 294 × 216: two grey panels in a red
// frame, and in the upper one the table of the three settings with their
// labels, slots and end labels.

#include <QImage>

namespace dromly {

// Painted at the device pixel ratio of the window that shows it.
QImage DifficultyPicture(double ratio = 1);

}  // namespace dromly
