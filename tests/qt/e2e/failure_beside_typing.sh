#!/usr/bin/env bash
# The trader types into another program (tests/qt/e2e/typing_target.cpp) when the monitor fails
# at start-up: its failure box comes up without taking the keyboard, so every key typed before,
# while and after it opens arrives in that program's edit box, which stays the active window;
# the box is read back whole from the screen, and a click on it lets Return dismiss it.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source-path=SCRIPTDIR source=../../harness/screen_text.sh
source "$(dirname "$0")/../../harness/screen_text.sh"
: "${KESTROVA_TYPING_TARGET:?KESTROVA_TYPING_TARGET must name the built typing_target}"

start_x_session
report="$session_dir/typed.txt"
"$KESTROVA_TYPING_TARGET" "$report" >"$session_dir/typing_target.log" 2>&1 &
started_pids+=($!)
target=$(find_window '^Typing target$' 20) || fail "the typing target showed no window"
timeout 10 xdotool windowactivate --sync "$target" ||
  fail "the window manager did not activate the typing target"

typed_text() { cat "$report" 2>/dev/null || true; }

type_and_wait 'EURUSD buy 0.10 '
install_program none
start_program
xdotool type --delay 40 '@ 1.0842; ' &  # while the monitor starts and fails
typing=$!
box=$(wait_for_window "$kFailureCaption" 20) || fail "no failure message appeared"
wait "$typing"
typed_so_far+='@ 1.0842; '
type_and_wait 'GBPUSD sell'
pass "every key arrived beside the failure box: '$typed_so_far'"
[ "$(active_window)" = "$target" ] || fail "the active window is $(active_window), not the typing target"
pass "the typing target stays the active window"
in_above_band "$box" || fail "the failure box is not kept above other windows"

expect_text_shown "$box" "${app_dir//"$session_dir"/}/Path.txt: file not found

Kestrova ends now." "$session_dir"
pass "the whole message read back from the screen"

press_return_in "$box"
wait_for_exit 10
[ "$exit_status" -eq 1 ] || fail "the program ended with status $exit_status, not 1"
[ "$(typed_text)" = "$typed_so_far" ] || fail "the edit box changed while the box was answered: $(typed_text)"
pass "a click, then Return, dismissed the box; exit status 1"
