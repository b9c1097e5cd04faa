#!/usr/bin/env bash
# The tree under both of CMake's usual generators, in a copy of the sources
# (build trees left out), each built in a folder inside the copy as build/
# is: Unix Makefiles at -j 4 and Ninja each build the faces and the data
# files. The Ninja tree also makes its resource sources and is configured a
# second time, which must leave the build as it was ("no work to do", and no
# dependency cycle anywhere in it). In both, an edit of a source that
# changes none of the texts' characters cuts no face again.
#
#   generators.sh WORK [COMPILER_LAUNCHER]
#
# WORK is emptied first and removed at the end; a fixed place, so that a
# compiler cache finds the copy's files where it saw them last time.
set -u
checkout=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:?generators.sh WORK [COMPILER_LAUNCHER]}
launcher=${2:-}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
copy=$work/tree
mkdir "$copy"
tar -C "$checkout" --exclude=./.git --exclude-tag-all=CMakeCache.txt -cf - . | tar -C "$copy" -xf -

# The few targets the faces and the data files need: no test, no benchmark.
targets=(dromly_faces dromly_data_files)
configure() {
  cmake -S "$copy" -B "$1" -G "$2" -DDROMLY_BUILD_TESTS=OFF -DDROMLY_BUILD_BENCH=OFF \
    ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} >"$work/out" 2>&1 ||
    { cat "$work/out"; return 1; }
}
faces_time() { stat -c %y "$1/tools/faces/dromly-p-gothic.ttf" 2>/dev/null; }
# After a build: a code edit that changes no character of the texts, and
# the faces stay as they were.
edit_keeps_faces() {
  local before
  before=$(faces_time "$1")
  touch "$copy/src/game/scoring.h"
  cmake --build "$1" -j 4 --target "${targets[@]}" >"$work/out" 2>&1 || { cat "$work/out"; fail "$2: the rebuild after an edit failed"; return; }
  [ "$(faces_time "$1")" = "$before" ] || fail "$2: an edit that changes no text cut the faces again"
}

echo "== Unix Makefiles"
make_tree=$copy/build-make
if configure "$make_tree" "Unix Makefiles"; then
  # The object libraries the toolkit compiles resources in, where it makes
  # them: each must wait for its pictures or faces, made in another folder.
  mapfile -t resources < <(cmake --build "$make_tree" --target help | sed -n 's/^\.\.\. \([A-Za-z_0-9]*_resources_[0-9]*\)$/\1/p')
  echo "resource targets: ${resources[*]}"
  if cmake --build "$make_tree" -j 4 --target "${targets[@]}" "${resources[@]}" >"$work/out" 2>&1; then
    [ -f "$make_tree/tools/faces/dromly-p-gothic.ttf" ] || fail "Makefiles: no faces"
    [ -f "$make_tree/data/.dromly-data-files" ] || fail "Makefiles: no data files"
    edit_keeps_faces "$make_tree" Makefiles
  else
    tail -n 30 "$work/out"
    fail "Makefiles: the faces, the data and the resources did not build at -j 4"
  fi
else
  fail "Makefiles: the configure failed"
fi

echo "== Ninja"
ninja_tree=$copy/build
if configure "$ninja_tree" Ninja; then
  # The resource sources are what a second configure once took for texts.
  mapfile -t resources < <(ninja -C "$ninja_tree" -t targets all | sed -n 's/^\([^/][^:]*qrc_[^:]*\.cpp\): .*/\1/p')
  [ ${#resources[@]} -ge 2 ] || fail "Ninja: the build names no resource sources"
  echo "resource sources: ${resources[*]}"
  if ninja -C "$ninja_tree" -j 4 "${targets[@]}" "${resources[@]}" >"$work/out" 2>&1; then
    configure "$ninja_tree" Ninja || fail "Ninja: the second configure failed"
    ninja -C "$ninja_tree" -n >"$work/out" 2>&1 || { tail -n 5 "$work/out"; fail "Ninja: the second configure broke the build"; }
    ninja -C "$ninja_tree" "${targets[@]}" "${resources[@]}" >"$work/out" 2>&1
    status=$?
    cat "$work/out"
    [ $status -eq 0 ] && grep -qx 'ninja: no work to do.' "$work/out" ||
      fail "Ninja: after the second configure the build had work to do (exit $status)"
    edit_keeps_faces "$ninja_tree" Ninja
  else
    tail -n 30 "$work/out"
    fail "Ninja: the faces, the data and the resource sources did not build"
  fi
else
  fail "Ninja: the configure failed"
fi

[ $failures -eq 0 ] && echo "generators: all checks passed"
exit $((failures > 0))
