#pragma once
// The appearance window's own picture, 237 × 197: a green frame with a black
// line inside it, a grey face, and two raised panels behind the two groups.

#include <QImage>

namespace dromly {

QImage AppearancePicture();

}  // namespace dromly
