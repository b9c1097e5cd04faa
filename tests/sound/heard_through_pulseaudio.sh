#!/usr/bin/env bash
# Plays the water loop and the three event sounds into a private PulseAudio
# server with a null sink, records the sink's monitor and measures the
# recording with sox: the water is heard while it runs and not after its
# stop, and every beep kind is heard; a paused or muted loop and a muted beep
# are not heard, and the loop sounds on after them. Then kills the server
# mid-play and starts it again: the running water is heard again, and so is
# the next game's. Each recording is lined up with the probe's clock by the
# growth of its file, not by its first sound, so a sound that is slow to set
# in on a busy machine moves no other check. Exits 77 (skipped) without
# pulseaudio.
#
#   heard_through_pulseaudio.sh PROBE [WAVE]   (WAVE: a file to loop instead
#                                               of the probe's test tone)
set -u
probe=$1
wave_override=${2:-}

command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed: skipped"; exit 77; }
for tool in pactl pacat parec sox timeout awk stat; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/run HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
unset PULSE_SERVER PULSE_SINK CANBERRA_DRIVER
failures=0
pids=()
heard=()

# Every process started here runs under `timeout`, so none outlives a killed
# test; on the way out each one is stopped by its own pid.
stop_pid() {
  kill -TERM "$1" 2>/dev/null || return 0
  for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null; return 0; }; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null; wait "$1" 2>/dev/null
}
cleanup() {
  for pid in "${pids[@]}"; do stop_pid "$pid"; done
  # DROMLY_SOUND_KEEP=DIR keeps the recordings, their growth and the probe's
  # timelines there.
  [ -n "${DROMLY_SOUND_KEEP:-}" ] && cp "$work"/*.raw* "$work"/events-* "$DROMLY_SOUND_KEEP"/ 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
now() { date +%s.%N; }

start_server() {
  timeout 120 pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --log-target=file:"$XDG_RUNTIME_DIR/pa.log" \
    -L module-native-protocol-unix -L "module-null-sink sink_name=nul" &
  server_pid=$!
  pids+=("$server_pid")
  for _ in $(seq 100); do
    timeout 5 pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  timeout 5 pactl set-default-sink nul || { cat "$XDG_RUNTIME_DIR/pa.log"; echo "FAIL: no private server"; exit 1; }
}

# The time of an event the probe printed.
event() { awk -v e="$1" '$1 == e { print $2; exit }' "$work/events"; }
# The recordings are raw, so that a recorder stopped at any moment leaves
# every sample it wrote readable, and its length is its size.
raw=(-t raw -r 44100 -e signed -b 16 -c 2)
bytes_per_second=176400
# sox's measure ($1: "RMS" or "Maximum") of the recording from $2 for $3 seconds.
measure() {
  sox "${raw[@]}" "$rec" -n trim "$2" "$3" stat 2>&1 |
    awk -v m="$1" '$1 == m && $2 == "amplitude:" { print $3 }'
}
# Is $1 $2 $3 (e.g. 0.02 "<" 0.001)? Never when $1 is no number (nothing measured).
compare() {
  awk -v a="$1" -v b="$3" -v op="$2" \
    'BEGIN { if (a !~ /^-?[0-9]+(\.[0-9]*)?$/) exit 1; exit !(op == "<" ? a + 0 < b : a + 0 > b) }'
}
# The recording's offset of an event (plus $2 seconds).
offset() { awk -v t="$1" -v t0="$rec_base" -v d="$2" 'BEGIN { printf "%.3f", t - t0 + d }'; }

# Records the sink's monitor into $1 and notes, while it records, how much
# the file holds at which moment.
start_recording() {
  rec=$1
  timeout 60 parec --raw --format=s16le --rate=44100 --channels=2 --latency-msec=10 \
    -d nul.monitor >"$rec" &
  rec_pid=$!
  pids+=("$rec_pid")
  (
    while kill -0 "$rec_pid" 2>/dev/null; do
      size=$(stat -c %s "$rec") && echo "$size $(now)"
      sleep 0.05
    done
  ) >"$rec.growth" &
  growth_pid=$!
  pids+=("$growth_pid")
}
# Stops the recording and lines it up with the probe's clock: rec_base is
# the moment its first sample was made, rec_length its length. A sample
# reaches the file only once the sink has made it, so each note of the
# file's size, from the moment $1 on, puts the first sample no later than
# that note's time less the time its size holds; the earliest such moment
# is taken. Neither how late the recorder started nor how late it stopped,
# nor how long the water took to sound, shifts it; a busy machine only
# delays some notes.
# The recorder is stopped with SIGTERM, which it takes as SIGINT: a
# background job of a script starts with SIGINT ignored, and newer timeouts
# keep it so.
stop_recording() {
  kill -TERM "$rec_pid"; wait "$rec_pid" 2>/dev/null
  wait "$growth_pid" 2>/dev/null
  rec_length=$(awk -v s="$(stat -c %s "$rec")" -v r=$bytes_per_second 'BEGIN { printf "%.3f", s / r }')
  rec_base=$(awk -v from="$1" -v r=$bytes_per_second \
    '$2 >= from && $1 > 0 { b = $2 - $1 / r; if (!n++ || b < first) first = b }
     END { if (n) printf "%.3f", first }' "$rec.growth")
  [ -n "$rec_base" ] || { echo "FAIL: nothing recorded into $(basename "$rec")"; exit 1; }
}
# Where, in seconds from the recording's start, the first sound sets in.
onset() {
  local sounding
  sounding=$(sox "${raw[@]}" "$rec" -n silence 1 0.01 0.5% stat 2>&1 | awk '$1 == "Length" { print $3 }')
  awk -v l="$rec_length" -v s="${sounding:-0}" 'BEGIN { printf "%.3f", l - s }'
}
# The first sound recorded is the water, setting in within half a second of
# its start.
check_first_sound_is_water() {
  local late
  late=$(awk -v o="$(onset)" -v s="$(offset "$(event water-start)" 0)" 'BEGIN { printf "%.3f", o - s }')
  echo "the water sets in $late s after its start"
  compare "$late" ">" -0.05 && compare "$late" "<" 0.5 ||
    fail "the first sound recorded is not the water's start"
}

start_server
wave=$work/water.wav
if [ -n "$wave_override" ]; then wave=$wave_override; else "$probe" make-wave "$wave" || exit 1; fi

# An idle null sink drops audio. Both streams ask for little latency, so
# that the sink makes its sound only just ahead: the start of a sound that
# sets in is then never lost to a recording that already took what the
# sink made ahead without it.
timeout 60 pacat --raw --latency-msec=10 /dev/zero &
keep_alive_pid=$!
pids+=("$keep_alive_pid")
start_recording "$work/play.raw"
sleep 2  # a fresh sink passes little in its first seconds

started=$(now)
timeout 30 "$probe" play "$wave" >"$work/events" || fail "the probe ended with status $?"
sleep 0.5
stop_recording "$started"
cp "$work/events" "$work/events-play"
echo "--- what the probe did"; cat "$work/events"
echo "recorded $rec_length s"
check_first_sound_is_water
grep -q '^plain-beep' "$work/events" && fail "an event sound fell back to the plain beep"
grep -q '^playing .* 1$' "$work/events" || fail "the water's stream did not start"
grep -q '^multimedia-mappings .* 0$' "$work/events" ||
  fail "the toolkit's multimedia or network library was mapped by the sound"
grep -q '^still-playing .* 1$' "$work/events" || fail "the water stopped before its stop"
awk '$1 == "took-us" && $3 > 300000 { bad = 1 } END { exit bad }' "$work/events" ||
  fail "a sound call held the game up for more than 0.3 s"

# Non-silent in every 0.2 s window from $2 to $3: the loop turns with no gap.
check_water() {
  local quietest=1 t=$2 r
  compare "$2" "<" "$3" || { fail "no time to hear the $1 water in ($2 to $3 s)"; return; }
  while compare "$t" "<" "$3"; do
    r=$(measure RMS "$t" 0.2)
    compare "$r" "<" "$quietest" && quietest=$r
    compare "$r" ">" 0.02 || fail "the $1 water was not heard at $t s (RMS $r)"
    t=$(awk -v t="$t" 'BEGIN { print t + 0.2 }')
  done
  echo "$1 water, $2 to $3 s: RMS $(measure RMS "$2" "$(awk -v a="$2" -v b="$3" 'BEGIN { print b - a }')")," \
    "quietest 0.2 s window $quietest (each above 0.02)"
}
# Silent for 0.5 s from 0.4 s after event $2.
check_silent_after() {
  local from r m
  from=$(offset "$(event "$2")" 0.4)
  r=$(measure RMS "$from" 0.5); m=$(measure Maximum "$from" 0.5)
  echo "after the $1 stop: RMS $r, maximum $m (both below 0.001)"
  compare "$r" "<" 0.001 && compare "$m" "<" 0.001 || fail "sound after the $1 water's stop"
}

# The first game's water takes in a beep and a start that replaces the loop.
check_water first "$(offset "$(event water-start)" 0.6)" "$(offset "$(event water-stop)" -0.3)"
check_silent_after first water-stop
check_water second "$(offset "$(event water-start-2)" 0.4)" "$(offset "$(event water-stop-2)" -0.3)"
check_silent_after second water-stop-2

# Each beep alone in its window; the three must differ in loudness or length.
for kind in ok bell warning; do
  from=$(offset "$(event "beep-$kind")" -0.1)
  r=$(measure RMS "$from" 1.2); m=$(measure Maximum "$from" 1.2)
  len=$(sox "${raw[@]}" "$rec" -n trim "$from" 1.2 silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse stat 2>&1 |
        awk '$1 == "Length" { print $3 }')
  echo "beep $kind: RMS $r, maximum $m, sounding for ${len:-0} s (maximum above 0.02)"
  compare "$m" ">" 0.02 || fail "the $kind beep was not heard"
  compare "$(measure Maximum "$(offset "$(event "beep-$kind")" 1.1)" 0.3)" "<" 0.001 ||
    fail "the $kind beep went on for more than 1.1 s"
  heard+=("$kind $m ${len:-0}")
done
for a in 0 1 2; do
  for b in $(seq $((a + 1)) 2); do
    read -r ka ma la <<<"${heard[$a]}"; read -r kb mb lb <<<"${heard[$b]}"
    awk -v ma="$ma" -v mb="$mb" -v la="$la" -v lb="$lb" \
      'function abs(x) { return x < 0 ? -x : x } BEGIN { exit !(abs(ma - mb) > 0.02 || abs(la - lb) > 0.03) }' ||
      fail "the $ka and $kb beeps sound alike"
  done
done

echo "--- the water paused and muted, a beep while muted"
start_recording "$work/hold.raw"
sleep 2
started=$(now)
timeout 30 "$probe" hold "$wave" >"$work/events" || fail "the probe ended with status $?"
sleep 0.5
stop_recording "$started"
cp "$work/events" "$work/events-hold"
cat "$work/events"
check_first_sound_is_water
grep -q '^paused-playing .* 0$' "$work/events" || fail "the paused water still counts as playing"
grep -q '^resumed-playing .* 1$' "$work/events" || fail "the water did not play on after its pause"
# Silent from 0.4 s after event $2 until 0.2 s before event $3.
check_silent_between() {
  local from to r m
  from=$(offset "$(event "$2")" 0.4); to=$(offset "$(event "$3")" -0.2)
  r=$(measure RMS "$from" "$(awk -v a="$from" -v b="$to" 'BEGIN { print b - a }')")
  m=$(measure Maximum "$from" "$(awk -v a="$from" -v b="$to" 'BEGIN { print b - a }')")
  echo "$1: RMS $r, maximum $m (both below 0.001)"
  compare "$r" "<" 0.001 && compare "$m" "<" 0.001 || fail "sound while $1"
}
check_water "held game's" "$(offset "$(event water-start)" 0.6)" "$(offset "$(event water-pause)" -0.2)"
check_silent_between "paused" water-pause water-resume
check_water "resumed" "$(offset "$(event water-resume)" 0.4)" "$(offset "$(event mute)" -0.2)"
check_silent_between "muted, a beep included" mute unmute
check_water "unmuted" "$(offset "$(event unmute)" 0.4)" "$(offset "$(event water-stop)" -0.2)"
# The test wave swells over the loop, so a loop that went on from where it
# was held sounds, just after, nearer to how it sounded just before than to
# the loop's own start (and the holds come well inside the loop).
check_went_on() {
  local start before after
  start=$(measure RMS "$(offset "$(event water-start)" 0.1)" 0.1)
  before=$(measure RMS "$(offset "$(event "$2")" -0.2)" 0.1)
  after=$(measure RMS "$(offset "$(event "$3")" 0.1)" 0.1)
  echo "$1: RMS $before just before, $after just after; the loop's start $start"
  awk -v s="$start" -v b="$before" -v a="$after" \
    'function abs(x) { return x < 0 ? -x : x } BEGIN { exit !(abs(a - b) < abs(a - s)) }' ||
    fail "the $1 water began again instead of going on from where it was held"
}
check_went_on "paused" water-pause water-resume
check_went_on "muted" mute unmute
check_silent_after "held game's" water-stop

echo "--- the server is killed while the water plays, and comes back"
timeout 40 "$probe" survive "$wave" >"$work/events" &
probe_pid=$!
pids+=("$probe_pid")
for _ in $(seq 100); do grep -q '^playing' "$work/events" && break; sleep 0.1; done
grep -q '^playing .* 1$' "$work/events" || fail "the water did not start before the server went away"
sleep 0.5
stop_pid "$keep_alive_pid"
# The server itself, at once and unwarned (its pid is not timeout's, above it).
kill -KILL "$(cat "$XDG_RUNTIME_DIR/pulse/pid")"; wait "$server_pid" 2>/dev/null
for _ in $(seq 50); do grep -q '^water-lost' "$work/events" && break; sleep 0.1; done
grep -q '^water-lost' "$work/events" || fail "the water still counts as playing with its server gone"
sleep 1  # long enough for the water to have tried the server again in vain
start_server
timeout 60 pacat --raw --latency-msec=10 /dev/zero &
pids+=($!)
start_recording "$work/back.raw"
wait "$probe_pid"; status=$?
sleep 0.5
cp "$work/events" "$work/events-back"
cat "$work/events"
[ "$status" -eq 0 ] && grep -q '^survived' "$work/events" || fail "the probe did not carry on (status $status)"
# A fresh sink passes little in its first seconds and the water may come
# back inside them: the recording is lined up from the water's return on.
stop_recording "$(event water-back)"
echo "the water was back $(awk -v a="$(event water-lost)" -v b="$(event water-back)" 'BEGIN { print b - a }') s after it was lost"
check_water "running, on the server come back," "$(offset "$(event water-back)" 2.5)" "$(offset "$(event water-stop)" -0.3)"
check_water "next game's" "$(offset "$(event water-start-2)" 0.4)" "$(offset "$(event water-stop-2)" -0.3)"

[ "$failures" -eq 0 ] && echo "PASS" || echo "$failures failure(s)"
[ "$failures" -eq 0 ]
