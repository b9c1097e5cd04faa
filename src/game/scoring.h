#pragma once
// What the score counts: every line the water draws, weighted by the pipe it
// runs through, and what a skipped piece costs. The help window quotes these.

#include <cstdint>

#include "geometry.h"

namespace dromly {

// A stroke's weight (its Points) by the pipe it runs through.
inline constexpr std::int32_t kOwnPipeWeight = 1;
inline constexpr std::int32_t kFixedStraightWeight = 2;
inline constexpr std::int32_t kFixedBendWeight = 3;

// Every line the water draws scores this many points for each unit of weight.
inline constexpr std::int32_t kPointsPerWeight = 2;

// What one line through a stroke of `weight` scores.
constexpr std::int32_t LinePoints(std::int32_t weight) {
    return kPointsPerWeight * weight;
}

// What one passage of the water through a whole cell scores: a line for each
// of its pixels, also where it stands still inside a crossing.
constexpr std::int32_t CellPoints(std::int32_t weight) {
    return kCellSize * LinePoints(weight);
}

// What the skip button takes from the score.
inline constexpr std::int32_t kSkipCost = 60;

// The entry of WaterStrokes that holds the source's stroke.
inline constexpr std::int32_t kSourceStrokeEntry = 1;

// The passages of the water through whole cells, from the lines it drew there.
constexpr std::int32_t CellsOfLines(std::int32_t lines) {
    return lines / kCellSize;
}

}  // namespace dromly
