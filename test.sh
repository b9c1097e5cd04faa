#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
status=0

echo "== format"
# Every C++ file in the one house format (.clang-format).
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror; then
  echo "some files are not formatted: run clang-format -i on them"
  status=1
fi

echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs" || status=1

# Packages the tree just tested (nothing more is compiled), runs lintian and
# starts the unpacked game.
echo "== Debian package"
tests/install/debian_package.sh || status=1

# The rules and the WAVE reader once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, with a long soak of random games and a short fuzz run.
echo "== sanitizer tests"
cmake -S . -B build-sanitize -G Ninja -DDROMLY_RULES_ONLY=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" || status=1

exit $status
