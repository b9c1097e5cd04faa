#!/usr/bin/env bash
# Whole-program figures for the real game on a virtual X display:
#   - time from exec to the first painted main window, and memory 3 s after
#     the start (resident, proportional, private), beside the same for a
#     bare toolkit window (759 x 494, one label in IPAPGothic): the two are
#     started alternately, STARTS times each (default 15), so both meet the
#     same load; medians, and the ratio of the game's first paint to the
#     bare window's; all of it at 1x and again at QT_SCALE_FACTOR=2;
#   - resident memory after one whole game at each scale: at 1x the game
#     played for the water figure below, to its end; at 2x a game started
#     at the shortest start delay and left to end without a piece laid;
#   - peak resident memory, of the 2x game's whole run and of the 1x one's;
#   - CPU used over 10 s idle after the start-up pass, with the wake-ups;
#   - CPU used over 10 s of running water at WaterInterval 50, set through
#     the difficulty window and with a path laid by a scripted player, and
#     whether the toolkit's multimedia or network library was mapped then.
#   - wake-ups over 60 s idle after a hurried game, with a private sound
#     server (a null sink) that another program keeps playing through,
#     starting and ending a stream every 4 s;
# With SOUND_SERVER=1 the rest, too, plays to that private sound server, as
# on a desktop, instead of finding none.
# usage: [STARTS=N] [SOUND_SERVER=1] scripts/measure-desktop.sh [build-dir]   (default build-bench)
# On a shared machine, pin it: taskset -c 13,14 scripts/measure-desktop.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
here=$PWD

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDROMLY_BUILD_BENCH=ON -DDROMLY_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target dromly dromly_data_files dromly-first-paint dromly-next-move \
  dromly-bare-window >/dev/null

game=$here/$build/src/ui/dromly
probe=$here/$build/bench/desktop/dromly-first-paint
next_move=$here/$build/bench/desktop/dromly-next-move
bare=$here/$build/bench/desktop/dromly-bare-window
bare_colour='#306090'  # the bare window's face
starts=${STARTS:-15}
data=$here/$build/data
work=$(mktemp -d)

xvfb_pid=""
game_pid=""
keeper_pid=""
sound_pid=""
other_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null || true
  [ -n "$keeper_pid" ] && kill "$keeper_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$sound_pid" ] && kill "$sound_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server itself takes a display number nobody uses and says which, once
# it is ready. Chosen here from the lock files, two runs started at once took
# the same one: the second server stopped at once, and its run measured on
# the first run's server, reached through its socket file, with the other
# run's programs on it too.
# Large enough for the window at twice the density (1518 x 990).
Xvfb -displayfd 3 -screen 0 2560x2048x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
display=":$(tr -d '[:space:]' <"$work/display")"
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE  # the game on this Xvfb, whatever the caller's session

# The game and the bare window run in a home and user folders of their own
# (set after the build, which keeps the caller's compiler cache): a
# measurement never reads or writes the player's comforts and best scores,
# nor finds the player's sound server.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
unset PULSE_SERVER
# Every start the game's usual one, not the first run, whose "遊び方" opens by itself.
mkdir -p "$XDG_CONFIG_HOME/dromly"
printf '[comforts]\nsaw-how-to-play=true\n' >"$XDG_CONFIG_HOME/dromly/dromly.conf"

# A private sound server with a null sink, at $sound_address.
sound_address=unix:$work/pa-run/native
start_sound_server() {
  mkdir -m 700 "$work/pa-home" "$work/pa-run"
  HOME=$work/pa-home XDG_RUNTIME_DIR=$work/pa-run pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --disallow-exit --log-target=file:"$work/pa.log" -L "module-null-sink sink_name=nul" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/pa-run/native" &
  sound_pid=$!
  for _ in $(seq 50); do PULSE_SERVER=$sound_address pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  PULSE_SERVER=$sound_address pactl info >/dev/null 2>&1 || { echo "the private sound server did not start"; exit 1; }
}
if [ "${SOUND_SERVER:-0}" = 1 ]; then
  start_sound_server
  export PULSE_SERVER=$sound_address
fi

# Starts the game through the probe; sets game_pid, window and paint_ms.
# With "bare", the bare window instead.
# At scale 2 (QT_SCALE_FACTOR=2 exported) the game shows the double copy.
launch() {
  local reference=bord-5.bmp
  [ "${QT_SCALE_FACTOR:-1}" = 2 ] && reference=bord-5@2x.bmp
  if [ "${1:-}" = bare ]; then
    (cd "$data" && "$probe" "bare Qt window" "$bare_colour" "$bare" >"$work/probe.out" 2>>"$work/bare.log")
  else
    (cd "$data" && "$probe" "Dromly" "$reference" "$game" >"$work/probe.out" 2>>"$work/game.log")
  fi
  game_pid=$(sed -n 's/^pid=//p' "$work/probe.out")
  window=$(sed -n 's/^window=//p' "$work/probe.out")
  paint_ms=$(sed -n 's/^paint_ms=//p' "$work/probe.out")
  map_ms=$(sed -n 's/^map_ms=//p' "$work/probe.out")
}

stop_game() {
  kill "$game_pid" 2>/dev/null || true
  while kill -0 "$game_pid" 2>/dev/null; do sleep 0.05; done
  game_pid=""
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# CPU nanoseconds and voluntary context switches (one per wake-up from a
# sleep) of every thread of a process, summed.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'; }
# Per thread: name, wake-ups; for telling whose wake-ups they are.
thread_wakeups() {
  for t in /proc/"$1"/task/*; do
    printf '%s=%s ' "$(tr ' ' _ <"$t/comm")" "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$t/status")"
  done
}

# Measures a process over `seconds`; prints "cpu_percent wakeups".
measure() {
  local pid=$1 seconds=$2 c0 w0 c1 w1
  c0=$(cpu_ns "$pid"); w0=$(wakeups "$pid")
  sleep "$seconds"
  c1=$(cpu_ns "$pid"); w1=$(wakeups "$pid")
  awk -v c="$((c1 - c0))" -v w="$((w1 - w0))" -v s="$seconds" 'BEGIN { printf "%.3f %d\n", 100 * c / (s * 1e9), w }'
}

# At a point of a window in its own logical pixels, whatever the scale.
click() {
  local k=${QT_SCALE_FACTOR:-1}
  xdotool mousemove --window "$1" $(($2 * k)) $(($3 * k)) click 1
  sleep 0.05
}
# Sleeps until `offset` seconds after the time stamp `since`.
sleep_until() { sleep "$(awk -v s="$1" -v o="$2" -v now="$(date +%s.%N)" 'BEGIN { d = s + o - now; print (d > 0 ? d : 0) }')"; }

# Resident, proportional and private memory (kB) of a process, from smaps_rollup.
memory_kb() {
  awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } /^Private_(Clean|Dirty):/ { v += $2 }
       END { print r, p, v }' /proc/"$1"/smaps_rollup
}

# A bare window kept open through the starts: the toolkit's library pages
# are then always shared with one other process, however many others the
# machine happens to run, so that "private" counts what each program has
# beyond a toolkit program, not whether another one happened to be running.
# It stands below both probed rows (the bare window's at y 247, the game's
# at 511): a freshly mapped window has no background of its own and shows
# whatever lies beneath it until its first picture arrives, so a keeper of
# the same colour at the bare window's place would be taken for the bare
# window's first paint the moment it is mapped.
(cd "$work" && exec "$bare" -geometry +0+530) >/dev/null 2>&1 &
keeper_pid=$!
sleep 1
column_median() { awk -v c="$2" '{ print $c }' "$1" | median; }
for scale in 1 2; do
  export QT_SCALE_FACTOR=$scale
  echo "== exec to first paint and memory 3 s after the start at scale $scale: the game and a bare window, alternately ($starts starts each)"
  : >"$work/game-starts-$scale"
  : >"$work/bare-starts-$scale"
  for run in $(seq "$starts"); do
    for who in game bare; do
      launch_time=$(date +%s.%N)
      [ $who = bare ] && launch bare || launch
      sleep_until "$launch_time" 3
      read -r rss pss private < <(memory_kb "$game_pid")
      echo "start $run, $who: mapped ${map_ms} ms, painted ${paint_ms} ms; at 3 s: resident $rss kB, proportional $pss kB, private $private kB"
      echo "$paint_ms $rss $pss $private" >>"$work/$who-starts-$scale"
      stop_game
    done
  done
  eval "first_paint_$scale=\$(column_median \"\$work/game-starts-\$scale\" 1)"
  eval "bare_paint_$scale=\$(column_median \"\$work/bare-starts-\$scale\" 1)"
  eval "paint_ratio_$scale=\$(awk -v g=\"\$first_paint_$scale\" -v b=\"\$bare_paint_$scale\" 'BEGIN { printf \"%.2f\", g / b }')"
  for who in game bare; do
    for column in 2 3 4; do
      eval "${who}_mem_${column}_$scale=\$(column_median \"\$work/\$who-starts-\$scale\" \$column)"
    done
  done
done
export QT_SCALE_FACTOR=1
kill "$keeper_pid" 2>/dev/null; keeper_pid=""

# Sets the difficulty window's start delay to its shortest or longest and the
# water to its fastest; ends with the window closed by OK.
set_difficulty() {
  local delay_button=$1 settings=""
  click "$window" 738 478                      # 設定
  for _ in $(seq 50); do
    settings=$(xdotool search --name "難易度設定" 2>/dev/null | head -1) && [ -n "$settings" ] && break
    sleep 0.1
  done
  [ -n "$settings" ] || return 1
  for _ in 1 2 3 4 5 6; do click "$settings" 271 61; done              # water faster, down to 50 ms
  for _ in 1 2 3 4 5; do click "$settings" "$delay_button" 26; done    # start delay, five steps
  click "$settings" 214 140                                            # OK
}

echo "== one whole game at scale 2, no piece laid"
export QT_SCALE_FACTOR=2
launch
sleep 1
rss_game_2="" peak_rss_2=""
if set_difficulty 155; then                 # start delay down to 5 s
  click "$window" 704 164                   # 開始
  sleep 8                                   # 5 s of delay, then the water runs out at once
  rss_game_2=$(awk '/^Rss:/ { print $2 }' /proc/"$game_pid"/smaps_rollup)
  peak_rss_2=$(awk '/^VmHWM/ { print $2 }' /proc/"$game_pid"/status)
  echo "after the game: resident $rss_game_2 kB, peak $peak_rss_2 kB"
else
  echo "the difficulty window did not open: no figure after a game at scale 2"
fi
stop_game
export QT_SCALE_FACTOR=1

echo "== idle after the start-up pass"
launch
sleep 2  # the start-up pass comes 130 ms after creation
before_idle=$(thread_wakeups "$game_pid")
read -r idle_cpu idle_wakeups < <(measure "$game_pid" 10)
echo "threads' wake-ups before: $before_idle"
echo "threads' wake-ups after:  $(thread_wakeups "$game_pid")"

echo "== running water at WaterInterval 50"
water_cpu="" water_wakeups="" xvfb_cpu="" laid_ticks="" multimedia_maps="" rss_game_1=""
if ! set_difficulty 271; then               # start delay up to 15 s
  echo "the difficulty window did not open: no running-water figure"
else
  start_delay=15
  for game_number in 1 2 3; do
    click "$window" 704 164                                 # 開始
    started=$(date +%s.%N)
    sleep 0.3
    outcome=""
    for _ in $(seq 80); do
      read -r kind x y < <("$next_move" "$window" "$data" 320)
      case $kind in
        press | skip) click "$window" "$x" "$y" ;;
        *) outcome=$kind; laid_ticks=$x; break ;;
      esac
    done
    echo "game $game_number: path $outcome with $laid_ticks ticks of water"
    [ "$outcome" = done ] && break
    # A closed path: wait for that game's end (20 ticks a second), then try another.
    sleep_until "$started" $((start_delay + 2 + ${laid_ticks:-0} / 20))
  done
  if [ "$outcome" = done ]; then
    # Into the water's second second, well before its end.
    sleep_until "$started" $((start_delay + 1))
    x0=$(cpu_ns "$xvfb_pid")
    echo "threads' wake-ups before: $(thread_wakeups "$game_pid")"
    read -r water_cpu water_wakeups < <(measure "$game_pid" 10)
    echo "threads' wake-ups after:  $(thread_wakeups "$game_pid")"
    xvfb_cpu=$(awk -v c="$(($(cpu_ns "$xvfb_pid") - x0))" 'BEGIN { printf "%.3f", 100 * c / 10e9 }')
    multimedia_maps=$(grep -cE 'libQt6(Multimedia|Network)' /proc/"$game_pid"/maps || true)
    # The rest of the water, then the game's end and its beep.
    sleep_until "$started" $((start_delay + 3 + laid_ticks / 20))
    rss_game_1=$(awk '/^Rss:/ { print $2 }' /proc/"$game_pid"/smaps_rollup)
  fi
fi
peak_rss=$(awk '/^VmHWM/ { print $2 }' /proc/"$game_pid"/status)
stop_game

echo "== idle with a sound server after a game, another program playing through it"
[ -n "$sound_pid" ] || start_sound_server
export PULSE_SERVER=$sound_address
sound_idle_wakeups="" sound_idle_threads=""
launch
sleep 1
click "$window" 704 164                     # 開始
xdotool key --window "$window" f            # the rest of the delay skipped, the water hurried
sleep 8                                     # its run, the end's beep and the event sounds' quiet time
# Another program starting a stream, playing 3 s and ending it, over and over.
(while true; do timeout 3 pacat --playback /dev/urandom >/dev/null 2>&1; sleep 1; done) &
other_pid=$!
sleep 1
before_sound_idle=$(thread_wakeups "$game_pid")
read -r sound_idle_cpu sound_idle_wakeups < <(measure "$game_pid" 60)
sound_idle_threads=$(thread_wakeups "$game_pid")
echo "threads' wake-ups before: $before_sound_idle"
echo "threads' wake-ups after:  $sound_idle_threads"
kill "$other_pid" 2>/dev/null || true
other_pid=""
stop_game

echo
echo "== figures"
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
for scale in 1 2; do
  eval "fp=\$first_paint_$scale bp=\$bare_paint_$scale ratio=\$paint_ratio_$scale"
  eval "g2=\$game_mem_2_$scale b2=\$bare_mem_2_$scale g3=\$game_mem_3_$scale b3=\$bare_mem_3_$scale g4=\$game_mem_4_$scale b4=\$bare_mem_4_$scale"
  echo "-- scale $scale"
  printf '%-44s %s\n' "exec to first paint, median of $starts" "game $fp ms, bare window $bp ms"
  printf '%-44s %s\n' "  the game's over the bare window's" "× $ratio"
  printf '%-44s %s\n' "resident memory 3 s after the start" "game $(mib "$g2"), bare window $(mib "$b2")"
  printf '%-44s %s\n' "proportional memory (Pss) then" "game $(mib "$g3"), bare window $(mib "$b3")"
  printf '%-44s %s\n' "private memory (Private_Clean + _Dirty)" "game $(mib "$g4"), bare window $(mib "$b4"), difference $(mib $((g4 - b4)))"
done
echo "--"
for scale in 1 2; do
  eval "after=\$rss_game_$scale"
  if [ -n "$after" ]; then shown=$(mib "$after"); else shown="not measured (see above)"; fi
  printf '%-44s %s\n' "resident memory after a whole game, scale $scale" "$shown"
done
if [ -n "$peak_rss_2" ]; then shown="$(mib "$peak_rss_2") ($peak_rss_2 kB)"; else shown="not measured (see above)"; fi
printf '%-44s %s\n' "peak resident memory, the whole scale 2 run" "$shown"
printf '%-44s %s\n' "peak resident memory, the scale 1 run" "$(mib "$peak_rss") ($peak_rss kB)"
printf '%-44s %s\n' "idle 10 s: CPU of one core" "$idle_cpu % ($idle_wakeups wake-ups)"
printf '%-44s %s\n' "idle 60 s after a game, a sound server in use" "$sound_idle_cpu % ($sound_idle_wakeups wake-ups)"
if [ -n "$water_cpu" ]; then
  printf '%-44s %s\n' "water at 50 ms, 10 s: CPU of one core" "$water_cpu % ($water_wakeups wake-ups)"
  printf '%-44s %s\n' "  the X server meanwhile" "$xvfb_cpu %"
  printf '%-44s %s\n' "  multimedia or network library mappings" "$multimedia_maps"
else
  printf '%-44s %s\n' "water at 50 ms, 10 s" "not measured (see above)"
fi
