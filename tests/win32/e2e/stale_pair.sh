#!/usr/bin/env bash
# Old data looks old, in kestrova.exe: a writer keeps rewriting EUR/USD's file and leaves
# GBP/USD's alone. Past --stale-after, GBP/USD's caption reads its age, its lights are hatched
# but keep their colour, the profit line is marked, and its lights say "stale" to another
# process (MSAA). One rewrite brings the live look back at the next poll.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../../harness/marked_pair.sh
source "$(dirname "$0")/../../harness/marked_pair.sh"
start_desktop
start_wine
poll_ms=$(poll_interval_ms)
write_path_txt
write_every_status '1,1,1,1,10' '-1,-1,-1,-1,20'
# Started with a FOLDER, the monitor names its account in what the lights tell.
account="$e2e_work/Account 2"
mkdir -p "$account"
mv "$app_dir/Path.txt" "$account/Path.txt"
start_kestrova --stale-after 3 "$(winepath -w "$account")"
monitor=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"
(while :; do write_status EUR '1,1,1,1,10'; sleep 0.5; done) &
e2e_pids+=("$!")

shot=$e2e_work/stale.png
look_ms=$((2 * poll_ms + 15000))

screenshot_until "$monitor" "$shot" "$look_ms" "the stale look" gbp_lights_are hatched_light
pass "GBP/USD's lights are hatched over their red; EUR/USD's stay plain green"
expect_text_shown "$monitor" "Profit: \$10 old EUR GBP old" "$e2e_work"
read=$(read_window_text "$monitor" "$e2e_work")
[ "$(words_of <<<"$read" | grep -c '^01D$')" = 2 ] ||
  fail "the caption and the profit line alone should read old: $read"
pass "the stale caption and the profit line are marked: $(tr '\n' ' ' <<<"$read")"

tree=$(print_fact "$ACCESSIBLE_NAMES_EXE" 2>/dev/null) || fail "the probe did not read the lights"
for letter in M A V5 V3 T; do
  grep -q "^GBP/USD $letter: red	stale, [0-9]* s old; StatusGBPUSD.csv in Account 2 written " <<<"$tree" ||
    fail "GBP/USD $letter is not described as stale: $tree"
  grep -q "^EUR/USD $letter: green	StatusEURUSD.csv in Account 2 written " <<<"$tree" ||
    fail "EUR/USD $letter is not described as live: $tree"
done
pass "another process reads GBP/USD's lights as stale, in Account 2"

expect_live_again '^01D$'
echo "stale_pair: passed"
