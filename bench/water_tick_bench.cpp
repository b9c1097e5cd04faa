// One water tick, and one at a stroke's end, through the real window.
#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "course.h"
#include "tally.h"
#include "water_state.h"

namespace dromly::bench {
namespace {

// The gap's straight piece is stroke 2: forty lines, the first one drawn
// by the tick that ends the source's stroke.
constexpr std::int32_t kGapStroke = 2;

// Lays and joins the course, starts the water and ticks until it has drawn
// the first line of the gap's piece.
bool RunIntoGap(BenchWindow& window, benchmark::State& state) {
    if (!window.Problems().isEmpty()) {
        state.SkipWithError("some pictures could not be read");
        return false;
    }
    Game& game = window.game();
    const Course course = LayCourse(game);
    window.StopAllTimers();
    if (!JoinCourse(game, course)) {
        state.SkipWithError("the press did not carry the path through the course");
        return false;
    }
    StartWater(game);
    while (game.CurrentStroke <= kGapStroke) game.Timer2Timer();
    window.Flush();
    window.TakePaintedPixels();
    return true;
}

// Within one stroke: a line and the score row.
void BM_WaterTick(benchmark::State& state) {
    BenchWindow& window = BenchWindow::Get();
    if (!RunIntoGap(window, state)) return;
    Game& game = window.game();
    const WaterState inStroke = SaveWater(game);
    Tally tally;
    for (auto _ : state) {
        if (game.WaterBrush.TicksLeft <= 1) RestoreWater(game, inStroke);
        HandleAndRepaint(window, tally, [&] { game.Timer2Timer(); });
    }
    Report(state, tally, window);
}
BENCHMARK(BM_WaterTick);

// The last line of one stroke and the first of the next, each with the score row.
void BM_WaterTickAtStrokeEnd(benchmark::State& state) {
    BenchWindow& window = BenchWindow::Get();
    if (!RunIntoGap(window, state)) return;
    Game& game = window.game();
    while (game.WaterBrush.TicksLeft > 1) game.Timer2Timer();
    window.Flush();
    window.TakePaintedPixels();
    const WaterState lastLine = SaveWater(game);
    Tally tally;
    for (auto _ : state) {
        RestoreWater(game, lastLine);
        HandleAndRepaint(window, tally, [&] { game.Timer2Timer(); });
    }
    if (game.CurrentStroke != lastLine.CurrentStroke + 1) state.SkipWithError("the tick did not start the next stroke");
    Report(state, tally, window);
}
BENCHMARK(BM_WaterTickAtStrokeEnd);

}  // namespace
}  // namespace dromly::bench
