#!/usr/bin/env bash
# The keep-on-top request as the window system sees it: Wine's relay trace of
# user32.SetWindowPos shows every call the program makes, with its arguments and a timestamp.
# Each call must be SetWindowPos(frmMain, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE |
# SWP_NOACTIVATE), about ten times a second; and the window is in the X window manager's above
# band. Without SWP_NOACTIVATE each call would take the foreground (typing_beside.sh).
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
write_path_txt
write_every_status ''  # never ready: nothing but the keep-on-top tick happens
trace_calls 'user32.SetWindowPos'

start_kestrova
window=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"
sleep 4
calls=$(kestrova_calls user32.SetWindowPos)
[ -n "$calls" ] || fail "no SetWindowPos call in the trace"

others=$(awk '{print $2}' <<<"$calls" |
  grep -v '^[0-9a-f]\{8\},ffffffff,00000000,00000000,00000000,00000000,00000013$' || true)
[ -z "$others" ] || fail "SetWindowPos called otherwise than (window, HWND_TOPMOST, 0, 0, 0, 0, 0x13): $others"
windows=$(awk '{print substr($2, 1, 8)}' <<<"$calls" | sort -u | wc -l)
[ "$windows" = 1 ] || fail "SetWindowPos called for $windows windows, not for frmMain alone"
pass "every call: SetWindowPos($(awk 'NR == 1 {print $2}' <<<"$calls"))"

read -r count span rate < <(awk 'NR == 1 {first = $1} {last = $1}
  END {printf "%d %.2f %.1f\n", NR, last - first, (NR - 1) / (last - first)}' <<<"$calls")
echo "figure: $count calls in $span s, $rate a second (tmrOnTop: every 100 ms)"
awk -v r="$rate" 'BEGIN {exit !(r >= 5 && r <= 15)}' || fail "$rate calls a second, not about ten"
pass "about ten calls a second"

xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
  fail "the window is not in the above band: $(xprop -id "$window" _NET_WM_STATE)"
pass "the window is in the above band"

wmctrl -i -c "$window"
wait_kestrova
[ "$kestrova_status" = 0 ] || fail "closing the window ended the program with status $kestrova_status"
