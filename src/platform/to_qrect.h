#pragma once
// The rules' rectangles, whose right and bottom lie one beyond, as the
// toolkit's, which hold a width and a height.

#include <QRect>

#include "game/host.h"

namespace dromly {

constexpr QRect ToQRect(Rect r) {
    return {r.left, r.top, r.width(), r.height()};
}

}  // namespace dromly
