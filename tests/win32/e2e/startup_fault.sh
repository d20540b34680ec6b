#!/usr/bin/env bash
# A fault before the event loop (here in the monitor's own wWinMain built with a platform that
# throws, tests/harness/platform_fault.cpp) ends the program as a failure does: the error message
# with the fault's words, unowned and above other windows, the monitor window never shown,
# and, once the message is dismissed with a key press, exit status 1.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
write_path_txt
write_every_status '1,1,1,1,1'
expect_startup_message 'an injected fault before the event loop\n\nKestrova ends now' 'a fault at start-up'
[ "$kestrova_status" = 1 ] || fail "the program ended with status $kestrova_status, not 1, after a fault"
pass "dismissed with Return: exit status $kestrova_status"
