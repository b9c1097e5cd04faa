// One water tick, and one at a stroke's end, through the real window as the
// water timer runs it; a tick far along a long path; and the tick with the
// drawing code alone, to tell the game's share.
#include <QCoreApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "bench_window.h"
#include "canvas_host.h"
#include "course.h"
#include "store_record.h"
#include "tally.h"
#include "water_state.h"

namespace dromly::bench {
namespace {

// The course laid and the water into the gap's piece, the repaints done.
bool PrepareWindow(BenchWindow& window, benchmark::State& state) {
    const bool ready = RunIntoGap(window.game());
    window.StopAllTimers();
    window.Flush();
    window.TakePaintedPixels();
    if (!ready) state.SkipWithError("the press did not carry the path through the course");
    return ready;
}

// Within one stroke: a line and the score row.
void BM_WaterTick(benchmark::State& state) {
    BenchWindow* const ready = BenchWindow::For(state);
    if (!ready || !PrepareWindow(*ready, state)) return;
    BenchWindow& window = *ready;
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

// The same tick as the game has it, each its own: the event loop runs for a
// while between ticks, untimed, and each is timed until its pixels are on
// their way to the screen, with the work of the toolkit's own threads counted
// in (on Wayland it reads the compositor's answers on two threads of its own).
// Back to back, BM_WaterTick on Wayland waits for the compositor to hand back
// the buffer the last tick was shown from.
constexpr int kShownGapMs = 20;      // the fastest water, hurried, ticks every 10 ms
constexpr int kLongestShowMs = 100;  // a frame the compositor never draws
void BM_WaterTickShown(benchmark::State& state) {
    BenchWindow* const ready = BenchWindow::For(state);
    if (!ready || !PrepareWindow(*ready, state)) return;
    BenchWindow& window = *ready;
    Game& game = window.game();
    const WaterState inStroke = SaveWater(game);
    Tally tally;
    std::int64_t shown = 0, unshown = 0;
    // Sleeps in the event loop until `done` or `ms` have passed; a timer at
    // the end wakes it.
    const auto runEvents = [](int ms, const auto& done) {
        QTimer end;
        end.setSingleShot(true);
        end.start(ms);
        while (!done() && end.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    for (auto _ : state) {
        state.PauseTiming();
        if (game.WaterBrush.TicksLeft <= 1) RestoreWater(game, inStroke);
        runEvents(kShownGapMs, [] { return false; });
        shown += window.TakePaintedPixels();
        state.ResumeTiming();
        HandleAndRepaint(window, tally, [&] { window.form1.WaterTick(); });
        std::int64_t pixels = window.TakePaintedPixels();
        runEvents(kLongestShowMs, [&] {
            pixels += window.TakePaintedPixels();
            return pixels > 0;
        });
        shown += pixels;
        if (pixels == 0) ++unshown;
    }
    Report(state, tally, window);
    state.counters["painted_px"] =
        benchmark::Counter(static_cast<double>(shown), benchmark::Counter::kAvgIterations);
    state.counters["unshown"] = static_cast<double>(unshown);
}
BENCHMARK(BM_WaterTickShown)->Iterations(200)->MeasureProcessCPUTime();

// The last line of one stroke and the first of the next, each with the score row.
void BM_WaterTickAtStrokeEnd(benchmark::State& state) {
    BenchWindow* const ready = BenchWindow::For(state);
    if (!ready || !PrepareWindow(*ready, state)) return;
    BenchWindow& window = *ready;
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

// A path of bends over most of the board, long enough for the longest
// measurement, whose water has bends all along and no straight stretch.
constexpr std::int32_t kLongPathPieces = 120;
constexpr std::int64_t kTicksMeasured = 1000;

std::int64_t TicksOfPath(const Game& game) {
    std::int64_t ticks = 0;
    for (std::int32_t k = 1; k <= game.WaterStrokes.Points.size() && game.WaterStrokes.Points[k];
         ++k)
        ticks += game.WaterStrokes.Ticks[k];
    return ticks;
}

// The tick after state.range(0) ticks of water along a long path with no
// press, each tick shown as the timer shows it: what is kept of the ticks
// shown so far must not make the next one dearer. Under X, the rectangles
// the backing store then has yet to send to the server (store_rects) and
// the CPU of sending them (store_send_us), as the next expose would.
void BM_WaterTickAlongLongPath(benchmark::State& state) {
    BenchWindow* const ready = BenchWindow::For(state);
    if (!ready) return;
    BenchWindow& window = *ready;
    Game& game = window.game();
    const Course course = LayCourse(game, kLongPathPieces, CourseShape::Bends);
    window.StopAllTimers();
    const std::int64_t before = state.range(0);
    if (!JoinCourse(game, course) || TicksOfPath(game) < before + kTicksMeasured + 1) {
        state.SkipWithError("the press did not lay a path long enough");
        return;
    }
    StartWater(game);
    window.Flush();
    for (std::int64_t tick = 0; tick < before; ++tick) {
        window.form1.WaterTick();
        window.Flush();
    }
    window.TakePaintedPixels();
    Tally tally;
    for (auto _ : state) HandleAndRepaint(window, tally, [&] { window.form1.WaterTick(); });
    Report(state, tally, window);
    const test::StoreRecord record = test::SendStoreRecord(window.form1);
    if (record.rects >= 0) {
        state.counters["store_rects"] = static_cast<double>(record.rects);
        state.counters["store_send_us"] = record.sendMicroseconds;
    }
    game.EndGame();
    window.StopAllTimers();
    window.Flush();
}
BENCHMARK(BM_WaterTickAlongLongPath)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Iterations(kTicksMeasured)
    ->Unit(benchmark::kMicrosecond);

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
