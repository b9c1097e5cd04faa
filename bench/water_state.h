#pragma once
// The running water's state, saved and put back so a benchmark can tick
// the same stretch of a course again and again.

#include <cstdint>

#include "game/game.h"

namespace dromly::bench {

struct WaterState {
    WaterBrushT WaterBrush;
    std::int32_t CurrentStroke = 0;
    std::int32_t Score = 0;
};

inline WaterState SaveWater(const Game& game) { return {game.WaterBrush, game.CurrentStroke, game.Score}; }

inline void RestoreWater(Game& game, const WaterState& state) {
    game.WaterBrush = state.WaterBrush;
    game.CurrentStroke = state.CurrentStroke;
    game.Score = state.Score;
}

// What the start delay's end does to the rules, without the timer and the sound.
inline void StartWater(Game& game) {
    game.CurrentStroke = 1;
    game.StartNextStroke();
}

}  // namespace dromly::bench
