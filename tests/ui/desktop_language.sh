#!/usr/bin/env bash
# Starts the game under the locale settings a desktop may hand it, with the
# language chosen in "遊び方" last time or none, and sees which background it
# reads first: "bord-5.bmp" while it speaks Japanese,
# "bord-5-en.bmp", the English version, while it speaks English. The texts
# follow the same choice (the windows' tests check them in each language).
#
#   desktop_language.sh PROGRAM DATA_DIR
set -u
program=$(realpath "$1") data=$(realpath "$2")
failures=0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The background a start under these settings reads, "" if none, with
# `chosen` ("ja", "en", "desktop" or anything else) in the file of choices
# when it is set.
background_read() {
  local home
  home=$(mktemp -d "$work/home.XXXX")
  if [ -n "$chosen" ]; then
    mkdir -p "$home/.config/dromly"
    printf '[comforts]\nlanguage=%s\n' "$chosen" >"$home/.config/dromly/dromly.conf"
  fi
  (
    cd "$data" || exit 1
    exec env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
      XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen "$@" \
      strace -f -qq -e trace=openat -o "$home/trace" "$program"
  ) >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 200); do
    grep -qE '"bord-5(-en)?\.bmp"' "$home/trace" 2>/dev/null && break
    sleep 0.05
  done
  # The game is the traced process, the first the trace names.
  local game
  game=$(head -n 1 "$home/trace" 2>/dev/null | cut -d' ' -f1)
  [ -n "$game" ] && kill "$game" 2>/dev/null
  wait "$pid" 2>/dev/null
  grep -oE '"bord-5(-en)?\.bmp"' "$home/trace" | head -n 1 | tr -d '"'
}

# settings | the language chosen in the file | the language spoken
cases=(
  "||ja"
  "LANG=C||ja"
  "LANG=POSIX||ja"
  "LANG=C.UTF-8||ja"
  "LANG=ja_JP.UTF-8||ja"
  "LANG=ja_JP.eucJP||ja"
  "LANG=en_US.UTF-8||en"
  "LANG=de_DE.UTF-8||en"
  "LANG=en_US.UTF-8 LANGUAGE=ja||ja"
  "LANG=ja_JP.UTF-8 LANGUAGE=fr:ja||en"
  "LANG=ja_JP.UTF-8 LC_MESSAGES=en_GB.UTF-8||en"
  "LANG=ja_JP.UTF-8 LC_ALL=fr_FR.UTF-8||en"
  "LANG=en_US.UTF-8 LC_ALL=C||ja"
  "LANG=ja_JP.UTF-8|en|en"
  "|en|en"
  "LANG=en_US.UTF-8|ja|ja"
  "LANG=en_US.UTF-8|desktop|en"
  "LANG=ja_JP.UTF-8|desktop|ja"
  "LANG=en_US.UTF-8|klingon|en"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r settings chosen language <<<"$entry"
  expected=bord-5.bmp
  [ "$language" = en ] && expected=bord-5-en.bmp
  # shellcheck disable=SC2086 # the settings are words of their own
  got=$(background_read $settings)
  if [ "$got" = "$expected" ]; then
    echo "${settings:-no locale}${chosen:+, chosen $chosen}: $got"
  else
    echo "FAIL: ${settings:-no locale}${chosen:+, chosen $chosen}: read '${got}', not $expected"
    failures=$((failures + 1))
  fi
done

[ $failures -eq 0 ] && echo "desktop_language: every case as expected"
exit $((failures > 0))
