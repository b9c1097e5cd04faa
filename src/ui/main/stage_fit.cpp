#include "stage_fit.h"

#include <algorithm>

namespace dromly {

StageFit FitStage(QSize window, QSize stage) {
    if (stage.isEmpty()) return {};
    const int scale =
        std::max(1, std::min(window.width() / stage.width(), window.height() / stage.height()));
    const QSize shown = stage * scale;
    // A window smaller than the game (never asked for) keeps it at the corner.
    return {scale, QPoint(std::max(0, (window.width() - shown.width()) / 2),
                          std::max(0, (window.height() - shown.height()) / 2))};
}

}  // namespace dromly
