#!/usr/bin/env bash
# What a screen reader hears of kestrova.exe's lights, read from another process through MSAA
# (AccessibleObjectFromWindow, get_accName): each light named by its pair, letter and colour,
# all light yellow before the first poll, and the signals' colours after it; the controls in
# reading order, each pair's group followed by its lights; and pointing
# (AccessibleObjectFromPoint) at each light's centre or its letter finds that light. What it
# reads of each light, its description (the age of its status file) too, is printed at the
# end. The profit line, too wide for its box and drawn cut short, reads whole.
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

# check_pointing NAME...: pointing at each light's centre and at its letter finds the light,
# named NAME (the lights in order, EUR/USD's M first).
check_pointing() {
  local expected=("$@") found pair letter where name row=0 wrong=()
  found=$(print_fact "$ACCESSIBLE_NAMES_EXE" --points 2>/dev/null) || fail "the probe did not point"
  [ "$(wc -l <<<"$found")" = $((2 * ${#expected[@]})) ] || fail "pointing found: $found"
  while IFS=$'\t' read -r pair letter where name; do
    [ "$name" = "${expected[row / 2]}" ] || wrong+=("at $pair $letter's $where: '$name'")
    row=$((row + 1))
  done <<<"$found"
  [ ${#wrong[@]} = 0 ] || fail "pointing did not find the light: $(printf '%s; ' "${wrong[@]}")"
}

start_kestrova
find_window "$kMonitorCaption" "$kWineStartSeconds" >/dev/null || fail "no monitor window appeared"
shown=$SECONDS

names=$(light_names)
[ "$names" = "$(printf '%s\n' "${before[@]}")" ] || fail "before the first poll the lights read: $names"
pass "before the first poll: $(wc -l <<<"$names") lights, each '<pair> <letter>: light-yellow'"
# What the lights tell besides their colour, until the first poll.
told=$(accessible_names | grep -E '^[A-Z]{3}/USD [A-Z0-9]+: ' | cut -f2)
[ "$(cut -d';' -f1 <<<"$told" | sort -u)" = "waiting for the first reading" ] ||
  fail "before the first poll the lights tell: $(paste -sd '|' <<<"$told")"
pass "before the first poll, every light's description begins: waiting for the first reading"
check_pointing "${before[@]}"
pass "before the first poll, pointing at each light's centre and its letter finds that light"

# The reading order: the profit line, then each pair's group box and its five lights.
order=$(accessible_names | cut -f1 |
  sed -E 's/^Profit: .*/Profit/; s/^([A-Z]{3}\/USD) [A-Z0-9]+: .*/\1 light/')
expected_order=$(printf '%s\n' Profit EUR/USD "EUR/USD light" "EUR/USD light" "EUR/USD light" \
  "EUR/USD light" "EUR/USD light" GBP/USD "GBP/USD light" "GBP/USD light" "GBP/USD light" \
  "GBP/USD light" "GBP/USD light")
[ "$order" = "$expected_order" ] || fail "the reading order: $(paste -sd ';' <<<"$order")"
pass "reading order: the profit line, EUR/USD and its five lights, GBP/USD and its five lights"

until names=$(light_names) && [ "$names" = "$(printf '%s\n' "${after[@]}")" ]; do
  # The first poll comes one poll interval after start-up; a slow machine may take much longer.
  [ $((SECONDS - shown)) -lt $((poll_s + 60)) ] || fail "after the first poll the lights read: $names"
  sleep 1
done
pass "after the first poll: $(paste -sd ';' <<<"$names")"
check_pointing "${after[@]}"
pass "after the first poll, pointing at each light's centre and its letter finds that light"

accessible_names | grep -E '^[A-Z]{3}/USD [A-Z0-9]+: ' | sed 's/^/  reads: /'

# A late-bound reader (IDispatch) gets the same name and description, the file's write time in
# it; only the age at the end moves from one reading to the next.
without_age() { grep -E '^[A-Z]{3}/USD [A-Z0-9]+: ' | cut -f1,2 | sed 's/, [^,]* ago$//'; }
early=$(accessible_names | without_age)
late=$(print_fact "$ACCESSIBLE_NAMES_EXE" --late-bound 2>/dev/null | without_age)
grep -q 'written' <<<"$early" || fail "no light tells its status file's write time: $early"
[ "$late" = "$early" ] || fail "late-bound, the lights read: $(paste -sd ';' <<<"$late")"
pass "late-bound (IDispatch), each light reads the same name and description"

profit=$(accessible_names | cut -f1 | grep '^Profit: ' || true)
[ "$profit" = "Profit: (\$100,000,000,000,000,000,000)" ] || fail "the profit line reads: $profit"
pass "the profit line, drawn cut short, reads whole: $profit"
# Its description gives each pair's own profit, so that the lower one is not read as the account's.
profits=$(accessible_names | grep '^Profit: ' | cut -f2 || true)
[ "$profits" = "EUR/USD \$251, GBP/USD (\$100,000,000,000,000,000,000); the line shows the lower" ] ||
  fail "the profit line is described as: $profits"
pass "the profit line is described with each pair's profit: $profits"
