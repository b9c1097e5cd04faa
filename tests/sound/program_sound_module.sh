#!/usr/bin/env bash
# The program and its sound module, as built:
# - the program links neither the event-sound service nor the sound server's
#   library, not even through another library, and neither of them the
#   toolkit's multimedia or network parts;
# - started on a virtual display, it loads the sound module from beside
#   itself, and only after the first picture of its window has gone to the X
#   server;
# - copied away from the module, or beside a broken one, it runs silent and
#   says so in one line on stderr.
#
#   program_sound_module.sh PROGRAM DATA_DIR
set -u
program=$1
data=$2
module=$(dirname "$program")/dromly-sound.so
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for tool in readelf ldd strace xvfb-run timeout; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done
[ -f "$module" ] || { echo "FAIL: not beside the program: $module"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game keeps its comforts and best scores in folders of this run only.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
# No sound server: the sound calls fail at once, as on CI.
export PULSE_SERVER=unix:/nonexistent/dromly-tests/native CANBERRA_DRIVER=pulse

echo "== what the program links"
late='libQt6Multimedia|libQt6Network|libcanberra|libpulse'
readelf -d "$program" | grep NEEDED
if ldd "$program" | grep -E "$late"; then fail "the program maps a sound library at its start (above)"; fi
ldd "$module" | grep -qE 'libcanberra' || fail "the sound module does not link libcanberra"
ldd "$module" | grep -qE 'libpulse\.' || fail "the sound module does not link libpulse"
ldd "$program" "$module" | grep -E 'libQt6Multimedia|libQt6Network' &&
  fail "the toolkit's multimedia or network part is linked (above)"

echo "== started on a display, it loads the module from beside itself after its first paint"
# Runs the program until it has opened its module and half a second more
# (at most 30 s, as a busy machine is slow under the trace); the trace shows
# the writes to the X server and the files opened. The test runner asks for
# offscreen windows; these must reach the display.
module_opened() {
  grep -n "openat(.*\"$module\"" "$work/trace" 2>/dev/null | grep -v ENOENT | head -n 1 | cut -d: -f1
}
(cd "$data" && QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  strace -f -qq -e trace=openat,writev,sendmsg,recvmsg -e signal=none -o "$work/trace" \
  sh -c 'echo $$ >"$1"; shift; exec timeout 30 "$@"' sh "$work/pid" "$program") \
  >/dev/null 2>"$work/stderr" &
runner=$!
for _ in $(seq 300); do
  [ -n "$(module_opened)" ] && { sleep 0.5; break; }
  sleep 0.1
done
[ -s "$work/pid" ] && kill "$(cat "$work/pid")" 2>/dev/null
wait "$runner"
opened=$(module_opened)
# The board's picture going to the server: the first large write to the
# display, or the first shared-memory segment passed between the two (a
# descriptor sent along either way), which the toolkit makes for the
# window's picture as its first paint begins, where the server offers one.
painted=$(awk '(/writev\(/ && $NF ~ /^[0-9]+$/ && $NF > 100000) || /(sendmsg|recvmsg)\(.*SCM_RIGHTS/ { print NR; exit }' "$work/trace")
if [ -z "$opened" ]; then
  fail "the module was not opened from $module"
elif [ -z "$painted" ]; then
  fail "no picture went to the display"
elif [ "$opened" -lt "$painted" ]; then
  fail "the module was loaded (trace line $opened) before the first paint (line $painted)"
else
  echo "first paint at trace line $painted, the module opened at line $opened"
fi
grep "dromly: no" "$work/stderr" && fail "the program beside its modules said it has no sound"

# Runs a copy of the program beside `module_file` (or none) for 2 s
# offscreen; it must still run then and have said one line about the module.
silent_run() {
  local what=$1 dir=$work/$2
  mkdir -p "$dir"
  cp "$program" "$dir/dromly"
  [ -n "${3:-}" ] && printf '%s' "$3" >"$dir/dromly-sound.so"
  (cd "$data" && QT_QPA_PLATFORM=offscreen exec timeout 2 "$dir/dromly") >/dev/null 2>"$dir/stderr"
  local status=$?
  [ "$status" -eq 124 ] || fail "$what: the program ended with status $status before 2 s"
  local lines
  lines=$(grep -c "dromly: no sound: the sound module $dir/dromly-sound.so" "$dir/stderr")
  [ "$lines" -eq 1 ] || { cat "$dir/stderr"; fail "$what: $lines lines about the module, not 1"; }
  echo "$what: ran silent, said: $(grep 'dromly: no sound' "$dir/stderr")"
}
echo "== without its module, and beside a broken one"
silent_run "no module" missing
silent_run "a broken module" broken "not a library at all"

[ "$failures" -eq 0 ] && echo "PASS"
[ "$failures" -eq 0 ]
