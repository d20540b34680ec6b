#!/usr/bin/env bash
# A trading side that rewrites both status files in place as fast as it can, never pausing, each
# file empty most of the time (tests/proof/status_writer unpaused, built for Windows): a run that
# finds a file empty reads it again at once. The runs of kestrova-check.exe beside it all succeed
# and each shows one whole record of each file; kestrova.exe beside it goes through three polls
# without ending.
# UNPAUSED_WRITER_RUNS sets the number of runs (200).
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source=tests/harness/whole_records.sh
source "$(dirname "$0")/../../harness/whole_records.sh"
runs=${UNPAUSED_WRITER_RUNS:-200}
start_desktop
start_wine
poll_s=$(($(poll_interval_ms) / 1000))
write_path_txt
cp "$KESTROVA_CHECK_EXE" "$app_dir/kestrova-check.exe"
learn_whole_outputs wine "$STATUS_WRITER_EXE" || fail "the writer lists no records"

(exec wine "$STATUS_WRITER_EXE" unpaused "$(winepath -w "$status_dir")" 600 \
  >"$e2e_work/writer.log" 2>&1) &
e2e_pids+=($!)
deadline=$((SECONDS + 20))
until [ -e "$status_dir/StatusEURUSD.csv" ] && [ -e "$status_dir/StatusGBPUSD.csv" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the writer made no status files: $(cat "$e2e_work/writer.log")"
  sleep 0.1
done

run_checks "$runs"
if grep -q '^error\|^failed: ' "$e2e_work/check.txt"; then
  fail "kestrova-check.exe failed beside the writer: $(grep -m3 '^error\|^failed: ' "$e2e_work/check.txt")"
fi
# Each run's output starts with the EUR/USD pair's line.
shown=0 torn=() output=''
judge() {
  [ -n "$output" ] || return 0
  shown=$((shown + 1))
  [ -n "${whole[$output]+set}" ] || torn+=("$output")
}
while IFS= read -r line; do
  if [ "$line" = 'EUR/USD: ready' ]; then
    judge
    output=''
  fi
  output+=${output:+$'\n'}$line
done <"$e2e_work/check.txt"
judge
[ "$shown" = "$runs" ] || fail "$shown of $runs runs showed their records"
[ ${#torn[@]} = 0 ] || fail "${#torn[@]} runs showed no whole record of each file, such as: ${torn[0]}"
pass "$runs runs of kestrova-check.exe beside the unpaused writer, each with whole records"

kestrova_beside_writer "$((3 * poll_s + 5))" "the unpaused writer"  # three polls
