#!/usr/bin/env bash
# On the second X screen of a display (DISPLAY=:N.1), with openbox managing each screen, the
# monitor keeps itself on top there: an activated rival over it is covered again, as on a
# display's first screen.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
readonly kCoverMs=2000

start_x_session openbox 2
[[ "$DISPLAY" == *.1 ]] || fail "the display $DISPLAY is not a second screen"
write_every_status ''
install_program "$status_dir/"
# shellcheck disable=SC2119 # no argument
start_program
monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
xprop -root _NET_CLIENT_LIST_STACKING | grep -qi "$(printf '0x%x' "$monitor")" ||
  fail "the monitor is not managed on the second screen"
xdotool windowmove --sync "$monitor" 200 150
rival=$(start_rival 400x120+150+120)

for round in 1 2 3; do
  xdotool windowactivate "$rival"
  took=$(covered_within "$monitor" "$kCoverMs") ||
    fail "round $round: the rival stayed above the monitor on the second screen"
  note "round $round: covered again in $took ms"
  sleep 0.5
done
echo "second_screen: passed"
