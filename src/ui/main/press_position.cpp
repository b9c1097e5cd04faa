#include "press_position.h"

#include <cmath>

namespace dromly {

int PressedPixel(double logical, double ratio) {
    if (!(ratio > 0)) ratio = 1;
    // The toolkit hands device position d as d / ratio: multiplying back can
    // land a hair below d, which must not move the press to pixel d - 1.
    constexpr double kSlack = 1e-6;
    const double device = std::floor(logical * ratio + kSlack);
    return static_cast<int>(std::floor((device + 0.5) / ratio));
}

QPoint PressedPixel(QPointF logical, double ratio) {
    return {PressedPixel(logical.x(), ratio), PressedPixel(logical.y(), ratio)};
}

}  // namespace dromly
