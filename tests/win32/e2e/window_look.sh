#!/usr/bin/env bash
# kestrova.exe on screen: caption and client size at 96 DPI, and the ten lights from a
# screenshot before the first poll (all light yellow) and after it (the signals' colours).
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
poll_s=$(($(poll_interval_ms) / 1000))
points=$(light_points 96)
write_path_txt
# EUR/USD: M green, A light yellow, V5 red, V3 green, T red; every other pair: M red, A V5 V3
# green, T green.
write_every_status '1,0,-1,1,250.75' '-1,1,1,1,-35.2'

start_kestrova
started=$SECONDS
window=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"
shown=$SECONDS
pass "caption \"$(xdotool getwindowname "$window")\""

size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$size" = 350x82 ] || fail "client area $size, not 350x82 (5250 x 1230 twips at 96 DPI)"
pass "client area $size"

declare -A after=(
  ["EUR/USD 0"]=$kGreen ["EUR/USD 1"]=$kLightYellow ["EUR/USD 2"]=$kRed ["EUR/USD 3"]=$kGreen
  ["EUR/USD 4"]=$kRed ["GBP/USD 0"]=$kRed ["GBP/USD 1"]=$kGreen ["GBP/USD 2"]=$kGreen
  ["GBP/USD 3"]=$kGreen ["GBP/USD 4"]=$kGreen
)
# Compares every light of a screenshot with the colours expected; prints what differs.
lights_differ() {  # lights_differ PNG before|after
  local pair index x y colour expected
  while read -r pair index x y; do
    colour=$(pixel "$1" "$x" "$y")
    if [ "$2" = before ]; then expected=$kLightYellow; else expected=${after["$pair $index"]}; fi
    [ "$colour" = "$expected" ] || echo "$pair light $index at ($x,$y) is $colour, not $expected"
  done <<<"$points"
}

# shot_until PNG before|after LAST_S: screenshots into PNG until its lights are as expected,
# or fails once LAST_S seconds have passed since the window showed.
shot_until() {
  local png=$1 when=$2 last_s=$3 differences
  while :; do
    import -window "$window" "$png"
    differences=$(lights_differ "$png" "$when")
    [ -n "$differences" ] || return 0
    [ $((SECONDS - shown)) -lt "$last_s" ] || fail "$when the first poll: $differences"
    sleep 0.5
  done
}

# Once painted, and while no poll can have changed them yet.
shot_until "$e2e_work/before.png" before $((poll_s - 1))
pass "before the first poll, $((SECONDS - started)) s after start: ten light-yellow lights"

# The first poll comes one poll interval after start-up; a slow machine may take much longer.
shot_until "$e2e_work/after.png" after $((poll_s + 60))
elapsed=$((SECONDS - started))
[ "$elapsed" -ge $((poll_s - 1)) ] || fail "the lights changed $elapsed s after start, before the first poll"
pass "after the first poll, $elapsed s after start: every light in its signal's colour"

profit_before=$(convert "$e2e_work/before.png" -crop "$kProfitBox" +repage -format '%#' info:)
profit_after=$(convert "$e2e_work/after.png" -crop "$kProfitBox" +repage -format '%#' info:)
[ "$profit_before" != "$profit_after" ] || fail "the profit line did not change at the first poll"
pass "the profit line was repainted"

wmctrl -i -c "$window"
wait_kestrova
[ "$kestrova_status" = 0 ] || fail "closing the window ended the program with status $kestrova_status"
pass "closed by its close control: exit status 0"
