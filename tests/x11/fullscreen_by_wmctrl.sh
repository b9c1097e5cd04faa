#!/usr/bin/env bash
# Fullscreen asked for by another client, as a desktop's window menu or
# shortcut asks for it (`wmctrl -b add,fullscreen`), under openbox on a
# 1920 x 1080 Xvfb (run inside xvfb-run):
# - the game fills the screen: centred at twice its size on the plain dark
#   surround, the board, the buttons and the result picture drawn;
# - leaving gives back the normal window with its frame, pixel for pixel;
# - in fullscreen again, Start and a press on an empty cell land where they
#   are shown: that cell, and only it, takes the piece.
#
#   fullscreen_by_wmctrl.sh PROGRAM DATA_DIR CHECK
set -u
program=$1 data=$2 check=$3
main_title='^ZubekのDromly Ver1\.2$'

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  [ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work XDG_RUNTIME_DIR=$work
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
# Not the game's first run, whose "遊び方" would stand over the fullscreen board.
mkdir -p "$XDG_CONFIG_HOME/dromly"
printf '[comforts]\nsaw-how-to-play=true\n' >"$XDG_CONFIG_HOME/dromly/dromly.conf"
export LC_ALL=C.UTF-8  # the game in Japanese, whatever the caller's locale
unset LANGUAGE
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$data" && "$check" reference "$work/reference.png") || { echo "FAIL: no reference picture"; exit 1; }

openbox --sm-disable >"$work/wm.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
(cd "$data" && QT_QPA_PLATFORM=xcb exec "$program") >"$work/game.log" 2>&1 &
pids+=($!)
main=$(timeout 20 xdotool search --sync --onlyvisible --name "$main_title" | head -n 1)
[ -n "$main" ] || { echo "FAIL: no main window"; cat "$work/game.log"; exit 1; }
size() { xwininfo -id "$main" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
extents() { xprop -id "$main" _NET_FRAME_EXTENTS; }
# The window until its size is $1, then a moment for its picture (and, on
# leaving fullscreen, for the game's own second step to the normal size).
await_size() {
  local now
  for _ in $(seq 200); do
    now=$(size)
    [ "$now" = "$1" ] && break
    sleep 0.05
  done
  [ "$now" = "$1" ] || fail "the window is $now, not $1"
  sleep 1.5
  now=$(size)
  [ "$now" = "$1" ] || fail "the window is $now, not $1, a moment later"
}
shoot_frame() { import -window "$frame" "$work/$1.png"; }
shoot_screen() { import -window root "$work/$1.png"; }
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1; }

# The normal window once framed and its picture still: the first water tick
# over, two shots a moment apart the same.
settled=
for _ in $(seq 50); do
  if extents | grep -q '='; then
    frame=$(xwininfo -id "$main" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    shoot_frame normal
    sleep 0.3
    shoot_frame again
    [ "$(differing normal again)" = 0 ] && { settled=1; break; }
  fi
  sleep 0.2
done
[ -n "$settled" ] || fail "the normal window's picture never settled"
normal_extents=$(extents)
wmctrl -i -r "$main" -b add,fullscreen
await_size 1920x1080
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "openbox left fullscreen"
shoot_screen fullscreen
"$check" fullscreen "$work/fullscreen.png" "$work/reference.png" || fail "the fullscreen game"

wmctrl -i -r "$main" -b remove,fullscreen
await_size 759x495
[ "$(extents)" = "$normal_extents" ] || fail "the frame is now $(extents), was $normal_extents"
for _ in $(seq 20); do  # its picture comes after its size
  shoot_frame left
  [ "$(differing normal left)" = 0 ] && break
  sleep 0.2
done
echo "after leaving fullscreen, $(differing normal left) pixels of the framed window differ"
[ "$(differing normal left)" = 0 ] || fail "the normal window did not come back as it was"
[ "$(differing normal left)" = 0 ] || {
  echo "the frame, then the window:"
  xwininfo -id "$frame" | grep -E 'geometry'
  xwininfo -id "$main" | grep -E 'geometry'
  xprop -id "$main" _NET_WM_STATE WM_NORMAL_HINTS
}

# Presses in fullscreen: the game at 2x at (201, 45).
wmctrl -i -r "$main" -b add,fullscreen
await_size 1920x1080
click() { xdotool mousemove "$1" "$2" click 1; }
click $((201 + (682 + 22) * 2)) $((45 + (152 + 12) * 2))  # Start
sleep 0.5
shoot_screen started
cell=$("$check" empty "$work/started.png" "$data/bord-5@2x.bmp")
if [ -n "$cell" ] && [ "$cell" -ge 1 ] 2>/dev/null; then
  # The cell's last device pixel: the one a rounding of the press would move on.
  column=$(((cell - 1) % 16)) row=$(((cell - 1) / 16))
  click $((201 + (5 + column * 40 + 40) * 2 - 1)) $((45 + (6 + row * 40 + 40) * 2 - 1))
  sleep 0.5
  shoot_screen pressed
  "$check" cells "$work/started.png" "$work/pressed.png" "$cell" || fail "the press landed elsewhere"
else
  fail "after Start: $cell"
fi
wmctrl -i -r "$main" -b remove,fullscreen
await_size 759x495

[ $failures -eq 0 ] && echo "fullscreen by wmctrl under openbox: filled, left and played"
exit $((failures > 0))
