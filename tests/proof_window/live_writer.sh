#!/usr/bin/env bash
# A writer replaces both status files a hundred times a second while the monitor polls every
# 200 ms, and screenshots of the window are taken as fast as they come.
#   rename:   the writer renames whole files in. The monitor keeps running, and after its first
#             refresh every screenshot shows each pair's five lights as one of the writer's
#             records, never a mix of two.
#   in_place: the writer truncates each file and rewrites it one field at a time, so a poll may
#             find it empty or half written. Whether a poll does so in this run is chance; either
#             the monitor runs on showing whole records, or it shows its failure message and,
#             once that is dismissed, ends with status 1. It never dies on its own and never shows
#             a mixed record.
#
# live_writer.sh rename|in_place PROGRAMS_DIR (holding short_poll_monitor and status_writer)
mode=${1:?usage: live_writer.sh rename|in_place PROGRAMS_DIR}
programs=$(realpath "${2:?usage: live_writer.sh rename|in_place PROGRAMS_DIR}")
KESTROVA_BIN=$programs/short_poll_monitor
# shellcheck source-path=SCRIPTDIR source=../e2e_qt/x_session.sh
source "$(dirname "$0")/../e2e_qt/x_session.sh"
# shellcheck source-path=SCRIPTDIR source=lights.sh
source "$(dirname "$0")/lights.sh"

readonly kPollMs=200 kWatchSeconds=20

start_x_session
# Start-up finds whole files; the writer takes over once the window is up.
write_status EUR '1,1,1,1,111.5'
write_status GBP '0,0,0,0,0'
install_program "$status_dir/"
kestrova_started=$(now_ms)
"$app_dir/kestrova" "$kPollMs" >"$session_dir/kestrova.log" 2>&1 &
kestrova_pid=$!
started_pids+=("$kestrova_pid")
monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
"$programs/status_writer" "$mode" "$status_dir" $((kWatchSeconds + 5)) >"$session_dir/writer.log" 2>&1 &
started_pids+=($!)

shots=0 changes=0 failed_at='' last='' refreshed=''
declare -A seen=()
watch_until=$(($(now_ms) + kWatchSeconds * 1000))
while (($(now_ms) < watch_until)); do
  kill -0 "$kestrova_pid" 2>/dev/null || fail "the monitor ended by itself: $(cat "$session_dir/kestrova.log")"
  colours=$(light_colours "$monitor")
  # The failure message covers the lights; a shot taken once it is up tells nothing.
  if has_visible_window "$kFailureCaption"; then
    failed_at=$(ms_since "$kestrova_started")
    break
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

if [ -n "$failed_at" ]; then
  [ "$mode" = in_place ] || fail "the failure message came up at $failed_at ms under a renaming writer"
  note "in_place: a poll caught a half-written file; failure message at $failed_at ms"
  message=$(wait_for_window "$kFailureCaption") || fail "the failure message went away"
  # The refresh stopped where the file failed: each pair still shows one whole record.
  xdotool windowmove --sync "$message" 0 600
  sleep 0.3
  read -ra lights <<<"$(light_colours "$monitor")"
  for pair in EUR GBP; do
    offset=$([ $pair = EUR ] && echo 0 || echo 5)
    record=$(record_of "${lights[@]:offset:5}") || fail "$pair/USD shows a mixed record after the failure: ${lights[*]}"
    [ "$record" != initial ] || [ -z "$refreshed" ] || fail "$pair/USD went back to its initial look"
  done
  press_return_in "$message"
  wait_for_exit 10
  [ "$exit_status" -eq 1 ] || fail "after the failure message the monitor ended with $exit_status, not 1"
  note "in_place: dismissed; exit status $exit_status"
else
  [ -n "$refreshed" ] || fail "the monitor never refreshed"
  # Evidence of many polls: every record showed for each pair, and the window changed often.
  ((${#seen[@]} == 6)) || fail "not every record showed for both pairs: ${!seen[*]}"
  ((changes >= 10)) || fail "the window changed only $changes times in ${kWatchSeconds}s"
  [ "$mode" = in_place ] && note "in_place: no poll caught a half-written file in this run"
  wmctrl -i -c "$monitor"
  wait_for_exit 10
  [ "$exit_status" -eq 0 ] ||
    fail "closed, the monitor ended with status $exit_status: $(tail -c 3000 "$session_dir/kestrova.log")"
fi
echo "live_writer $mode: passed"
