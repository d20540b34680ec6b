#!/usr/bin/env bash
# What a screen reader hears of kestrova.exe's lights, read from another process through MSAA
# (AccessibleObjectFromWindow, get_accName): each light named by its pair, letter and colour,
# all light yellow before the first poll, and the signals' colours after it. What it reads of
# each light, its description (the age of its status file) too, is printed at the end. The
# profit line, too wide for its box and drawn cut short, reads whole.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
poll_s=$(($(poll_interval_ms) / 1000))
write_path_txt
# EUR/USD: M green, A light yellow, V5 red, V3 green, T red; every other pair: M red, A V5 V3
# green, T green, and a profit line too wide.
write_every_status '1,0,-1,1,250.75' '-1,1,1,1,-1e20'

letters=(M A V5 V3 T)
before=() after=()
for pair in EUR/USD GBP/USD; do
  for letter in "${letters[@]}"; do before+=("$pair $letter: light-yellow"); done
done
after=("EUR/USD M: green" "EUR/USD A: light-yellow" "EUR/USD V5: red" "EUR/USD V3: green"
  "EUR/USD T: red" "GBP/USD M: red" "GBP/USD A: green" "GBP/USD V5: green" "GBP/USD V3: green"
  "GBP/USD T: green")

# What the reader finds of each control, in their order; and the names of the lights.
accessible_names() { print_fact "$ACCESSIBLE_NAMES_EXE" 2>/dev/null; }
light_names() { accessible_names | cut -f1 | grep -E '^[A-Z]{3}/USD [A-Z0-9]+: ' || true; }

start_kestrova
started=$SECONDS
find_window "$kMonitorCaption" 20 >/dev/null || fail "no monitor window appeared"

names=$(light_names)
[ "$names" = "$(printf '%s\n' "${before[@]}")" ] || fail "before the first poll the lights read: $names"
pass "before the first poll: $(wc -l <<<"$names") lights, each '<pair> <letter>: light-yellow'"

until names=$(light_names) && [ "$names" = "$(printf '%s\n' "${after[@]}")" ]; do
  [ $((SECONDS - started)) -lt $((poll_s + 15)) ] || fail "after the first poll the lights read: $names"
  sleep 1
done
pass "after the first poll: $(paste -sd ';' <<<"$names")"

accessible_names | grep -E '^[A-Z]{3}/USD [A-Z0-9]+: ' | sed 's/^/  reads: /'

profit=$(accessible_names | cut -f1 | grep '^Profit: ' || true)
[ "$profit" = 'Profit: ($100,000,000,000,000,000,000)' ] || fail "the profit line reads: $profit"
pass "the profit line, drawn cut short, reads whole: $profit"
