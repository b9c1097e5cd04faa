# Sourced by the tests that read weston's output: starts weston on its X
# backend, nested in the Xvfb that xvfb-run started, filling that screen at
# SCALE, without input devices (so that no pointer is drawn), with its
# sockets and log in the private folder WORK; then sets weston_pid, socket
# (the Wayland display's name) and output (the X window that shows weston's
# output), or says why not and exits.
#
#   start_nested_weston WORK SHELL SCALE [WESTON_ARGS...]
start_nested_weston() {
  local work=$1 shell=$2 scale=$3
  shift 3
  local screen_width screen_height
  read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
  socket=dromly-test-$$
  weston "$@" --backend=x11-backend.so --no-input --shell="$shell-shell.so" --scale="$scale" \
    --width=$((screen_width / scale)) --height=$((screen_height / scale)) \
    --socket="$socket" --idle-time=0 --log="$work/weston.log" >/dev/null 2>&1 &
  weston_pid=$!
  for _ in $(seq 200); do
    [ -S "$work/$socket" ] && break
    sleep 0.05
  done
  [ -S "$work/$socket" ] || { echo "FAIL: weston did not start"; cat "$work/weston.log"; exit 1; }
  output=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -n 1)
  [ -n "$output" ] || { echo "FAIL: no window of weston's output"; exit 1; }
}
