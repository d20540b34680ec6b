#!/usr/bin/env bash
# A fault before the event loop (here in the monitor's own wWinMain built with a platform that
# throws, tests/lib/platform_fault.cpp) ends the program as a failure does: the error message
# with the fault's words, unowned and above other windows, the monitor window never shown,
# and, once the message is dismissed with a key press, exit status 1.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
write_path_txt
write_status EUR '1,1,1,1,1'
write_status GBP '1,1,1,1,1'
trace_calls 'user32.MessageBoxW'

start_kestrova
message=$(find_window '^Kestrova$' 20) || fail "no error message appeared"
text=$(grep -m1 'Call user32.MessageBoxW' "$kestrova_log" || true)
case "$text" in
  *'an injected fault before the event loop\n\nKestrova ends now'*) pass "the message names the fault: ${text#*MessageBoxW(}" ;;
  *) fail "the message does not give the fault's words: $text" ;;
esac
case "$text" in
  *'MessageBoxW(00000000,'*',00040010)'*) pass "error icon, topmost, no owner" ;;
  *) fail "not an unowned error message above other windows (MB_ICONERROR | MB_TOPMOST): $text" ;;
esac

if xdotool search --onlyvisible --name '^MT4 - Kestrova$' >/dev/null 2>&1; then
  fail "the monitor window was shown after a fault at start-up"
fi
pass "the monitor window was never shown"

xdotool windowactivate --sync "$message"
xdotool key Return
wait_kestrova
[ "$kestrova_status" = 1 ] || fail "the program ended with status $kestrova_status, not 1, after a fault"
pass "dismissed with Return: exit status $kestrova_status"
