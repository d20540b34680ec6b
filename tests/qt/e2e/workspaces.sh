#!/usr/bin/env bash
# The monitor is on every workspace under the window manager given (openbox when none): after a
# switch to another workspace it is still shown, and it covers again a rival activated over it
# there.
#   workspaces.sh [openbox|xfwm4|kwin|mutter]
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
wm=${1:-openbox}
readonly kCoverMs=2000

viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
current_workspace() { xprop -root _NET_CURRENT_DESKTOP | awk '{print $NF}'; }

start_idle_monitor "$wm"
xdotool windowmove --sync "$monitor" 200 150
# kwin starts with one workspace: a second is asked for, as a pager would.
workspaces() { xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{print $NF}'; }
(($(workspaces) >= 2)) || wmctrl -n 2
for _ in $(seq 100); do
  (($(workspaces) >= 2)) && break
  sleep 0.05
done
(($(workspaces) >= 2)) || fail "$wm offers $(workspaces) workspaces; the case needs two"

for workspace in 1 0; do
  wmctrl -s "$workspace"
  for _ in $(seq 100); do
    [ "$(current_workspace)" = "$workspace" ] && break
    sleep 0.05
  done
  [ "$(current_workspace)" = "$workspace" ] || fail "$wm did not switch to workspace $workspace"
  viewable "$monitor" || fail "on workspace $workspace the monitor is not shown"
  colours=$(light_colours "$monitor")
  all_light_yellow "$colours" || fail "on workspace $workspace the lights read: $colours"
  rival=$(start_rival "400x120+150+120")
  xdotool windowactivate "$rival"
  took=$(covered_within "$monitor" "$kCoverMs") ||
    fail "on workspace $workspace the rival stayed above the monitor"
  note "$wm: workspace $workspace: shown, and covered the rival again in $took ms"
  xdotool windowkill "$rival"
done
echo "workspaces $wm: passed"
