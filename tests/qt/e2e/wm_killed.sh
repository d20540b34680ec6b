#!/usr/bin/env bash
# A window manager killed with SIGKILL leaves its root properties behind (_NET_SUPPORTED,
# _NET_SUPPORTING_WM_CHECK and a stacking list that nobody keeps). The monitor goes back to
# raising itself on every tick: with no window manager, and after twm (which keeps no list)
# takes over, a rival raised over it is covered again.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
command -v twm >/dev/null || fail "twm is missing (package twm)"
readonly kCoverMs=3000

start_idle_monitor openbox
openbox_pid=${started_pids[1]}
xdotool windowmove --sync "$monitor" 200 150
rival=$(start_rival 400x120+150+120)
start_stacking_watch "$monitor" "$rival"

# The window that the X server stacks higher of the monitor and the rival.
higher() { awk '$1 == "above" {top = $2} END {print top}' "$stacking_log"; }

# covered_again WHEN: with the monitor held, the rival is raised over it, as the X server stacks
# them; once it runs again, the monitor stands above the rival.
covered_again() {
  kill -STOP "$kestrova_pid"
  xdotool windowraise "$rival"
  for _ in $(seq 100); do
    [ "$(higher)" = "$rival" ] && break
    sleep 0.05
  done
  [ "$(higher)" = "$rival" ] || fail "$1: the rival did not go above the held monitor"
  kill -CONT "$kestrova_pid"
  for _ in $(seq $((kCoverMs / 50))); do
    if [ "$(higher)" = "$monitor" ]; then
      note "$1: covered again"
      return 0
    fi
    sleep 0.05
  done
  fail "$1: the rival stayed above the monitor"
}

kill -KILL "$openbox_pid"
for _ in $(seq 100); do
  is_running "$openbox_pid" || break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
  fail "openbox took its properties with it; the case is not made"
covered_again "no window manager"

twm >"$session_dir/twm.log" 2>&1 &
started_pids+=($!)
# twm has taken the monitor in once it is in a frame of twm's.
framed() { ! xwininfo -id "$monitor" -tree | grep -q 'Parent window id: .*(the root window)'; }
for _ in $(seq 100); do
  framed && break
  sleep 0.1
done
framed || fail "twm did not manage the monitor: $(cat "$session_dir/twm.log")"
covered_again "twm"
echo "wm_killed: passed"
