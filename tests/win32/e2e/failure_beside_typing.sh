#!/usr/bin/env bash
# The trader types into another program (tests/win32/typing_target.cpp) when kestrova.exe fails
# at start-up: its failure box comes up without taking the foreground, so every key typed
# before, while and after it opens arrives in that program's edit box; the box flashes its
# taskbar entry instead (FlashWindowEx, from Wine's relay trace), is read back whole from the
# screen, and once clicked, Return dismisses it.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../../harness/screen_text.sh
source "$(dirname "$0")/../../harness/screen_text.sh"
start_desktop
start_wine
start_typing_target

type_and_wait 'EURUSD buy 0.10 '
# No Path.txt beside the program: the failure comes at start-up.
trace_calls 'user32.FlashWindowEx'
start_kestrova
xdotool type --delay 40 '@ 1.0842; ' &  # while the monitor starts and fails
typing=$!
box=$(find_window '^Kestrova$' "$kWineStartSeconds") || fail "no failure message appeared"
wait "$typing"
typed_so_far+='@ 1.0842; '
type_and_wait 'GBPUSD sell'
pass "every key arrived beside the failure box: '$typed_so_far'"
[ "$(xdotool getactivewindow 2>/dev/null || true)" = "$target" ] ||
  fail "the active window is not the typing target"
pass "the typing target stays the active window"
flashes=$(kestrova_calls user32.FlashWindowEx)
[ -n "$flashes" ] || fail "the failure box did not flash its taskbar entry"
pass "the failure box flashes its taskbar entry"

# The temporary folder's random name is no word a reader could check.
message="$(winepath -w "$app_dir")\\Path.txt: file not found"
expect_text_shown "$box" "${message//"$(winepath -w "$e2e_work")"/}

Kestrova ends now." "$e2e_work"
pass "the whole message read back from the screen"

press_return_in "$box"
wait_kestrova
[ "$kestrova_status" != 0 ] || fail "the program ended with status 0 after a failure"
[ "$(reported text)" = "$typed_so_far" ] || fail "the edit box changed while the box was answered: $(reported text)"
pass "a click, then Return, dismissed the box: exit status $kestrova_status"
wmctrl -i -c "$target"
wait "$target_pid" || fail "the typing target ended with status $?"
