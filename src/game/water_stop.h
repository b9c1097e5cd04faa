#pragma once
// Where the water stopped: at a game's end, the last cell of the path and the
// side it was about to leave that cell by, towards an open end, the board's
// rim, an obstacle or a piece that does not join.

#include <cstdint>
#include <optional>

#include "directions.h"

namespace dromly {

class Game;

struct WaterStop {
    std::int32_t cell = 0;
    Side side = Side::Right;
    friend constexpr bool operator==(const WaterStop&, const WaterStop&) = default;
};

// Read from the path; none while no game has laid one.
std::optional<WaterStop> WhereWaterStopped(const Game& game);

}  // namespace dromly
