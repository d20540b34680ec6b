#!/usr/bin/env bash
# The real window under a window manager: caption, client size and the above band; the lights
# keep their initial look through start-up and change at the first poll, one poll interval in.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_x_session
poll_ms=$(poll_interval_ms)
write_every_status '1,0,-1,1,120.4' '-1,1,1,1,-35.2'
install_program "$status_dir/"
start_program

window=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
# The poll timer starts before the window is shown: its first tick comes no sooner than one
# interval after the start, and no later than one interval after the window appeared.
shown_at=$(ms_since "$kestrova_started")
[ "$(xdotool getwindowname "$window")" = "MT4 - Kestrova" ] || fail "caption"
read -r _ _ width height < <(client_geometry "$window")
[ "$width x $height" = "350 x 82" ] || fail "client area is $width x $height, not 350 x 82"
in_above_band "$window" || fail "the window is not in the above band"

expected="$kGreen $kLightYellow $kRed $kGreen $kRed $kRed $kGreen $kGreen $kGreen $kGreen "
await_first_refresh "$window" "$expected" $((shown_at + poll_ms + 6000))
note "window shown $shown_at ms after start; first refresh seen at $changed_at ms"
((changed_at >= poll_ms - 100)) || fail "the lights changed before the first poll, at $changed_at ms"
((changed_at <= shown_at + poll_ms + 3000)) || fail "the first refresh came late, at $changed_at ms"
echo "first_poll: passed"
