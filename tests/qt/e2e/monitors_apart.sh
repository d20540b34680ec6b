#!/usr/bin/env bash
# Four monitors placed apart on one display, and another window in the above band elsewhere on
# the screen: no monitor asks the window manager given (openbox when none) anything, as nothing
# covers any of them. Once that window is moved over one monitor, that monitor comes back above
# it, only that one asks, and then nothing is asked again.
#   monitors_apart.sh [openbox|xfwm4|kwin|mutter]
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
wm=${1:-openbox}
readonly kQuietSeconds=3 kBackOnTopMs=5000

start_idle_monitor "$wm"
start_more_monitors 3
monitors=("$monitor" "${more_monitors[@]}")
places=('0 0' '450 0' '0 300' '450 300')
for i in "${!monitors[@]}"; do
  # shellcheck disable=SC2086 # x and y
  xdotool windowmove --sync "${monitors[i]}" ${places[i]}
done
rival=$(start_rival 300x100+900+550)
covered=${monitors[3]}
start_stacking_watch "$covered" "$rival"
expect_quiet "$kQuietSeconds" "apart, beside a window above elsewhere"

xdotool windowmove --sync "$rival" 500 320
back_above "$covered" "$rival" "$kBackOnTopMs" || fail "the covered monitor stayed below the rival"
# (xfwm4 is asked with a plain raise, which stacking_watch does not see.)
askers=$(stacking_since 0 | awk '$1 == "restack" {print $2}' | sort -u | xargs)
[ -z "$askers" ] || [ "$askers" = "$covered" ] ||
  fail "the monitors that asked: $askers, not only $covered"
expect_quiet "$kQuietSeconds" "back above the moved window"
echo "monitors_apart $wm: passed"
