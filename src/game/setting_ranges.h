#pragma once
// The three difficulty settings: the default each starts from, the range and
// step the difficulty window moves it through, and the name the replay tool's
// scripts set it by, within the same range.

#include <cstdint>
#include <string_view>

namespace dromly {

struct Setting {
    std::int32_t Default = 0;
    std::int32_t Current = 0;
};

struct GameSettingsT {
    Setting StartDelay;     // ms from Start until the water runs
    Setting WaterInterval;  // ms between water ticks
    Setting AdvanceScore;   // a game must score more than this
};

struct SettingRange {
    std::int32_t lowest;
    std::int32_t highest;
    std::int32_t step;
    std::int32_t initial;  // the default, which never changes
};

inline constexpr SettingRange kStartDelayRange{5000, 15000, 1000, 10000};  // ms
inline constexpr SettingRange kWaterIntervalRange{50, 200, 10, 110};       // ms; less is faster
inline constexpr SettingRange kAdvanceScoreRange{600, 6000, 200, 2000};

// The settings in the order of the difficulty window's bars, each with the
// name the replay tool's scripts give it.
struct SettingEntry {
    std::string_view name;
    SettingRange range;
    Setting GameSettingsT::* field;
};
inline constexpr SettingEntry kSettings[] = {
    {"StartDelay", kStartDelayRange, &GameSettingsT::StartDelay},
    {"WaterInterval", kWaterIntervalRange, &GameSettingsT::WaterInterval},
    {"AdvanceScore", kAdvanceScoreRange, &GameSettingsT::AdvanceScore},
};

constexpr bool InRange(std::int32_t value, SettingRange range) {
    return value >= range.lowest && value <= range.highest;
}

}  // namespace dromly
