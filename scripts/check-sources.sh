#!/usr/bin/env bash
# The checks on the source tree itself, run by ./test.sh: every C++ file in
# the house format, every test folder and every .cpp file named in CMake, and
# no folder of src/ including one above it, nor a part of the main window
# the window.
# They read the files on disk, not version control's list, so a tree
# unpacked from an archive is checked as fully as a checkout.
#
#   scripts/check-sources.sh [TREE]     (default: the tree holding this script)
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 1
status=0

# The tree's own files named *.EXT for each EXT given, one a line:
# everything but version control's folder and the build trees (any folder
# holding a CMakeCache.txt).
source_files() {
  local names=() ext
  for ext; do names+=(${names:+-o} -name "*.$ext"); done
  find . \( -name .git -o -type d -exec test -e '{}/CMakeCache.txt' \; \) -prune \
    -o -type f \( "${names[@]}" \) -print | sed 's|^\./||' | LC_ALL=C sort
}
mapfile -t cxx_files < <(source_files cpp h)
mapfile -t cpp_files < <(source_files cpp)
if [ ${#cpp_files[@]} -eq 0 ]; then
  echo "no .cpp file found under $(pwd): the checks would read nothing"
  exit 1
fi

echo "== format"
# Every C++ file in the one house format (.clang-format), by one pinned
# formatter: versions disagree on some constructs, so no text satisfies two.
if ! clang-format-22 --dry-run --Werror "${cxx_files[@]}"; then
  echo "some files are not formatted: run clang-format-22 -i on them"
  status=1
fi

echo "== source lists"
# Each test folder is named in tests/CMakeLists.txt; one left out would never build.
for list in tests/*/CMakeLists.txt; do
  area=$(basename "$(dirname "$list")")
  if ! grep -Eq "^set\(DROMLY_TEST_AREAS( [a-z_]+)* $area( |\))" tests/CMakeLists.txt; then
    echo "tests/$area is missing from DROMLY_TEST_AREAS in tests/CMakeLists.txt"
    status=1
  fi
done

# Sources are listed by name in CMake, so a new .cpp file must be added to
# the CMakeLists.txt of its folder or of one above it.
for source in "${cpp_files[@]}"; do
  dir=$(dirname "$source") name=$(basename "$source") listed=no
  while [ "$dir" != . ]; do
    if [ -f "$dir/CMakeLists.txt" ] && grep -qwF "$name" "$dir/CMakeLists.txt"; then
      listed=yes
      break
    fi
    dir=$(dirname "$dir")
  done
  if [ $listed = no ]; then
    echo "$source is in no CMakeLists.txt source list"
    status=1
  fi
done

echo "== layers"
# Each folder builds only on those below it: the rules on nothing of the
# toolkit or the windows, the platform layer and the sound modules on no
# window, the shared window code on neither window folder, and the side
# windows never on the main window, which reaches them from above.
layer_breach() {  # FILE PATTERN: the lines of FILE that include what PATTERN names
  grep -HnE "^#include [<\"]($2)" "$1"
}
for source in "${cxx_files[@]}"; do
  case $source in
    src/game/*) above='Q|platform/|sound/|ui/' ;;
    src/platform/* | src/sound/* | src/saved/*) above='ui/' ;;
    src/ui/common/*) above='ui/main/|ui/side/' ;;
    src/ui/side/*) above='ui/main/' ;;
    *) continue ;;
  esac
  if layer_breach "$source" "$above"; then
    echo "$source includes a layer above its own (see the README's map)"
    status=1
  fi
done

# The main window builds its parts and hands them what they need of it
# (main_window_parts.h); no part includes the window back, so each part can
# be changed and read without it. Only the program's start and the rules'
# host, which answers for the window, include it.
for source in src/ui/main/*; do
  case $source in
    src/ui/main/tform1.* | src/ui/main/main.cpp | src/ui/main/window_host.cpp) continue ;;
  esac
  if layer_breach "$source" 'tform1\.h'; then
    echo "$source includes the main window, which includes its parts: use MainWindowParts"
    status=1
  fi
done

exit $status
