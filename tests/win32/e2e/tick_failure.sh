#!/usr/bin/env bash
# A failure in a poll tick, once the window is shown: both timers stop before the error
# message (no keep-on-top call while it is up), the message is owned by frmMain and kept above
# other windows, and dismissing it ends the program with a non-zero exit status.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
poll_s=$(($(poll_interval_ms) / 1000))
write_path_txt
write_every_status '1,1,1,1,10' '1,1,1,1,20'
trace_calls 'user32.SetWindowPos;user32.SetTimer;user32.MessageBoxW'

start_kestrova
find_window "$kMonitorCaption" "$kWineStartSeconds" >/dev/null || fail "no window captioned $kMonitorCaption"
write_status EUR ',1,1,1,10'  # the first refresh, one poll after start-up, finds no M signal
message=$(find_window '^Kestrova$' $((poll_s + kWineStartSeconds))) || fail "no error message appeared"
sleep 2  # a keep-on-top timer still running would call SetWindowPos 20 times meanwhile

read -r shown arguments < <(kestrova_calls user32.MessageBoxW)
case "$arguments" in
  *'StatusEURUSD.csv: field 1 (M signal) is not a number'*) pass "the message names the failure" ;;
  *) fail "the message does not name the file and the field: $arguments" ;;
esac
owner=${arguments%%,*}
# frmMain starts its keep-on-top timer first.
[ "$owner" = "$(kestrova_calls user32.SetTimer | awk 'NR == 1 {print substr($2, 1, 8)}')" ] ||
  fail "the message is not owned by frmMain: $arguments"
case "$arguments" in
  *',00040010') pass "owned by frmMain, error icon, topmost" ;;
  *) fail "not an error message above other windows (MB_ICONERROR | MB_TOPMOST): $arguments" ;;
esac
# Only frmMain's: the message box sizes its own controls through SetWindowPos too.
on_top=$(kestrova_calls user32.SetWindowPos | awk -v window="$owner" 'substr($2, 1, 8) == window')
late=$(awk -v shown="$shown" '$1 > shown' <<<"$on_top")
[ -z "$late" ] || fail "keep-on-top calls while the message was up: $late"
pass "no keep-on-top call after $(awk -v shown="$shown" '$1 < shown' <<<"$on_top" | wc -l) before the message"

press_return_in "$message"
wait_kestrova
[ "$kestrova_status" != 0 ] || fail "the program ended with status 0 after a failure"
pass "dismissed with Return: exit status $kestrova_status"
