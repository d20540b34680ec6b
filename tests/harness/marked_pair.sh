# shellcheck shell=bash disable=SC2154 # monitor, shot, look_ms and the harness's are set before
# Sourced by the checks of a marked pair, stale or faulty, on both window systems, after their
# harness (x_session.sh or desktop.sh): GBP/USD is the pair marked, EUR/USD stays live. The
# sourcing script sets $monitor (the window), $shot (its screenshot's file) and $look_ms (how
# long a look may take to come, a poll and more) once the window is up.
# shellcheck source-path=SCRIPTDIR source=screen_text.sh
source "$(dirname "${BASH_SOURCE[0]}")/screen_text.sh"

# gbp_lights_are KIND: in $shot, GBP/USD's lights are KIND (hatched_light or plain_light) over
# their red, and EUR/USD's plain green.
gbp_lights_are() {
  each_light GBP/USD "$1" "$shot" "$kRed" && each_light EUR/USD plain_light "$shot" "$kGreen"
}

# expect_live_again MARK: one good record of GBP/USD brings the live look back at the next poll:
# plain lights, no word like MARK (a pattern for grep -i) left on the window, and the monitor
# still running.
expect_live_again() {
  local read
  write_status GBP '-1,-1,-1,-1,20'
  screenshot_until "$monitor" "$shot" "$look_ms" "the live look" gbp_lights_are plain_light
  read=$(read_window_text "$monitor" "$(dirname "$shot")")
  ! words_of <<<"$read" | grep -qi "$1" || fail "still marked after a good record: $read"
  pass "one good record brings the live look back: $(tr '\n' ' ' <<<"$read")"
  kill -0 "$kestrova_pid" || fail "the monitor ended"
}
