#pragma once
// The difficulty and the look, kept in the file of choices for the next run
// while "設定を覚える" is on:
//   kept-StartDelay=10000
//   kept-WaterInterval=110
//   kept-AdvanceScore=2000
//   kept-Background=Coarse
//   kept-PipeSet=Clean
// among the comforts, the settings named as the difficulty's table names
// them, the looks by their art's names. They stay in the file while the
// choice is off, unused. Plain C++, read with the rest of the file.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "comfort_text.h"
#include "game/setting_ranges.h"

namespace dromly {

struct KeptSettings {
    // In the order of kSettings; 0 for none kept.
    std::array<std::int32_t, std::size(kSettings)> difficulty{};
    std::string background;  // a background's art name; empty for none kept
    std::string pipeSet;     // a pipe set's
    friend bool operator==(const KeptSettings&, const KeptSettings&) = default;
};

// What `entries` keep; a value out of its range, off its steps or naming no
// look is left out, and its key added to `wrong`.
KeptSettings KeptIn(const std::vector<ComfortEntry>& entries, std::vector<std::string>& wrong);

// Writes into `entries` what differs between `now` and `before`.
void Keep(std::vector<ComfortEntry>& entries, const KeptSettings& now, const KeptSettings& before);

}  // namespace dromly
