#!/usr/bin/env bash
# The source checks of ./test.sh on a copy of the tree without version
# control (as unpacked from an archive), with one stray file planted in it:
# unformatted and named in no CMakeLists.txt. Both checks must name it, and
# nothing else: the rest of the tree passes them, read from the disk alone.
#
#   source_checks.sh
set -u
checkout=$(cd "$(dirname "$0")/../.." && pwd)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/tree
mkdir "$copy"
tar -C "$checkout" --exclude=./.git --exclude-tag-all=CMakeCache.txt -cf - . | tar -C "$copy" -xf -
[ -e "$copy/.git" ] && fail "the copy still has .git"
stray=tests/game/stray_planted.cpp
printf 'int  Stray( ){return 1;}\n' >"$copy/$stray"

"$copy/scripts/check-sources.sh" >"$work/out" 2>&1
status=$?
cat "$work/out"
[ $status -eq 1 ] || fail "exit $status, not 1"
grep -q "^$stray:.*code should be clang-formatted" "$work/out" || fail "the format check missed $stray"
grep -qx "$stray is in no CMakeLists.txt source list" "$work/out" || fail "the source-list check missed $stray"
others=$(grep -E 'clang-formatted|in no CMakeLists' "$work/out" | grep -vF "$stray")
[ -z "$others" ] || fail "other files were named: $others"

[ $failures -eq 0 ] && echo "source checks without version control: all checks passed"
exit $((failures > 0))
