#!/usr/bin/env bash
# The set-up's installation step as a user who is not root (nobody, when the
# test runs as root), with the package database answering that every
# package is missing (but those named in the file "installed") and
# stand-ins for apt-get and sudo:
# - with no sudo: one message saying what to run, exit 1, and no apt-get;
# - with sudo: apt-get runs through it, and DEBIAN_FRONTEND reaches the
#   installer although sudo starts it with an environment of its own;
# - what each command asks for: the game's set-up (./play.sh) the game's
#   build and nothing of the tests, no sound server above all (a desktop
#   has its own), and libcanberra-pulse, which depends on a server, only
#   beside one already installed; --package the packaging tools too;
#   --tests the test tools and the PulseAudio daemon as well; an unknown
#   option stops it.
#
#   setup_privileges.sh
set -u
checkout=$(cd "$(dirname "$0")/../.." && pwd)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/tree/scripts" "$work/bin"
cp "$checkout/scripts/setup.sh" "$work/tree/scripts/"
# Only what the set-up needs up to its installation, and the stand-ins.
for tool in bash dirname id env grep; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
cat >"$work/bin/dpkg-query" <<FAKE
#!/bin/sh
for package; do :; done
if grep -qx "\$package" "$work/installed"; then echo installed; else echo not-installed; fi
FAKE
touch "$work/installed" && chmod 644 "$work/installed"
# Records how it was run; the installation "fails", so the set-up stops there.
cat >"$work/bin/apt-get" <<FAKE
#!/bin/sh
echo "DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-} apt-get \$*" >>"$work/log"
[ "\$1" != install ]
FAKE
# Like the real one, it starts the command with an environment of its own.
cat >"$work/sudo" <<FAKE
#!/bin/sh
echo "sudo \$*" >>"$work/log"
exec /usr/bin/env -i PATH="$work/bin" "\$@"
FAKE
chmod 755 "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/sudo"
touch "$work/log" && chmod 666 "$work/log"

as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
run_setup() {
  : >"$work/log"
  "${as_user[@]}" /usr/bin/env -i PATH="$work/bin" HOME="$work" \
    "$work/bin/bash" "$work/tree/scripts/setup.sh" "$@" >"$work/out" 2>&1
}

echo "== not root, no sudo"
run_setup
status=$?
[ $status -eq 1 ] || fail "exit $status, not 1"
grep -q 'as root' "$work/out" && grep -q 'apt-get install --no-install-recommends .*qt6-base-dev' "$work/out" ||
  fail "the message does not say what to run: $(cat "$work/out")"
[ -s "$work/log" ] && fail "it tried to install: $(cat "$work/log")"
cat "$work/out"

echo "== not root, with sudo"
mv "$work/sudo" "$work/bin/sudo"
run_setup
cat "$work/log"
grep -qx 'sudo apt-get update -qq' "$work/log" || fail "apt-get update was not run through sudo"
grep -q '^DEBIAN_FRONTEND=noninteractive apt-get install .*qt6-base-dev' "$work/log" ||
  fail "the installer ran without DEBIAN_FRONTEND=noninteractive, or not for qt6-base-dev"

# The packages one run asked apt-get to install, one a line.
asked() { sed -n 's/^DEBIAN_FRONTEND=[a-z]* apt-get install //p' "$work/log" | tr ' ' '\n' | grep -v '^-'; }
# OPTION, then the packages that must be asked for, then after "not" those
# that must not.
expect() {
  local option=$1 must=1 p
  shift
  run_setup $option
  for p; do
    if [ "$p" = not ]; then must=0; continue; fi
    if asked | grep -qx "$p"; then
      [ $must -eq 1 ] || fail "setup.sh ${option:-(no option)} asked for $p"
    else
      [ $must -eq 0 ] || fail "setup.sh ${option:-(no option)} did not ask for $p"
    fi
  done
}
echo "== what each command installs"
expect "" cmake qt6-base-dev libpulse-dev python3-fonttools dpkg-dev \
  not pulseaudio pipewire-pulse pulseaudio-utils libcanberra-pulse libgtest-dev xvfb lintian debhelper build-essential
expect --package qt6-base-dev build-essential debhelper lintian fakeroot appstream \
  not pulseaudio pipewire-pulse libcanberra-pulse libgtest-dev xvfb
expect --tests qt6-base-dev debhelper lintian libgtest-dev libclang-rt-dev clang-format-22 pulseaudio \
  libcanberra-pulse xvfb
# A desktop's sound server already there: the beeps' backend for it, and
# still no server of the game's own.
for server in pipewire-pulse pulseaudio; do
  echo "$server" >"$work/installed"
  expect "" qt6-base-dev libcanberra-pulse not pulseaudio-utils libgtest-dev \
    $([ $server = pulseaudio ] && echo pipewire-pulse || echo pulseaudio)
done
: >"$work/installed"
run_setup --everything
status=$?
[ $status -eq 2 ] && grep -q "unknown option '--everything'" "$work/out" ||
  fail "an unknown option gave exit $status and: $(cat "$work/out")"
[ -s "$work/log" ] && fail "an unknown option still installed: $(cat "$work/log")"

[ $failures -eq 0 ] && echo "set-up privileges: all checks passed"
exit $((failures > 0))
