#!/usr/bin/env bash
# Builds the Debian packages with scripts/build-deb.sh (which builds them
# from a clean export of the checkout, as Debian does, compiling the game
# once more in a tree of its own: about a minute and a half on two cores):
# the program's and the architecture-independent one of its pictures and
# sound; the pictures and the sound must come out as the tested build drew them.
# Runs lintian on both, checks their fields and their layout, unpacks both
# with dpkg-deb -x and starts the unpacked launcher from an unrelated folder
# on a virtual display: the main window must appear with no report of an
# unreadable picture.
#
#   tests/install/debian_package.sh
set -u
cd "$(dirname "$0")/../.."
checkout=$(pwd)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# shellcheck source=data_files.sh
. tests/install/data_files.sh

for tool in dpkg-deb dpkg-buildpackage lintian xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game keeps its comforts and best scores in folders of this run only.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"

echo "== scripts/build-deb.sh"
if ! scripts/build-deb.sh >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log"
  echo "FAIL: scripts/build-deb.sh"
  exit 1
fi
deb=$(tail -n 1 "$work/build.log")
data_deb=$(tail -n 2 "$work/build.log" | head -n 1)
arch=$(dpkg --print-architecture)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
[ "$deb" = "$checkout/build/deb/dromly_${version}_$arch.deb" ] ||
  fail "the last line of build-deb.sh is '$deb', not the program's package's path"
[ "$data_deb" = "$checkout/build/deb/dromly-data_${version}_all.deb" ] ||
  fail "the line before the last of build-deb.sh is '$data_deb', not the data package's path"
[ -f "$deb" ] && [ -f "$data_deb" ] || { echo "FAIL: no packages at '$deb' and '$data_deb'"; exit 1; }

echo "== lintian"
# Every tag fails, pedantic and informational ones too, unless debian/
# overrides it with its reason; the overrides are listed so that a new one is seen.
lintian --pedantic --display-info --show-overrides --fail-on error,warning,info,pedantic \
  "$deb" "$data_deb" || fail "lintian (above)"

echo "== fields"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(dpkg-deb --field "$data_deb" Architecture)" = all ] ||
  fail "the data package's Architecture is '$(dpkg-deb --field "$data_deb" Architecture)', not all"
depends=$(field Depends)
# libqt6widgets6, libcanberra0 and libpulse0 come from the links of the
# program and its sound module (dpkg-shlibdeps); the rest are what it needs
# at run time without linking to them.
for needed in libqt6widgets6 libcanberra0 libpulse0 fonts-ipafont-gothic fonts-ipafont-mincho sound-theme-freedesktop; do
  grep -qE "(^|[ ,|])$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# The pictures of exactly this build.
grep -qE "(^|, )dromly-data \(= $version\)(,|$)" <<<"$depends" ||
  fail "Depends does not name dromly-data (= $version): $depends"
# The Japanese half of the description.
field Description | grep -q 'ドロムリーは' || fail "the description has no Japanese paragraph"

echo "== layout"
contents() { dpkg-deb --contents "$1" | awk '{print $6}'; }
contents "$deb" >"$work/contents"
contents "$data_deb" >"$work/data-contents"
if grep -vhE '^\./(usr/.*)?$' "$work/contents" "$work/data-contents"; then fail "files outside /usr (above)"; fi
# The pictures and the sound in the data package alone, and nothing else of the game there.
if grep -E '^\./usr/share/games/' "$work/contents"; then fail "data files in the program's package (above)"; fi
if grep -vE '^\./(usr/(share/(games/(dromly/.*)?|doc/(dromly-data/.*)?)?)?)?$' "$work/data-contents"; then
  fail "more than the data in the data package (above)"
fi
root=$work/unpacked
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$data_deb" "$root"
[ -x "$root/usr/games/dromly" ] || fail "no launcher /usr/games/dromly"
for leftover in usr/bin usr/share/dromly; do
  [ -e "$root/$leftover" ] && fail "/$leftover is packaged: the default install layout leaked in"
done
data=$root/usr/share/games/dromly
# Every data file the game reads, as the build made it, and nothing else.
check_data_files build "$data"
for file in usr/share/applications/org.dromly.Dromly.desktop usr/share/metainfo/org.dromly.Dromly.metainfo.xml \
  usr/share/icons/hicolor/48x48/apps/org.dromly.Dromly.png usr/share/man/man6/dromly.6.gz \
  usr/share/doc/dromly/copyright usr/share/doc/dromly/changelog.gz \
  usr/share/doc/dromly-data/copyright usr/share/doc/dromly-data/changelog.gz; do
  [ -s "$root/$file" ] || fail "/$file is not packaged"
done
# The licence of the faces the program carries, in its copyright file (and
# not again beside it, which lintian would take for a stray licence file).
{ grep -qx 'License: IPA-1' "$root/usr/share/doc/dromly/copyright" &&
  grep -qF 'Dromly P Gothic' "$root/usr/share/doc/dromly/copyright"; } ||
  fail "/usr/share/doc/dromly/copyright does not hold the licence of the program's own faces"

echo "== the unpacked launcher on a display, from an unrelated folder"
elsewhere=$work/elsewhere
mkdir "$elsewhere"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash tests/install/installed_game.sh --on-display "$root/usr/games/dromly" \
  "$root/usr/libexec/dromly/dromly" "$elsewhere" || fail "on the display (above)"

[ $failures -eq 0 ] && echo "Debian package: all checks passed"
exit $((failures > 0))
