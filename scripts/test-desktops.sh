#!/usr/bin/env bash
# The long run of the desktops' window managers: installs the desktops set (kwin and mutter),
# builds the Linux program with the default preset (build/) and runs the keep-on-top, workspaces,
# two-monitors and monitors-apart cases under kwin and under mutter side by side (openbox's are
# in scripts/test-native.sh, and xfwm4's first two). Ends with "desktops: N passed, M failed".
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
# shellcheck source=scripts/lib/build.sh
source scripts/lib/build.sh
readonly kWindowManagers=(kwin mutter)

if ! scripts/install-deps.sh desktops; then
  echo "desktops: 0 passed, 1 failed (the packages)"
  exit 1
fi
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
if ! preset_build "$logs/build.log" default kestrova window_facts pair_table stacking_watch; then
  echo "desktops: 0 passed, 1 failed (the build)"
  exit 1
fi

export KESTROVA_BIN=$PWD/build/app/kestrova KESTROVA_WINDOW_FACTS=$PWD/build/tests/harness/window_facts \
  KESTROVA_STACKING_WATCH=$PWD/build/tests/qt/e2e/stacking_watch \
  KESTROVA_PAIR_TABLE=$PWD/build/tests/harness/pair_table
readonly kCases=(keep_on_top workspaces two_monitors monitors_apart)
runs=() pids=()
for wm in "${kWindowManagers[@]}"; do
  for case in "${kCases[@]}"; do
    timeout 180 bash "tests/qt/e2e/$case.sh" "$wm" >"$logs/$case-$wm.log" 2>&1 &
    runs+=("$case $wm")
    pids+=($!)
  done
done
passed=0 failed=0
for i in "${!runs[@]}"; do
  read -r case wm <<<"${runs[i]}"
  if wait "${pids[i]}"; then
    passed=$((passed + 1))
    echo "desktops: $case $wm passed"
    grep "^$wm:" "$logs/$case-$wm.log"
  else
    failed=$((failed + 1))
    echo "desktops: $case $wm FAILED"
    cat "$logs/$case-$wm.log"
  fi
done
echo "desktops: $passed passed, $failed failed"
[ "$failed" = 0 ]
