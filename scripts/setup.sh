#!/usr/bin/env bash
# Shared by play.sh and test.sh: installs what is missing, then builds the
# game and its data files in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkgconf
  qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  fonts-ipafont-gothic fonts-ipafont-mincho
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  pulseaudio pulseaudio-utils sox
  xvfb xauth imagemagick xdotool strace
  desktop-file-utils appstream
  clang-format
  qt6-wayland weston xwayland
  dpkg-dev fakeroot lintian debhelper
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing

jobs=$(nproc)
# The benchmarks are built (not run) too, so they never fall behind the code.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROMLY_BUILD_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
