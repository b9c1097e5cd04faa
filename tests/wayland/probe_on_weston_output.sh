#!/usr/bin/env bash
# Runs PROGRAM (with ARGS) as a Wayland client of weston's desktop shell at
# SCALE, weston's output nested in the Xvfb that xvfb-run started (weston's
# X backend, without input devices, so that no pointer is drawn, and without
# its panel, whose clock would change). The program finds the X window that
# shows weston's output in DROMLY_WESTON_OUTPUT and reads it with `import`.
#
#   probe_on_weston_output.sh SCALE PROGRAM [ARGS...]
set -u
. "$(dirname "$0")/nested_weston.sh"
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
start_nested_weston "$work" desktop "$scale" --config="$work/weston.ini"

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland DROMLY_WESTON_OUTPUT=$output "$program" "$@"
status=$?
kill -0 "$weston_pid" || { echo "FAIL: weston died under the program"; exit 1; }
exit $status
