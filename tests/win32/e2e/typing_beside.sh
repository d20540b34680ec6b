#!/usr/bin/env bash
# The trader types into another program while kestrova.exe keeps itself on top: that program
# (tests/win32/typing_target.cpp) takes the foreground, and every key typed through the X server
# arrives in its edit box. Its window is never deactivated and stays the foreground window, for
# Windows and for the window manager, while the monitor stays above it.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
: "${TYPING_TARGET_EXE:?TYPING_TARGET_EXE must name the built typing_target.exe}"
start_desktop
start_wine
write_ready_pairs

start_kestrova
monitor=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"

report="$e2e_work/typed.txt"
wine "$TYPING_TARGET_EXE" "$(winepath -w "$report")" 2>"$e2e_work/typing_target.log" &
target_pid=$!
e2e_pids+=("$target_pid")
target=$(find_window '^Typing target$' "$kWineStartSeconds") || fail "the typing target showed no window"
timeout 10 xdotool windowactivate --sync "$target" ||
  fail "the window manager did not activate the typing target"

# The value of KEY in the target's report ("text", "deactivated", "foreground").
reported() { sed -n "s/^$1\t//p" "$report" 2>/dev/null || true; }

line='EURUSD buy 0.10 @ 1.0842; GBPUSD sell'
xdotool type --delay 40 "$line"
deadline=$((SECONDS + 15))
until [ "$(reported text)" = "$line" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "typed '$line', the edit box holds '$(reported text)'"
  sleep 0.2
done
pass "every key arrived: '$line'"

active=$(xdotool getactivewindow 2>/dev/null || true)
[ "$active" = "$target" ] ||
  fail "the active window is $active ($(xdotool getwindowname "$active" 2>/dev/null || true))"
pass "the window manager's active window is still the typing target"

topmost=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk '{print $NF}' | xargs printf '%d')
[ "$topmost" = "$monitor" ] || fail "the topmost window is $topmost, not the monitor ($monitor)"
pass "the monitor stays the topmost window"

wmctrl -i -c "$target"
wait "$target_pid" || fail "the typing target ended with status $?"
[ "$(reported text)" = "$line" ] || fail "at its close the edit box holds '$(reported text)'"
[ "$(reported deactivated)" = 0 ] ||
  fail "the typing target lost the activation $(reported deactivated) times while the monitor ran"
pass "the typing target never lost the activation"
[ "$(reported foreground)" = 'Typing target' ] ||
  fail "Windows' foreground window at the end: '$(reported foreground)', not the typing target"
pass "Windows' foreground window stayed the typing target"

wmctrl -i -c "$monitor"
wait_kestrova
[ "$kestrova_status" = 0 ] || fail "closing the monitor ended it with status $kestrova_status"
