#!/usr/bin/env bash
# The check tool run again and again while a writer rewrites both status files in place as a
# platform's script does on every price tick (open for writing, which empties the file, write
# the line, close), several hundred times a second. A run that opens a file just emptied tries
# the read again after a pause; no run may fail, and each must show one whole record of each
# file: the writer's records tell themselves apart by their lights and by their profit.
#
# check_beside_live_writer.sh CHECK-TOOL STATUS-WRITER
# KESTROVA_LIVE_CHECK_RUNS sets the number of runs (2000), shared among four runners.
set -u
tool=$(realpath "$1")
writer=$(realpath "$2")
runs=${KESTROVA_LIVE_CHECK_RUNS:-2000}
readonly kRunners=4 kTimesASecond=500
# The status files live in memory: on a disk, emptying a file waits for the file system's journal,
# which under load can leave it empty for longer than the monitor waits.
memory=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && memory=/dev/shm
work=$(mktemp -d "$memory/kestrova-live-check.XXXXXX")
writer_pid=
trap '[ -n "$writer_pid" ] && kill "$writer_pid" 2>/dev/null; wait; rm -rf "$work"' EXIT

mkdir "$work/data"
printf '%s/data/\r\n' "$work" >"$work/Path.txt"

# The writer's records, by what the check tool prints for each, as the writer lists them: the
# lights' colours in order, which the check tool names by their letters.
letters=(M A V5 V3 T)
declare -A lights=() profit=() line=()
records=()
while IFS=$'\t' read -r name written shown profit_line; do
  records+=("$name")
  read -ra colours <<<"$shown"
  named=()
  for i in "${!letters[@]}"; do named+=("${letters[i]} ${colours[i]}"); done
  joined=$(IFS=,; echo "${named[*]}")
  lights[$name]=${joined//,/, }
  profit[$name]=${written##*,} line[$name]=$profit_line
done < <("$writer" records)
((${#records[@]} >= 2)) || { echo "FAIL: the writer lists ${#records[@]} records"; exit 1; }
# Every output a run may print: one record of each file, the lower profit shown.
declare -A whole=()
for eur in "${records[@]}"; do
  for gbp in "${records[@]}"; do
    lower=$eur
    (($(printf '%.0f' "${profit[$gbp]}") < $(printf '%.0f' "${profit[$eur]}"))) && lower=$gbp
    whole["EUR/USD: ready
GBP/USD: ready
EUR/USD lights: ${lights[$eur]}
GBP/USD lights: ${lights[$gbp]}
${line[$lower]}"]=1
  done
done

"$writer" in_place "$work/data" 3600 "$kTimesASecond" >"$work/writer.log" 2>&1 &
writer_pid=$!
until [ -s "$work/data/StatusEURUSD.csv" ] && [ -s "$work/data/StatusGBPUSD.csv" ]; do sleep 0.01; done

# runner N COUNT: COUNT runs; prints "status milliseconds" per run, keeps each output.
runner() {
  local n=$1 count=$2 i start
  for ((i = 0; i < count; i++)); do
    start=$(date +%s%N)
    LC_ALL=C "$tool" "$work" >"$work/out.$n.$i" 2>"$work/err.$n.$i"
    echo "$? $((($(date +%s%N) - start) / 1000000))"
  done >"$work/runner.$n"
}
runner_pids=()
for ((n = 0; n < kRunners; n++)); do
  runner "$n" $((runs / kRunners)) &
  runner_pids+=($!)
done
wait "${runner_pids[@]}"
kill "$writer_pid"
wait "$writer_pid" 2>/dev/null
writer_pid=

failed=0 torn=0 retried=0 longest=0 done_runs=0
for ((n = 0; n < kRunners; n++)); do
  i=0
  while read -r status ms; do
    done_runs=$((done_runs + 1))
    if [ "$status" != 0 ]; then
      failed=$((failed + 1))
      echo "FAIL: run $n.$i ended with status $status: $(cat "$work/err.$n.$i")"
    elif [ -z "${whole[$(cat "$work/out.$n.$i")]+set}" ]; then
      torn=$((torn + 1))
      echo "FAIL: run $n.$i shows no whole record of each file:"
      cat "$work/out.$n.$i"
    fi
    ((ms >= 100)) && retried=$((retried + 1))
    ((ms > longest)) && longest=$ms
    i=$((i + 1))
  done <"$work/runner.$n"
done
echo "check beside a live writer: $done_runs runs, $failed failed, $torn torn;" \
  "$retried took 100 ms or more (a read tried again), the longest $longest ms"
[ "$done_runs" = "$runs" ] && [ "$failed" = 0 ] && [ "$torn" = 0 ]
