#!/usr/bin/env bash
# A fault that stays after both pairs are ready ends the monitor although a failed read is tried
# again: the message comes up within one poll and the tries after the fault, and once it is
# dismissed the program ends with status 1.
#   lasting_fault.sh removed|blank_first_field
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
fault=${1:?usage: lasting_fault.sh removed|blank_first_field}
readonly kTriesMs=1000 kSlackMs=3000

start_x_session
write_every_status '1,1,1,1,10' '1,1,1,1,20'
install_program "$status_dir/"
start_program
wait_for_window "$kMonitorCaption" >/dev/null || fail "no monitor window appeared"

case $fault in
  removed) rm -f "$status_dir/StatusGBPUSD.csv" ;;
  blank_first_field) write_status EUR '' ;;
  *) fail "unknown fault $fault" ;;
esac
fault_at=$(now_ms)
bound=$(($(poll_interval_ms) + kTriesMs + kSlackMs))
message=$(wait_for_window "$kFailureCaption" $((bound / 1000 + 1))) ||
  fail "no failure message within $bound ms of the fault"
took=$(ms_since "$fault_at")
((took <= bound)) || fail "the failure message came $took ms after the fault, more than $bound ms"
note "$fault: failure message $took ms after the fault"
press_return_in "$message"
wait_for_exit 10
[ "$exit_status" -eq 1 ] || fail "the program ended with status $exit_status, not 1, after a failure"
echo "lasting_fault $fault: passed"
