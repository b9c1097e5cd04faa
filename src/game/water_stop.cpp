#include "water_stop.h"

#include "game.h"

namespace dromly {

// A path entry whose way on was closed keeps no side; it is worked out again
// from the way the water came in.
std::optional<WaterStop> WhereWaterStopped(const Game& game) {
    const std::int32_t last = game.FlowCount - 1;
    if (!game.FlowPath.Cell.holds(last)) return std::nullopt;
    const std::int32_t cell = game.FlowPath.Cell[last];
    if (!game.Board.holds(cell)) return std::nullopt;
    const Direction leaving = game.FlowPath.Dir[last];
    if (IsStep(leaving)) return WaterStop{cell, SideOf(leaving)};
    const std::int32_t code = game.Board[cell];
    if (last == 1) {
        if (code < kFirstSource || code >= kFirstSource + 4) return std::nullopt;
        return WaterStop{cell, SourceOutlet(code)};
    }
    const Direction arriving = game.FlowPath.Dir[last - 1];
    if (!IsStep(arriving)) return std::nullopt;
    return WaterStop{cell, ExitSide(code, ArrivesBy(arriving))};
}

}  // namespace dromly
