#!/usr/bin/env bash
# The game in a Wayland session that also offers X (DISPLAY and
# WAYLAND_DISPLAY both set, QT_QPA_PLATFORM not): it must be a Wayland client,
# and what weston shows of it is checked on weston's own output, nested in
# the Xvfb that xvfb-run started (weston's X backend, without input devices,
# so that no pointer is drawn over the game).
#
#   on_weston_output.sh kiosk SCALE PROGRAM DATA_DIR CHECK
#       weston's kiosk shell makes every window fullscreen on a 1920 x 1080
#       output of SCALE (1 or 2): the game fills it, centred on the plain
#       surround, its board, buttons and result picture drawn; at 2 the board
#       is "bord-5@2x.bmp" pixel for pixel
#   on_weston_output.sh desktop 2 PROGRAM DATA_DIR CHECK
#       weston's desktop shell at 200 %: the normal window's board is
#       "bord-5@2x.bmp" pixel for pixel
set -u
. "$(dirname "$0")/nested_weston.sh"
shell=$1 scale=$2 program=$3 data=$4 check=$5

work=$(mktemp -d)
chmod 700 "$work"  # weston and its clients want a private 0700 folder
pids=()
weston_pid=
cleanup() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  [ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work XDG_RUNTIME_DIR=$work
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
# Not the game's first run, whose "遊び方" would stand over the game.
mkdir -p "$XDG_CONFIG_HOME/dromly"
printf '[comforts]\nsaw-how-to-play=true\n' >"$XDG_CONFIG_HOME/dromly/dromly.conf"
export LC_ALL=C.UTF-8  # the game in Japanese, whatever the caller's locale
unset LANGUAGE
unset QT_QPA_PLATFORM XDG_SESSION_TYPE WAYLAND_DISPLAY
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start_nested_weston "$work" "$shell" "$scale"

(cd "$data" && "$check" reference "$work/reference.png") || { echo "FAIL: no reference picture"; exit 1; }
(cd "$data" && WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client exec "$program") 2>"$work/protocol.log" &
pids+=($!)
# The first frame, then the compositor's answers to it and the water's first tick.
for _ in $(seq 100); do
  grep -q 'wl_surface[@#][0-9]*\.attach' "$work/protocol.log" 2>/dev/null && break
  sleep 0.05
done
grep -q 'get_toplevel' "$work/protocol.log" || { echo "FAIL: the game made no Wayland window"; grep -v '^\[' "$work/protocol.log"; exit 1; }
echo "the game is a Wayland client with DISPLAY=$DISPLAY set"
sleep 1.5
import -window "$output" "$work/output.png"

case $shell in
  kiosk)
    "$check" fullscreen "$work/output.png" "$work/reference.png" "$scale" || fail "the game does not fill the output"
    ;;
esac
if [ "$scale" = 2 ]; then
  "$check" board "$work/output.png" "$data/bord-5@2x.bmp" || fail "the board is not shown pixel for pixel"
fi
[ $failures -eq 0 ] && echo "the game on weston's $shell shell at scale $scale: as it should be"
exit $((failures > 0))
