#!/usr/bin/env bash
# kestrova.exe --keep-going: a record that turns bad marks its pair instead of ending the
# monitor. The caption reads "bad record", its lights keep their last good colours,
# cross-hatched, the profit line is marked, and the lights' descriptions (MSAA, from another
# process) carry the whole message. The first good read brings the live look back; the program
# is still running throughout.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../../harness/screen_text.sh
source "$(dirname "$0")/../../harness/screen_text.sh"
start_desktop
start_wine
poll_ms=$(poll_interval_ms)
write_path_txt
write_every_status '1,1,1,1,10' '-1,-1,-1,-1,20'
start_kestrova --keep-going
monitor=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"
shot=$e2e_work/keep-going.png


screenshot_until "$monitor" "$shot" $((2 * poll_ms + 15000)) "the first refresh" each_light GBP/USD plain_light "$shot" "$kRed"
write_status GBP '-1,x,-1,-1,20'
screenshot_until "$monitor" "$shot" $((2 * poll_ms + 15000)) "the faulty look" each_light GBP/USD hatched_light "$shot" "$kRed"
expect_text_shown "$monitor" "EUR GBP bad record" "$e2e_work"
pass "the caption reads bad record; the last good lights stay, hatched"
tree=$(print_fact "$ACCESSIBLE_NAMES_EXE" 2>/dev/null) || fail "the probe did not read the lights"
# Drawn smaller to fit its box, the profit line is read by its accessible name.
grep -q "^Profit: \$10 · bad record" <<<"$tree" || fail "the profit line is not marked: $tree"
grep -q "^GBP/USD M: red	bad record: .*StatusGBPUSD.csv: field 2 (A signal) is not a number: \"x\"; " <<<"$tree" ||
  fail "GBP/USD M does not carry the whole message: $tree"
pass "the lights' descriptions carry the whole message"
kill -0 "$kestrova_pid" || fail "kestrova.exe ended at the bad record"
! find_window '^Kestrova$' 1 >/dev/null || fail "a failure message came up"

write_status GBP '-1,-1,-1,-1,20'
screenshot_until "$monitor" "$shot" $((2 * poll_ms + 15000)) "the live look" each_light GBP/USD plain_light "$shot" "$kRed"
read=$(read_window_text "$monitor" "$e2e_work")
! grep -qi 'bad' <<<"$read" || fail "still marked bad after a good record: $read"
pass "the first good read brings the live look back: $(tr '\n' ' ' <<<"$read")"
kill -0 "$kestrova_pid" || fail "kestrova.exe ended"
echo "keep_going: passed"
