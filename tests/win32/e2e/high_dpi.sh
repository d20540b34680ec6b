#!/usr/bin/env bash
# At 144 DPI (150 %) the window keeps its size in twips: a client area of 525 x 123 pixels,
# and the lights where the twips put them; minimized and restored, it comes back at that size.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
points=$(light_points 144)
write_path_txt
write_every_status ''

start_kestrova
window=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"
client_size() { xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
size=$(client_size)
[ "$size" = 525x123 ] || fail "client area $size at 144 DPI, not 525x123 (5250 x 1230 twips)"
pass "client area $size at 144 DPI"

# Screenshots until the window has painted its ten lights, for as long as Wine may take.
deadline=$((SECONDS + kWineStartSeconds))
while :; do
  import -window "$window" "$e2e_work/shot.png"
  wrong=$(while read -r pair index x y; do
    colour=$(pixel "$e2e_work/shot.png" "$x" "$y")
    [ "$colour" = "$kLightYellow" ] || echo "$pair light $index is $colour at 144 DPI, not light yellow"
  done <<<"$points")
  [ -n "$wrong" ] || break
  [ "$SECONDS" -lt "$deadline" ] || fail "$wrong"
  sleep 0.5
done
pass "the ten lights in place at 144 DPI"

xdotool windowminimize --sync "$window"
xdotool windowactivate --sync "$window" 2>/dev/null || wmctrl -i -a "$window"
window=$(find_window "$kMonitorCaption" "$kWineStartSeconds") ||
  fail "the window did not come back from being minimized"
deadline=$((SECONDS + kWineStartSeconds))
until size=$(client_size) && [ "$size" = 525x123 ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "restored from minimized, client area $size at 144 DPI, not 525x123"
  sleep 0.5
done
pass "restored from minimized: client area $size"

wmctrl -i -c "$window"
wait_kestrova
