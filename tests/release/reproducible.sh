#!/usr/bin/env bash
# scripts/release.sh run twice on the last commit, from two clones in folders of different
# names, in two time zones, a few seconds apart, the second clone with an uncommitted change and
# its build on another file system (a tmpfs, /dev/shm, which lists files in another order and
# gives folders other sizes): every file of the two releases is the same, SHA256SUMS checks, every entry of the
# archives carries the commit's time, so do the manual pages (its day), and each package carries
# the commit's README.md whole.
# Prints what it cost.
#   reproducible.sh SOURCE_DIR
set -uo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d)
other_file_system=$(mktemp -d -p /dev/shm) || { echo "FAIL: no folder on /dev/shm"; exit 1; }
trap 'rm -rf "$work" "$other_file_system"' EXIT
# shellcheck source-path=SCRIPTDIR source=../harness/checks.sh
source "$source_dir/tests/harness/checks.sh"
started=$(date +%s)

# release CLONE TZ TMPDIR: the release of CLONE, made in the time zone TZ (POSIX form, so that
# no time zone data is needed) with its build below TMPDIR, into CLONE.out, with no
# SOURCE_DATE_EPOCH from the caller.
release() {
  env -u SOURCE_DATE_EPOCH TZ="$2" TMPDIR="$3" "$1/scripts/release.sh" "$1.out" >"$1.log" 2>&1 ||
    { cat "$1.log"; return 1; }
}

first="$work/one clone" second="$work/Another_Clone-2"
if ! git clone -q "$source_dir" "$first" || ! git clone -q "$source_dir" "$second"; then
  echo "FAIL: $source_dir cannot be cloned"
  exit 1
fi
echo "An uncommitted line." >>"$second/share/README.portable.txt"
release "$first" XST-13 "$work" &
first_pid=$!
sleep 3
release "$second" YST+5 "$other_file_system"
second_status=$?
wait "$first_pid"
first_status=$?
if [ "$first_status" != 0 ] || [ "$second_status" != 0 ]; then
  echo "FAIL: scripts/release.sh"
  exit 1
fi
echo "figure: two releases took $(($(date +%s) - started)) s"
sed -n 's/^  //p' "$first.log" | tail -n 3

same_files() {
  local name same=0
  [ "$(cd "$first.out" && ls)" = "$(cd "$second.out" && ls)" ] || { ls "$first.out" "$second.out"; return 1; }
  for name in "$first.out"/*; do cmp "$name" "$second.out/${name##*/}" || same=1; done
  return "$same"
}

three_packages_summed() {
  (cd "$first.out" && sha256sum -c SHA256SUMS) &&
    [ "$(awk '{print $2}' "$first.out/SHA256SUMS" | grep -c -e '-win32\.zip$' -e '_amd64\.deb$' -e '\.tar\.gz$')" = 3 ]
}

# Each entry of the archive in tar's verbose listing, dated in UTC.
dated_at_the_commit() {
  local when listing
  when=$(TZ=UTC date -d "@$(git -C "$first" log -1 --format=%ct)" '+%Y-%m-%d %H:%M:%S')
  listing=$(TZ=UTC tar -tvz --full-time -f "$first.out"/kestrova-*-linux-*.tar.gz &&
    dpkg-deb --fsys-tarfile "$first.out"/kestrova_*.deb | TZ=UTC tar -tv --full-time)
  [ -n "$listing" ] && ! grep -vF " $when " <<<"$listing"
}

# The manual pages' date in the title line: the commit's day, in UTC.
man_pages_dated_at_the_commit() {
  local day page title status=0
  day=$(TZ=UTC date -d "@$(git -C "$first" log -1 --format=%ct)" '+%Y-%m-%d')
  for page in kestrova kestrova-check; do
    title=$(tar -xzOf "$first.out"/kestrova-*-linux-*.tar.gz --wildcards "*/man1/$page.1.gz" |
      zcat | head -n 1)
    [[ $title == ".TH "*" \"$day\" "* ]] || { echo "  $page.1: $title (want $day)"; status=1; }
  done
  return "$status"
}

# The README.md in each of the three packages, compared with the commit's.
carries_the_whole_readme() {
  local out=$first.out status=0 name
  for name in zip deb tgz; do
    case $name in
      zip) mkdir -p "$work/zip" && (cd "$work/zip" && cmake -E tar xf "$out"/kestrova-*-win32.zip &&
        cat ./*/README.md) ;;
      deb) dpkg-deb --fsys-tarfile "$out"/kestrova_*.deb | tar -xO ./usr/share/doc/kestrova/README.md ;;
      tgz) tar -xzOf "$out"/kestrova-*-linux-*.tar.gz --wildcards '*/README.md' ;;
    esac >"$work/README.$name.md"
    cmp "$first/README.md" "$work/README.$name.md" || { echo "  the $name's README.md differs"; status=1; }
  done
  return "$status"
}

check "two releases hold the same bytes" same_files
check "SHA256SUMS covers the ZIP, the .deb and the TGZ" three_packages_summed
check "every archive entry dated at the commit" dated_at_the_commit
check "the manual pages dated at the commit" man_pages_dated_at_the_commit
check "each package carries the whole README.md" carries_the_whole_readme

checks_summary "release"
