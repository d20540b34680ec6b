# shellcheck shell=bash
# Sourced by the end-to-end harnesses: a private X display with a window manager (openbox, or
# one of the desktops' own), and the ending of the processes a harness started.

# stop_started PIDS: ends each process in the array named PIDS, the last started first, and
# waits for it. One that has not ended 5 s after SIGTERM (a window manager caught in a call to
# its session bus, on a loaded machine) is killed, so that the test itself never hangs here.
stop_started() {
  local -n stopped_pids=$1
  local i pid tries
  for ((i = ${#stopped_pids[@]} - 1; i >= 0; i--)); do
    pid=${stopped_pids[i]}
    kill "$pid" 2>/dev/null || true
    # A process a test holds (SIGSTOP) ends only once it runs again.
    kill -CONT "$pid" 2>/dev/null || true
    for ((tries = 0; tries < 50; tries++)); do
      is_running "$pid" || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

# is_running PID: the process is there and has not ended (an ended child that is not yet
# waited for stays in the table as a zombie).
is_running() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "${state:0:1}" != Z ]
}

# The window managers a display can have, each as the command that starts it on $DISPLAY.
declare -A kWindowManagers=(
  [openbox]='openbox --sm-disable'
  [xfwm4]='xfwm4 --compositor=off'
  [kwin]='env KWIN_COMPOSE=N kwin_x11'
  [mutter]='mutter --x11 --replace --sm-disable'
)

# start_session_bus LOG_DIR PIDS: a D-Bus session bus of its own, which xfwm4, kwin and mutter
# need; exports DBUS_SESSION_BUS_ADDRESS and adds the bus to the array named PIDS. (A bus that
# dbus-run-session started would stay when that is killed.)
start_session_bus() {
  local log_dir=$1
  local -n bus_pids=$2
  local answer
  answer=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>"$log_dir/dbus.log") ||
    fail "dbus-daemon did not start: $(cat "$log_dir/dbus.log")"
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$answer")
  export DBUS_SESSION_BUS_ADDRESS
  bus_pids+=("$(sed -n 2p <<<"$answer")")
}

# start_window_manager LOG_DIR PIDS [WM]: WM (openbox when none) on $DISPLAY, once it has set
# up the root window's properties; a session bus first for any other than openbox.
start_window_manager() {
  local log_dir=$1 pids_name=$2 wm=${3:-openbox}
  local -n wm_pids=$2
  local command=${kWindowManagers[$wm]:-} log="$log_dir/$wm.log" attempt wm_pid
  [ -n "$command" ] || fail "no window manager $wm: one of ${!kWindowManagers[*]}"
  [ "$wm" = openbox ] || start_session_bus "$log_dir" "$pids_name"
  # On a loaded machine a window manager now and then gives up on a display that has only just
  # come up; it is started again then.
  for attempt in 1 2 3; do
    # shellcheck disable=SC2086 # the command's words are split on purpose
    $command >"$log" 2>&1 &
    wm_pid=$!
    wm_pids+=("$wm_pid")
    for _ in $(seq 200); do
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_STATE_ABOVE; then
        return 0
      fi
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.1
    done
    echo "$wm attempt $attempt: $(tail -20 "$log")"
  done
  fail "$wm did not start: $(tail -20 "$log")"
}

# start_x_display LOG_DIR PIDS [WM] [SCREENS]: Xvfb at 96 DPI on a display number it picks itself
# (so that tests may run side by side), then the window manager WM (openbox when none) on it;
# exports DISPLAY. With SCREENS 2 the display has a second X screen, 1024x768, each screen has
# a window manager of its own, and DISPLAY names the second (:N.1). The processes started are added to the array named
# PIDS at once, so that the caller's clean-up stops them whatever happens. Calls the caller's
# fail on failure.
start_x_display() {
  local log_dir=$1 pids_name=$2 wm=${3:-openbox} screens=${4:-1}
  local -n x_pids=$2
  local display_file="$log_dir/display" attempt xvfb_pid answered='' second_screen=()
  [ "$screens" = 2 ] && second_screen=(-screen 1 1024x768x24)
  # On a loaded machine a just-started Xvfb now and then never answers; another is started then.
  for attempt in 1 2 3; do
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 1280x800x24 "${second_screen[@]}" -dpi 96 -nolisten tcp \
      3>"$display_file" >"$log_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    x_pids+=("$xvfb_pid")
    # Xvfb writes the number once it accepts clients; it is complete once its line ends.
    for _ in $(seq 100); do
      [ "$(tail -c 1 "$display_file" | od -An -c | tr -d ' ')" = '\n' ] && break
      sleep 0.1
    done
    [ -s "$display_file" ] || fail "Xvfb did not start: $(cat "$log_dir/xvfb.log")"
    DISPLAY=":$(head -1 "$display_file")"
    export DISPLAY
    for _ in $(seq 100); do
      xdpyinfo >/dev/null 2>&1 && answered=yes && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$answered" ] && break
    echo "Xvfb attempt $attempt: $DISPLAY does not answer: $(cat "$log_dir/xvfb.log")"
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  done
  [ -n "$answered" ] || fail "the X display $DISPLAY does not answer"
  if [ "$screens" = 2 ]; then
    DISPLAY+=.0
    start_window_manager "$log_dir" "$pids_name" "$wm"
    DISPLAY=${DISPLAY%.0}.1
  fi
  start_window_manager "$log_dir" "$pids_name" "$wm"
}

# press_return_in WINDOW: answers a box as the trader does, who clicks it first (a box that
# shows without taking the keyboard gets it only so): clicks WINDOW near its top left corner,
# away from its buttons, presses Return, and waits up to 2 s for the box to go. The click takes
# effect in the box's own time, which no other program sees, so a Return that came before it is
# pressed again after another click, up to five times.
press_return_in() {
  local _try _wait
  for _try in 1 2 3 4 5; do
    xdotool mousemove --sync --window "$1" 8 8 click 1 2>/dev/null || return 0
    xdotool key --clearmodifiers Return
    for _wait in $(seq 20); do
      xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
      sleep 0.1
    done
  done
}

# type_and_wait TEXT: types TEXT with real key presses, then waits up to 15 s until typed_text
# (the sourcing script's: what its typing target's edit box holds) prints everything typed so
# far, which typed_so_far keeps.
typed_so_far=''
type_and_wait() {
  typed_so_far+=$1
  xdotool type --delay 40 "$1"
  local deadline=$((SECONDS + 60))
  until [ "$(typed_text)" = "$typed_so_far" ]; do
    [ "$SECONDS" -lt "$deadline" ] ||
      fail "typed '$typed_so_far', the edit box holds '$(typed_text)'"
    sleep 0.2
  done
}
