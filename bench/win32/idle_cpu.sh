#!/usr/bin/env bash
# Measures kestrova.exe's idle cost under Wine against a bare Win32 window of its size and style
# (bench/win32/floor_window.cpp: common controls 6, a label, two group boxes, ten painted
# circles and the same keep-on-top call every 100 ms), both running side by side on one private
# X display with openbox in one Wine prefix, every pair ready. Prints each one's CPU time over
# BENCH_SECONDS (default 60), its peak memory, its system calls a second (strace -c over
# BENCH_TRACE_SECONDS, default 10) and the ratios to the floor. Target: CPU at most 1.10x.
#   bench/win32/idle_cpu.sh [BUILD_DIR]     (default build-win32, the win32 preset's)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build-win32"}
seconds=${BENCH_SECONDS:-60}
trace_seconds=${BENCH_TRACE_SECONDS:-10}

if [ -z "${1:-}" ]; then
  # shellcheck source-path=SCRIPTDIR source=../../scripts/lib/build.sh
  source "$root/scripts/lib/build.sh"
  (cd "$root" && preset_build "$build/bench-build.log" win32 kestrova floor_window pair_table) ||
    [ $? = 2 ]
fi
floor="$build/bench/win32/floor_window.exe"
for program in "$build/app/kestrova.exe" "$floor" "$build/tests/harness/pair_table.exe"; do
  [ -f "$program" ] || { echo "no $program: build the win32 preset first" >&2; exit 1; }
done
if ! command -v strace >/dev/null; then
  echo "strace is missing: scripts/install-deps.sh test" >&2
  exit 1
fi

export KESTROVA_EXE="$build/app/kestrova.exe" KESTROVA_PAIR_TABLE="$build/tests/harness/pair_table.exe"
# shellcheck source-path=SCRIPTDIR source=../../tests/win32/e2e/desktop.sh
source "$root/tests/win32/e2e/desktop.sh"
start_desktop
start_wine
write_ready_pairs

start_kestrova
(cd "$e2e_work" && exec wine "$floor" 2>"$e2e_work/floor.log") &
declare -A pid=([monitor]=$kestrova_pid [floor]=$!)
e2e_pids+=("${pid[monitor]}" "${pid[floor]}")
find_window '^MT4 - Kestrova$' 40 "${pid[monitor]}" >/dev/null ||
  fail "kestrova.exe showed no window"
find_window '^Floor window$' 40 "${pid[floor]}" >/dev/null || fail "floor_window.exe showed no window"
programs=(monitor floor)

# CPU time so far (user + system) in clock ticks, and peak resident memory in KiB.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kib() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

sleep 2  # past the first paint and the start-up of both
declare -A cpu_from cpu peak calls
for program in "${programs[@]}"; do cpu_from[$program]=$(cpu_ticks "${pid[$program]}"); done
sleep "$seconds"
ticks_per_second=$(getconf CLK_TCK)
for program in "${programs[@]}"; do
  used=$(($(cpu_ticks "${pid[$program]}") - cpu_from[$program]))
  cpu[$program]=$((used * 1000 / ticks_per_second))
  peak[$program]=$(peak_kib "${pid[$program]}")
done

# System calls of every thread of each, counted side by side.
declare -A tracer
for program in "${programs[@]}"; do
  timeout -s INT "$trace_seconds" strace -c -f -p "${pid[$program]}" \
    -o "$e2e_work/$program.strace" 2>/dev/null &
  tracer[$program]=$!
done
for program in "${programs[@]}"; do
  wait "${tracer[$program]}" || true
  # The summary's last line: "100.00 SECONDS USECS/CALL CALLS [ERRORS] total".
  total=$(awk '$NF == "total" {print $4}' "$e2e_work/$program.strace")
  [ -n "$total" ] || fail "strace counted nothing for $program: $(cat "$e2e_work/$program.strace")"
  calls[$program]=$((total / trace_seconds))
done

row() {
  printf '%-34s %9s %9s %7s\n' "$1" "$2" "$3" "$(ratio "$2" "$3")"
}
printf '%-34s %9s %9s %7s\n' measure kestrova floor ratio
row "CPU over ${seconds} s idle (ms)" "${cpu[monitor]}" "${cpu[floor]}"
row "peak memory (KiB)" "${peak[monitor]}" "${peak[floor]}"
row "system calls a second" "${calls[monitor]}" "${calls[floor]}"
echo "ratio: kestrova.exe / floor_window.exe; target for CPU: at most 1.10"
