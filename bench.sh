#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ and runs them offscreen through the
# real windows: the water ticks, Start, a press through 20 waiting pieces and
# a celebration tick (medians of 5 repetitions), then the water's timing
# over 10 s at WaterInterval 50 and 200, and a bare 50 ms timer for the cost
# of waking up at all. Arguments, if any, go to the
# benchmark program instead (e.g. --benchmark_filter=Tick).
set -euo pipefail
cd "$(dirname "$0")"
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDROMLY_BUILD_BENCH=ON -DDROMLY_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target dromly-bench dromly_data_files >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}  # xcb under a display measures the X flush too
bench=$build/bench/dromly-bench
if [ $# -gt 0 ]; then
  exec "$bench" "$@"
fi
"$bench" --benchmark_filter='-Timer' --benchmark_repetitions=5 --benchmark_display_aggregates_only=true
"$bench" --benchmark_filter='Timer'
