#pragma once
// The player's today, by the desktop's own clock and time zone: the date
// today's board is dealt for.

#include "game/todays_board.h"

namespace dromly {

BoardDate TodayHere();

}  // namespace dromly
