#!/usr/bin/env bash
# Installs the game the way a package build does (DESTDIR staging, prefix
# /usr), validates the desktop entry and the AppStream metadata, checks that
# every data file the game reads is installed, and starts the installed
# launcher from an unrelated folder to see that the game finds its data:
#
# - headless (offscreen) under strace: every picture and the sound the game
#   reads at start-up is opened successfully, and from the installed data
#   folder; the sound module is loaded from beside the installed program. strace -y prints the file behind each returned descriptor, so this
#   proves where the file came from, not merely that some file of that name
#   exists somewhere;
# - under Xvfb: the main window appears and the game's report of unreadable
#   pictures (a message box captioned with the application title) does not.
#   This also catches a picture that is found but cannot be read. Beforehand,
#   the program started without its data must show that report, so its absence
#   later means something.
#
#   installed_game.sh BUILD_DIR
set -u

if [ "${1:-}" = --on-display ]; then
  on_display=1
  shift
else
  on_display=0
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# shellcheck source=data_files.sh
. "$(dirname "$0")/data_files.sh"

stop_pid() {
  kill -TERM "$1" 2>/dev/null || return 0
  for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null; return 0; }; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null; wait "$1" 2>/dev/null
}

main_window='^ZubekのDromly Ver1\.2$'
report_window='^dromly12$'

# Starts COMMAND in DIR on the current display; waits for the main window,
# then a moment more for anything shown with it; answers whether the report
# of unreadable pictures is on screen.
shows_report() {
  local dir=$1 command=$2 pid shown=1
  (cd "$dir" && exec "$command") >/dev/null 2>&1 &
  pid=$!
  if timeout 20 xdotool search --sync --onlyvisible --name "$main_window" >/dev/null 2>&1; then
    sleep 1
    xdotool search --onlyvisible --name "$report_window" >/dev/null 2>&1 || shown=0
  else
    fail "no main window from $command"
  fi
  stop_pid "$pid"
  return $((1 - shown))
}

# The part run inside xvfb-run: LAUNCHER PROGRAM ELSEWHERE
if [ $on_display = 1 ]; then
  launcher=$1 program=$2 elsewhere=$3
  # The test runner asks for offscreen windows; these must reach the display.
  export QT_QPA_PLATFORM=xcb
  shows_report "$elsewhere" "$program" || fail "the program started without its data shows no report: the check below would prove nothing"
  ! shows_report "$elsewhere" "$launcher" || fail "the installed game reports unreadable pictures"
  exit $((failures > 0))
fi

build=$1
for tool in cmake desktop-file-validate appstreamcli identify strace xvfb-run xdotool timeout man; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done
strace -o /dev/null true 2>/dev/null || { echo "FAIL: strace cannot trace here (is ptrace forbidden?)"; exit 1; }

work=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && stop_pid "$game_pid"
  rm -rf "$work"
}
trap cleanup EXIT
# The game keeps its comforts and best scores in folders of this run only.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"

if ! DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
root=$(readlink -f "$work/stage/usr")
data=$root/share/dromly
launcher=$root/bin/dromly
desktop=$root/share/applications/org.dromly.Dromly.desktop
metainfo=$root/share/metainfo/org.dromly.Dromly.metainfo.xml

echo "== validators"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
# The game has no homepage: the one warning that may be lowered.
read -r -a no_homepage <<<"$(sh "$(dirname "$0")/../../packaging/appstream-no-homepage.sh")"
appstreamcli validate --no-net "${no_homepage[@]}" "$metainfo" || fail "appstreamcli validate"
# The tree check also sees that the metadata's launchable is installed.
appstreamcli validate-tree --no-net "${no_homepage[@]}" "$root" || fail "appstreamcli validate-tree"
# AppStream 1.0 refuses a list translated as a whole (each item is
# translated instead); the validator of Debian 12 lets it through.
if grep -nE '<(ul|ol)[^>]*xml:lang' "$metainfo"; then fail "a list of the metadata is translated as a whole (above)"; fi

echo "== the manual page, in the C locale and in UTF-8"
# A terminal in the C locale cannot show Japanese: the page must still be
# read without a warning, with the labels' readings where the labels stand.
page=$root/share/man/man6/dromly.6
for locale in C C.UTF-8; do
  env -i PATH=/usr/bin:/bin HOME="$HOME" LC_ALL=$locale MANWIDTH=80 \
    man -l "$page" >"$work/man.$locale" 2>"$work/man.err" || fail "man -l in $locale failed"
  [ -s "$work/man.err" ] && fail "man -l in $locale: $(head -n 3 "$work/man.err")"
done
grep -qF 'start button ("kaishi")' "$work/man.C" || fail "the C locale's page lacks the start button's reading"
grep -qF 'start button (“開始”)' "$work/man.C.UTF-8" || fail "the UTF-8 page lacks the start button's label"
grep -qF 'the start button reads "Start"' "$work/man.C" || fail "the page lacks the labels' English"
# The page in Japanese, where man looks for it in a Japanese locale.
page_ja=$root/share/man/ja/man6/dromly.6
env -i PATH=/usr/bin:/bin HOME="$HOME" LC_ALL=C.UTF-8 MANWIDTH=80 \
  man -l "$page_ja" >"$work/man.ja" 2>"$work/man.err" || fail "man -l of the Japanese page failed"
[ -s "$work/man.err" ] && fail "man -l of the Japanese page: $(head -n 3 "$work/man.err")"
grep -qF '「開始」を押してから' "$work/man.ja" || fail "the Japanese page lacks its description"

echo "== what the desktop entry names is installed"
entry_value() { sed -n "s/^$1=//p" "$desktop"; }
exec_command=$(entry_value Exec)
[ -x "$root/bin/$exec_command" ] || fail "Exec=$exec_command is not an installed program in bin/"
icon=$(entry_value Icon)
for size in 16 32 48 64 128 256; do
  file=$root/share/icons/hicolor/${size}x${size}/apps/$icon.png
  if [ ! -f "$file" ]; then
    fail "no $size px icon: $file"
  else
    got=$(identify -format '%m %wx%h' "$file" 2>&1)
    [ "$got" = "PNG ${size}x${size}" ] || fail "$file is '$got', not a PNG of ${size}x${size}"
  fi
done

echo "== every data file the game reads, as the build made it, and nothing else"
check_data_files "$build" "$data"

echo "== the licence of the game's own faces, beside it"
if grep -qx 'DROMLY_OWN_FACES:BOOL=ON' "$build/CMakeCache.txt"; then
  licence=$root/share/doc/dromly/FACES-LICENSE
  { grep -qF 'IPA Font License Agreement v1.0' "$licence" && grep -qF 'Dromly P Gothic' "$licence"; } ||
    fail "$licence does not hold the licence of the game's own faces"
fi

echo "== the installed launcher, headless, from an unrelated folder"
elsewhere=$work/elsewhere
mkdir "$elsewhere"
# Through PATH, as the desktop entry's Exec starts it; in Japanese, whatever
# the caller's locale, since an English start reads the English pictures.
(cd "$elsewhere" && unset LANGUAGE && PATH=$root/bin:$PATH QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  exec strace -f -qq -y -e trace=execve,openat -o "$work/trace" "$exec_command") >"$work/stdout" 2>"$work/stderr" &
strace_pid=$!
# What a start opens (the default look, the badges, digits, obstacle,
# celebration pictures, the sound, the first game's result picture), as the
# rules list it: each from the installed data folder, and no other data file.
mapfile -t read_at_start < <("$build/tools/data/dromly-data" --list-start)
[ ${#read_at_start[@]} -gt 0 ] || fail "dromly-data --list-start names no files"
module=$root/libexec/dromly/dromly-sound.so
# The start is over once all of them and the sound module (loaded after the
# first picture) are open, or after 30 s, as a busy machine is slow under the trace.
start_done() {
  grep -qF "<$module>" "$work/trace" 2>/dev/null || return 1
  for f in "${read_at_start[@]}"; do grep -qF "<$data/$f>" "$work/trace" || return 1; done
}
for _ in $(seq 300); do start_done && break; sleep 0.1; done
# The trace begins with strace's child starting the launcher, which execs
# the game in the same process.
game_pid=$(head -n 1 "$work/trace" 2>/dev/null | cut -d' ' -f1)
if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
  stop_pid "$game_pid"
else
  fail "the game is not running after its start"
fi
game_pid=
stop_pid "$strace_pid"
# The descriptor's path shows in the open's result, which a file opened on
# another thread meanwhile has on a line of its own ("<... openat resumed>").
for f in "${read_at_start[@]}"; do
  grep -qF "<$data/$f>" "$work/trace" ||
    fail "$f was not opened from $data: $(grep -F "\"$f\"" "$work/trace" | head -n 1)"
done
opened_elsewise=$(LC_ALL=C comm -13 <(printf '%s\n' "${read_at_start[@]}" | LC_ALL=C sort -u) \
  <(grep -oE '"[^"/]*\.(bmp|wav)"' "$work/trace" | tr -d '"' | LC_ALL=C sort -u))
[ -z "$opened_elsewise" ] ||
  fail "a start opened data files that dromly-data --list-start does not name: $opened_elsewise"
# The sound module, beside the installed program, loaded from there.
[ -f "$module" ] || fail "the sound module is not installed beside the program: $module"
grep -F "\"$module\"" "$work/trace" | grep -qF "<$module>" ||
  fail "the installed game did not load its sound module from $module"
grep -F "dromly: no sound" "$work/stderr" && fail "the installed game found no usable sound module"
grep -F "own faces" "$work/stderr" && fail "the installed game could not use its own faces"
if grep -E '"[^"]*\.(bmp|wav)".* = -1 ' "$work/trace"; then
  fail "the game failed to open a data file (above)"
fi
[ -s "$work/stdout" ] && fail "the game wrote to stdout: $(head -c 500 "$work/stdout")"
if [ $failures -gt 0 ]; then
  echo "-- the game's stderr:"
  cat "$work/stderr"
fi

echo "== the installed game on a display, through a symbolic link to the launcher"
ln -s "$launcher" "$work/dromly-link"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$0" --on-display "$work/dromly-link" "$root/libexec/dromly/dromly" "$elsewhere" ||
  fail "on the display (above)"

[ $failures -eq 0 ] && echo "installed game: all checks passed"
exit $((failures > 0))
