#!/usr/bin/env bash
# Installs what is missing, builds, makes the data files and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cd build/data
exec ../src/ui/dromly
