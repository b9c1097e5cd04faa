#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests
export QT_QPA_PLATFORM=offscreen
# Whatever a test starts finds user folders of this run, never the player's
# own comforts and best scores (each test program gives each test fresh ones).
user_folders=$(mktemp -d)
trap 'rm -rf "$user_folders"' EXIT
export XDG_CONFIG_HOME=$user_folders/config XDG_DATA_HOME=$user_folders/data
jobs=$(nproc)
status=0

# The format and source-list checks, on the files on disk (no git needed).
scripts/check-sources.sh || status=1

echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs" || status=1

# Builds the packages from a clean export, as Debian does (the game is
# compiled once more, in build/deb/), runs lintian and starts the unpacked
# game.
echo "== Debian package"
tests/install/debian_package.sh || status=1

# The whole program once more under AddressSanitizer and UndefinedBehaviorSanitizer:
# the build runs dromly-data, which writes every data file; then the rules with
# a long soak of random games, the window tests offscreen with a whole game played
# through the real window, the sound, the data files, and a short run of each fuzzer.
# -O0 with line tables only and precompiled headers: on two cores this build takes
# half the time the optimised one does, and the tests still run in seconds.
# Not here: the weston run, whose only leaks are in the Wayland client library's
# and the graphics driver's own allocations, the Xvfb run, whose only leak is
# the D-Bus library's (reached through the toolkit's X platform), and the build
# of a copy of the tree under both generators, which compiles that copy with
# the usual compiler and flags whichever tree runs it, and so ran above.
echo "== sanitizer tests"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DDROMLY_RULES_ONLY=OFF -DDROMLY_BUILD_FUZZERS=ON -DDROMLY_PRECOMPILE_HEADERS=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
# Memory that a system library keeps for itself until exit is set aside, each
# with its reason, in the one list.
export LSAN_OPTIONS=suppressions=$PWD/tests/support/library_leaks.supp:print_suppressions=0
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -E '^(wayland|x11)\.|^install\.generators$' || status=1

exit $status
