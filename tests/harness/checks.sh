# shellcheck shell=bash
# Sourced by the test scripts that run many checks and report them together: check NAME
# COMMAND... runs COMMAND and counts it as passed or failed; checks_summary LABEL prints the
# counts and succeeds only when none failed, as the script's last command.

passed=0 failed=0

check() {
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok: $name"
  else
    failed=$((failed + 1))
    echo "FAIL: $name"
  fi
}

checks_summary() {
  echo "$1: $passed passed, $failed failed"
  [ "$failed" = 0 ]
}
