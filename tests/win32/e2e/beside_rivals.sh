#!/usr/bin/env bash
# kestrova.exe beside other programs' windows. Its keep-on-top calls come from Wine's relay
# trace of user32.SetWindowPos; where the windows lie comes from Wine's z-order, read by the
# rival program (tests/win32/on_top_rival.cpp) in its own process:
# - a window shown over it once: the monitor is back on top within 200 ms, by the call
#   SetWindowPos(frmMain, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
# - a window that raises itself again every 10 ms or every 100 ms: the monitor asks at most five
#   times a second, and far less against the one that overtakes each request at once; once the
#   rival stops, the monitor is back on top within its longest spacing;
# - a drop-down list and a menu opened over it stay above it for 2 s;
# - a second kestrova.exe over the first: neither makes any call.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
: "${ON_TOP_RIVAL_EXE:?ON_TOP_RIVAL_EXE must name the built on_top_rival.exe}"
start_desktop
start_wine
write_ready_pairs
trace_calls 'user32.SetWindowPos'

# kLongestSpacing (window/on_top_spacing.h) and one keep-on-top tick, with room for a busy machine.
readonly longest_back_ms=3600

start_kestrova
monitor=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"

# calls: the monitor's SetWindowPos calls so far, one "TIME ARGUMENTS" line each.
calls() { kestrova_calls user32.SetWindowPos; }
call_count() { calls | wc -l; }
# rival ARGUMENT...: the rival's findings.
rival() {
  wine "$ON_TOP_RIVAL_EXE" "$@" 2>>"$e2e_work/rival.log" | tr -d '\r' ||
    fail "on_top_rival $*: $(cat "$e2e_work/rival.log")"
}
# finding NAME FINDINGS: the value of NAME.
finding() { sed -n "s/^$1\t//p" <<<"$2"; }
# back_within FINDINGS MS WHAT
back_within() {
  local ms
  ms=$(finding back_on_top_ms "$1")
  if [ -z "$ms" ] || [ "$ms" -lt 0 ] || [ "$ms" -gt "$2" ]; then
    fail "$3: the monitor was not back on top within $2 ms: $(tr '\n' ' ' <<<"$1")"
  fi
  pass "$3: back on top after $ms ms"
}

# Covered once, the monitor asks at its next tick. The time also holds Wine's own delays, which
# a loaded machine stretches: of three coverings, one must see it back within 200 ms.
before=$(call_count)
for attempt in 1 2 3; do
  findings=$(rival plain)
  ms=$(finding back_on_top_ms "$findings")
  [ -n "$ms" ] && [ "$ms" -ge 0 ] && [ "$ms" -le 200 ] && break
  echo "covering $attempt: $(tr '\n' ' ' <<<"$findings")"
done
back_within "$findings" 200 "a window shown over the monitor"
arguments=$(calls | tail -n +$((before + 1)) | awk '{print $2}' | sort -u)
[ -n "$arguments" ] || fail "back on top without a keep-on-top call"
grep -qv "^${arguments:0:8},ffffffff,00000000,00000000,00000000,00000000,00000013$" <<<"$arguments" &&
  fail "SetWindowPos called otherwise than (frmMain, HWND_TOPMOST, 0, 0, 0, 0, 0x13): $arguments"
[ "$(wc -l <<<"$arguments")" = 1 ] || fail "SetWindowPos called for several windows: $arguments"
pass "the call: SetWindowPos($arguments)"

# rival_raising INTERVAL_MS MOST: a rival that raises itself every INTERVAL_MS for 5 s; the
# monitor asks at most MOST times meanwhile.
rival_raising() {
  local findings count
  before=$(call_count)
  findings=$(rival raise "$1" 5)
  count=$(calls | tail -n +$((before + 1)) | wc -l)
  echo "figure: $count keep-on-top calls in 5 s against a rival raising itself every $1 ms"
  [ "$count" -le "$2" ] || fail "$count calls against the rival raising every $1 ms, more than $2"
  [ "$count" -ge 1 ] || fail "no call at all against the rival raising every $1 ms"
  pass "at most $2 calls in 5 s against a rival raising itself every $1 ms"
  back_within "$findings" "$longest_back_ms" "once the rival raising every $1 ms stops"
}
rival_raising 100 26  # at most every 200 ms
rival_raising 10 12   # each request overtaken at once: the spacing doubles up to 3.2 s

findings=$(rival popups)
for popup in dropdown menu; do
  samples=$(finding "${popup}_samples" "$findings")
  covered=$(finding "${popup}_covered" "$findings")
  [ "${samples:-0}" -ge 50 ] || fail "the $popup was seen open only ${samples:-0} times: $findings"
  [ "$covered" = 0 ] || fail "the monitor covered the open $popup $covered times of $samples"
  pass "the $popup stayed above the monitor for 2 s ($samples samples)"
done

# A second monitor, moved over the first.
first_log=$kestrova_log first_pid=$kestrova_pid
kestrova_log="$e2e_work/second.log"
(cd "$app_dir" && exec wine kestrova.exe 2>"$kestrova_log") &
e2e_pids+=($!)
deadline=$((SECONDS + 20))
until second=$(xdotool search --onlyvisible --name "$kMonitorCaption" 2>/dev/null | grep -vx "$monitor" | head -n1) &&
  [ -n "$second" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the second monitor showed no window"
  sleep 0.1
done
eval "$(xdotool getwindowgeometry --shell "$monitor")"
first_x=$X first_y=$Y
wmctrl -i -r "$second" -e "0,$((first_x + 40)),$((first_y + 30)),-1,-1"
# overlapping: the second's top-left corner lies within the first's client area.
overlapping() {
  eval "$(xdotool getwindowgeometry --shell "$second")"
  ((X > first_x && X < first_x + WIDTH && Y > first_y && Y < first_y + HEIGHT))
}
until overlapping; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the second monitor was not moved over the first"
  sleep 0.1
done
second_before=$(call_count)
kestrova_log=$first_log
first_before=$(call_count)
sleep 3
first_calls=$(($(call_count) - first_before))
kestrova_log="$e2e_work/second.log"
second_calls=$(($(call_count) - second_before))
if [ "$first_calls" != 0 ] || [ "$second_calls" != 0 ]; then
  fail "two monitors over each other: $first_calls and $second_calls keep-on-top calls in 3 s"
fi
pass "two monitors over each other: no call, no swap in 3 s"
wmctrl -i -c "$second"

kestrova_log=$first_log kestrova_pid=$first_pid
wmctrl -i -c "$monitor"
wait_kestrova
[ "$kestrova_status" = 0 ] || fail "closing the monitor ended it with status $kestrova_status"
