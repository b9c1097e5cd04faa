// One water tick, and one at a stroke's end, through the real window as the
// water timer runs it; and the tick with the drawing code alone, to tell the
// game's share.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "bench_window.h"
#include "canvas_host.h"
#include "course.h"
#include "tally.h"
#include "water_state.h"

namespace dromly::bench {
namespace {

// The course laid and the water into the gap's piece, the repaints done.
bool PrepareWindow(BenchWindow& window, benchmark::State& state) {
    if (!window.Problems().isEmpty()) {
        state.SkipWithError("some pictures could not be read");
        return false;
    }
    const bool ready = RunIntoGap(window.game());
    window.StopAllTimers();
    window.Flush();
    window.TakePaintedPixels();
    if (!ready) state.SkipWithError("the press did not carry the path through the course");
    return ready;
}

// Within one stroke: a line and the score row.
void BM_WaterTick(benchmark::State& state) {
    BenchWindow& window = BenchWindow::Get();
    if (!PrepareWindow(window, state)) return;
    Game& game = window.game();
    const WaterState inStroke = SaveWater(game);
    Tally tally;
    for (auto _ : state) {
        if (game.WaterBrush.TicksLeft <= 1) RestoreWater(game, inStroke);
        HandleAndRepaint(window, tally, [&] { window.form1.WaterTick(); });
    }
    Report(state, tally, window);
}
BENCHMARK(BM_WaterTick);

// The last line of one stroke and the first of the next, each with the score row.
void BM_WaterTickAtStrokeEnd(benchmark::State& state) {
    BenchWindow& window = BenchWindow::Get();
    if (!PrepareWindow(window, state)) return;
    Game& game = window.game();
    while (game.WaterBrush.TicksLeft > 1) game.Timer2Timer();
    window.Flush();
    window.TakePaintedPixels();
    const WaterState lastLine = SaveWater(game);
    Tally tally;
    for (auto _ : state) {
        RestoreWater(game, lastLine);
        HandleAndRepaint(window, tally, [&] { window.form1.WaterTick(); });
    }
    if (game.CurrentStroke != lastLine.CurrentStroke + 1)
        state.SkipWithError("the tick did not start the next stroke");
    Report(state, tally, window);
}
BENCHMARK(BM_WaterTickAtStrokeEnd);

// The same tick with the window's drawing code alone: the rules, BackBuffer
// and the canvas, with no widget told of the change. Its allocations are
// the game's own.
void BM_WaterTickOnBackBuffer(benchmark::State& state) {
    CanvasHost host;
    SeededRandom random;
    Game game(host, random);
    game.SetDefaultAppearance();
    game.SetDefaults();
    if (!RunIntoGap(game)) {
        state.SkipWithError("the press did not carry the path through the course");
        return;
    }
    const WaterState inStroke = SaveWater(game);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        if (game.WaterBrush.TicksLeft <= 1) RestoreWater(game, inStroke);
        const std::uint64_t before = AllocationsOnThisThread();
        game.Timer2Timer();
        allocations += AllocationsOnThisThread() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WaterTickOnBackBuffer);

}  // namespace
}  // namespace dromly::bench
