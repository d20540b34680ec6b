#!/usr/bin/env bash
# The window over many polls, every 50 ms, while demo/demo-writer.sh renames fresh records into
# the status folder every second. After a warm-up (a third of the run, at most a minute) its
# resident memory is sampled (every sixth of the run, at most every 30 s), and the last sample
# may exceed the warm-up one by at most 2 MiB; its
# count of open descriptors is the same at the end as at the start. Every sample's screenshot
# shows ten lights of the three colours, each pair's T green exactly when its A, V5 and V3 are,
# and the lights change between samples. Prints the figures.
#
# soak.sh PROGRAMS_DIR [SECONDS] (PROGRAMS_DIR holds short_poll_monitor; SECONDS, 60, is the
# length of the run after the window appeared; 600 for the long run)
programs=$(realpath "${1:?usage: soak.sh PROGRAMS_DIR [SECONDS]}")
soak_seconds=${2:-60}
KESTROVA_BIN=$programs/short_poll_monitor
# shellcheck source-path=SCRIPTDIR source=../qt/e2e/x_session.sh
source "$(dirname "$0")/../qt/e2e/x_session.sh"

readonly kPollMs=50 kBoundKiB=2048
readonly kWarmUpSeconds=$((soak_seconds / 3 < 60 ? soak_seconds / 3 : 60))
readonly kSampleSeconds=$((soak_seconds / 6 < 30 ? soak_seconds / 6 : 30))
((kSampleSeconds > 0)) || { echo "soak: FAIL: a run of $soak_seconds s is too short" >&2; exit 1; }
demo_writer=$(realpath "$(dirname "$0")/../../demo/demo-writer.sh")

resident_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$kestrova_pid/status"; }
descriptors() { find "/proc/$kestrova_pid/fd" -mindepth 1 -maxdepth 1 | wc -l; }

# whole_lights COLOURS: ten lights of the three colours, each pair's T green exactly when its
# A, V5 and V3 lights are.
whole_lights() {
  local lights light offset all_positive
  read -ra lights <<<"$1"
  ((${#lights[@]} == 10)) || return 1
  for light in "${lights[@]}"; do
    case $light in "$kRed" | "$kGreen" | "$kLightYellow") ;; *) return 1 ;; esac
  done
  for offset in 0 5; do
    all_positive=no
    [ "${lights[offset + 1]} ${lights[offset + 2]} ${lights[offset + 3]}" = "$kGreen $kGreen $kGreen" ] &&
      all_positive=yes
    [ "$all_positive" = "$([ "${lights[offset + 4]}" = "$kGreen" ] && echo yes || echo no)" ] || return 1
  done
}

start_x_session
write_every_status '1,0,-1,1,120.4' '-1,1,1,1,-35.2'
install_program "$status_dir/"
"$demo_writer" "$status_dir" 1 >"$session_dir/writer.log" 2>&1 &
started_pids+=($!)
"$app_dir/kestrova" "$kPollMs" >"$session_dir/kestrova.log" 2>&1 &
kestrova_pid=$!
started_pids+=("$kestrova_pid")
monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
shown=$(now_ms)

# sleep_until SECONDS: since the window appeared; fails if the monitor ended meanwhile.
sleep_until() {
  while (($(ms_since "$shown") < $1 * 1000)); do
    kill -0 "$kestrova_pid" 2>/dev/null || fail "the monitor ended after $(ms_since "$shown") ms"
    sleep 1
  done
}

sleep_until 2
start_descriptors=$(descriptors)
note "soak: poll every $kPollMs ms for $soak_seconds s; $start_descriptors descriptors at the start"
declare -A states=()
warm_up_kib='' last_kib='' peak_kib=0
for ((at = kWarmUpSeconds; at <= soak_seconds; at += kSampleSeconds)); do
  sleep_until "$at"
  has_visible_window "$kFailureCaption" && fail "the failure message came up before $at s"
  last_kib=$(resident_kib)
  ((last_kib > peak_kib)) && peak_kib=$last_kib
  [ -n "$warm_up_kib" ] || warm_up_kib=$last_kib
  colours=$(light_colours "$monitor")
  whole_lights "$colours" || fail "at $at s the lights read: $colours"
  states[$colours]=1
  note "soak: ${at}s  VmRSS ${last_kib} KiB ($((last_kib - warm_up_kib)) KiB since warm-up)" \
    " descriptors $(descriptors)"
done
[ -n "$warm_up_kib" ] || fail "the run of $soak_seconds s is shorter than the warm-up"
end_descriptors=$(descriptors)
growth=$((last_kib - warm_up_kib))
note "soak: VmRSS warm-up $warm_up_kib KiB, last $last_kib KiB, peak $peak_kib KiB, growth" \
  "$growth KiB ($(awk -v g="$growth" -v w="$warm_up_kib" 'BEGIN {printf "%.2f", 100 * g / w}')%," \
  "bound $kBoundKiB KiB); descriptors $start_descriptors at the start, $end_descriptors at the end;" \
  "${#states[@]} different light states in the samples"
((growth <= kBoundKiB)) || fail "resident memory grew by $growth KiB over the soak"
((end_descriptors == start_descriptors)) ||
  fail "descriptors: $start_descriptors at the start, $end_descriptors at the end"
((${#states[@]} >= 2)) || fail "the lights never changed between samples"

wmctrl -i -c "$monitor"
wait_for_exit 10
[ "$exit_status" -eq 0 ] || fail "closed, the monitor ended with status $exit_status"
echo "soak: passed"
