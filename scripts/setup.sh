#!/usr/bin/env bash
# Installs what is missing, then builds the game and its data files in
# build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# ./play.sh, scripts/build-deb.sh and ./test.sh run this, each asking for
# what it needs:
#   scripts/setup.sh            the game: what builds it and what it runs on
#   scripts/setup.sh --package  the game and the Debian packaging tools
#   scripts/setup.sh --tests    all of that and the test tools
# Every name is packaged under that name in Debian 12 and in Debian 13.
usage="usage: scripts/setup.sh [--package|--tests]"
want=game
case $# in
  0) ;;
  1) case $1 in
       --package) want=package ;;
       --tests) want=tests ;;
       *) echo "scripts/setup.sh: unknown option '$1'; $usage" >&2; exit 2 ;;
     esac ;;
  *) echo "scripts/setup.sh: one option at most; $usage" >&2; exit 2 ;;
esac

installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

# The game builds with these and runs with them: no sound server (a desktop
# has its own, PulseAudio or PipeWire's, and libpulse speaks to either).
# dpkg-dev gives the build its hardening flags.
game_packages=(
  cmake ninja-build g++ pkgconf dpkg-dev
  qt6-base-dev qt6-l10n-tools libpulse-dev libgl-dev libxcb1-dev libfontconfig-dev
  libcanberra-dev sound-theme-freedesktop
  fonts-ipafont-gothic fonts-ipafont-mincho python3-fonttools
  qt6-wayland
)
# libcanberra-pulse plays the event beeps through the sound server. It
# depends on one (pulseaudio or pipewire-pulse), so it is installed only
# beside a server already there: where there is none, no beep is heard
# anyway, and it would bring a server of its own.
sound_servers=(pulseaudio pipewire-pulse)
for server in "${sound_servers[@]}"; do
  if installed "$server"; then
    game_packages+=(libcanberra-pulse)
    break
  fi
done
# dpkg-buildpackage always asks for build-essential, whatever the package
# itself needs; the package's build asks appstream whether the release's
# validator warns of the game's missing homepage.
package_packages=(
  build-essential fakeroot lintian debhelper appstream
)
# What the tests, the benchmarks and the sanitizer build use besides: the
# PulseAudio daemon is only ever started by a test, on a private socket.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
  pulseaudio pulseaudio-utils sox libcanberra-pulse
  xvfb xauth imagemagick xdotool strace
  desktop-file-utils
  clang-format-22
  weston xwayland
  x11-utils man-db
  openbox xfwm4 dbus-daemon wmctrl
)
packages=("${game_packages[@]}")
case $want in
  package) packages+=("${package_packages[@]}") ;;
  tests) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
esac

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "scripts/setup.sh: ${#missing[@]} Debian packages are missing, and installing them" \
        "needs root: you are not root, and sudo is not installed. Either run this again as" \
        "root, or install them as root and then run it again as yourself:" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  # Through sudo, which keeps none of the caller's environment, env hands
  # the installer its setting.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing

jobs=$(nproc)
# Built with the hardening Debian gives its packages (fortified functions,
# stack protector, read-only relocations bound at start-up; position
# independence is the compiler's default), so that the program the tests run
# is the one the package ships.
buildflag() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
ldflags=$(buildflag LDFLAGS)
# The tests and the benchmarks (built, not run, so they never fall behind
# the code) are built when the tests are asked for, and then kept: a tree
# the tests built keeps them when the game alone is asked for next.
parts=()
if [ "$want" = tests ]; then
  parts=(-DDROMLY_BUILD_TESTS=ON -DDROMLY_BUILD_BENCH=ON)
elif [ ! -f build/CMakeCache.txt ]; then
  parts=(-DDROMLY_BUILD_TESTS=OFF -DDROMLY_BUILD_BENCH=OFF)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${parts[@]}" \
  -DCMAKE_CXX_FLAGS="$(buildflag CPPFLAGS) $(buildflag CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build build -j "$jobs"
