#!/usr/bin/env bash
# A failure at start-up (no Path.txt beside the program): an error message that names the
# file, the monitor window never shown, and, once the message is dismissed with a key press,
# a non-zero exit status.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
trace_calls 'user32.MessageBoxW'

start_kestrova
message=$(find_window '^Kestrova$' 20) || fail "no error message appeared"
text=$(grep -m1 'Call user32.MessageBoxW' "$kestrova_log" || true)
case "$text" in
  *'Kestrova Donn\00e9es\\Path.txt: file not found'*) pass "the message names the failure: ${text#*MessageBoxW(}" ;;
  *) fail "the message does not name Path.txt and the reason: $text" ;;
esac
case "$text" in
  *'MessageBoxW(00000000,'*',00040010)'*) pass "error icon, topmost, no owner" ;;
  *) fail "not an unowned error message above other windows (MB_ICONERROR | MB_TOPMOST): $text" ;;
esac

if xdotool search --onlyvisible --name '^MT4 - Kestrova$' >/dev/null 2>&1; then
  fail "the monitor window was shown after a start-up failure"
fi
pass "the monitor window was never shown"

xdotool windowactivate --sync "$message"
xdotool key Return
wait_kestrova
[ "$kestrova_status" != 0 ] || fail "the program ended with status 0 after a failure"
pass "dismissed with Return: exit status $kestrova_status"
