#!/usr/bin/env bash
# Another window in the above band, raised over the monitor and holding the keyboard focus, is
# covered again within a few ticks; the monitor neither moves, resizes nor takes the focus.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_x_session
write_status EUR ''
write_status GBP ''
install_program "$status_dir/"
start_program

monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
xdotool windowmove --sync "$monitor" 200 150
sleep 0.3
geometry=$(client_geometry "$monitor")

rival=$(start_rival 400x120+150+120)
xdotool windowactivate --sync "$rival"

# Wait for the monitor on top of the rival; prints how long it took in milliseconds.
covered_within() {
  local since
  since=$(now_ms)
  while (($(ms_since "$since") < $1)); do
    if [ "$(topmost_window)" = "$monitor" ]; then
      ms_since "$since"
      return 0
    fi
    sleep 0.01
  done
  return 1
}

# With the monitor's ticks held, the rival stays on top: the re-raise is what covers it.
kill -STOP "$kestrova_pid"
xdotool windowraise "$rival"
sleep 0.5
[ "$(topmost_window)" = "$rival" ] || fail "the rival was not on top while the monitor was held"
kill -CONT "$kestrova_pid"
took=$(covered_within 1000) || fail "the monitor did not come back on top after it resumed"
note "back on top ${took} ms after resuming"

for round in 1 2 3; do
  xdotool windowraise "$rival"
  took=$(covered_within 1000) || fail "round $round: the rival stayed above the monitor"
  note "round $round: covered again in ${took} ms"
  sleep 0.3
done

in_above_band "$monitor" || fail "the monitor left the above band"
[ "$(active_window)" = "$rival" ] || fail "the re-raise took the keyboard focus from the rival"
[ "$(client_geometry "$monitor")" = "$geometry" ] ||
  fail "the monitor moved or resized: $(client_geometry "$monitor"), was $geometry"
echo "keep_on_top: passed"
