#pragma once
// The three stages a series runs through and what each lays at Start.

#include <cstdint>

namespace dromly {

inline constexpr std::int32_t kFirstStage = 1;
inline constexpr std::int32_t kLastStage = 3;

// The number of obstacles, and of fixed pipes, that Start lays for a stage.
constexpr std::int32_t ObstaclesForStage(std::int32_t stage) {
    switch (stage) {
        case 2: return 5;
        case 3: return 10;
        default: return 3;
    }
}

}  // namespace dromly
