#!/usr/bin/env bash
# Shared by play.sh and test.sh: installs what is missing, then builds the
# game and its data files in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Everything ./test.sh and scripts/build-deb.sh use; dpkg-buildpackage
# always asks for build-essential, whatever the package itself needs.
packages=(
  build-essential
  cmake ninja-build g++ pkgconf
  qt6-base-dev libpulse-dev libgl-dev libxcb1-dev libfontconfig-dev
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  fonts-ipafont-gothic fonts-ipafont-mincho python3-fonttools
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  pulseaudio pulseaudio-utils sox
  xvfb xauth imagemagick xdotool strace
  desktop-file-utils appstream
  clang-format-22
  qt6-wayland weston xwayland
  dpkg-dev fakeroot lintian debhelper
  x11-utils man-db
  openbox xfwm4 dbus-daemon wmctrl
)

installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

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
# The benchmarks are built (not run) too, so they never fall behind the code.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROMLY_BUILD_BENCH=ON \
  -DCMAKE_CXX_FLAGS="$(buildflag CPPFLAGS) $(buildflag CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build build -j "$jobs"
