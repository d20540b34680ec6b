# shellcheck shell=bash disable=SC2034 # the constants and results are for the sourcing script
# Shared by the out-of-process tests: a private X display with a window manager, a copy of the
# built program beside its own Path.txt, and ways to look at its windows. Source it; it cleans
# up everything it started when the script exits.
set -euo pipefail
# Scripts in tests/qt/e2e and in tests/proof_window source this, so shellcheck looks for the
# harness from either.
# shellcheck source-path=SCRIPTDIR/.. source-path=SCRIPTDIR/../.. source=harness/x_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/x_display.sh"
# shellcheck source-path=SCRIPTDIR/.. source-path=SCRIPTDIR/../.. source=harness/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../harness/harness.sh"

: "${KESTROVA_BIN:?KESTROVA_BIN must name the built kestrova program}"

load_window_facts
readonly kFailureCaption='^Kestrova$'

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-qt-e2e.XXXXXX")
status_dir="$session_dir/status"
app_dir="$session_dir/app"
mkdir -p "$status_dir" "$app_dir" "$session_dir/runtime"
chmod 700 "$session_dir/runtime"
export XDG_RUNTIME_DIR="$session_dir/runtime" HOME="$session_dir"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
started_pids=()

end_session() {
  stop_started started_pids
  rm -rf "$session_dir"
}
trap end_session EXIT

note() { echo "$*"; }

# start_x_session [WM] [SCREENS]: the display, with openbox or the window manager WM of
# x_display.sh; on its second X screen with SCREENS 2.
# shellcheck disable=SC2120 # most scripts take openbox
start_x_session() { start_x_display "$session_dir" started_pids "${1:-openbox}" "${2:-1}"; }

# A copy of the program with a Path.txt beside it holding `path_text`, or none at all.
install_program() {
  local path_text=${1:?install_program needs what Path.txt holds, or none}
  cp "$KESTROVA_BIN" "$app_dir/kestrova"
  [ "$path_text" = none ] || printf '%s\r\n' "$path_text" >"$app_dir/Path.txt"
}

# start_program [ARGUMENT...]: starts the installed copy; sets kestrova_pid and kestrova_started.
# shellcheck disable=SC2120 # most scripts give no argument
start_program() {
  kestrova_started=$(now_ms)
  "$app_dir/kestrova" "$@" >"$session_dir/kestrova.log" 2>&1 &
  kestrova_pid=$!
  started_pids+=("$kestrova_pid")
}

# Prints the id of the program's visible window whose caption matches, waiting up to `timeout`.
wait_for_window() { find_window "$1" "${2:-10}" "$kestrova_pid"; }

# start_idle_monitor [WM]: the display of start_x_session, both status files empty, and the
# installed program started on them; sets monitor to the id of its window.
# shellcheck disable=SC2120 # most scripts take openbox
start_idle_monitor() {
  start_x_session "$@"
  write_every_status ''
  install_program "$status_dir/"
  # shellcheck disable=SC2119 # no argument
  start_program
  monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window appeared"
}

# start_more_monitors COUNT: COUNT more copies of the installed program, each started once the
# one before shows its window; sets more_monitors to their windows' ids. kestrova_pid is the
# last one's.
start_more_monitors() {
  local window
  more_monitors=()
  for _ in $(seq "$1"); do
    # shellcheck disable=SC2119 # no argument
    start_program
    window=$(wait_for_window "$kMonitorCaption") || fail "monitor $((${#more_monitors[@]} + 2)) did not appear"
    more_monitors+=("$window")
  done
}

has_visible_window() {
  xdotool search --all --onlyvisible --pid "$kestrova_pid" --name "$1" >/dev/null 2>&1
}

# wait_for_exit [TIMEOUT_S] [PID]: waits up to TIMEOUT_S seconds (10 when none) for the program,
# or the process PID this shell started, to end; sets exit_status. Not in a subshell: only this
# shell can wait.
wait_for_exit() {
  local timeout=${1:-10} pid=${2:-$kestrova_pid}
  for _ in $(seq $((timeout * 20))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$pid" 2>/dev/null && fail "the program is still running"
  exit_status=0
  wait "$pid" || exit_status=$?
}

# Opens another window in the above band, at `geometry`; prints its id.
start_rival() {
  xmessage -geometry "$1" -name rival 'a rival window' >/dev/null 2>&1 &
  started_pids+=($!)
  local rival='' deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    rival=$(xdotool search --onlyvisible --classname rival 2>/dev/null | head -1 || true)
    [ -n "$rival" ] && break
    sleep 0.05
  done
  [ -n "$rival" ] || fail "the rival window did not appear"
  wmctrl -i -r "$rival" -b add,above
  echo "$rival"
}

# The topmost managed window, as the window manager stacks them.
topmost_window() {
  xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk '{print $NF}' | xargs printf '%d\n'
}

# covered_within WINDOW MS: waits up to MS milliseconds for WINDOW to be the topmost window;
# prints how long that took.
covered_within() {
  local since
  since=$(now_ms)
  while (($(ms_since "$since") < $2)); do
    if [ "$(topmost_window)" = "$1" ]; then
      ms_since "$since"
      return 0
    fi
    sleep 0.01
  done
  return 1
}

# start_stacking_watch WINDOW [OTHER]: stacking_watch on WINDOW (what tells from outside that it
# asks to be kept on top), printing into stacking_log, once it watches.
start_stacking_watch() {
  : "${KESTROVA_STACKING_WATCH:?KESTROVA_STACKING_WATCH must name the built stacking_watch program}"
  stacking_log="$session_dir/stacking.log"
  "$KESTROVA_STACKING_WATCH" "$@" >"$stacking_log" 2>&1 &
  started_pids+=($!)
  for _ in $(seq 100); do
    grep -qx ready "$stacking_log" && return 0
    sleep 0.05
  done
  fail "stacking_watch did not start: $(cat "$stacking_log")"
}

# The lines stacking_watch has printed so far: a MARK for the functions below.
stacking_mark() { wc -l <"$stacking_log"; }

# What stacking_watch printed after MARK.
stacking_since() { tail -n "+$(($1 + 1))" "$stacking_log"; }

# back_on_top_ms MARK WINDOW: the X server's milliseconds from the first change of the stacking
# list after MARK to the last, which must leave WINDOW on top; fails when it does not.
back_on_top_ms() {
  stacking_since "$1" | awk -v window="$2" '$1 == "stacking" {
      if (first == "") first = $2
      last = $2
      top = $3
    }
    END { if (first == "" || top != window) exit 1; print last - first }'
}

# expect_quiet SECONDS WHEN: once stacking_watch has printed nothing for a second (at most 10 s),
# SECONDS pass without a restack message or a change of the stacking list.
expect_quiet() {
  local mark since
  since=$(now_ms)
  mark=$(stacking_mark)
  while (($(ms_since "$since") < 10000)); do
    sleep 1
    [ "$(stacking_mark)" = "$mark" ] && break
    mark=$(stacking_mark)
  done
  [ "$(stacking_mark)" = "$mark" ] ||
    fail "$2: the stacking never settled: $(stacking_since "$mark" | awk '{print $1}' | sort | uniq -c | xargs)"
  sleep "$1"
  ! stacking_since "$mark" | grep -qE '^(restack|stacking) ' ||
    fail "$2: the monitors asked $wm to restack in $1 s:" \
      "$(stacking_since "$mark" | awk '{print $1}' | sort | uniq -c | xargs)"
  note "$wm: $2: nothing asked in $1 s"
}

# Whether the window manager stacks WINDOW above OTHER.
stacked_above() {
  xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' |
    xargs printf '%d\n' | awk -v window="$1" -v other="$2" '
      $1 == window {w = NR}
      $1 == other {o = NR}
      END {exit !(w > o && o > 0)}'
}

# back_above WINDOW OTHER MS: waits up to MS milliseconds for WINDOW to be stacked above OTHER.
back_above() {
  local since
  since=$(now_ms)
  while (($(ms_since "$since") < $3)); do
    stacked_above "$1" "$2" && return 0
    sleep 0.05
  done
  return 1
}

# The window with the keyboard focus. (xfwm4 lists a second window, always 0x0, after it.)
active_window() {
  xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //; s/,.*//' | xargs printf '%d\n'
}

in_above_band() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }

# What a window manager leaves on a window whose raise it refused.
demands_attention() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION; }

# "x y width height" of a window's client area on the screen.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# The lights' colours as "R,G,B" words, EUR/USD's M to T then GBP/USD's, read from one
# screenshot of the client area.
light_colours() {
  local shot="$session_dir/shot.png" points
  points=$(light_points 96 | awk '{print $3 "," $4}') || return 1
  import -window "$1" "$shot"
  # shellcheck disable=SC2086 # one word for each point
  pixels "$shot" $points
}

# Whether the words of light_colours are all light yellow.
all_light_yellow() { [ -n "$1" ] && [ -z "${1//"$kLightYellow "/}" ]; }

# await_first_refresh WINDOW EXPECTED UNTIL_MS: watches the lights of WINDOW until they leave
# their first look, at most until UNTIL_MS after kestrova_started; they must then read EXPECTED.
# Sets changed_at to the time, in ms since kestrova_started, of the first changed screenshot.
await_first_refresh() {
  local window=$1 expected=$2 until_ms=$3 taken_at colours
  changed_at=''
  while [ -z "$changed_at" ] && (($(ms_since "$kestrova_started") < until_ms)); do
    taken_at=$(ms_since "$kestrova_started")
    colours=$(light_colours "$window")
    if all_light_yellow "$colours"; then
      sleep 0.2
      continue
    fi
    [ "$colours" = "$expected" ] || fail "at $taken_at ms the lights read: $colours"
    changed_at=$taken_at
  done
  [ -n "$changed_at" ] || fail "the lights never changed"
}

# expect_startup_message: the program started last must end before its window is shown: its
# failure message comes up above other windows, the monitor never appears, Return dismisses the
# message, and the program ends with exit status 1.
expect_startup_message() {
  local message
  message=$(wait_for_window "$kFailureCaption") || fail "no failure message appeared"
  in_above_band "$message" || fail "the failure message is not kept above other windows"
  sleep 0.5
  ! has_visible_window "$kMonitorCaption" || fail "the monitor window was shown"
  press_return_in "$message"
  wait_for_exit 10
  [ "$exit_status" -eq 1 ] || fail "the program ended with status $exit_status, not 1, after a failure"
  note "  dismissed; exit status $exit_status"
}

# start_accessibility: a session bus and the accessibility bus on it, as a desktop has them, for
# accessible_tree.py to read the monitor's objects from another process; the monitor started
# after it takes part.
start_accessibility() {
  local launcher child deadline
  start_session_bus "$session_dir" started_pids
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$session_dir/at-spi.log" 2>&1 &
  launcher=$!
  started_pids+=("$launcher")
  deadline=$(($(now_ms) + 10000))
  until xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix; do
    (($(now_ms) < deadline)) || fail "the accessibility bus did not start: $(cat "$session_dir/at-spi.log")"
    sleep 0.1
  done
  accessibility_pids=("$launcher")
  track_accessibility
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# track_accessibility: the processes that the accessibility bus has started so far (its bus
# daemon, the registry it starts when first asked), to be ended with the session by their ids.
track_accessibility() {
  local parent child
  for parent in "${accessibility_pids[@]}"; do
    for child in $(pgrep -P "$parent"); do
      [[ " ${accessibility_pids[*]} " == *" $child "* ]] && continue
      accessibility_pids+=("$child")
      started_pids+=("$child")
    done
  done
}

# await_accessible PATTERN...: reads the monitor's accessibility tree (accessible_tree.py) from
# another process until it holds a line matching each grep PATTERN, for up to 30 s: a loaded
# machine exposes the window's objects late. The last tree read is in $tree.
await_accessible() {
  local deadline=$(($(now_ms) + 30000)) pattern missing caption=${kMonitorCaption#^}
  caption=${caption%$}
  caption=${caption//\\/}
  while :; do
    tree=$("$KESTROVA_ACCESSIBLE_TREE" "$caption" 20 2>&1) || tree=''
    track_accessibility
    missing=''
    for pattern; do grep -q "$pattern" <<<"$tree" || { missing=$pattern; break; }; done
    [ -n "$missing" ] || return 0
    (($(now_ms) < deadline)) || fail "the accessibility tree holds no line like '$missing': $tree"
    sleep 0.5
  done
}
