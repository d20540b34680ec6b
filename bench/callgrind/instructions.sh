#!/usr/bin/env bash
# Instructions per refresh, per record read and per FormatProfit, counted by callgrind: each mode runs N and 2N
# times, and the difference divided by N is the cost of one, with start-up and exit cancelled
# out. Instruction counts do not depend on the machine's load, so they repeat from run to run.
#   bench/callgrind/instructions.sh [N]   (default 2000)
# The driver is built in build/, the default preset's build.
set -euo pipefail
cd "$(dirname "$0")/../.."
n=${1:-2000}
build=build

# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/build.sh
source scripts/lib/build.sh
preset_build "$build/bench-build.log" default callgrind_refresh_driver || [ $? = 2 ]
driver=$build/bench/callgrind_refresh_driver
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# instructions MODE COUNT: the program's total instruction count (event Ir).
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$out/$1.$2" "$driver" "$1" "$2" \
    >/dev/null 2>&1
  sed -n 's/^summary: \([0-9]*\).*/\1/p; s/^totals: \([0-9]*\).*/\1/p' "$out/$1.$2" | head -1
}

printf '%-22s %14s %14s %16s\n' mode "Ir for $n" "Ir for $((2 * n))" "Ir per call"
for mode in refresh refresh-in-memory record-read-one-line record-read-long-tail format-profit; do
  once=$(instructions "$mode" "$n")
  twice=$(instructions "$mode" "$((2 * n))")
  printf '%-22s %14s %14s %16s\n' "$mode" "$once" "$twice" "$(((twice - once) / n))"
done
