#pragma once
// How the water front crosses each piece: the strokes a piece contributes for
// each way the water can enter it.

#include <cstdint>
#include <span>

#include "directions.h"

namespace dromly {

// One stroke without its weight: the weight depends only on the piece.
struct StrokeShape {
    std::int32_t Ticks;
    std::int32_t OffsetAx, OffsetAy;
    std::int32_t OffsetBx, OffsetBy;
    std::int32_t StepX, StepY;
};

// The strokes of `code` entered with `entryMotion`, in the order the water
// meets them; empty when the piece cannot be entered that way or is no piece
// at all.
std::span<const StrokeShape> StrokesFor(std::int32_t code, EntryMotion entryMotion);

// A stroke's weight by the piece it crosses (scoring.h); 0 for anything that
// is no piece.
std::int32_t StrokePoints(std::int32_t code);

}  // namespace dromly
