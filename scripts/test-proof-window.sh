#!/usr/bin/env bash
# Proofs of the Linux window over time and under a live writer, after the ordinary tests
# (scripts/test.sh runs it; the packages of scripts/install-deps.sh must be installed). Builds
# the monitor and its test programs in the ordinary native build (build/), then runs, each on
# its own Xvfb display with openbox:
#   - the ten-minute soak (resident memory and descriptors), in the background;
#   - the real monitor under strace, which must change nothing on disk;
#   - a writer renaming both status files in a hundred times a second: whole records only;
#   - a writer truncating and rewriting them in place: whole records, or the failure message
#     and status 1.
# Exits non-zero when anything failed. KESTROVA_WINDOW_SOAK_SECONDS sets the soak's length (600).
set -uo pipefail
cd "$(dirname "$0")/.." || exit
build='build'
programs=$build/tests/proof_window
soak_seconds=${KESTROVA_WINDOW_SOAK_SECONDS:-600}
passed=0 failed=0

# count NAME STATUS: counts one proof by its exit status.
count() {
  if [ "$2" = 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "== proof-window: $1 FAILED"
  fi
}

step() {
  local name=$1
  shift
  echo "== proof-window: $name"
  "$@"
  count "$name" $?
}

build_programs() {
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build "$build" --target kestrova short_poll_monitor status_writer
}

echo "== proof-window: build ($build)"
if ! build_programs; then
  echo "== proof-window: build FAILED"
  echo "proof-window: 0 passed, 1 failed"
  exit 1
fi

soak_log=$build/soak.log
echo "== proof-window: soak, ${soak_seconds}s, in the background (log $soak_log)"
tests/proof_window/soak.sh "$programs" "$soak_seconds" >"$soak_log" 2>&1 &
soak_pid=$!

step "the monitor never writes" tests/proof_window/never_writes.sh "$build/app/kestrova"
step "live writer renaming whole files in" tests/proof_window/live_writer.sh rename "$programs"
step "live writer rewriting in place" tests/proof_window/live_writer.sh in_place "$programs"

echo "== proof-window: waiting for the soak"
wait "$soak_pid"
soak_status=$?
cat "$soak_log"
count "soak, ${soak_seconds}s" "$soak_status"

echo "proof-window: $passed passed, $failed failed"
[ "$failed" = 0 ]
