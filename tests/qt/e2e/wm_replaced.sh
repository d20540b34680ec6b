#!/usr/bin/env bash
# A window manager that replaces the running one is asked in its own way: after openbox (which
# honours _NET_RESTACK_WINDOW) gives way to xfwm4 (which does not list it), an activated rival
# over the monitor is covered again within half a second, and keeps the keyboard focus.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_idle_monitor openbox
xdotool windowmove --sync "$monitor" 200 150
rival=$(start_rival 400x120+150+120)
sleep 0.5

wm_name() { xprop -id "$(xprop -root _NET_SUPPORTING_WM_CHECK | sed 's/.*# //')" _NET_WM_NAME; }
start_session_bus "$session_dir" started_pids
xfwm4 --replace --compositor=off >"$session_dir/xfwm4.log" 2>&1 &
started_pids+=($!)
for _ in $(seq 100); do
  [[ "$(wm_name 2>/dev/null)" == *'"Xfwm4"'* ]] && break
  sleep 0.1
done
[[ "$(wm_name)" == *'"Xfwm4"'* ]] || fail "xfwm4 did not take over: $(cat "$session_dir/xfwm4.log")"
# The new window manager has given the focus to the rival before the rounds start: on a loaded
# machine xfwm4 may still be settling in when the first activation comes, and leave no window
# active.
timeout 10 xdotool windowactivate --sync "$rival" >/dev/null 2>&1 ||
  fail "xfwm4 did not activate the rival; the active window is $(active_window)"
sleep 1

for round in 1 2 3; do
  xdotool windowactivate "$rival"
  took=$(covered_within "$monitor" 500) ||
    fail "round $round: the rival stayed above the monitor under xfwm4"
  note "round $round: covered again in $took ms"
  sleep 1
  active=$(active_window)
  [ "$active" != "$monitor" ] || fail "round $round: the monitor took the keyboard focus"
  [ "$active" = "$rival" ] || fail "round $round: the focus went to $active, not the rival $rival"
done
echo "wm_replaced: passed"
