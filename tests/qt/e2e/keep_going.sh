#!/usr/bin/env bash
# With --keep-going a record that turns bad marks its pair instead of ending the monitor: the
# caption reads "bad record", its lights keep their last good colours, cross-hatched, the
# profit line is marked, and the lights' descriptions carry the whole message. The first good
# read brings the live look back; the program is still running throughout.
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
start_program --keep-going
monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
shot=$session_dir/keep-going.png
look_ms=$((2 * poll_ms + 5000))

screenshot_until "$monitor" "$shot" "$look_ms" "the first refresh" gbp_lights_are plain_light
write_status GBP '-1,x,-1,-1,20'
screenshot_until "$monitor" "$shot" "$look_ms" "the faulty look" gbp_lights_are hatched_light
expect_text_shown "$monitor" "Profit: \$10 bad record EUR GBP bad record" "$session_dir"
pass "the caption and the profit line read bad record; the last good lights stay, hatched"
await_accessible "^GBP/USD M: red	bad record: $status_dir/StatusGBPUSD.csv: field 2 (A signal) is not a number: \"x\"; " \
  "^Profit: .*	EUR/USD \\\$10, GBP/USD \\\$20; the line shows the lower$"
pass "the lights' descriptions carry the whole message"
kill -0 "$kestrova_pid" || fail "the monitor ended at the bad record"
! has_visible_window "$kFailureCaption" || fail "a failure message came up"

expect_live_again 'bad'
echo "keep_going: passed"
