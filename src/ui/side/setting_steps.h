#pragma once
// The difficulty settings as the difficulty window steps them, and the width
// of the bar that shows each. Every division drops the fraction; within the
// ranges all operands are zero or positive.

#include <cstdint>

#include "game/setting_ranges.h"

namespace dromly {

// One step up or down, held at the range's ends.
std::int32_t StepUp(std::int32_t value, SettingRange range);
std::int32_t StepDown(std::int32_t value, SettingRange range);

// Which end of its range fills a bar: the water's bar grows as the water gets
// faster, that is as its interval shrinks.
enum class BarFills { AtHighest, AtLowest };

// 0..100 pixels across the range.
int BarWidth(std::int32_t value, SettingRange range, BarFills fills);

}  // namespace dromly
