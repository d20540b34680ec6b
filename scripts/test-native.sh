#!/usr/bin/env bash
# The native suite: builds the Linux programs and their tests with the default preset (build/)
# and runs every one of them with ctest: the core, the check tool, the Qt window off screen and
# under Xvfb, the package, and the proofs that need no other build (inputs from the wild,
# never-writes traces, live writers, the core and window soaks). A build that printed a warning
# counts as one failure. Ends with "native: N passed, M failed".
# KESTROVA_WINDOW_SOAK_SECONDS (60) and KESTROVA_SOAK_TICKS (100000) make the soaks longer.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
# shellcheck source=scripts/lib/suite.sh
source scripts/lib/suite.sh
# shellcheck source=scripts/lib/build.sh
source scripts/lib/build.sh
trap end_private_runtime_dir EXIT
use_private_runtime_dir

preset_build build/preset-build.log default
built=$?
if [ "$built" = 1 ]; then
  echo "native: 0 passed, 1 failed (the build)"
  exit 1
fi
ctest_suite native "$built" ctest --preset default -j "$(ctest_jobs)"
