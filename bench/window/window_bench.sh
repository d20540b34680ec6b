#!/usr/bin/env bash
# Measures the monitor against a bare Qt window of its size re-raised every 100 ms, side by
# side in one run on a private X display with openbox, and prints the figures and ratios:
# time to the first mapped window, peak memory, and CPU time over a minute of showing.
#   bench/window/window_bench.sh [BUILD_DIR]     (default build, the default preset's)
# BENCH_ROUNDS (start-up rounds, default 7) and BENCH_SECONDS (default 60) change the run.
# Targets: at most 1.5x, 1.25x and 1.5x of the bare window, which draws no text: the first line
# of text a Qt window draws costs it about a sixth more memory and up to a quarter more start-up
# time (BENCHMARKS.md).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build"}
rounds=${BENCH_ROUNDS:-7}
seconds=${BENCH_SECONDS:-60}

if [ -z "${1:-}" ]; then
  # shellcheck source-path=SCRIPTDIR source=../../scripts/lib/build.sh
  source "$root/scripts/lib/build.sh"
  (cd "$root" && preset_build "$build/bench-build.log" default kestrova bare_window window_facts \
    pair_table) || [ $? = 2 ]
fi
bare="$build/bench/window/bare_window"
for program in "$build/app/kestrova" "$bare" "$build/tests/harness/window_facts" \
  "$build/tests/harness/pair_table"; do
  [ -x "$program" ] || { echo "no $program: build the project first" >&2; exit 1; }
done

export KESTROVA_BIN="$build/app/kestrova" KESTROVA_WINDOW_FACTS="$build/tests/harness/window_facts"
export KESTROVA_PAIR_TABLE="$build/tests/harness/pair_table"
# shellcheck source-path=SCRIPTDIR source=../../tests/qt/e2e/x_session.sh
source "$root/tests/qt/e2e/x_session.sh"
start_x_session
# Both pairs ready from the start: the monitor refreshes on every poll, as in normal use.
write_every_status '1,0,-1,1,250.75' '-1,1,1,1,-35.2'
install_program "$status_dir/"

# Starts a program and waits for its first visible window; sets started_pid and mapped_ms.
start_and_time() {
  local since
  since=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  started_pid=$!
  started_pids+=("$started_pid")
  until xdotool search --all --onlyvisible --pid "$started_pid" --name . >/dev/null 2>&1; do
    kill -0 "$started_pid" 2>/dev/null || fail "$1 ended before showing a window"
    sleep 0.002
  done
  mapped_ms=$((($(date +%s%N) - since) / 1000000))
}

stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# CPU time so far (user + system) in clock ticks, and peak resident memory in KiB.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kib() { awk '/^VmHWM/ {print $2}' "/proc/$1/status"; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

# The three programs: the monitor, the bare window, and the bare window with one line of text.
programs=(monitor bare text)
declare -A command=([monitor]="$app_dir/kestrova" [bare]="$bare" [text]="$bare --with-text")
declare -A times pid cpu_from cpu peak

for ((round = 1; round <= rounds; round++)); do
  for program in "${programs[@]}"; do
    # shellcheck disable=SC2086 # the command's words are split on purpose
    start_and_time ${command[$program]}
    times[$program]+="$mapped_ms "
    stop "$started_pid"
  done
done

for program in "${programs[@]}"; do
  # shellcheck disable=SC2086
  start_and_time ${command[$program]}
  pid[$program]=$started_pid
done
sleep 1
for program in "${programs[@]}"; do cpu_from[$program]=$(cpu_ticks "${pid[$program]}"); done
sleep "$seconds"
ticks_per_second=$(getconf CLK_TCK)
for program in "${programs[@]}"; do
  cpu[$program]=$((($(cpu_ticks "${pid[$program]}") - cpu_from[$program]) * 1000 / ticks_per_second))
  peak[$program]=$(peak_kib "${pid[$program]}")
  stop "${pid[$program]}"
done

row() {
  local label=$1 monitor=$2 bare=$3 target=$4 text=$5
  printf '%-30s %8s %8s %7s %7s   %8s %7s\n' "$label" "$monitor" "$bare" \
    "$(ratio "$monitor" "$bare")" "$target" "$text" "$(ratio "$monitor" "$text")"
}
# shellcheck disable=SC2086
start_median=(
  "$(median ${times[monitor]})" "$(median ${times[bare]})" "$(median ${times[text]})"
)
printf '%-30s %8s %8s %7s %7s   %8s %7s\n' measure monitor bare ratio target "+text" ratio
row "first mapped window (ms)" "${start_median[0]}" "${start_median[1]}" 1.5 "${start_median[2]}"
row "peak memory (KiB)" "${peak[monitor]}" "${peak[bare]}" 1.25 "${peak[text]}"
row "CPU over ${seconds} s showing (ms)" "${cpu[monitor]}" "${cpu[bare]}" 1.5 "${cpu[text]}"
echo "first mapped window, each round (ms): monitor ${times[monitor]}; bare ${times[bare]};" \
  "bare with text ${times[text]}"
echo "ratio: monitor / bare window (the floor); +text: the bare window with one line of text"
