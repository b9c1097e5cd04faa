#pragma once
// The three difficulty settings as the difficulty window steps them, and the
// width of the bar that shows each. Every division drops the fraction; within
// the bounds all operands are zero or positive.

#include <cstdint>

namespace dromly {

struct SettingRange {
    std::int32_t lowest;
    std::int32_t highest;
    std::int32_t step;
};

inline constexpr SettingRange kStartDelayRange{5000, 15000, 1000};
inline constexpr SettingRange kWaterIntervalRange{50, 200, 10};
inline constexpr SettingRange kAdvanceScoreRange{600, 6000, 200};

// One step up or down, held at the bound.
std::int32_t StepUp(std::int32_t value, SettingRange range);
std::int32_t StepDown(std::int32_t value, SettingRange range);

// Bar widths, 0..100 pixels. The water's bar grows as the water gets faster,
// that is as its interval shrinks.
int StartDelayBarWidth(std::int32_t startDelay);
int WaterIntervalBarWidth(std::int32_t waterInterval);
int AdvanceScoreBarWidth(std::int32_t advanceScore);

}  // namespace dromly
