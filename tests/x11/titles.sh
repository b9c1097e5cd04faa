#!/usr/bin/env bash
# Starts the game under each locale a desktop may hand it and reads the main
# window's title back from the X server (run inside xvfb-run):
# - WM_NAME is text of a kind that carries the caption (COMPOUND_TEXT or
#   UTF8_STRING), never the caption's UTF-8 bytes taken as Latin-1 (STRING);
# - _NET_WM_NAME is the caption in UTF-8;
# - xdotool, started with the game's own environment, finds the window by its
#   WM_NAME. With no locale variable set at all (a fresh container) this is
#   the case that broke.
#
#   titles.sh PROGRAM DATA_DIR
set -u
program=$1 data=$2
caption='ZubekのDromly Ver1.2'
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The game keeps its comforts and best scores in folders of this run only.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share

# The environment less every locale variable, so that no setting of the
# caller's leaks into a case.
unset_locale() {
  local name
  for name in $(compgen -e); do
    case $name in LANG | LANGUAGE | LC_*) unset "$name" ;; esac
  done
}

# xprop prints what it reads in its own locale: C.UTF-8 comes with the C library.
property() { LC_ALL=C.UTF-8 xprop -id "$1" "$2"; }

# The title is the game's name in English too.
for locale in unset C POSIX C.UTF-8 ja_JP.UTF-8 en_US.UTF-8 de_DE.UTF-8; do
  (
    unset_locale
    [ "$locale" = unset ] || export LANG=$locale LC_ALL=$locale
    export QT_QPA_PLATFORM=xcb
    cd "$data" || exit 1
    "$program" >/dev/null 2>&1 &
    pid=$!
    trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    [ -n "$window" ] || { echo "FAIL: $locale: no window from the game"; exit 1; }
    status=0
    wm_name=$(property "$window" WM_NAME)
    case $wm_name in
      "WM_NAME(COMPOUND_TEXT) = \"$caption\"" | "WM_NAME(UTF8_STRING) = \"$caption\"") ;;
      *) echo "FAIL: $locale: $wm_name"; status=1 ;;
    esac
    net_wm_name=$(property "$window" _NET_WM_NAME)
    [ "$net_wm_name" = "_NET_WM_NAME(UTF8_STRING) = \"$caption\"" ] ||
      { echo "FAIL: $locale: $net_wm_name"; status=1; }
    found=$(xdotool search --onlyvisible --name "^${caption}\$")
    [ "$found" = "$window" ] ||
      { echo "FAIL: $locale: xdotool search --name found '${found//$'\n'/ }', not $window"; status=1; }
    [ $status -eq 0 ] && echo "$locale: $wm_name"
    exit $status
  ) || failures=$((failures + 1))
done

[ $failures -eq 0 ] && echo "titles: right in every locale"
exit $((failures > 0))
