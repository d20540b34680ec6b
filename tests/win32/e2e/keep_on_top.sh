#!/usr/bin/env bash
# The keep-on-top request as the window system sees it, while nothing covers the window: Wine's
# relay trace of user32.SetWindowPos shows every call the program makes, and there is none, as a
# call would only stack the window where it is; the window is in the X window manager's above
# band. The calls against covering windows are in beside_rivals.sh.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
write_path_txt
write_every_status ''  # never ready: nothing but the keep-on-top tick happens
trace_calls 'user32.SetWindowPos;user32.SetTimer'

start_kestrova
window=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"
sleep 4
ticking=$(kestrova_calls user32.SetTimer | grep -c ' [0-9a-f]*,00000002,00000064,' || true)
[ "$ticking" = 1 ] || fail "the keep-on-top timer (id 2, every 100 ms) was started $ticking times"
calls=$(kestrova_calls user32.SetWindowPos)
[ -z "$calls" ] || fail "SetWindowPos called while nothing covered the window: $calls"
pass "no SetWindowPos call in 4 s of the keep-on-top timer while nothing covers the window"

xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
  fail "the window is not in the above band: $(xprop -id "$window" _NET_WM_STATE)"
pass "the window is in the above band"

wmctrl -i -c "$window"
wait_kestrova
[ "$kestrova_status" = 0 ] || fail "closing the window ended the program with status $kestrova_status"
