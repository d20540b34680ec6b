#!/usr/bin/env bash
# The core benchmarks (Google Benchmark), five repetitions each in random order, then the
# medians and the ratios that BENCHMARKS.md records. On a loaded machine the times move by a
# fifth; bench/callgrind/instructions.sh gives figures that do not.
#   bench/core/run.sh            (builds what it needs in build, the default preset's)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build
# shellcheck source-path=SCRIPTDIR source=../../scripts/lib/build.sh
source scripts/lib/build.sh
preset_build "$build/bench-build.log" default core_benchmarks || [ $? = 2 ]
csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
"$build/bench/core_benchmarks" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true --benchmark_format=csv 2>/dev/null >"$csv"

awk -F, '
  $1 ~ /_median"$/ {
    name = $1; gsub(/"|_median/, "", name)
    cpu[name] = $4; unit[name] = $5; order[++count] = name
  }
  END {
    printf "%-32s %12s\n", "median CPU time", ""
    for (i = 1; i <= count; ++i) printf "%-32s %10.0f %s\n", order[i], cpu[order[i]], unit[order[i]]
    oneLine = cpu["BM_RecordReadOneLine"]; tail = cpu["BM_RecordRead256MiBTail"]
    refresh = cpu["BM_RefreshIndicators"]; memory = cpu["BM_RefreshIndicatorsInMemory"]
    profit = cpu["BM_FormatProfit/0"]
    printf "\nratios\n"
    printf "%-58s %6.2f\n", "record read, 256 MiB tail / one line", tail / oneLine
    printf "%-58s %6.2f\n", "refresh / (2 record reads + FormatProfit)", refresh / (2 * oneLine + profit)
    printf "%-58s %6.2f\n", "refresh on real files / on files in memory", refresh / memory
    printf "%-58s %9.6f %%\n", "one refresh every 10 s, share of one core", refresh / 1e10 * 100
  }' "$csv"
