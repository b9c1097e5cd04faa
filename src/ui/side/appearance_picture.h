#pragma once
// The appearance window's own picture, 237 × 197: a green frame with a black
// line inside it, a grey face, and two raised panels behind the two groups.

#include <QImage>

namespace dromly {

// Painted at the device pixel ratio of the window that shows it.
QImage AppearancePicture(double ratio = 1);

}  // namespace dromly
