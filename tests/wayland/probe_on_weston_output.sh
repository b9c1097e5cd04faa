#!/usr/bin/env bash
# Runs PROGRAM (with ARGS) as a Wayland client of weston's desktop shell at
# SCALE, weston's output nested in the Xvfb that xvfb-run started (weston's
# X backend, without input devices, so that no pointer is drawn, and without
# its panel, whose clock would change). The program finds the X window that
# shows weston's output in DROMLY_WESTON_OUTPUT and reads it with `import`.
#
#   probe_on_weston_output.sh SCALE PROGRAM [ARGS...]
set -u
scale=$1 program=$2
shift 2

work=$(mktemp -d)
chmod 700 "$work"  # weston and its clients want a private 0700 folder
weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work

printf '[shell]\npanel-position=none\nbackground-color=0xff304050\n' >"$work/weston.ini"
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
socket=dromly-test-$$
weston --config="$work/weston.ini" --backend=x11-backend.so --no-input --shell=desktop-shell.so \
  --scale="$scale" --width=$((screen_width / scale)) --height=$((screen_height / scale)) \
  --socket="$socket" --idle-time=0 --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
  [ -S "$work/$socket" ] && break
  sleep 0.05
done
[ -S "$work/$socket" ] || { echo "FAIL: weston did not start"; cat "$work/weston.log"; exit 1; }
output=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -n 1)
[ -n "$output" ] || { echo "FAIL: no window of weston's output"; exit 1; }

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland DROMLY_WESTON_OUTPUT=$output "$program" "$@"
status=$?
kill -0 "$weston_pid" || { echo "FAIL: weston died under the program"; exit 1; }
exit $status
