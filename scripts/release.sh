#!/usr/bin/env bash
# The release: builds the last commit (HEAD, exported with git archive into a fresh folder, so
# that nothing uncommitted goes in) and writes into DIR the Windows ZIP, the Debian package, the
# portable archive and SHA256SUMS for the three (check with `sha256sum -c SHA256SUMS`).
#   scripts/release.sh DIR
# Every file comes out the same, byte for byte, from any clone in any folder, at any time and in
# any time zone: all times in them are SOURCE_DATE_EPOCH, the last commit's time unless the caller
# sets it. Installs what it needs with scripts/install-deps.sh release.
set -euo pipefail
[ $# = 1 ] || { echo "usage: scripts/release.sh DIR" >&2; exit 2; }
mkdir -p "$1"
out=$(realpath "$1")
cd "$(dirname "$0")/.."
scripts/install-deps.sh release

export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
# The ZIP stores local times; the names of the files are sorted the same way everywhere; the
# folders that the build makes get the same modes.
export TZ=UTC LC_ALL=C.UTF-8
umask 022
commit=$(git rev-parse HEAD)
git diff --quiet HEAD || echo "release: uncommitted changes are left out; building $commit"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source_dir=$work/kestrova
mkdir "$source_dir"
git archive --format=tar HEAD | tar -x -C "$source_dir"

# shellcheck source=scripts/lib/build.sh
source scripts/lib/build.sh
# step COMMAND...: runs COMMAND quietly; a failure shows its output and ends the release.
step() { quietly "$work/step.log" "$@" || { echo "release: FAIL: $*" >&2; exit 1; }; }

# The programs with the test command's presets, without tests and benchmarks, then the
# packages as the test command makes them.
cd "$source_dir"
step cmake --preset default -DKESTROVA_TESTS=OFF -DKESTROVA_BENCHMARKS=OFF
step cmake --build --preset default
step cpack --config build/CPackConfig.cmake -G "TGZ;DEB" -B "$work/packages"
step cmake --preset win32 -DKESTROVA_TESTS=OFF
step cmake --build --preset win32
step cpack --config build-win32/CPackConfig.cmake -G ZIP -B "$work/packages"

cd "$work/packages"
packages=(kestrova-*-win32.zip kestrova_*.deb kestrova-*-linux-*.tar.gz)
cp "${packages[@]}" "$out/"
sha256sum "${packages[@]}" >"$out/SHA256SUMS"
echo "release: $commit, times at $(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC'), in $out:"
(cd "$out" && sed 's/^/  /' SHA256SUMS)
