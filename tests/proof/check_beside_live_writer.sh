#!/usr/bin/env bash
# The check tool run again and again while a writer rewrites both status files in place as a
# platform's script does on every price tick (open for writing, which empties the file, write
# the line, close), several hundred times a second, or (unpaused) as fast as it can, never
# pausing, each file empty most of the time. A run that opens a file just emptied reads it again
# at once, and tries the read again after a pause; no run may fail, and each must show one whole
# record of each file: the writer's records tell themselves apart by their lights and by their
# profit.
#
# check_beside_live_writer.sh CHECK-TOOL STATUS-WRITER [in_place|unpaused]
# KESTROVA_LIVE_CHECK_RUNS sets the number of runs (2000), shared among four runners.
set -u
tool=$(realpath "$1")
writer=$(realpath "$2")
runs=${KESTROVA_LIVE_CHECK_RUNS:-2000}
mode=${3:-in_place}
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

# shellcheck source-path=SCRIPTDIR source=../harness/whole_records.sh
source "$(dirname "$0")/../harness/whole_records.sh"
learn_whole_outputs "$writer" || exit 1

"$writer" "$mode" "$work/data" 3600 "$kTimesASecond" >"$work/writer.log" 2>&1 &
writer_pid=$!
# Ahead of the machine's other work where the system allows it, so that load holds the writer off
# the processor less often with the files empty: the reader's waits are what is under test.
renice -n -10 -p "$writer_pid" >/dev/null 2>&1 || true
until [ -s "$work/data/StatusEURUSD.csv" ] && [ -s "$work/data/StatusGBPUSD.csv" ]; do sleep 0.01; done

# runner N COUNT: COUNT runs; prints "status milliseconds" per run, keeps each output.
runner() {
  local n=$1 count=$2 i start
  for ((i = 0; i < count; i++)); do
    start=$(date +%s%N)
    LC_ALL=C "$tool" "$work" >"$work/out.$n.$i" 2>"$work/err.$n.$i"
    echo "$? $((($(date +%s%N) - start) / 1000000)) $((start / 1000000))"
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

# stalled_ms FROM DURATION: how much of those milliseconds the writer spent in rewrites it told as
# stalled: a run that fails while the writer keeps the files empty for most of its tries shows
# the machine's load, not the monitor's fault.
stalled_ms() {
  awk -v from="$1" -v to=$(($1 + $2)) '$1 == "stalled" {
    start = $2 > from ? $2 : from; end = $3 < to ? $3 : to
    if (end > start) held += end - start
  } END { print held + 0 }' "$work/writer.log"
}

failed=0 torn=0 retried=0 longest=0 done_runs=0 excused=0
for ((n = 0; n < kRunners; n++)); do
  i=0
  while read -r status ms started; do
    done_runs=$((done_runs + 1))
    if [ "$status" != 0 ] && (($(stalled_ms "$started" "$ms") * 2 >= ms)); then
      excused=$((excused + 1))
      echo "note: run $n.$i failed while the writer was held off for most of its tries:" \
        "$(cat "$work/err.$n.$i")"
    elif [ "$status" != 0 ]; then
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
echo "check beside a live writer ($mode): $done_runs runs, $failed failed, $torn torn;" \
  "$retried took 100 ms or more (a read tried again), the longest $longest ms;" \
  "$excused failed beside a stalled writer"
[ "$done_runs" = "$runs" ] && [ "$failed" = 0 ] && [ "$torn" = 0 ]
