#!/usr/bin/env bash
# Old data looks old: a writer keeps rewriting EUR/USD's file and leaves GBP/USD's alone. Past
# --stale-after, GBP/USD's caption reads its age, its lights are hatched but keep their colour,
# the profit line is marked, and its lights say "stale" to another process reading the
# accessibility tree, naming the account of the FOLDER it was started with. One rewrite brings
# the live look back at the next poll.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source-path=SCRIPTDIR source=../../harness/marked_pair.sh
source "$(dirname "$0")/../../harness/marked_pair.sh"
: "${KESTROVA_ACCESSIBLE_TREE:?KESTROVA_ACCESSIBLE_TREE must name accessible_tree.py}"

start_x_session
start_accessibility
poll_ms=$(poll_interval_ms)
write_every_status '1,1,1,1,10' '-1,-1,-1,-1,20'
install_program "$status_dir/"
account="$session_dir/Account 2"
mkdir -p "$account"
mv "$app_dir/Path.txt" "$account/Path.txt"
start_program --stale-after 3 "$account"
monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
(while :; do write_status EUR '1,1,1,1,10'; sleep 0.5; done) &
started_pids+=("$!")

shot=$session_dir/stale.png
look_ms=$((2 * poll_ms + 5000))

screenshot_until "$monitor" "$shot" "$look_ms" "the stale look" gbp_lights_are hatched_light
pass "GBP/USD's lights are hatched over their red; EUR/USD's stay plain green"
expect_text_shown "$monitor" "Profit: \$10 old EUR/USD GBP/USD old" "$session_dir"
read=$(read_window_text "$monitor" "$session_dir")
[ "$(words_of <<<"$read" | grep -c '^01D$')" = 2 ] ||
  fail "the caption and the profit line alone should read old: $read"
pass "the stale caption and the profit line are marked: $(tr '\n' ' ' <<<"$read")"

expected=()
for letter in M A V5 V3 T; do
  expected+=("^GBP/USD $letter: red	stale, [0-9]* [a-z]* old; StatusGBPUSD.csv in Account 2 written "
    "^EUR/USD $letter: green	StatusEURUSD.csv in Account 2 written ")
done
await_accessible "${expected[@]}"
pass "another process reads GBP/USD's lights as stale, in Account 2"

expect_live_again '^01D$'
echo "stale_pair: passed"
