#!/usr/bin/env bash
# A request that the window manager answers and then undoes, leaving the stacking list as the
# monitor last read it, is asked again: the monitor comes back on top with no other change of
# the list, and once on top asks nothing more. Under openbox, with the window manager held
# while the monitor asks, and the rival raised again behind the monitor's request.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
readonly kBackOnTopMs=2000

start_x_session openbox
wm_pid=${started_pids[-1]}
write_every_status ''
install_program "$status_dir/"
rival=$(start_rival 400x120+150+120)
start_program
monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
xdotool windowmove --sync "$monitor" 200 150
covered_within "$monitor" 2000 >/dev/null || fail "the monitor did not start on top"
start_stacking_watch "$monitor"

hold() { kill -STOP "$1"; }
resume() { kill -CONT "$1"; }

# wait_for LINE MARK: stacking_watch prints LINE after MARK within 5 s.
wait_for() {
  for _ in $(seq 100); do
    stacking_since "$2" | grep -qx "$1" && return 0
    sleep 0.05
  done
  fail "stacking_watch printed no \"$1\": $(stacking_since "$2" | xargs)"
}

# The rival covers the monitor while the monitor is held: the list the monitor reads next.
hold "$kestrova_pid"
xdotool windowraise "$rival"
covered_within "$rival" 2000 >/dev/null || fail "the rival did not cover the held monitor"
# The monitor asks while openbox is held, and the rival's raise goes to openbox after it.
hold "$wm_pid"
mark=$(stacking_mark)
resume "$kestrova_pid"
wait_for "restack $monitor" "$mark"
hold "$kestrova_pid"
xdotool windowraise "$rival"
# Openbox puts the monitor on top, then the rival again: the list is back as the monitor read it.
mark=$(stacking_mark)
resume "$wm_pid"
for _ in $(seq 100); do
  (($(stacking_since "$mark" | grep -c '^stacking ') >= 2)) && break
  sleep 0.05
done
[ "$(topmost_window)" = "$rival" ] ||
  fail "openbox did not raise the rival after the monitor's request: $(stacking_since "$mark" | xargs)"
mark=$(stacking_mark)
resume "$kestrova_pid"
took=$(covered_within "$monitor" "$kBackOnTopMs") ||
  fail "the monitor stayed under the rival: $(stacking_since "$mark" | xargs)"
note "back on top ${took} ms after the monitor resumed"

# On top, it stops asking.
sleep 0.5
mark=$(stacking_mark)
sleep 2
[ -z "$(stacking_since "$mark")" ] ||
  fail "on top, the monitor went on asking: $(stacking_since "$mark" | awk '{print $1}' | sort | uniq -c | xargs)"
echo "overtaken_request: passed"
