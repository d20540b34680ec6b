#!/usr/bin/env bash
# The mouse rests on a pair's group box: its tooltip shows the age of the pair's status file,
# and stays above kestrova.exe's window while the keep-on-top request raises the window ten
# times a second.
# shellcheck source=tests/win32/e2e/desktop.sh
source "$(dirname "$0")/desktop.sh"
start_desktop
start_wine
write_ready_pairs

start_kestrova
monitor=$(find_window "$kMonitorCaption" "$kWineStartSeconds") || fail "no window captioned $kMonitorCaption"
read -r _ _ x y < <(light_points 96 | head -n1)  # inside EUR/USD's group box

# The visible windows of kestrova.exe other than the monitor, and the top-level X window (a
# window manager's frame, or the window itself) that holds $1.
tooltip_windows() {
  xdotool search --onlyvisible --pid "$kestrova_pid" 2>/dev/null | grep -vx "$monitor" || true
}
top_level_of() {
  local window=$1 parent
  while parent=$(xwininfo -id "$window" -tree |
    sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
    [ -n "$parent" ] && ! xwininfo -id "$parent" | grep -q '(the root window)'; do
    window=$parent
  done
  printf '0x%x\n' "$window"
}
# The root's windows, the topmost first.
stacked_from_top() { xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'; }

xdotool mousemove --window "$monitor" "$x" "$y"
sleep 0.2
xdotool mousemove --window "$monitor" $((x + 1)) "$y"
deadline=$((SECONDS + 10))
until tooltip=$(tooltip_windows | head -n1) && [ -n "$tooltip" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no tooltip showed over EUR/USD's group box"
  sleep 0.1
done
pass "the tooltip shows over EUR/USD's group box"

# Through a second of keep-on-top ticks, whenever the tooltip is still up, it is above.
frame=$(top_level_of "$monitor")
tip=$(top_level_of "$tooltip")
since=$(now_ms)
seen=0
while (($(ms_since "$since") < 1000)); do
  order=$(stacked_from_top)
  tip_at=$(grep -nx "$tip" <<<"$order" | cut -d: -f1)
  frame_at=$(grep -nx "$frame" <<<"$order" | cut -d: -f1)
  [ -n "$frame_at" ] || fail "the monitor's window is not among the root's windows"
  if [ -z "$tip_at" ] || [ -z "$(tooltip_windows)" ]; then break; fi
  [ "$tip_at" -lt "$frame_at" ] || fail "the monitor's window covers its tooltip"
  seen=$((seen + 1))
  sleep 0.1
done
[ "$seen" -gt 0 ] || fail "the tooltip went before its place could be read"
pass "the tooltip stays above the monitor's window ($seen readings)"
