#pragma once
// The running water's state, saved and put back so a benchmark can tick
// the same stretch of a course again and again.

#include <cstdint>

#include "course.h"
#include "game/game.h"

namespace dromly::bench {

struct WaterState {
    WaterBrushT WaterBrush;
    std::int32_t CurrentStroke = 0;
    std::int32_t Score = 0;
};

inline WaterState SaveWater(const Game& game) {
    return {game.WaterBrush, game.CurrentStroke, game.Score};
}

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

// Lays and joins the course, starts the water and ticks until it has drawn
// the first of the forty lines of the gap's straight piece, stroke 2.
inline bool RunIntoGap(Game& game) {
    constexpr std::int32_t kGapStroke = 2;
    const Course course = LayCourse(game);
    if (!JoinCourse(game, course)) return false;
    StartWater(game);
    while (game.CurrentStroke <= kGapStroke) game.Timer2Timer();
    return true;
}

}  // namespace dromly::bench
