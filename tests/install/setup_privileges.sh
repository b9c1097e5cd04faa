#!/usr/bin/env bash
# The set-up's installation step as a user who is not root (nobody, when the
# test runs as root), with the package database answering that
# build-essential is missing and stand-ins for apt-get and sudo:
# - with no sudo: one message saying what to run, exit 1, and no apt-get;
# - with sudo: apt-get runs through it, and DEBIAN_FRONTEND reaches the
#   installer although sudo starts it with an environment of its own.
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
for tool in bash dirname id env; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
for package; do :; done
if [ "$package" = build-essential ]; then echo not-installed; else echo installed; fi
FAKE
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
    "$work/bin/bash" "$work/tree/scripts/setup.sh" >"$work/out" 2>&1
}

echo "== not root, no sudo"
run_setup
status=$?
[ $status -eq 1 ] || fail "exit $status, not 1"
grep -q 'as root' "$work/out" && grep -q 'apt-get install --no-install-recommends build-essential' "$work/out" ||
  fail "the message does not say what to run: $(cat "$work/out")"
[ -s "$work/log" ] && fail "it tried to install: $(cat "$work/log")"
cat "$work/out"

echo "== not root, with sudo"
mv "$work/sudo" "$work/bin/sudo"
run_setup
cat "$work/log"
grep -qx 'sudo apt-get update -qq' "$work/log" || fail "apt-get update was not run through sudo"
grep -q '^DEBIAN_FRONTEND=noninteractive apt-get install .*build-essential' "$work/log" ||
  fail "the installer ran without DEBIAN_FRONTEND=noninteractive, or not for build-essential"

[ $failures -eq 0 ] && echo "set-up privileges: all checks passed"
exit $((failures > 0))
