#!/usr/bin/env bash
# The native suite: builds the Linux programs and their tests in build/ and runs every one of
# them with ctest: the core, the check tool, the Qt window off screen and under Xvfb, the
# package, and the proofs that need no other build (inputs from the wild, never-writes traces,
# live writers, the core and window soaks). Ends with "native: N passed, M failed".
# KESTROVA_WINDOW_SOAK_SECONDS (60) and KESTROVA_SOAK_TICKS (100000) make the soaks longer.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
# shellcheck source=scripts/lib/suite.sh
source scripts/lib/suite.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT

if ! { cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build; }; then
  echo "native: 0 passed, 1 failed (the build)"
  exit 1
fi
ctest --test-dir build --output-on-failure -j "$(ctest_jobs)" 2>&1 | tee "$log"
read -r passed failed <<<"$(ctest_counts "$log")"
if [ -z "${passed:-}" ]; then passed=0 failed=1; fi
echo "native: $passed passed, $failed failed"
[ "$failed" = 0 ]
