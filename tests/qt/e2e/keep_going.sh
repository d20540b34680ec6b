#!/usr/bin/env bash
# With --keep-going a record that turns bad marks its pair instead of ending the monitor: the
# caption reads "bad record", its lights keep their last good colours, cross-hatched, the
# profit line is marked, and the lights' descriptions carry the whole message. The first good
# read brings the live look back; the program is still running throughout.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
# shellcheck source-path=SCRIPTDIR source=../../harness/screen_text.sh
source "$(dirname "$0")/../../harness/screen_text.sh"
: "${KESTROVA_ACCESSIBLE_TREE:?KESTROVA_ACCESSIBLE_TREE must name accessible_tree.py}"

start_x_session
start_accessibility
poll_ms=$(poll_interval_ms)
write_every_status '1,1,1,1,10' '-1,-1,-1,-1,20'
install_program "$status_dir/"
start_program --keep-going
monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
shot=$session_dir/keep-going.png


screenshot_until "$monitor" "$shot" $((2 * poll_ms + 5000)) "the first refresh" each_light GBP/USD plain_light "$shot" "$kRed"
write_status GBP '-1,x,-1,-1,20'
screenshot_until "$monitor" "$shot" $((2 * poll_ms + 5000)) "the faulty look" each_light GBP/USD hatched_light "$shot" "$kRed"
expect_text_shown "$monitor" "Profit: \$10 bad record EUR GBP bad record" "$session_dir"
pass "the caption and the profit line read bad record; the last good lights stay, hatched"
await_accessible "^GBP/USD M: red	bad record: $status_dir/StatusGBPUSD.csv: field 2 (A signal) is not a number: \"x\"; " \
  "^Profit: .*	EUR/USD \\\$10, GBP/USD \\\$20; the line shows the lower$"
pass "the lights' descriptions carry the whole message"
kill -0 "$kestrova_pid" || fail "the monitor ended at the bad record"
! has_visible_window "$kFailureCaption" || fail "a failure message came up"

write_status GBP '-1,-1,-1,-1,20'
screenshot_until "$monitor" "$shot" $((2 * poll_ms + 5000)) "the live look" each_light GBP/USD plain_light "$shot" "$kRed"
read=$(read_window_text "$monitor" "$session_dir")
! grep -qi 'bad' <<<"$read" || fail "still marked bad after a good record: $read"
pass "the first good read brings the live look back: $(tr '\n' ' ' <<<"$read")"
kill -0 "$kestrova_pid" || fail "the monitor ended"
echo "keep_going: passed"
