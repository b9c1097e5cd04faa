#include "setting_steps.h"

#include <algorithm>

namespace dromly {

std::int32_t StepUp(std::int32_t value, SettingRange range) {
    return std::min(value + range.step, range.highest);
}

std::int32_t StepDown(std::int32_t value, SettingRange range) {
    return std::max(value - range.step, range.lowest);
}

int StartDelayBarWidth(std::int32_t startDelay) {
    return (startDelay - 5000) / 100;
}

int WaterIntervalBarWidth(std::int32_t waterInterval) {
    return ((200 - waterInterval) * 10) / 15;
}

int AdvanceScoreBarWidth(std::int32_t advanceScore) {
    return (advanceScore - 600) / 54;
}

}  // namespace dromly
