#!/usr/bin/env bash
# A status file that turns bad after start-up fails the first refresh: the message comes up
# above the monitor and stays the only one; once it is dismissed the program ends with a
# failure status.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_x_session
write_every_status '1,1,1,1,10' '1,1,1,1,20'
install_program "$status_dir/"
start_program

monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
# Still ready (the first field is not blank), but M is no longer a number.
write_status GBP 'up,1,1,1,20'

message=$(wait_for_window "$kFailureCaption" 15) || fail "no failure message appeared"
note "failure message $(ms_since "$kestrova_started") ms after start"
in_above_band "$message" || fail "the failure message is not kept above other windows"
# Over a second of what would have been re-raises, the message stays on top of the monitor.
for _ in $(seq 10); do
  [ "$(topmost_window)" = "$message" ] || fail "the monitor was raised over its failure message"
  sleep 0.1
done
has_visible_window "$kMonitorCaption" || fail "the monitor window went away before dismissal"
messages=$(xdotool search --all --onlyvisible --pid "$kestrova_pid" --name "$kFailureCaption" | wc -l)
[ "$messages" -eq 1 ] || fail "$messages failure messages are up"
# Both timers stopped with the failure: a window raised over the monitor now stays there.
rival=$(start_rival 400x120+0+0)
xdotool windowmove --sync "$monitor" 0 0
xdotool windowraise "$rival"
sleep 0.5
[ "$(topmost_window)" = "$rival" ] || fail "the monitor still re-raises itself after the failure"
xdotool windowkill "$rival" 2>/dev/null || true
# The EUR/USD lights were set before the GBP/USD file failed, and stay as they were.
xdotool windowmove --sync "$message" 0 600
sleep 0.3
colours=$(light_colours "$monitor")
[ "${colours%% *}" = "$kGreen" ] || fail "EUR/USD M reads ${colours%% *} after the failure"

press_return_in "$message"
wait_for_exit 10
[ "$exit_status" -eq 1 ] || fail "the program ended with status $exit_status, not 1, after a failure"
note "dismissed; exit status $exit_status"
echo "refresh_failure: passed"
