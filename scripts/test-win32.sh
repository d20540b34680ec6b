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

status=0
ctest_suite win32 "$built" tests/win32/e2e/with-desktop.sh ctest --preset win32 -j "$(ctest_jobs)" ||
  status=$?
# The programs' sizes, as the ZIP's test measured them against their budgets.
grep -h '^figure: ' build-win32/Testing/Temporary/LastTest.log 2>/dev/null || true
exit "$status"
