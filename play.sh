#!/usr/bin/env bash
# Installs what is missing, builds, makes the data files and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "play.sh: no desktop session to open the game's window in (DISPLAY is not set)." >&2
  exit 1
fi
cd build/data
exec ../src/ui/dromly
