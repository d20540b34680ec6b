#!/usr/bin/env bash
# The slow proof of the Debian package on a fresh system: in a minimal Debian 12 tree
# (debootstrap --variant=minbase) made for this run, `apt-get install ./kestrova_*.deb` pulls in
# what it needs, kestrova-check reads a demo folder through ~/.config/kestrova/Path.txt, and
# kestrova shows its window on an Xvfb display shared into the tree. Run as root; needs the test
# set of scripts/install-deps.sh and Debian's mirror.
#   scripts/test-install.sh
# The minbase tree is kept as build-install/bookworm-minbase.tar and made again when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cache=$root/build-install
tarball=$cache/bookworm-minbase.tar
build=$root/build
[ "$(id -u)" = 0 ] || { echo "test-install: run as root (debootstrap, chroot, mounts)" >&2; exit 1; }
mkdir -p "$cache"
# shellcheck source-path=SCRIPTDIR source=../tests/harness/x_display.sh
source tests/harness/x_display.sh
# shellcheck source-path=SCRIPTDIR source=lib/build.sh
source scripts/lib/build.sh

tree=
started_pids=()

# Ends every process whose root is the tree, by its id.
end_tree_processes() {
  local proc pid
  for proc in /proc/[0-9]*; do
    pid=${proc#/proc/}
    if [ "$(readlink "$proc/root" 2>/dev/null)" = "$1" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  done
}

# Unmounts everything below the tree, deepest first; removes it only when nothing is left mounted
# there, since a remove through a bind mount deletes the host's own files.
remove_tree() {
  local dir=$1 target
  [ -n "$dir" ] && [ -d "$dir" ] || return 0
  end_tree_processes "$dir"
  for _ in 1 2 3; do
    while read -r target; do
      umount -l "$target" 2>/dev/null || true
    done < <(findmnt -rn -o TARGET | grep -F "$dir/" | sort -r)
  done
  if findmnt -rn -o TARGET | grep -qF "$dir/"; then
    echo "test-install: $dir still has mounts; left in place" >&2
    return 1
  fi
  rm -rf --one-file-system "$dir"
}

clean_up() {
  remove_tree "$tree" || true
  stop_started started_pids
  rm -rf "${session_dir:-}"
}
trap clean_up EXIT

fail() {
  echo "test-install: FAIL: $*" >&2
  exit 1
}

mirror=$(sed -n 's/^URIs: //p' /etc/apt/sources.list.d/debian.sources | head -1)
if [ ! -s "$tarball" ]; then
  echo "== test-install: debootstrap --variant=minbase bookworm ($mirror), kept in $tarball"
  tree=$(mktemp -d "$cache/debootstrap.XXXXXX")
  debootstrap --variant=minbase bookworm "$tree" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    fail "debootstrap failed; see $cache/debootstrap.log"
  tar -C "$tree" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
  remove_tree "$tree"
  tree=
fi

echo "== test-install: the package, from the native build ($build, the default preset's)"
preset_build "$cache/build.log" default kestrova kestrova-check kestrova_debian_docs \
  kestrova_man_pages window_facts ||
  [ $? = 2 ]
caption=$("$build/tests/harness/window_facts" | sed -n 's/^caption //p')
rm -rf "$cache/package"
quietly "$cache/cpack.log" cpack --config "$build/CPackConfig.cmake" -G DEB -B "$cache/package"
deb=$(echo "$cache"/package/kestrova_*_amd64.deb)
echo "package: $deb"

echo "== test-install: a fresh tree"
tree=$(mktemp -d "$cache/root.XXXXXX")
tar -C "$tree" -xf "$tarball"
chmod 755 "$tree"
cp /etc/resolv.conf "$tree/etc/resolv.conf"
cp /etc/apt/apt.conf.d/* "$tree/etc/apt/apt.conf.d/"
mkdir -p "$tree/tmp/demo/status" "$tree/tmp/.X11-unix"
cp "$deb" "$tree/tmp/"
cp demo/status/Status*.csv "$tree/tmp/demo/status/"
mount -t proc proc "$tree/proc" && mount --make-slave "$tree/proc"
mount --rbind /dev "$tree/dev" && mount --make-rslave "$tree/dev"
mount -t sysfs sys "$tree/sys" && mount --make-slave "$tree/sys"

in_tree() { chroot "$tree" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

echo "== test-install: apt-get install ./$(basename "$deb")"
in_tree sh -c "cd /tmp && apt-get update -qq &&
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./$(basename "$deb")" >"$cache/apt-get.log" 2>&1 ||
  { tail -30 "$cache/apt-get.log"; fail "apt-get install failed"; }
echo "packages unpacked: $(grep -c '^Unpacking ' "$cache/apt-get.log")"
# shellcheck disable=SC2016 # a dpkg-query format, not a shell expansion
in_tree dpkg-query -W -f='${Status}\n' kestrova | grep -q 'install ok installed' ||
  fail "kestrova is not installed"

echo "== test-install: kestrova-check --verbose, Path.txt in ~/.config/kestrova"
mkdir -p "$tree/root/.config/kestrova"
printf '/tmp/demo/status/\n' >"$tree/root/.config/kestrova/Path.txt"
# shellcheck disable=SC2016 # the dollar is the profit's
want='EUR/USD: ready
GBP/USD: ready
EUR/USD lights: M green, A light-yellow, V5 red, V3 green, T red
GBP/USD lights: M red, A green, V5 green, V3 green, T green
Profit: ($35)'
status=0
out=$(in_tree kestrova-check --verbose 2>"$cache/check.err") || status=$?
echo "$out"
cat "$cache/check.err"
[ "$status" = 0 ] || fail "kestrova-check ended with status $status"
[ "$out" = "$want" ] || fail "kestrova-check printed other lines than those above"
[ "$(head -n1 "$cache/check.err")" = 'Path.txt: /root/.config/kestrova/Path.txt' ] ||
  fail "kestrova-check --verbose did not name ~/.config/kestrova/Path.txt"

echo "== test-install: kestrova's window on a shared Xvfb display"
session_dir=$(mktemp -d)
start_x_display "$session_dir" started_pids
mount --bind /tmp/.X11-unix "$tree/tmp/.X11-unix" && mount --make-slave "$tree/tmp/.X11-unix"
in_tree DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp kestrova >"$cache/kestrova.log" 2>&1 &
started_pids+=($!)
window=
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { cat "$cache/kestrova.log"; fail "no window titled '$caption' appeared"; }
xwininfo -id "$window" | grep -E 'Width|Height' | tr -s ' ' | sed 's/^/window /'
echo "test-install: passed"
