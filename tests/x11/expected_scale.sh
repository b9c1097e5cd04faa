#!/usr/bin/env bash
# The scale the start-up reads expect against the one the toolkit then gives,
# under X, for the toolkit's variables and X resources a desktop may set
# (run inside an Xvfb that does not reset between clients, which would drop
# the resources).
#
#   expected_scale.sh PROBE
set -u
probe=$1
failures=0
tab=$'\t'
nl=$'\n'
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING \
  QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# Each case: the X resources, then the variables (none: -), then the picture scale.
check() {
  local resources=$1 variables=$2 scale=$3 said
  "$probe" resources "$resources" || { echo "FAIL: could not set the resources"; failures=$((failures + 1)); return; }
  [ "$variables" = - ] && variables=""
  said=$(env $variables "$probe" 2>/dev/null)
  if [ "$said" = "expected $scale, given $scale" ]; then
    echo "ok: ${resources//$'\n'/\\n} | ${variables:--}: $said"
  else
    echo "FAIL: resources '${resources//$'\n'/\\n}', variables '${variables}': $said (scale $scale wanted)"
    failures=$((failures + 1))
  fi
}

# A screen factor below 1 shrinks the screen under Qt 6.4; from 6.8 on the
# screen keeps the factor of its own DPI, as for a factor of 1.
below_one=1
[ "$(printf '%s\n' 6.8 "$("$probe" version)" | sort -V | head -n 1)" = 6.8 ] && below_one=2

check "" - 1
check "" QT_SCALE_FACTOR=2 2
check "" QT_SCALE_FACTOR=1.25 2
check "" QT_SCALE_FACTOR=0.5 1
check "" QT_SCREEN_SCALE_FACTORS=2 2
check "" "QT_SCREEN_SCALE_FACTORS=screen=2;other=1" 2
check "Xft.dpi:${tab}192${nl}" - 2
check "Xft.dpi:${tab}144${nl}" - 2
check "Xft.dpi:${tab}100${nl}" - 2
check "Xft.dpi:${tab}96${nl}" - 1
check "Xft.dpi:${tab}72${nl}" QT_SCALE_FACTOR=1.2 2
check "Xft.dpi:${tab}192" - 2
check "Xft.dpi:${tab}+192${nl}" - 2
check "Xft.dpi: 192${nl}" - 1
check "  Xft.dpi:${tab}192${nl}" - 1
check "Xft.dpi:${tab}192x${nl}" - 1
check "Xft.dpi:${tab}96${nl}Xft.dpi:${tab}192${nl}" - 2
check "Xft.dpi:${tab}192${nl}Xft.dpi:${tab}96${nl}" - 1
check "Xft.antialias:${tab}1${nl}Xft.dpi:${tab}192${nl}" - 2
check "Xft.dpi:${tab}192${nl}" QT_SCALE_FACTOR=0.5 1
check "Xft.dpi:${tab}192${nl}" QT_ENABLE_HIGHDPI_SCALING=0 1
check "Xft.dpi:${tab}192${nl}" QT_SCREEN_SCALE_FACTORS=1 2
check "Xft.dpi:${tab}192${nl}" QT_SCREEN_SCALE_FACTORS=0.5 "$below_one"
check "Xft.dpi:${tab}144${nl}" QT_SCREEN_SCALE_FACTORS=0.75 "$below_one"
check "Xft.dpi:${tab}144${nl}" QT_SCALE_FACTOR_ROUNDING_POLICY=Round 2
check "Xft.dpi:${tab}144${nl}" QT_SCALE_FACTOR_ROUNDING_POLICY=RoundPreferFloor 1
check "Xft.dpi:${tab}144${nl}" QT_SCALE_FACTOR_ROUNDING_POLICY=Floor 1
check "Xft.dpi:${tab}120${nl}" QT_SCALE_FACTOR_ROUNDING_POLICY=Ceil 2
check "Xft.dpi:${tab}192${nl}" QT_QPA_PLATFORM=offscreen 1
check "Xft.dpi:${tab}96${nl}" "QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2" 2
"$probe" resources ""
[ $failures -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
