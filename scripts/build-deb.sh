#!/usr/bin/env bash
# Builds the Debian packages from this checkout, dromly-data_VERSION_all.deb
# (the pictures and the sound) and dromly_VERSION_ARCH.deb (the program and
# everything else), and prints their paths as the last two lines, the
# program's last. It runs the set-up first (with --package, which installs
# what is missing, the package's Build-Depends among it, and builds build/), then
# builds the source package and both binary packages with dpkg-buildpackage
# from a clean export of the checkout (its tracked files as they are on
# disk, or, without git, the checkout without its build trees), as Debian
# builds a package: debian/rules compiles the game again in a tree of its
# own. Everything happens in build/deb/: nothing is written outside build/.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$(pwd)
build=$source/build

scripts/setup.sh --package

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
changelog_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
if [ "$version" != "$changelog_version" ]; then
  echo "build-deb.sh: the project is at version $version but debian/changelog at" \
    "$changelog_version: add an entry for $version to debian/changelog" >&2
  exit 1
fi

# dpkg-buildpackage writes its results beside the folder it builds in: the
# export is build/deb/dromly-VERSION, the results land in build/deb/.
out=$build/deb
export_dir=$out/dromly-$version
rm -rf "$out"
mkdir -p "$export_dir"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Tracked files deleted on disk are left out, as a commit would.
  git -C "$source" ls-files -z --cached |
    while IFS= read -r -d '' file; do
      if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
    done |
    tar --null -T - -c | tar -x -C "$export_dir"
else
  tar -C "$source" --exclude=./build --exclude='./build-*' --exclude='./obj-*' --exclude=./.git -c . |
    tar -x -C "$export_dir"
fi
# As many jobs as the set-up builds with.
(cd "$export_dir" && dpkg-buildpackage -us -uc --jobs-try="$(nproc)")

data_deb=$out/dromly-data_${version}_all.deb
deb=$out/dromly_${version}_$(dpkg --print-architecture).deb
for made in "$data_deb" "$deb"; do
  [ -f "$made" ] || { echo "build-deb.sh: dpkg-buildpackage made no $made" >&2; exit 1; }
done
echo "$data_deb"
echo "$deb"
