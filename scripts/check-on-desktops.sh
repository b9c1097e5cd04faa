#!/usr/bin/env bash
# The real game on the desktops players use, natively on Wayland, run
# headless: GNOME Shell (mutter) and KDE's KWin, each at the scales given
# (100 % and 200 % without --scales). Too heavy for ./test.sh and CI: run it by
# hand after a change to the windows, as root (it makes a private mount,
# network and process namespace for each desktop), from the top of the tree:
#
#   scripts/check-on-desktops.sh [--build DIR] [--scales "1 2 1.25 1.5"] [--keep DIR] [gnome] [kde]
#
# For each desktop and scale, with the game started as a player's desktop
# starts it (WAYLAND_DISPLAY and DISPLAY both set, QT_QPA_PLATFORM not):
# - it is a Wayland client, and at a whole scale its board is the background's
#   picture of that scale pixel for pixel;
# - fullscreen asked for by the desktop itself (GNOME: mutter's own
#   make_fullscreen, through the shell's Eval; KDE: a KWin script setting the
#   window's fullScreen) fills the screen: the game centred at the largest
#   whole scale on the dark surround, every control drawn (at whole scales);
#   leaving gives back the normal window, framed, not fullscreen, as it was;
#   in fullscreen again Start and a press on a cell's last device pixel land
#   on that cell;
# - the difficulty and appearance windows and the report of unreadable
#   pictures stand above the main window, as its dialogs.
# It installs nothing; it names the packages it needs when one is missing.
# --keep DIR keeps every screenshot and log there.
set -u
cd "$(dirname "$0")/.." || exit 2
top=$PWD

usage='usage: scripts/check-on-desktops.sh [--build DIR] [--scales "1 2"] [--keep DIR] [gnome] [kde]'
build=build scales="1 2" keep="" desktops=()
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --scales) scales=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --inner) shift; break ;;
    gnome | kde) desktops+=("$1"); shift ;;
    *) echo "check-on-desktops.sh: unknown argument '$1'; $usage" >&2; exit 2 ;;
  esac
done
[ ${#desktops[@]} -gt 0 ] || desktops=(gnome kde)

if [ "${1:-}" != inner ]; then
  # Debian 12's names; gnome-shell brings mutter and its XWayland, breeze is
  # KWin's usual window frame.
  needs() {
    case $1 in
      gnome) echo gnome-shell pipewire dbus-daemon dbus-x11 libglib2.0-bin ;;
      kde) echo kwin-wayland breeze xvfb xdotool dbus-x11 libglib2.0-bin ;;
      both) echo imagemagick util-linux iproute2 qt6-wayland ;;
    esac
  }
  installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]; }
  missing=()
  for p in $(needs both) $(for d in "${desktops[@]}"; do needs "$d"; done); do
    installed "$p" || [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "check-on-desktops.sh: these Debian packages are missing; install them as root and run" \
      "this again:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "check-on-desktops.sh: run it as root: each desktop runs in mount, network and process" \
      "namespaces of its own (a private /tmp for its X server, a tmpfs over /run/systemd)" >&2
    exit 1
  fi
  case $build in /*) ;; *) build=$top/$build ;; esac
  program=$build/src/ui/dromly check=$build/tests/support/dromly_screen_check
  for f in "$program" "$check"; do
    [ -x "$f" ] || { echo "check-on-desktops.sh: no $f: build the tree with its tests first" \
      "(scripts/setup.sh --tests)" >&2; exit 1; }
  done
  [ -z "$keep" ] || mkdir -p "$keep"
  status=0
  for d in "${desktops[@]}"; do
    for s in $scales; do
      echo "== $d at $(awk -v s="$s" 'BEGIN {print s * 100}') %"
      # Everything the desktop starts ends with the namespace's first process.
      unshare --mount --net --pid --fork --mount-proc --propagation private \
        "$0" --inner inner "$d" "$s" "$program" "$check" "$build/data" "${keep:+$(realpath "$keep")}" ||
        status=1
    done
  done
  [ $status -eq 0 ] && echo "every desktop at every scale: as it should be"
  exit $status
fi

# ---- inside the namespaces: one desktop at one scale ----
desktop=$2 scale=$3 program=$4 check=$5 data=$6 keep=$7
ip link set lo up
mount -t tmpfs tmpfs /tmp
mkdir -m 1777 /tmp/.X11-unix /tmp/.ICE-unix
work=/tmp/check
mkdir -m 700 $work
export HOME=$work XDG_RUNTIME_DIR=$work
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
# Not the game's first run, whose "遊び方" would stand over the game.
mkdir -p "$XDG_CONFIG_HOME/dromly"
printf '[comforts]\nsaw-how-to-play=true\n' >"$XDG_CONFIG_HOME/dromly/dromly.conf"
export LC_ALL=C.UTF-8 # the game in Japanese, whatever the caller's locale
unset LANGUAGE QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY DISPLAY
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
finish() {
  [ -n "$keep" ] && for f in $work/*.png $work/*.log; do
    [ -f "$f" ] && cp "$f" "$keep/$desktop-$scale-$(basename "$f")"
  done
  [ $failures -eq 0 ] && echo "$desktop at scale $scale: as it should be"
  exit $((failures > 0))
}
# A whole scale (1, 2) is the device pixels a logical one; a fractional one
# is checked for the window's states only.
whole=$(awk -v s="$scale" 'BEGIN {print (s == int(s)) ? int(s) : ""}')
width=1920 height=1080 # logical: a 200 % screen is 3840 x 2160
main_title='ZubekのDromly Ver1.2'

# ---- GNOME Shell: mutter headless with a virtual monitor ----
shell_eval() {
  gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell -m org.gnome.Shell.Eval "$1"
}
# The text a successful Eval gives back, unquoted.
shell_value() {
  shell_eval "$1" | sed -n "s/^(true, '\"\(.*\)\"')\$/\1/p; s/^(true, '\([^\"]*\)')\$/\1/p"
}
gnome_start() {
  # gnome-shell asks logind for the session unless /run/systemd is empty,
  # and wants a system bus: one of its own that lets everything through.
  mount -t tmpfs tmpfs /run/systemd
  cat >$work/system.conf <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>system</type><listen>unix:path=$work/system_bus</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/><allow user="*"/></policy>
</busconfig>
EOF
  dbus-daemon --config-file=$work/system.conf --fork
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/system_bus
  eval "$(dbus-launch --sh-syntax)"
  # The shell's Eval (and its screenshots for any caller) only in its unsafe
  # mode, which an extension of this run's own turns on.
  local ext=$XDG_DATA_HOME/gnome-shell/extensions/eval@check.dromly
  mkdir -p "$ext"
  echo '{"uuid": "eval@check.dromly", "name": "eval", "description": "unsafe mode",
    "shell-version": ["43", "44", "45", "46", "47", "48"]}' >"$ext/metadata.json"
  echo 'function init() { return { enable() { global.context.unsafe_mode = true; }, disable() {} }; }' \
    >"$ext/extension.js"
  gsettings set org.gnome.shell enabled-extensions "['eval@check.dromly']"
  gsettings set org.gnome.shell welcome-dialog-last-shown-version 999
  gsettings set org.gnome.desktop.notifications show-banners false
  [ -z "$whole" ] && gsettings set org.gnome.mutter experimental-features "['scale-monitor-framebuffer']"
  pipewire >$work/pipewire.log 2>&1 &
  export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
  local device_width device_height
  device_width=$(awk -v w=$width -v s="$scale" 'BEGIN {print int(w * s + 0.5)}')
  device_height=$(awk -v h=$height -v s="$scale" 'BEGIN {print int(h * s + 0.5)}')
  gnome-shell --headless --wayland --virtual-monitor ${device_width}x$device_height \
    --wayland-display=wl-check >$work/desktop.log 2>&1 &
  # A call to the shell before its start-up ends can stop it for good: the
  # log tells when it has.
  for _ in $(seq 300); do
    grep -q 'GNOME Shell started' $work/desktop.log && break
    sleep 0.1
  done
  [ "$(shell_value 'global.context.unsafe_mode')" = true ] ||
    { fail "gnome-shell did not start, or its Eval stayed off"; tail -20 $work/desktop.log; ps -eo pid,stat,wchan:20,args | cut -c1-150; finish; }
  shell_eval 'Main.overview.hide(); 1' >/dev/null
  # mutter's own choice is 100 %: the scale the monitor supports nearest to the one asked for.
  local state serial mode chosen
  state=$(gdbus call --session -d org.gnome.Mutter.DisplayConfig -o /org/gnome/Mutter/DisplayConfig \
    -m org.gnome.Mutter.DisplayConfig.GetCurrentState)
  serial=$(echo "$state" | sed -n 's/^(uint32 \([0-9]*\),.*/\1/p')
  mode=$(echo "$state" | grep -o "('[0-9x@.]*', [0-9]*, [0-9]*, [0-9.]*, [0-9.]*, \[[^]]*\], {'is-current': <true>" | head -n 1)
  chosen=$(echo "$mode" | sed 's/.*\[\([^]]*\)\].*/\1/' | tr ',' '\n' |
    awk -v s="$scale" '{d = $1 - s; if (d < 0) d = -d; if (best == "" || d < bestd) {best = $1; bestd = d}} END {print best}')
  gdbus call --session -d org.gnome.Mutter.DisplayConfig -o /org/gnome/Mutter/DisplayConfig \
    -m org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig "$serial" 1 \
    "[(0, 0, $chosen, uint32 0, true, [('Meta-0', '$(echo "$mode" | cut -d"'" -f2)', @a{sv} {})])]" \
    "@a{sv} {}" >/dev/null || fail "mutter refused the scale $chosen"
  echo "mutter: a ${device_width}x$device_height monitor at scale $chosen"
  # In mutter's default layout the stage counts device pixels; in the layout
  # of fractional scales, logical ones.
  if [ -n "$whole" ]; then stage_per_device=1; else stage_per_device=$(awk -v s="$chosen" 'BEGIN {print 1 / s}'); fi
  # A virtual pointer, made before the game starts: its first press would
  # come before the game heard of a pointer at all.
  shell_eval 'const Clutter = imports.gi.Clutter;
    global._checkPointer = Clutter.get_default_backend().get_default_seat()
      .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE); 1' >/dev/null
  export WAYLAND_DISPLAY=wl-check DISPLAY=:0
}
gnome_pointer_step() { echo 1; } # the virtual pointer moves by device pixels
gnome_shot() {
  gdbus call --session -d org.gnome.Shell.Screenshot -o /org/gnome/Shell/Screenshot \
    -m org.gnome.Shell.Screenshot.Screenshot false false "$work/$1.png" >/dev/null ||
    fail "no screenshot $1"
}
# The windows whose title matches $1: one line each, "x y width height
# fullscreen transient-for stacking-place", in device pixels.
gnome_windows() {
  shell_value "const ws = global.get_window_actors().map(a => a.meta_window);
    const stack = global.display.sort_windows_by_stacking(ws);
    const k = $stage_per_device;
    ws.filter(w => (w.get_title() || '').match(/$1/)).map(w => { const r = w.get_frame_rect();
      const t = w.get_transient_for();
      return [r.x / k, r.y / k, r.width / k, r.height / k].map(Math.round).join(' ') + ' ' +
        w.is_fullscreen() + ' ' + (t ? t.get_title().replace(/ /g, '_') : '-') + ' ' + stack.indexOf(w); }).join(' | ')" |
    tr '|' '\n' | sed 's/^ *//'
}
gnome_fullscreen() {
  shell_eval "const w = global.get_window_actors().map(a => a.meta_window)
    .find(w => w.get_title() === '$main_title');
    $1 ? w.make_fullscreen() : w.unmake_fullscreen(); 1" >/dev/null
}
gnome_click() {
  shell_eval "const Clutter = imports.gi.Clutter; const GLib = imports.gi.GLib;
    const p = global._checkPointer; const t = GLib.get_monotonic_time();
    p.notify_absolute_motion(t, $1 * $stage_per_device, $2 * $stage_per_device);
    p.notify_button(t + 1000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
    p.notify_button(t + 2000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED); 1" >/dev/null
}

# ---- KWin: nested in an Xvfb through its X11 backend, the only one of its
# headless ways with input; its output is the X window, pixel for pixel ----
kde_start() {
  cp /usr/bin/kwin_wayland $work/kwin_wayland # without the file capability, which this exec refuses
  local device_width device_height
  device_width=$(awk -v w=$width -v s="$scale" 'BEGIN {print int(w * s + 0.5)}')
  device_height=$(awk -v h=$height -v s="$scale" 'BEGIN {print int(h * s + 0.5)}')
  Xvfb :9 -screen 0 ${device_width}x${device_height}x24 -nolisten tcp >$work/xvfb.log 2>&1 &
  for _ in $(seq 100); do
    [ -S /tmp/.X11-unix/X9 ] && break
    sleep 0.05
  done
  eval "$(dbus-launch --sh-syntax)"
  export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true
  DISPLAY=:9 $work/kwin_wayland --x11-display :9 --width $width --height $height --scale "$scale" \
    --xwayland --socket wl-check >$work/desktop.log 2>&1 &
  local xwayland=
  for _ in $(seq 200); do
    xwayland=$(ls /tmp/.X11-unix | grep -v '^X9$' | head -n 1)
    [ -n "$xwayland" ] && [ -S $work/wl-check ] &&
      gdbus call --session -d org.kde.KWin -o /Scripting -m org.freedesktop.DBus.Peer.Ping \
        >/dev/null 2>&1 && break
    sleep 0.1
  done
  [ -n "$xwayland" ] && [ -S $work/wl-check ] ||
    { fail "KWin did not start"; tail -20 $work/desktop.log; finish; }
  echo "KWin: a ${width}x$height output at scale $scale in a ${device_width}x$device_height Xvfb"
  export WAYLAND_DISPLAY=wl-check DISPLAY=:${xwayland#X}
  # Once into KWin's window from outside, as a pointer comes in.
  DISPLAY=:9 xdotool mousemove 1 1 mousemove 5 5
}
# A KWin script: what it prints lands in KWin's log.
kwin_script() {
  local file id before
  file=$(mktemp $work/script-XXXX.js)
  printf '%s\n' "$1" >"$file"
  before=$(wc -l <$work/desktop.log)
  id=$(gdbus call --session -d org.kde.KWin -o /Scripting -m org.kde.kwin.Scripting.loadScript \
    "$file" "$(basename "$file" .js)" | tr -dc 0-9)
  gdbus call --session -d org.kde.KWin -o /$id -m org.kde.kwin.Script.run >/dev/null
  sleep 0.3
  gdbus call --session -d org.kde.KWin -o /$id -m org.kde.kwin.Script.stop >/dev/null 2>&1
  tail -n +$((before + 1)) $work/desktop.log | sed -n 's/.*CHECK: //p'
}
kde_shot() { DISPLAY=:9 import -window root "$work/$1.png" || fail "no screenshot $1"; }
kde_windows() {
  kwin_script "
    workspace.clientList().forEach(function (c) { if (!c.caption.match(/$1/)) return;
      const g = c.frameGeometry;
      print('CHECK: ' + [g.x, g.y, g.width, g.height].map(function (v) { return Math.round(v * $scale); }).join(' ') +
        ' ' + c.fullScreen + ' ' + (c.transientFor ? c.transientFor.caption.replace(/ /g, '_') : '-') +
        ' ' + c.stackingOrder); });"
}
kde_fullscreen() {
  kwin_script "workspace.clientList().forEach(function (c) {
    if (c.caption === '$main_title') c.fullScreen = $1; });" >/dev/null
}
kde_click() { DISPLAY=:9 xdotool mousemove "$1" "$2" click 1; }
# KWin's X11 backend hands its clients the pointer's motion rounded to whole
# logical pixels (its entry, not): a press is aimed at the last logical pixel.
kde_pointer_step() { echo "$whole"; }

# ---- the checks, the same on both ----
${desktop}_start
(cd "$data" && "$check" reference $work/reference.png) >/dev/null 2>&1 || fail "no reference picture"
start_game() { # in folder $1, its protocol in $2
  (cd "$1" && WAYLAND_DEBUG=client exec "$program") 2>"$2" &
  game=$!
}
stop_game() { kill $game 2>/dev/null; wait $game 2>/dev/null; }
main_window() { ${desktop}_windows "^$main_title\$" | head -n 1; }
# Until the main window's line matches $1 (a regular expression), or 10 s.
await_main() {
  local now
  for _ in $(seq 100); do
    now=$(main_window)
    [[ $now =~ $1 ]] && return 0
    sleep 0.1
  done
  fail "the main window is '$now', not matching '$1'"
  return 1
}
shot() { ${desktop}_shot "$1"; }
# At the game's own point ($1, $2) in fullscreen, on the last device pixel
# there that the desktop's pointer can reach: a rounding of the press would
# move it on to the next.
click_game() {
  local fit step
  fit=($(awk -v w=$width -v h=$height 'BEGIN {s = int(w / 759); t = int(h / 495); if (t < s) s = t;
    if (s < 1) s = 1; print s, int((w - 759 * s) / 2), int((h - 495 * s) / 2)}'))
  step=$(${desktop}_pointer_step)
  ${desktop}_click $(((fit[1] + ($1 + 1) * fit[0]) * whole - step)) \
    $(((fit[2] + ($2 + 1) * fit[0]) * whole - step))
}
crop_window() { # the window's place $2 of shot $1 into $3
  local place=($2)
  convert "$work/$1.png" -crop "${place[2]}x${place[3]}+${place[0]}+${place[1]}" +repage "$work/$3.png"
}

start_game "$data" $work/game.log
await_main ' false ' || finish
grep -q 'get_toplevel' $work/game.log || fail "the game made no Wayland window"
echo "the game is a Wayland client with DISPLAY=$DISPLAY and WAYLAND_DISPLAY=$WAYLAND_DISPLAY set"
sleep 1.5 # its first water tick
normal=$(main_window)
echo "the normal window: $normal"
shot normal
if [ -n "$whole" ]; then
  picture=$data/bord-5.bmp
  [ "$whole" = 2 ] && picture=$data/bord-5@2x.bmp
  "$check" board $work/normal.png "$picture" || fail "the board is not $(basename "$picture") pixel for pixel"
fi

${desktop}_fullscreen true
await_main "^0 0 [0-9]+ [0-9]+ true " && sleep 1.5
echo "in fullscreen: $(main_window)"
shot fullscreen
if [ -n "$whole" ]; then
  "$check" fullscreen $work/fullscreen.png $work/reference.png "$whole" || fail "the fullscreen game"
fi
${desktop}_fullscreen false
await_main " false " && sleep 1.5
left=$(main_window)
echo "after leaving: $left"
# Its place, size and state; the stacking places may change.
[ "$(echo $left | cut -d' ' -f1-5)" = "$(echo $normal | cut -d' ' -f1-5)" ] ||
  fail "the window was '$normal', is now '$left'"
shot left
crop_window normal "$normal" normal-window
crop_window left "$left" left-window
echo "after leaving fullscreen, $(compare -metric AE $work/normal-window.png $work/left-window.png null: 2>&1)" \
  "pixels of the framed window differ (its frame is the desktop's or the toolkit's)"
if [ -n "$whole" ]; then
  # The game itself: at the frame's foot, centred, as far from its foot as
  # from its sides.
  frame=($normal)
  border=$(((frame[2] - 759 * whole) / 2))
  game_place="$((frame[0] + border)) $((frame[1] + frame[3] - 495 * whole - border)) $((759 * whole)) $((495 * whole))"
  crop_window normal "$game_place" normal-game
  crop_window left "$game_place" left-game
  differing=$(compare -metric AE $work/normal-game.png $work/left-game.png null: 2>&1)
  echo "after leaving fullscreen, $differing pixels of the game's own window differ"
  [ "$differing" = 0 ] || fail "the normal window did not come back as it was"
fi

# A press at the point ($2, $3) of the client area, $4 x $5 in the game's
# pixels, of the window at $1 ("x y width height", its frame's): at the
# frame's foot, centred, as far from its foot as from its sides.
click_in() {
  local frame=($1) width height border
  width=$(awk -v v="$4" -v s="$scale" 'BEGIN {print int(v * s + 0.5)}')
  height=$(awk -v v="$5" -v s="$scale" 'BEGIN {print int(v * s + 0.5)}')
  border=$(((frame[2] - width) / 2))
  ${desktop}_click $((frame[0] + border + $(awk -v v="$2" -v s="$scale" 'BEGIN {print int(v * s)}'))) \
    $((frame[1] + frame[3] - height - border + $(awk -v v="$3" -v s="$scale" 'BEGIN {print int(v * s)}')))
}
# The side window titled $1 once the desktop has placed it (before that it
# may be listed at no size), above the main window and belonging to it.
side_window() {
  local found= shown main
  for _ in $(seq 50); do
    found=$(${desktop}_windows "$1" | awk '$3 > 0' | head -n 1)
    [ -n "$found" ] && break
    sleep 0.1
  done
  main=($(main_window))
  if [ -z "$found" ]; then
    fail "no $2"
    return 1
  fi
  shown=($found)
  echo "$2: $found (the main window: ${main[*]})" >&2
  [ "${shown[5]}" = "${main_title// /_}" ] || fail "$2 belongs to ${shown[5]}"
  [ "${shown[6]}" -gt "${main[6]:-99}" ] || fail "$2 is below the main window"
  echo "$found"
}

# The difficulty window, from "設定" in the normal window, and the
# appearance window from its "背景とパイプの設定".
click_in "$(main_window)" 738 478 759 495
if dialog=$(side_window '^難易度設定$' "the difficulty window"); then
  click_in "$dialog" 145 192 295 215
  sleep 0.5
  side_window '^dromly12$' "the appearance window" >/dev/null && shot appearance
fi
stop_game

# Presses in fullscreen, in a game of their own.
if [ -n "$whole" ]; then
  start_game "$data" $work/press-game.log
  await_main ' false ' && sleep 1.5
  ${desktop}_fullscreen true
  await_main "^0 0 [0-9]+ [0-9]+ true " && sleep 1.5
  click_game 704 164 # Start
  sleep 0.7
  shot started
  cell=$("$check" empty $work/started.png $data/bord-5@2x.bmp "$whole")
  if [ -n "$cell" ] && [ "$cell" -ge 1 ] 2>/dev/null; then
    column=$(((cell - 1) % 16)) row=$(((cell - 1) / 16))
    click_game $((5 + column * 40 + 39)) $((6 + row * 40 + 39))
    sleep 0.7
    shot pressed
    "$check" cells $work/started.png $work/pressed.png "$cell" "$whole" || fail "the press landed elsewhere"
  else
    fail "after Start: $cell"
  fi
  stop_game
fi

# The report of unreadable pictures: the game in an empty folder.
mkdir $work/empty
start_game $work/empty $work/report-game.log
side_window '^dromly12$' "the report box" >/dev/null && shot report
stop_game
finish
