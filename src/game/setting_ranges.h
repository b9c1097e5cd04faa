#pragma once
// The three difficulty settings: the default each starts from and the range
// and step the difficulty window moves it through. The replay tool holds its
// scripts to the same ranges.

#include <cstdint>

namespace dromly {

struct SettingRange {
    std::int32_t lowest;
    std::int32_t highest;
    std::int32_t step;
    std::int32_t initial;  // the default, which never changes
};

inline constexpr SettingRange kStartDelayRange{5000, 15000, 1000, 10000};  // ms
inline constexpr SettingRange kWaterIntervalRange{50, 200, 10, 110};       // ms; less is faster
inline constexpr SettingRange kAdvanceScoreRange{600, 6000, 200, 2000};

constexpr bool InRange(std::int32_t value, SettingRange range) {
    return value >= range.lowest && value <= range.highest;
}

}  // namespace dromly
