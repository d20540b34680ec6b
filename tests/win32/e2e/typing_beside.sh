#!/usr/bin/env bash
# The trader types into another program while kestrova.exe keeps itself on top: that program
# (tests/win32/typing_target.cpp) takes the foreground, and every key typed through the X server
# arrives in its edit box, also after a click on the monitor's window. Its window is never
# deactivated and stays the foreground window, for Windows and for the window manager, while
# the monitor stays above it.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
write_ready_pairs

start_kestrova
monitor=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"

start_typing_target
type_and_wait 'EURUSD buy 0.10 @ 1.0842; '
pass "every key arrived: '$typed_so_far'"
# A click on the window body, on its first group box and between two lights.
xdotool mousemove --sync --window "$monitor" 12 40 click 1
type_and_wait 'GBPUSD sell'
pass "every key arrived after a click on the monitor: '$typed_so_far'"

active=$(xdotool getactivewindow 2>/dev/null || true)
[ "$active" = "$target" ] ||
  fail "the active window is $active ($(xdotool getwindowname "$active" 2>/dev/null || true))"
pass "the window manager's active window is still the typing target"

topmost=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk '{print $NF}' | xargs printf '%d')
[ "$topmost" = "$monitor" ] || fail "the topmost window is $topmost, not the monitor ($monitor)"
pass "the monitor stays the topmost window"

wmctrl -i -c "$target"
wait "$target_pid" || fail "the typing target ended with status $?"
[ "$(reported text)" = "$typed_so_far" ] || fail "at its close the edit box holds '$(reported text)'"
[ "$(reported deactivated)" = 0 ] ||
  fail "the typing target lost the activation $(reported deactivated) times while the monitor ran"
pass "the typing target never lost the activation"
[ "$(reported foreground)" = 'Typing target' ] ||
  fail "Windows' foreground window at the end: '$(reported foreground)', not the typing target"
pass "Windows' foreground window stayed the typing target"

wmctrl -i -c "$monitor"
wait_kestrova
[ "$kestrova_status" = 0 ] || fail "closing the monitor ended it with status $kestrova_status"
