/*
 * Clamps a setting's steps to its range and scales its place there to a bar's width.
 */
#include "setting_steps.h"

#include <algorithm>

namespace dromly {

namespace {

constexpr int kFullBar = 100;

}  // namespace

std::int32_t StepUp(std::int32_t value, SettingRange range) {
    return std::min(value + range.step, range.highest);
}

std::int32_t StepDown(std::int32_t value, SettingRange range) {
    return std::max(value - range.step, range.lowest);
}

int BarWidth(std::int32_t value, SettingRange range, BarFills fills) {
    const std::int32_t filled =
        fills == BarFills::AtHighest ? value - range.lowest : range.highest - value;
    // Multiplying first matters: 20 in 10..50 gives 1000 / 40 = 25, where dividing first would
    // give 0.
    return filled * kFullBar / (range.highest - range.lowest);
}

}  // namespace dromly
