#pragma once
// The difficulty window's own picture, 294 × 216: two grey panels in a red
// frame, and in the upper one the table of the three settings with their
// labels, slots and end labels.

#include <QImage>

namespace dromly {

QImage DifficultyPicture();

}  // namespace dromly
