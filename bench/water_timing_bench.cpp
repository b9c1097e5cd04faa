// The water's timing: the real Timer2 driving the real game for ten seconds
// of running water, its ticks counted against 1000 / WaterInterval a second.
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "bench_window.h"
#include "course.h"

namespace dromly::bench {
namespace {

constexpr int kRunMilliseconds = 10000;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Seconds from the first tick to the last, and the longest gap between two.
struct TickTimes {
    double span = 0, longestGap = 0;
};

TickTimes Measure(const std::vector<std::chrono::steady_clock::time_point>& ticks) {
    TickTimes times;
    if (ticks.size() < 2) return times;
    times.span = std::chrono::duration<double>(ticks.back() - ticks.front()).count();
    for (std::size_t i = 1; i < ticks.size(); ++i)
        times.longestGap = std::max(times.longestGap, std::chrono::duration<double>(ticks[i] - ticks[i - 1]).count());
    return times;
}

void BM_WaterTimer(benchmark::State& state) {
    BenchWindow& window = BenchWindow::Get();
    Game& game = window.game();
    const auto interval = static_cast<std::int32_t>(state.range(0));
    std::vector<std::chrono::steady_clock::time_point> ticks;
    ticks.reserve(2 * kRunMilliseconds / interval + 16);
    double cpu = 0;
    bool ranOut = false;
    for (auto _ : state) {
        game.GameSettings.WaterInterval.Current = interval;
        const Course course = LayCourse(game);
        window.StopAllTimers();
        if (!JoinCourse(game, course)) {
            state.SkipWithError("the press did not carry the path through the course");
            return;
        }
        ticks.clear();
        // Connected after the game's own handler, so each time stamp follows a whole tick.
        const auto counting = QObject::connect(&window.form1.Timer2, &QTimer::timeout,
                                               [&] { ticks.push_back(std::chrono::steady_clock::now()); });
        QEventLoop loop;
        QTimer::singleShot(kRunMilliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        const double cpuStart = ProcessCpuSeconds();
        game.Timer1Timer();  // the start delay's end: Timer2 runs at WaterInterval
        loop.exec();
        cpu = ProcessCpuSeconds() - cpuStart;
        ranOut = !window.form1.Timer2.isActive();
        QObject::disconnect(counting);
        game.EndGame();
    }
    if (ranOut) state.SkipWithError("the water ran out before the run's end");
    const TickTimes times = Measure(ticks);
    const double expected = 1000.0 / interval;
    const double rate = times.span > 0 ? static_cast<double>(ticks.size() - 1) / times.span : 0;
    state.counters["ticks"] = static_cast<double>(ticks.size());
    state.counters["ticks_per_s"] = rate;
    state.counters["expected_per_s"] = expected;
    state.counters["error_pct"] = 100.0 * (rate - expected) / expected;
    state.counters["longest_gap_ms"] = 1000.0 * times.longestGap;
    state.counters["cpu_pct"] = 100.0 * cpu / (kRunMilliseconds / 1000.0);
}
BENCHMARK(BM_WaterTimer)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dromly::bench
