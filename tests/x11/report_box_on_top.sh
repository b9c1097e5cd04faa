#!/usr/bin/env bash
# The report of unreadable pictures under a real window manager: the game is
# started in an empty folder, so that every picture is missing, and the box
# must stand above the main window and name it as its WM_TRANSIENT_FOR.
#
#   report_box_on_top.sh openbox|xfwm4 PROGRAM    (inside xvfb-run)
#   report_box_on_top.sh weston PROGRAM           (a headless weston's XWayland)
#
# openbox and xfwm4 tell the stacking order in _NET_CLIENT_LIST_STACKING;
# weston's X window manager does not, so there the order of the frames that
# hold the two windows is read from the X server itself.
set -u
manager=$1 program=$2
main_title='^ZubekのDromly Ver1\.2$'
box_title='^dromly12$'

work=$(mktemp -d)
chmod 700 "$work"
pids=()
bus_pid=
# Every descendant of PID, the deepest first, then PID itself.
tree_of() {
  local child
  for child in $(awk -v p="$1" '{ sub(/^.*\) /, ""); if ($2 == p) { split(FILENAME, f, "/"); print f[3] } }' \
    /proc/[0-9]*/stat 2>/dev/null); do
    tree_of "$child"
  done
  echo "$1"
}
# What the run started ends with it. The session bus goes last, with all
# it started for its clients (xfwm4's settings daemon, the accessibility
# bus and its launcher): they outlive a bus that simply ends.
cleanup() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  if [ -n "$bus_pid" ]; then
    for pid in $(tree_of "$bus_pid"); do kill "$pid" 2>/dev/null; done
    wait "$bus_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# The game keeps its comforts and best scores in folders of this run only.
export HOME=$work XDG_RUNTIME_DIR=$work
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share

case $manager in
  openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & pids+=($!) ;;
  xfwm4)
    # xfwm4 wants a session bus: one of this run's own, for xfwm4 alone.
    dbus-daemon --session --nofork --address="unix:path=$work/bus" >"$work/bus.log" 2>&1 &
    bus_pid=$!
    for _ in $(seq 100); do
      [ -S "$work/bus" ] && break
      sleep 0.05
    done
    [ -S "$work/bus" ] || { echo "FAIL: the session bus did not start"; cat "$work/bus.log"; exit 1; }
    DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus xfwm4 --compositor=off >"$work/wm.log" 2>&1 &
    pids+=($!)
    ;;
  weston)
    weston --backend=headless-backend.so --socket=dromly-test-$$ --xwayland --idle-time=0 \
      --log="$work/wm.log" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
      display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/wm.log" 2>/dev/null)
      [ -n "$display" ] && break
      sleep 0.05
    done
    [ -n "$display" ] || { echo "FAIL: weston started no X server"; cat "$work/wm.log"; exit 1; }
    export DISPLAY=$display
    unset XAUTHORITY
    ;;
  *) echo "usage: $0 openbox|xfwm4|weston PROGRAM"; exit 2 ;;
esac
if [ "$manager" != weston ]; then
  # The manager is ready once it names its check window on the root.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    { echo "FAIL: $manager did not start"; cat "$work/wm.log"; exit 1; }
fi

mkdir "$work/empty"
(cd "$work/empty" && QT_QPA_PLATFORM=xcb exec "$program") >"$work/game.log" 2>&1 &
pids+=($!)
main=$(timeout 20 xdotool search --sync --onlyvisible --name "$main_title" | head -n 1)
box=$(timeout 20 xdotool search --sync --onlyvisible --name "$box_title" | head -n 1)
[ -n "$main" ] && [ -n "$box" ] || { echo "FAIL: main window '$main', report box '$box'"; cat "$work/game.log"; exit 1; }
sleep 0.5  # for the manager to settle whatever it does with a new window
hex() { printf '0x%x' "$1"; }

failures=0
transient=$(xprop -id "$box" WM_TRANSIENT_FOR)
[ "$transient" = "WM_TRANSIENT_FOR(WINDOW): window id # $(hex "$main")" ] ||
  { echo "FAIL: the box is not transient for the main window $(hex "$main"): $transient"; failures=1; }

if [ "$manager" = weston ]; then
  frame() { xwininfo -id "$1" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
  # The root's children, the topmost first.
  order=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p')
  main_frame=$(frame "$main") box_frame=$(frame "$box")
  echo "frames, topmost first: $(grep -nxE "$main_frame|$box_frame" <<<"$order" | tr '\n' ' ')"
  above=$(grep -m 1 -xE "$main_frame|$box_frame" <<<"$order")
  [ "$above" = "$box_frame" ] || { echo "FAIL: the main window's frame stands above the box's"; failures=1; }
else
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING)
  echo "$stacking (main $(hex "$main"), box $(hex "$box"))"
  ids=$(grep -oE '0x[0-9a-f]+' <<<"$stacking")
  main_at=$(grep -nx "$(hex "$main")" <<<"$ids" | cut -d: -f1)
  box_at=$(grep -nx "$(hex "$box")" <<<"$ids" | cut -d: -f1)
  [ -n "$main_at" ] && [ -n "$box_at" ] && [ "$box_at" -gt "$main_at" ] ||
    { echo "FAIL: the box does not stand above the main window"; failures=1; }
fi

[ $failures -eq 0 ] && echo "report box over the main window under $manager"
exit $failures
