#!/usr/bin/env bash
# kestrova.exe --keep-going: a record that turns bad marks its pair instead of ending the
# monitor. The caption reads "bad record", its lights keep their last good colours,
# cross-hatched, the profit line is marked, and the lights' descriptions (MSAA, from another
# process) carry the whole message. The first good read brings the live look back; the program
# is still running throughout.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../../harness/marked_pair.sh
source "$(dirname "$0")/../../harness/marked_pair.sh"
start_desktop
start_wine
poll_ms=$(poll_interval_ms)
write_path_txt
write_every_status '1,1,1,1,10' '-1,-1,-1,-1,20'
start_kestrova --keep-going
monitor=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"
shot=$e2e_work/keep-going.png
look_ms=$((2 * poll_ms + 15000))

screenshot_until "$monitor" "$shot" "$look_ms" "the first refresh" gbp_lights_are plain_light
write_status GBP '-1,x,-1,-1,20'
screenshot_until "$monitor" "$shot" "$look_ms" "the faulty look" gbp_lights_are hatched_light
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

expect_live_again 'bad'
echo "keep_going: passed"
