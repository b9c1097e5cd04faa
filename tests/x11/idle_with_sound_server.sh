#!/usr/bin/env bash
# Starts the game (run inside xvfb-run) with a private PulseAudio server,
# plays one hurried game to its end and its beep, then lets another program
# start and end streams on the same server: over the 40 s that follow, no
# thread of the game wakes up (the event sounds' connection is closed once
# they are silent; nothing of the toolkit ticks on). Exits 77 (skipped)
# without pulseaudio.
#
#   idle_with_sound_server.sh PROGRAM DATA_DIR
set -u
program=$1 data=$2
command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed: skipped"; exit 77; }
for tool in pactl pacat xdotool timeout; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done

work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR" "$work/pa-home" "$work/pa-run"
unset CANBERRA_DRIVER
pids=()
# Each process started here is stopped by its own pid on the way out.
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

HOME=$work/pa-home XDG_RUNTIME_DIR=$work/pa-run timeout 120 pulseaudio -n --daemonize=no \
  --exit-idle-time=-1 --disallow-exit --log-target=file:"$work/pa.log" \
  -L "module-null-sink sink_name=nul" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$work/pa-run/native" &
pids+=($!)
export PULSE_SERVER=unix:$work/pa-run/native
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "FAIL: the private sound server did not start"; exit 1; }

(cd "$data" && QT_QPA_PLATFORM=xcb exec timeout 120 "$program") >/dev/null 2>"$work/game.err" &
game=$!
pids+=($game)
# timeout runs the game as its child.
pid=""
for _ in $(seq 100); do pid=$(pgrep -P "$game" | head -n 1) && [ -n "$pid" ] && break; sleep 0.1; done
[ -n "$pid" ] || { echo "FAIL: the game did not start"; exit 1; }
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window from the game"; exit 1; }
sleep 1
xdotool mousemove --window "$window" 704 164 click 1  # 開始
sleep 0.3
xdotool key --window "$window" f                       # the water hurried to its end
# The water's run, the end's beep, then the event sounds' quiet time (5 s).
sleep 9

thread_wakeups() {
  for t in /proc/"$pid"/task/*; do
    printf '%s=%s ' "$(tr ' ' _ <"$t/comm")" "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$t/status")"
  done
}
total() { cat /proc/"$pid"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'; }
[ -s "$XDG_DATA_HOME/dromly/scores" ] || { echo "FAIL: the game did not end (no score kept)"; exit 1; }

# Another program starting a stream, playing 3 s and ending it, over and over.
(while true; do timeout 3 pacat --playback /dev/urandom >/dev/null 2>&1; sleep 1; done) &
pids+=($!)
sleep 1
before=$(thread_wakeups) start=$(total)
sleep 40
after=$(thread_wakeups) end=$(total)
kill -0 "$pid" 2>/dev/null || { echo "FAIL: the game is gone"; exit 1; }
if [ "$end" -ne "$start" ]; then
  echo "FAIL: $((end - start)) wake-ups in 40 s idle"
  echo "  threads before: $before"
  echo "  threads after:  $after"
  exit 1
fi
echo "idle with a sound server: 0 wake-ups in 40 s ($after)"
