# shellcheck shell=bash
# Sourced by the end-to-end harnesses: a private X display with openbox, and the ending of the
# processes a harness started.

# stop_started PIDS: ends each process in the array named PIDS, the last started first, and
# waits for it.
stop_started() {
  local -n stopped_pids=$1
  local i
  for ((i = ${#stopped_pids[@]} - 1; i >= 0; i--)); do
    kill "${stopped_pids[i]}" 2>/dev/null || true
    wait "${stopped_pids[i]}" 2>/dev/null || true
  done
}

# start_x_display LOG_DIR PIDS: Xvfb at 96 DPI on a display number it picks itself (so that
# tests may run side by side), then openbox on it; exports DISPLAY. The processes started are
# added to the array named PIDS at once, so that the caller's clean-up stops them whatever
# happens. Calls the caller's fail on failure.
start_x_display() {
  local log_dir=$1
  local -n x_pids=$2
  local display_file="$log_dir/display" attempt xvfb_pid answered=''
  # On a loaded machine a just-started Xvfb now and then never answers; another is started then.
  for attempt in 1 2 3; do
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi 96 -nolisten tcp 3>"$display_file" \
      >"$log_dir/xvfb.log" 2>&1 &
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

  # On a loaded machine openbox now and then gives up on a display that has only just come up;
  # it is started again then.
  local attempt openbox_pid
  for attempt in 1 2 3; do
    openbox --sm-disable >"$log_dir/openbox.log" 2>&1 &
    openbox_pid=$!
    x_pids+=("$openbox_pid")
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$openbox_pid" 2>/dev/null || break
      sleep 0.1
    done
    echo "openbox attempt $attempt: $(cat "$log_dir/openbox.log")"
  done
  fail "openbox did not start: $(cat "$log_dir/openbox.log")"
}
