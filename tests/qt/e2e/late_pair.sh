#!/usr/bin/env bash
# GBP/USD is not ready at start-up: the first poll leaves the window alone; once its file has
# a first field, the next poll marks it ready and refreshes at once.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_x_session
poll_ms=$(poll_interval_ms)
write_every_status '-1,1,1,1,250.75' '0,-1,1,1,99'
write_status GBP '   ,1,1,1,99'
install_program "$status_dir/"
start_program

monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
# The poll timer starts before the window is shown, so its first tick is at most one interval
# after the window appeared.
shown_at=$(ms_since "$kestrova_started")
while (($(ms_since "$kestrova_started") < shown_at + poll_ms + 1500)); do sleep 0.1; done
colours=$(light_colours "$monitor")
all_light_yellow "$colours" || fail "the first poll changed the window with a pair not ready: $colours"

write_status GBP '0,-1,1,1,99'
expected="$kRed $kGreen $kGreen $kGreen $kGreen $kLightYellow $kRed $kGreen $kGreen $kRed "
await_first_refresh "$monitor" "$expected" $((shown_at + 2 * poll_ms + 6000))
note "first refresh seen $changed_at ms after start"
((changed_at >= 2 * poll_ms - 100)) || fail "the window changed before the second poll, at $changed_at ms"
echo "late_pair: passed"
