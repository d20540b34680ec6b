#!/usr/bin/env bash
# The X server gone under the running monitor: the program says so on standard error as its own
# other messages do ("kestrova: lost the display :N ..."), and ends with exit status 1.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_idle_monitor
# The X server of the display: the Xvfb started that still runs.
xvfb_pid=''
for pid in "${started_pids[@]}"; do
  [ "$(ps -o comm= -p "$pid")" = Xvfb ] && xvfb_pid=$pid
done
[ -n "$xvfb_pid" ] || fail "no Xvfb of this display runs"
kill "$xvfb_pid"
wait_for_exit 10
[ "$exit_status" = 1 ] || fail "the program ended with status $exit_status, not 1"
told=$(cat "$session_dir/kestrova.log")
grep -qxF "kestrova: lost the display $DISPLAY (its X server ended or closed the connection)" \
  <<<"$told" || fail "standard error holds: $told"
pass "exit status 1; standard error holds: $told"
echo "display_lost: passed"
