#!/usr/bin/env bash
# A writer replaces both status files many times a second while the monitor polls every
# 200 ms, and screenshots of the window are taken as fast as they come.
#   rename:   the writer renames whole files in, a hundred times a second;
#   in_place: the writer empties each file and writes its line again, five hundred times a
#             second, so a poll often finds a file empty and tries the read again.
#   unpaused: the writer does so as fast as it can, never pausing, each file empty most of the
#             time, so a poll reads a file it finds empty again at once.
# Either way the monitor keeps running, and after its first refresh every screenshot shows each
# pair's five lights as one of the writer's records, never a mix of two.
#
# live_writer.sh rename|in_place|unpaused SHORT_POLL_MONITOR STATUS_WRITER
# KESTROVA_LIVE_WRITER_SECONDS sets how long the window is watched (20 renaming, 120 in place,
# 20 unpaused).
usage='usage: live_writer.sh rename|in_place|unpaused SHORT_POLL_MONITOR STATUS_WRITER'
mode=${1:?$usage}
KESTROVA_BIN=$(realpath "${2:?$usage}")
status_writer=$(realpath "${3:?$usage}")
# The status files live in memory: on a disk, emptying a file waits for the file system's journal,
# which under load can leave it empty for longer than the monitor waits.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
# shellcheck source-path=SCRIPTDIR source=../qt/e2e/x_session.sh
source "$(dirname "$0")/../qt/e2e/x_session.sh"
# shellcheck source-path=SCRIPTDIR source=lights.sh
source "$(dirname "$0")/lights.sh"

declare -A kTimesASecond=([rename]=100 [in_place]=500)
declare -A kDefaultSeconds=([rename]=20 [in_place]=120 [unpaused]=20)
readonly kPollMs=200 kWatchSeconds=${KESTROVA_LIVE_WRITER_SECONDS:-${kDefaultSeconds[$mode]}}

learn_records "$status_writer"
start_x_session
# Start-up finds whole files; the writer takes over once the window is up.
write_every_status '1,1,1,1,111.5' '0,0,0,0,0'
install_program "$status_dir/"
kestrova_started=$(now_ms)
"$app_dir/kestrova" "$kPollMs" >"$session_dir/kestrova.log" 2>&1 &
kestrova_pid=$!
started_pids+=("$kestrova_pid")
monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
rate=${kTimesASecond[$mode]:-}  # none: unpaused
"$status_writer" "$mode" "$status_dir" $((kWatchSeconds + 5)) ${rate:+"$rate"} \
  >"$session_dir/writer.log" 2>&1 &
started_pids+=($!)

shots=0 changes=0 last='' refreshed=''
declare -A seen=()
watch_until=$(($(now_ms) + kWatchSeconds * 1000))
while (($(now_ms) < watch_until)); do
  kill -0 "$kestrova_pid" 2>/dev/null || fail "the monitor ended by itself: $(cat "$session_dir/kestrova.log")"
  colours=$(light_colours "$monitor")
  if has_visible_window "$kFailureCaption"; then
    fail "the failure message came up at $(ms_since "$kestrova_started") ms under a writer (mode $mode)"
  fi
  read -ra lights <<<"$colours"
  eur=$(record_of "${lights[@]:0:5}") || fail "EUR/USD shows a mixed record: $colours"
  gbp=$(record_of "${lights[@]:5:5}") || fail "GBP/USD shows a mixed record: $colours"
  if [ -z "$refreshed" ]; then
    [ "$eur $gbp" = "initial initial" ] && continue
    refreshed=$(ms_since "$kestrova_started")
  fi
  if [ "$eur" = initial ] || [ "$gbp" = initial ]; then fail "back to the initial look: $colours"; fi
  shots=$((shots + 1))
  seen[EUR-$eur]=1 seen[GBP-$gbp]=1
  [ -n "$last" ] && [ "$last" != "$eur $gbp" ] && changes=$((changes + 1))
  last="$eur $gbp"
done
note "$mode: first refresh seen at ${refreshed:-(none)} ms; $shots screenshots after it, each pair" \
  "whole in every one; the window changed $changes times; records seen: ${!seen[*]}"

[ -n "$refreshed" ] || fail "the monitor never refreshed"
# Evidence of many polls: every record showed for each pair (record_by_lights holds the initial
# look besides the records), and the window changed often.
((${#seen[@]} == 2 * (${#record_by_lights[@]} - 1))) ||
  fail "not every record showed for both pairs: ${!seen[*]}"
((changes >= 10)) || fail "the window changed only $changes times in ${kWatchSeconds}s"
note "writer: $(cat "$session_dir/writer.log")"
wmctrl -i -c "$monitor"
wait_for_exit 10
[ "$exit_status" -eq 0 ] ||
  fail "closed, the monitor ended with status $exit_status: $(tail -c 3000 "$session_dir/kestrova.log")"
echo "live_writer $mode: passed"
