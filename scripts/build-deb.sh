#!/usr/bin/env bash
# Builds the Debian packages from this checkout, dromly-data_VERSION_all.deb
# (the pictures and the sound) and dromly_VERSION_ARCH.deb (the program and
# everything else), and prints their paths as the last two lines, the
# program's last. It runs the usual set-up first (which
# installs what is missing and builds build/), then packages that same tree,
# so the package holds exactly the program the tests ran on. The packaging
# happens in build/deb/: nothing is written outside build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$(pwd)
build=$source/build

scripts/setup.sh

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
changelog_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
if [ "$version" != "$changelog_version" ]; then
  echo "build-deb.sh: the project is at version $version but debian/changelog at" \
    "$changelog_version: add an entry for $version to debian/changelog" >&2
  exit 1
fi

# dpkg-buildpackage writes its results beside the folder it builds in, so
# it builds in a folder of its own under build/deb/ that holds only debian/
# and packaging/ (whose check of the validator debian/rules asks).
out=$build/deb
rm -rf "$out"
mkdir -p "$out/dromly-$version"
cp -r debian packaging "$out/dromly-$version/"
# No separate debug-symbols package: nothing publishes one.
(cd "$out/dromly-$version" &&
  DROMLY_BUILD_DIR=$build DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }noautodbgsym" \
    dpkg-buildpackage --build=binary --no-sign)

data_deb=$out/dromly-data_${version}_all.deb
deb=$out/dromly_${version}_$(dpkg --print-architecture).deb
for made in "$data_deb" "$deb"; do
  [ -f "$made" ] || { echo "build-deb.sh: dpkg-buildpackage made no $made" >&2; exit 1; }
done
echo "$data_deb"
echo "$deb"
