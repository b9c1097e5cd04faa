#pragma once
// Runs one handler of the game, then the repaint it asked for, counting the
// heap allocations of each; reported per iteration beside the times.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "bench_window.h"

namespace dromly::bench {

struct Tally {
    std::uint64_t handlerAllocations =
        0;  // the rules, the drawing into BackBuffer, the update requests
    std::uint64_t paintAllocations = 0;  // the toolkit painting the changed rectangles
};

template <typename Handler>
void HandleAndRepaint(BenchWindow& window, Tally& tally, Handler&& handler) {
    const std::uint64_t start = AllocationsOnThisThread();
    handler();
    const std::uint64_t handled = AllocationsOnThisThread();
    window.Flush();
    tally.handlerAllocations += handled - start;
    tally.paintAllocations += AllocationsOnThisThread() - handled;
}

inline void Report(benchmark::State& state, const Tally& tally, BenchWindow& window) {
    using benchmark::Counter;
    state.counters["allocs"] =
        Counter(static_cast<double>(tally.handlerAllocations), Counter::kAvgIterations);
    state.counters["paint_allocs"] =
        Counter(static_cast<double>(tally.paintAllocations), Counter::kAvgIterations);
    state.counters["painted_px"] =
        Counter(static_cast<double>(window.TakePaintedPixels()), Counter::kAvgIterations);
}

}  // namespace dromly::bench
