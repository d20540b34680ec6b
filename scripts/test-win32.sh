#!/usr/bin/env bash
# Builds the 32-bit Windows program with the win32 preset (mingw-w64 cross compiler) and runs
# every Windows test under Wine: the core's and the Windows-only unit tests, the checks of the
# programs as built, and kestrova.exe end to end. The unit tests share a private X display and
# Wine prefix; each end-to-end check makes its own display, and its own prefix from a copy of one
# booted once (tests/win32/e2e/with-desktop.sh). Needs the packages of scripts/install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/suite.sh
source scripts/lib/suite.sh
# shellcheck source=scripts/lib/build.sh
source scripts/lib/build.sh

# A build that printed a warning counts as one failure, after the tests have run.
built=0
preset_build build-win32/preset-build.log win32 || built=$?
[ "$built" != 1 ] || { echo "win32: 0 passed, 1 failed (the build)"; exit 1; }
# The size flags must not be overridden by CMake's own -O3 for Release.
release_flags=$(sed -n 's/^CMAKE_CXX_FLAGS_RELEASE:STRING=//p' build-win32/CMakeCache.txt)
case " $release_flags " in
  *" -Os "*) case " $release_flags " in *" -O2 "* | *" -O3 "*) release_flags= ;; esac ;;
  *) release_flags= ;;
esac
[ -n "$release_flags" ] || { echo "FAIL: Release does not compile with -Os alone (build-win32/CMakeCache.txt)" >&2; exit 1; }
echo "ok: Release compiles with $release_flags"

# What `cmake --install` gives, and the ZIP for the trader: one flat folder, its texts in CR LF,
# and the project's README.md as it is.
install_dir=build-win32/install
rm -rf "$install_dir"
quietly build-win32/install.log cmake --install build-win32 --prefix "$install_dir"
# Each program's size, printed here and held to its budget (BENCHMARKS.md names the budgets).
declare -A size_budget=([kestrova.exe]=450000 [kestrova-check.exe]=1400000)
for program in kestrova.exe kestrova-check.exe; do
  [ -f "$install_dir/$program" ] || { echo "FAIL: cmake --install gives no $program" >&2; exit 1; }
  size=$(stat -c %s "$install_dir/$program")
  echo "figure: $program is $size bytes (about $(((size + 500) / 1000)) KB; budget ${size_budget[$program]})"
  ((size <= size_budget[$program])) ||
    { echo "FAIL: $program is over its budget of ${size_budget[$program]} bytes" >&2; exit 1; }
done

# every_line_ends_in_crlf FILE
every_line_ends_in_crlf() {
  [ -s "$1" ] && [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ] &&
    ! LC_ALL=C grep -q $'[^\r]$\|^$' "$1"
}

(cd build-win32 && quietly cpack.log cpack -G ZIP)
zip=$(echo build-win32/kestrova-*-win32.zip)
top=$(basename "$zip" .zip)
echo "package: $zip"
contents=$(cmake -E tar tf "$zip" | sort)
while IFS= read -r entry; do echo "  $entry"; done <<<"$contents"
want=$(printf "$top/%s\n" Path.txt README.md README.txt kestrova-check.exe kestrova.exe | sort)
# Folders may be listed as entries of their own; only the files count.
[ "$(grep -v '/$' <<<"$contents")" = "$want" ] ||
  { echo "FAIL: $zip is not one flat folder $top/ of the five files" >&2; exit 1; }
unpacked=build-win32/zip-contents
rm -rf "$unpacked" && mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "../$(basename "$zip")")
for text in README.txt Path.txt; do
  every_line_ends_in_crlf "$unpacked/$top/$text" ||
    { echo "FAIL: $top/$text has a line that does not end in CR LF" >&2; exit 1; }
done
cmp README.md "$unpacked/$top/README.md" ||
  { echo "FAIL: $top/README.md is not the project's README.md" >&2; exit 1; }
echo "zip: flat folder $top/, README.txt and Path.txt in CR LF, README.md whole"

ctest_suite win32 "$built" tests/win32/e2e/with-desktop.sh ctest --preset win32 -j "$(ctest_jobs)"
