#pragma once
// Choosing the next move of a player who only wants a long path: lay the
// queue's first piece ahead of the path when it keeps the path open,
// otherwise skip it. The path is traced by the game's own rules.

#include <cstdint>

#include "board_reading.h"

namespace dromly::desktop {

struct Move {
    enum Kind { Press, Skip, Done, Stuck } kind = Stuck;
    std::int32_t cell = 0;   // for Press
    std::int32_t ticks = 0;  // water ticks the path holds as it stands
};

// `goalTicks`: the path is long enough once the water needs that many ticks.
Move NextMove(const BoardView& view, std::int32_t goalTicks);

}  // namespace dromly::desktop
