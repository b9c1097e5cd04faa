#pragma once
// The replay's dump: the game's whole state, one table a line.

#include <iosfwd>

#include "game/game.h"
#include "replay_host.h"

namespace dromly::replay {

// Also takes the host's sounds, so the next dump lists only newer ones.
void WriteDump(std::ostream& out, const Game& game, ReplayHost& host);

}  // namespace dromly::replay
