# shellcheck shell=bash
# What the suite scripts share: how many tests ctest runs at once, and counting what a suite
# ran for the one closing line of scripts/test.sh. Source it.

# ctest_jobs: tests at once. Most tests wait on a display, Wine or a timer rather than a core,
# so even a small machine runs eight.
ctest_jobs() {
  local cores
  cores=$(nproc)
  echo $((cores < 8 ? 8 : cores))
}

# ctest_counts LOG: "PASSED FAILED" from the summary line ctest printed in LOG, or nothing when
# there is none (ctest did not get to run).
ctest_counts() {
  sed -n 's/^.*[0-9]*% tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\)$/\2 \1/p' "$1" |
    tail -1 | awk '{print $1 - $2, $2}'
}

# suite_counts LOG STATUS: "PASSED FAILED" of a suite from the last "N passed, M failed" in its
# LOG. A suite that ended badly without counting a failure (a build that broke, a check between
# its tests) counts as one failure more, so that no failure goes uncounted.
suite_counts() {
  local log=$1 status=$2 passed=0 failed=0 line
  line=$(grep -oE '[0-9]+ passed, [0-9]+ failed$' "$log" | tail -1)
  if [ -n "$line" ]; then
    passed=${line%% passed*}
    failed=${line##*, }
    failed=${failed%% failed}
  fi
  if [ "$status" != 0 ] && [ "$failed" = 0 ]; then failed=1; fi
  echo "$passed $failed"
}
