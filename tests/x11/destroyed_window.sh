#!/usr/bin/env bash
# Starts the game (run inside xvfb-run), lets another client destroy its main
# window, and sees the game end on its own: soon, with status 0, saying why
# on stderr, and without the toolkit's complaints about the lost window.
#
#   destroyed_window.sh PROGRAM DATA_DIR DESTROY_WINDOW
set -u
program=$1 data=$2 destroy=$3
err=$(mktemp)
cd "$data" || exit 1
QT_QPA_PLATFORM=xcb "$program" 2>"$err" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -f "$err"' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window from the game"; exit 1; }
sleep 1  # past the start-up pass: the game idles with its window shown
"$destroy" "$window" || exit 1

for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the game lives on 5 s after its window was destroyed"
  exit 1
fi
wait "$pid"
status=$?
failures=0
[ $status -eq 0 ] || { echo "FAIL: the game ended with status $status"; failures=1; }
grep -q 'main window was destroyed by another program' "$err" ||
  { echo "FAIL: the game did not say why it ended"; failures=1; }
if grep -q 'XCB error' "$err"; then
  echo "FAIL: the toolkit's complaints about the lost window reached the player"
  failures=1
fi
[ $failures -eq 0 ] || { echo "-- what the game said:"; cat "$err"; }
[ $failures -eq 0 ] && echo "destroyed window: the game ended at once, status 0"
exit $failures
