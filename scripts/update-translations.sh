#!/usr/bin/env bash
# Brings translations/dromly_en.ts (or the file given) up to date with the
# texts of the sources: a new text comes in unfinished (the game then shows
# it in Japanese, and the translation test fails until it has its English),
# a text no longer in the sources goes. No line numbers are kept, so moving
# code changes nothing.
#
#   scripts/update-translations.sh [TS_FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ts=$(realpath "${1:-$root/translations/dromly_en.ts}")
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
"$lupdate" -silent -locations none -no-obsolete -source-language ja -target-language en \
  -extensions cpp,h src -ts "$ts"
