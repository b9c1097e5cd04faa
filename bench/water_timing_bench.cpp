// The water's timing: the real Timer2 driving the real game for ten seconds
// of running water, its ticks counted against 1000 / WaterInterval a second.
// Beside it, a bare timer at the same interval that does nothing: the cost
// of waking up at all, which no tick can go below.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "bench_window.h"
#include "course.h"

namespace dromly::bench {
namespace {

constexpr int kRunMilliseconds = 10000;
using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct TimerRun {
    std::vector<Clock::time_point> ticks;
    double cpuSeconds = 0;
};

// Runs the event loop for the run's length after `start`, stamping each
// timeout of `timer`. Connected after the timer's own handlers, so each
// stamp follows a whole tick.
TimerRun RunFor(QTimer& timer, std::int32_t interval, const std::function<void()>& start) {
    TimerRun run;
    run.ticks.reserve(2 * kRunMilliseconds / interval + 16);
    const auto counting =
        QObject::connect(&timer, &QTimer::timeout, [&] { run.ticks.push_back(Clock::now()); });
    QEventLoop loop;
    QTimer::singleShot(kRunMilliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const double cpuStart = ProcessCpuSeconds();
    start();
    loop.exec();
    run.cpuSeconds = ProcessCpuSeconds() - cpuStart;
    QObject::disconnect(counting);
    return run;
}

void Report(benchmark::State& state, const TimerRun& run, std::int32_t interval) {
    double span = 0, longestGap = 0;
    if (run.ticks.size() >= 2) {
        span = std::chrono::duration<double>(run.ticks.back() - run.ticks.front()).count();
        for (std::size_t i = 1; i < run.ticks.size(); ++i)
            longestGap = std::max(
                longestGap, std::chrono::duration<double>(run.ticks[i] - run.ticks[i - 1]).count());
    }
    const double expected = 1000.0 / interval;
    const double rate = span > 0 ? static_cast<double>(run.ticks.size() - 1) / span : 0;
    state.counters["ticks"] = static_cast<double>(run.ticks.size());
    state.counters["ticks_per_s"] = rate;
    state.counters["expected_per_s"] = expected;
    state.counters["error_pct"] = 100.0 * (rate - expected) / expected;
    state.counters["longest_gap_ms"] = 1000.0 * longestGap;
    state.counters["cpu_pct"] = 100.0 * run.cpuSeconds / (kRunMilliseconds / 1000.0);
}

void BM_WaterTimer(benchmark::State& state) {
    BenchWindow& window = BenchWindow::Get();
    Game& game = window.game();
    const auto interval = static_cast<std::int32_t>(state.range(0));
    TimerRun run;
    bool ranOut = false;
    for (auto _ : state) {
        game.GameSettings.WaterInterval.Current = interval;
        const Course course = LayCourse(game);
        window.StopAllTimers();
        if (!JoinCourse(game, course)) {
            state.SkipWithError("the press did not carry the path through the course");
            return;
        }
        // The start delay's end: Timer2 runs at WaterInterval from here.
        run = RunFor(window.form1.Timer2, interval, [&] { game.Timer1Timer(); });
        ranOut = !window.form1.Timer2.isActive();
        game.EndGame();
    }
    if (ranOut) state.SkipWithError("the water ran out before the run's end");
    Report(state, run, interval);
}
BENCHMARK(BM_WaterTimer)
    ->Arg(50)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_BareTimer(benchmark::State& state) {
    const auto interval = static_cast<std::int32_t>(state.range(0));
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(interval);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    TimerRun run;
    for (auto _ : state) run = RunFor(timer, interval, [&] { timer.start(); });
    Report(state, run, interval);
}
BENCHMARK(BM_BareTimer)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dromly::bench
