#!/usr/bin/env bash
# Two monitors on one display, placed over each other, ask nothing of the window manager given
# (openbox when none): another monitor never covers one. Another window put over both is covered
# again by each of them, and then nothing is asked again.
#   two_monitors.sh [openbox|xfwm4|kwin|mutter]
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
wm=${1:-openbox}
readonly kQuietSeconds=3 kBackOnTopMs=5000

start_idle_monitor "$wm"
first=$monitor
start_more_monitors 1
second=${more_monitors[0]}
xdotool windowmove --sync "$first" 100 100
xdotool windowmove --sync "$second" 250 130
start_stacking_watch "$first" "$second"
expect_quiet "$kQuietSeconds" "placed over each other"

# A rival over both: each comes back above it.
rival=$(start_rival 600x200+50+50)
for window in "$first" "$second"; do
  back_above "$window" "$rival" "$kBackOnTopMs" || fail "the monitor $window stayed below the rival"
done
expect_quiet "$kQuietSeconds" "back above the rival"
echo "two_monitors $wm: passed"
