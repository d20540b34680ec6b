#!/usr/bin/env bash
# Another window in the above band, put over the monitor and activated, or only raised, is
# covered again within 100 ms of the X server's time under the window manager given (openbox
# when none): the rival keeps the keyboard focus, and the monitor never asks for attention,
# moves or resizes. While nothing covers it, the monitor asks the window manager nothing.
#   keep_on_top.sh [openbox|xfwm4|kwin|mutter]
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
wm=${1:-openbox}
readonly kCoverMs=500 kBackOnTopMs=100

start_x_session "$wm"
write_every_status ''
install_program "$status_dir/"
# The trader's terminal has the focus when the monitor starts, and keeps it.
rival=$(start_rival 400x120+150+120)
xdotool windowactivate --sync "$rival"
start_program

monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
xdotool windowmove --sync "$monitor" 200 150
sleep 0.3
geometry=$(client_geometry "$monitor")
start_stacking_watch "$monitor"

# The monitor has left the rival in charge since the last check.
check_rival_keeps_focus() {
  [ "$(active_window)" = "$rival" ] || fail "$1: the monitor took the keyboard focus from the rival"
  ! demands_attention "$monitor" || fail "$1: $wm marked the monitor as demanding attention"
}

# idle_for SECONDS WHEN: nothing covers the monitor, and in SECONDS it asks nothing: no restack
# message, no answer from the window manager, no change of the stacking list.
idle_for() {
  local mark
  mark=$(stacking_mark)
  sleep "$1"
  [ -z "$(stacking_since "$mark")" ] ||
    fail "$2: uncovered, the monitor asked $wm to restack:" \
      "$(stacking_since "$mark" | awk '{print $1}' | sort | uniq -c | xargs)"
}

# back_on_top WHEN MARK: after the change since MARK, the stacking list leaves the monitor on top
# within kBackOnTopMs.
back_on_top() {
  local took
  took=$(back_on_top_ms "$2" "$monitor") ||
    fail "$1: the stacking list did not end with the monitor on top: $(stacking_since "$2")"
  ((took <= kBackOnTopMs)) || fail "$1: the monitor came back on top after $took ms"
  note "$wm: $1: back on top $took ms after the change of the stacking list"
}

sleep 1
check_rival_keeps_focus "after the monitor started"
idle_for 1 "after the monitor started"

# With the monitor's ticks held, the rival stays on top: the re-raise is what covers it.
kill -STOP "$kestrova_pid"
xdotool windowactivate --sync "$rival"
sleep 0.5
[ "$(topmost_window)" = "$rival" ] || fail "the rival was not on top while the monitor was held"
kill -CONT "$kestrova_pid"
took=$(covered_within "$monitor" 1000) ||
  fail "the monitor did not come back on top after it resumed"
note "$wm: back on top ${took} ms after resuming"
# xfwm4 hands a raised window the focus about half a second later.
sleep 1
check_rival_keeps_focus "after resuming"

for round in 1 2 3; do
  mark=$(stacking_mark)
  xdotool windowactivate "$rival"
  took=$(covered_within "$monitor" "$kCoverMs") ||
    fail "round $round: the rival stayed above the monitor"
  note "$wm: round $round: covered again in ${took} ms"
  sleep 1
  back_on_top "round $round" "$mark"
  check_rival_keeps_focus "round $round"
done

# Raised without being activated, after a second in which the monitor made no request at all:
# what brings the monitor back is the change itself, not a request of its own coming round.
idle_for 1 "before the raise"
mark=$(stacking_mark)
xdotool windowraise "$rival"
covered_within "$monitor" "$kCoverMs" >/dev/null || fail "raised: the rival stayed above the monitor"
sleep 1
back_on_top "raised" "$mark"
check_rival_keeps_focus "raised"

in_above_band "$monitor" || fail "the monitor left the above band"
[ "$(client_geometry "$monitor")" = "$geometry" ] ||
  fail "the monitor moved or resized: $(client_geometry "$monitor"), was $geometry"
echo "keep_on_top $wm: passed"
