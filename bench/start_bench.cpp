// Start: the background read again from its file and shown whole, the
// badge, the queue, the source, the obstacles, the fixed pipes, the score.
#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "tally.h"

namespace dromly::bench {
namespace {

void BM_Start(benchmark::State& state) {
    BenchWindow* const ready = BenchWindow::For(state);
    if (!ready) return;
    BenchWindow& window = *ready;
    Game& game = window.game();
    window.Flush();
    window.TakePaintedPixels();
    Tally tally;
    for (auto _ : state) {
        HandleAndRepaint(window, tally, [&] {
            game.Button1Click();
            window.form1.Timer1.stop();  // no water: the next Start follows at once
        });
    }
    if (!window.Problems().isEmpty()) state.SkipWithError("the background could not be read again");
    Report(state, tally, window);
}
BENCHMARK(BM_Start)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dromly::bench
