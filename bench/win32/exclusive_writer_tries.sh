#!/usr/bin/env bash
# Counts how often the tries of kestrova-check.exe all fail under Wine beside
# tests/win32/exclusive_writer.cpp with no pause (each status file rewritten as fast as it can
# be, inside CreateFileW share 0 ... CloseHandle, so held about half the time). Prints the
# failures of RUNS, the runs that failed and their messages. KESTROVA_CHECK_EXE names another
# kestrova-check.exe to measure (one built with other pauses).
#   bench/win32/exclusive_writer_tries.sh [RUNS] [BUILD_DIR]   (default 400, build-win32)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-400}
build=${2:-"$root/build-win32"}

if [ -z "${2:-}" ]; then
  # shellcheck source-path=SCRIPTDIR source=../../scripts/lib/build.sh
  source "$root/scripts/lib/build.sh"
  (cd "$root" && preset_build "$build/bench-build.log" win32 kestrova-check win32_exclusive_writer) ||
    [ $? = 2 ]
fi
check=${KESTROVA_CHECK_EXE:-"$build/app/kestrova-check.exe"}
writer="$build/tests/win32/win32_exclusive_writer.exe"
for program in "$check" "$writer"; do
  [ -f "$program" ] || { echo "no $program: build the win32 preset first" >&2; exit 1; }
done

# shellcheck source-path=SCRIPTDIR source=../../tests/win32/e2e/desktop.sh
source "$root/tests/win32/e2e/desktop.sh"
start_desktop
start_wine
write_path_txt
cp "$check" "$app_dir/kestrova-check.exe"

start_locking_writer "$writer" 3600 0
started=$SECONDS
run_checks "$runs"
shown=$(grep -c '^Profit: ' "$e2e_work/check.txt" || true)
failed=$(grep -c '^failed: ' "$e2e_work/check.txt" || true)
echo "failures: $failed of $runs runs ($shown showed a profit) in $((SECONDS - started)) s"
grep '^failed: \|^error' "$e2e_work/check.txt" | head -n 20 || true
