// Appending a cell's strokes to the water's recipe.
#include "game.h"
#include "stroke_table.h"

namespace dromly {

void Game::AppendStrokes(std::int32_t code, EntryMotion entryMotion) {
    const auto strokes = StrokesFor(code, entryMotion);
    if (strokes.empty()) return;
    const std::int32_t count = static_cast<std::int32_t>(strokes.size());
    // All or nothing: half a cell's strokes would leave the water stuck mid-cell.
    if (!WaterStrokes.Points.holds(StrokeCount) ||
        !WaterStrokes.Points.holds(StrokeCount + count - 1))
        return;

    const std::int32_t points = StrokePoints(code);
    for (const StrokeShape& s : strokes) {
        const std::int32_t k = StrokeCount;
        WaterStrokes.Ticks[k] = s.Ticks;
        WaterStrokes.OffsetAx[k] = s.OffsetAx;
        WaterStrokes.OffsetAy[k] = s.OffsetAy;
        WaterStrokes.OffsetBx[k] = s.OffsetBx;
        WaterStrokes.OffsetBy[k] = s.OffsetBy;
        WaterStrokes.StepX[k] = s.StepX;
        WaterStrokes.StepY[k] = s.StepY;
        WaterStrokes.Points[k] = points;
        ++StrokeCount;
    }
}

}  // namespace dromly
