#!/usr/bin/env bash
# Two monitors on one display each keep themselves on top, and cover each other in turn at
# most ten times a second between them, whatever the window manager given (openbox when none).
#   two_monitors.sh [openbox|xfwm4|kwin|mutter]
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
wm=${1:-openbox}
readonly kSeconds=3 kMostPerSecond=10

start_idle_monitor "$wm"
first=$monitor
start_program
second=''
for _ in $(seq 100); do
  second=$(xdotool search --all --onlyvisible --pid "$kestrova_pid" --name "$kMonitorCaption" \
    2>/dev/null | head -1 || true)
  [ -n "$second" ] && break
  sleep 0.1
done
[ -n "$second" ] || fail "the second monitor's window did not appear"
xdotool windowmove --sync "$first" 0 0
xdotool windowmove --sync "$second" 600 400
start_stacking_watch "$first" "$second"

mark=$(stacking_mark)
xdotool windowraise "$first"
# Counted over kSeconds of the X server's time from the raise, however late this shell wakes.
sleep $((kSeconds + 1))
changes=$(stacking_since "$mark" | awk -v most=$((kSeconds * 1000)) '$1 == "stacking" {
    if (first == "") first = $2
    if ($2 - first < most) count++
  }
  END { print count + 0 }')
# On top in turn as the X server stacked the two: one of them may stay on top only until the
# other's answer, sooner than a reading of the list after its change.
tops=$(stacking_since "$mark" | awk '$1 == "above" {print $2}' | sort -u | xargs)
note "$wm: $changes changes of the stacking list in $kSeconds s; on top in turn: $tops"
# The raise itself is one change more, and each monitor may ask once more as the count starts.
((changes <= kSeconds * kMostPerSecond + 3)) ||
  fail "the two monitors restacked $changes times in $kSeconds s"
for window in "$first" "$second"; do
  [[ " $tops " == *" $window "* ]] || fail "the monitor $window never came back on top"
done
echo "two_monitors $wm: passed"
