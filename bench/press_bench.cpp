// A press in the gap of the course: the piece is drawn, the queue moves on
// and the placement loop carries the path through every waiting piece.
#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "course.h"
#include "tally.h"
#include "ui/main/board_surface.h"

namespace dromly::bench {
namespace {

// Times a single mouse press sent through the real window. LayCourse leaves one cell open with
// pieces waiting beyond it, and the snapshot taken before the loop reopens that cell for each
// iteration, so every press does the same work.
void BM_PressJoiningWaitingPieces(benchmark::State& state) {
    BenchWindow* const ready = BenchWindow::For(state);
    if (!ready) return;
    BenchWindow& window = *ready;
    Game& game = window.game();
    const Course course = LayCourse(game);
    window.StopAllTimers();
    if (!course.gapCell) {
        state.SkipWithError("Start failed");
        return;
    }
    // Clears the repaint left by laying the course, so the painted pixels reported at the end
    // belong to the presses.
    window.Flush();
    window.TakePaintedPixels();
    game.NextPieces[1] = course.gapPiece;
    const PathState before = SavePath(game);

    const Point gap = GapPoint(course);
    const QPointF at(gap.x, gap.y);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.form1.PaintBox1->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    Tally tally;
    std::int64_t carried = 0;
    for (auto _ : state) {
        // Putting the path back is kept out of the measured time.
        state.PauseTiming();
        RestorePath(game, before);
        state.ResumeTiming();
        HandleAndRepaint(window, tally,
                         [&] { QApplication::sendEvent(window.form1.PaintBox1, &press); });
        carried += game.FlowCount - before.FlowCount;
    }
    // Each press should add the gap's own piece plus the waiting ones: 10 iterations must carry 10
    // * (kWaitingPieces + 1) cells. Otherwise the times describe shorter work and are reported as
    // an error.
    if (carried != static_cast<std::int64_t>(state.iterations()) * (kWaitingPieces + 1))
        state.SkipWithError("a press did not carry the path through every waiting piece");
    state.counters["cells_taken"] =
        benchmark::Counter(static_cast<double>(carried), benchmark::Counter::kAvgIterations);
    Report(state, tally, window);
}
BENCHMARK(BM_PressJoiningWaitingPieces);

}  // namespace
}  // namespace dromly::bench
