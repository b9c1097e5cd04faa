#!/usr/bin/env bash
# Runs ./test.sh the way a newcomer on a fresh Debian 12 or 13 would: makes
# a minimal root of the release with debootstrap, from the mirror this
# machine's apt sources name, installs git in it with apt-get, clones this
# tree's committed HEAD into it, and runs ./test.sh there as root with only
# HOME, TERM and PATH set, as a fresh container starts. Prints the outcome
# and the time taken, then unmounts and removes the root. With no release it
# checks bookworm and then trixie, and fails if either fails. It downloads
# some 550 packages a release, so it is not part of CI.
#
#   scripts/fresh-root-check.sh [bookworm|trixie]...
#
# Needs root (it re-runs itself through sudo when it can). Uncommitted
# changes are not checked: commit first.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
me=${0##*/}

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then exec sudo "$0" "$@"; fi
  echo "$me: makes and enters a root filesystem, which needs root: run it as root." >&2
  exit 1
fi

# The Debian mirror of this machine's own sources that serves SUITE
# (bookworm, bookworm-security): the first such URI, from the deb822 files
# or the one-line list.
mirror() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v want="$1" '
      /^[ \t]*$/ { if (uri != "" && suite) { print uri; exit } uri = ""; suite = 0; next }
      tolower($1) == "uris:" { uri = $2 }
      tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == want) suite = 1 }
      END { if (uri != "" && suite) print uri }
    ' "$file" | head -n 1
  done
  if [ -f /etc/apt/sources.list ]; then
    awk -v want="$1" '$1 == "deb" && $0 ~ (" " want " ") { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' \
      /etc/apt/sources.list
  fi
}

# The releases the set-up is written for.
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=(bookworm trixie)
for release in "${releases[@]}"; do
  case $release in
    bookworm | trixie) ;;
    *) echo "$me: '$release' is not a release this checks (bookworm, trixie)" >&2; exit 2 ;;
  esac
done

url=$(mirror bookworm | head -n 1)
[ -n "$url" ] || { echo "$me: no bookworm mirror in /etc/apt/sources.list.d/*.sources or /etc/apt/sources.list" >&2; exit 1; }
# A Debian install also has the release's updates and its security updates
# (where Debian 12 has its clang-format-22); the same servers carry every
# release.
security_url=$(mirror bookworm-security | head -n 1)

if ! command -v debootstrap >/dev/null; then
  echo "== installing debootstrap"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

# A root shares this machine's network namespace, and with it the abstract
# sockets of its X servers: a client in the root asking for display :N
# reaches this machine's :N first, whose key it lacks, and the root's
# xvfb-run sees none of this machine's lock files. X tests here beside the
# root's then fail in the root ("Authorization required", "Can't open
# display") for no fault of the tree.
# The listening sockets tell, not the files: a server killed leaves its own.
listening=$(ss -xlH 2>/dev/null | grep -o '/tmp/\.X11-unix/X[0-9]*' | sort -u | tr '\n' ' ' || true)
if [ -n "$listening" ]; then
  echo "$me: X servers are running on this machine ($listening); the root's X tests" \
    "may reach them and fail: run this with no other X server or test run" >&2
fi

head=$(git -C "$tree" rev-parse --short HEAD)
branch=$(git -C "$tree" symbolic-ref -q --short HEAD || echo HEAD)
[ -z "$(git -C "$tree" status --porcelain --untracked-files=no)" ] ||
  echo "$me: the tree has uncommitted changes; this checks the committed $head only"

log=$(mktemp "${TMPDIR:-/var/tmp}/dromly-fresh-root-log.XXXXXX")
root=
mounted=()

# The processes running in the root, one a line: the id and the command.
processes_in_root() {
  local pid
  for pid in /proc/[0-9]*; do
    pid=${pid#/proc/}
    [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] &&
      echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  done
  return 0
}

# Every process still running in the root, then every mount, lazily and
# innermost first, then the root.
remove_root() {
  local pid left
  [ -n "$root" ] || return 0
  for pid in $(processes_in_root | cut -d' ' -f1); do kill -KILL "$pid" 2>/dev/null; done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  mounted=()
  left=$(awk -v r="$root/" 'index($5, r) == 1 { print $5 }' /proc/self/mountinfo)
  if [ -n "$left" ]; then
    echo "$me: still mounted, so $root is left in place:" >&2
    echo "$left" >&2
  else
    rm -rf --one-file-system "$root"
  fi
  root=
}
trap 'remove_root; rm -f "$log"' EXIT

elapsed() {
  local s=$(($(date +%s) - $1))
  printf '%d min %d s' $((s / 60)) $((s % 60))
}

# Only what a fresh container's environment holds.
enter() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-xterm}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# One release's outcome, printed now and again at the end.
outcomes=()
say() {
  echo "fresh-root-check: $*"
  outcomes+=("fresh-root-check: $*")
}

# Makes the root of one release, runs the game's set-up and the game in it,
# then ./test.sh, and prints one line of outcome.
check() {
  local release=$1 started root_made tests_started took status left
  root=$(mktemp -d "${TMPDIR:-/var/tmp}/dromly-fresh-root.XXXXXX")
  chmod 755 "$root"  # a root filesystem's own mode: users other than root enter it too
  started=$(date +%s)
  echo "== $release: debootstrap --variant=minbase $release from $url"
  if ! debootstrap --variant=minbase "$release" "$root" "$url" >"$log" 2>&1; then
    tail -n 30 "$log"
    say "$release: debootstrap failed"
    return 1
  fi

  # What a container is given. The bound trees are made slaves at once, so
  # that unmounting them here never reaches the machine's own.
  mount -t proc proc "$root/proc"
  mounted+=("$root/proc")
  mount --rbind /sys "$root/sys"
  mounted+=("$root/sys")
  mount --make-rslave "$root/sys"
  mount --rbind /dev "$root/dev"
  mounted+=("$root/dev")
  mount --make-rslave "$root/dev"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  mounted+=("$root/dev/shm")
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  {
    echo "deb $url $release main"
    echo "deb $url $release-updates main"
    [ -z "$security_url" ] || echo "deb $security_url $release-security main"
  } >"$root/etc/apt/sources.list"

  echo "== $release: apt-get install git"
  if ! enter sh -c 'apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y git' >"$log" 2>&1; then
    tail -n 30 "$log"
    say "$release: git did not install"
    return 1
  fi

  echo "== $release: git clone ($branch at $head)"
  git -C "$tree" bundle create "$root/root/dromly.bundle" HEAD $([ "$branch" = HEAD ] || echo "$branch") 2>"$log" ||
    { cat "$log"; return 1; }
  enter git clone -q /root/dromly.bundle /root/dromly || { say "$release: git clone failed"; return 1; }
  root_made=$(elapsed "$started")

  # A player's first run: the game's set-up installs no sound server (the
  # desktop has its own), and the game then starts and keeps running.
  echo "== $release: ./play.sh in the fresh root"
  tests_started=$(date +%s)
  if ! enter sh -c 'cd /root/dromly && exec scripts/setup.sh'; then
    say "$release: ./play.sh's set-up FAILED after $(elapsed "$tests_started") at $head"
    return 1
  fi
  local server
  for server in pulseaudio pipewire-pulse pipewire; do
    if [ "$(enter dpkg-query -W -f='${db:Status-Status}' $server 2>/dev/null)" = installed ]; then
      say "$release: ./play.sh installed the sound server $server at $head"
      return 1
    fi
  done
  # play.sh ends in the game itself (offscreen here), which must come up and
  # keep running; it is then ended by its own id (the job's is a subshell's).
  enter sh -c 'cd /root/dromly && QT_QPA_PLATFORM=offscreen exec ./play.sh' >"$log" 2>&1 &
  local play=$! game=
  for _ in $(seq 240); do
    # (a reader of the whole list: under pipefail, one that stops at its
    # first match fails the pipe)
    game=$(sed -n 's|^\([0-9]*\) \.\./src/ui/dromly .*|\1|p' <<<"$(processes_in_root)")
    [ -n "$game" ] && break
    kill -0 $play 2>/dev/null || break
    sleep 0.5
  done
  if [ -n "$game" ]; then
    sleep 5
    kill $game 2>/dev/null || game=
  fi
  wait $play 2>/dev/null
  if [ -z "$game" ]; then
    tail -n 30 "$log"
    say "$release: ./play.sh did not start the game, or it did not keep running, at $head"
    return 1
  fi

  echo "== $release: ./test.sh in the fresh root"
  status=0
  enter sh -c 'cd /root/dromly && exec ./test.sh' || status=$?
  took=$(elapsed "$tests_started")
  # A test run leaves nothing running behind it.
  sleep 1
  left=$(processes_in_root)
  if [ -n "$left" ]; then
    echo "$me: $release: still running in the root after ./test.sh:"
    echo "$left"
    [ $status -ne 0 ] || status=1
  fi
  if [ $status -eq 0 ]; then
    say "$release: ./play.sh and ./test.sh passed in $took (the root and git before them: $root_made) at $head"
  else
    say "$release: ./test.sh FAILED (exit $status, or left processes running) after $took (the root and git before it: $root_made) at $head"
  fi
  return $status
}

failed=0
for release in "${releases[@]}"; do
  check "$release" || failed=1
  remove_root
done
[ ${#releases[@]} -eq 1 ] || printf '%s\n' "${outcomes[@]}"
exit $failed
