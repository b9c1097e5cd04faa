// One tick of the clown's animation: a frame pasted into the backdrop and
// the whole backdrop drawn on the open celebration window.
#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "tally.h"

namespace dromly::bench {
namespace {

void BM_CelebrationTick(benchmark::State& state) {
    BenchWindow* const ready = BenchWindow::For(state);
    if (!ready) return;
    BenchWindow& window = *ready;
    Game& game = window.game();
    window.ShowExposed(window.form4);
    window.TakePaintedPixels();
    Tally tally;
    for (auto _ : state) HandleAndRepaint(window, tally, [&] { game.Timer3Timer(); });
    Report(state, tally, window);
    window.form4.hide();
    window.Flush();
}
BENCHMARK(BM_CelebrationTick);

}  // namespace
}  // namespace dromly::bench
