# shellcheck shell=bash
# What the suite scripts share: how many tests ctest runs at once, counting what a suite ran for
# the one closing line of scripts/test.sh, the lines that show a suite's progress, and a private
# runtime folder. Source it.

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

# ctest_suite NAME BUILT COMMAND...: runs COMMAND, a ctest run, its output shown as it comes,
# then prints "NAME: N passed, M failed" from ctest's summary. A run that printed no summary
# counts as one failure, and so does a build that warned (BUILT 2, as preset_build returns).
# Returns 0 when nothing failed.
ctest_suite() {
  local name=$1 built=$2 log passed failed
  shift 2
  log=$(mktemp)
  "$@" 2>&1 | tee "$log" || true
  read -r passed failed <<<"$(ctest_counts "$log")"
  rm -f "$log"
  [ -n "$passed" ] || passed=0 failed=1
  [ "$built" = 0 ] || failed=$((failed + 1))
  echo "$name: $passed passed, $failed failed"
  [ "$failed" = 0 ]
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

# use_private_runtime_dir: XDG_RUNTIME_DIR set to a fresh private folder, so that Qt programs
# (a test, or a test list read at build time) find the runtime folder they look for, and
# nothing of the caller's session; end_private_runtime_dir removes it.
use_private_runtime_dir() {
  XDG_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-runtime.XXXXXX")
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  private_runtime_dir=$XDG_RUNTIME_DIR
}
end_private_runtime_dir() { [ -z "${private_runtime_dir:-}" ] || rm -rf "$private_runtime_dir"; }

# progress_lines [PREFIX]: of a suite's output, the lines that tell how it goes, as they come:
# one for each test ctest ran (its dots and padding squeezed), each fuzz target, each check
# between the tests, each build that failed or warned, and each count; PREFIX before each.
progress_lines() {
  local prefix=${1:-} test='^ *[0-9]+/[0-9]+ Test +#[0-9]+: '
  local check='^(fuzz [a-z0-9_]+|ok|FAIL|figure|package|zip|build): '
  local count='^[a-z0-9]+: [0-9]+ passed, [0-9]+ failed'
  sed -u -n -E -e "\%$test|$check|$count%!d" -e 's/^ +//; s/ \.{2,}/ .../; s/ {2,}/ /g' \
    -e "s/^/$prefix/p"
}
