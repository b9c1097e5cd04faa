#!/usr/bin/env bash
# Runs PROGRAM (with ARGS) on the Wayland platform inside a private, headless
# weston; with `parents`, checks from the protocol log that every side window
# named the main window as its parent.
#
#   under_weston.sh parents|alone PROGRAM [ARGS...]
set -euo pipefail
check=$1 program=$2
shift 2
runtime=$(mktemp -d)  # weston and its clients want a private 0700 folder
chmod 700 "$runtime"
log=$runtime/protocol.log
socket=dromly-test-$$
weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { echo "weston did not start:"; cat "$runtime/weston.log"; exit 1; }
  sleep 0.05
done
[ -S "$runtime/$socket" ] || { echo "weston's socket never appeared"; exit 1; }

status=0
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  "$program" "$@" 2>"$log" || status=$?
grep -v '^\[' "$log" || true  # the program's own messages, without the protocol
[ "$status" -eq 0 ] || { echo "the program failed ($status)"; exit 1; }
kill -0 "$weston_pid" || { echo "weston died under the game"; exit 1; }

[ "$check" = parents ] || exit 0
# The first toplevel is the main window; the side windows must name it. The
# client library writes an object as xdg_toplevel@15 up to version 1.22 and
# as xdg_toplevel#15 from 1.23 on.
main=$(grep -o 'get_toplevel(new id xdg_toplevel[@#][0-9]*)' "$log" | head -1 | grep -o 'xdg_toplevel[@#][0-9]*' || true)
[ -n "$main" ] || { echo "no toplevel was made"; exit 1; }
parented=$(grep -c "set_parent($main)" "$log" || true)
echo "main window $main; set_parent($main) sent $parented times"
[ "$parented" -ge 3 ] || { echo "the three side windows did not all name the main window as parent"; exit 1; }
