#!/usr/bin/env bash
# The README's test command. Installs what the tests need (nothing when all is there), then runs
# the four suites side by side, each on its own build and its own X displays:
#   native  scripts/test-native.sh  the Linux programs, their tests and the proofs on them;
#   win32   scripts/test-win32.sh   the Windows programs, cross-built, and their tests under Wine;
#   proof   scripts/test-proof.sh   the fuzzers and the whole suite under the sanitizers;
#   style   scripts/test-style.sh   clang-format and shellcheck over the tree.
# Most tests wait (for a display, Wine, a poll) rather than compute, so even on two cores all run
# at once; each build of the proof suite, which nothing else waits for, runs half as many
# compilers as there are cores (at least two).
# While they run, a line for each test, check and count as it ends, with its suite's name before
# it ("[native] 12/140 Test #12: ... Passed"); once all have ended, the whole output of each
# suite that failed, each suite's own count, and one closing line counting everything:
# "N passed, M failed". The long runs are one variable away: KESTROVA_WINDOW_SOAK_SECONDS=600,
# KESTROVA_SOAK_TICKS=1000000, KESTROVA_FUZZ_SECONDS=300, KESTROVA_LIVE_WRITER_SECONDS=600.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
# shellcheck source=scripts/lib/suite.sh
source scripts/lib/suite.sh

if ! scripts/install-deps.sh test; then
  echo "0 passed, 1 failed (installing the packages)"
  exit 1
fi

suites=(native win32 proof style)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
started=$(date +%s)
for suite in "${suites[@]}"; do
  script=scripts/test-$suite.sh
  if [ -x "$script" ]; then
    (
      { "$script" 2>&1; echo $? >"$logs/$suite.status"; } | tee "$logs/$suite.log" |
        progress_lines "[$suite] "
      echo "[$suite] ended after $(($(date +%s) - started)) s"
    ) &
  else
    echo "missing or not executable: $script" | tee "$logs/$suite.log"
    echo 1 >"$logs/$suite.status"
  fi
done
wait

total_passed=0 total_failed=0 summary=()
for suite in "${suites[@]}"; do
  read -r passed failed <<<"$(suite_counts "$logs/$suite.log" "$(cat "$logs/$suite.status")")"
  if [ "$failed" != 0 ]; then
    echo "======== $suite: the whole output"
    cat "$logs/$suite.log"
  fi
  summary+=("$suite: $passed passed, $failed failed")
  total_passed=$((total_passed + passed)) total_failed=$((total_failed + failed))
done
echo "======== after $(($(date +%s) - started)) s"
printf '%s\n' "${summary[@]}"
echo "$total_passed passed, $total_failed failed"
[ "$total_failed" = 0 ]
