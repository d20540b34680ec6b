#!/usr/bin/env bash
# The monitor and the D-Bus session bus. With none (no DBUS_SESSION_BUS_ADDRESS and no bus at
# $XDG_RUNTIME_DIR/bus, as in a bare X session), it starts none: no bus process of the display
# is left once its window is closed. (dbus-launch, which the D-Bus library would run for the
# display, is in the test set.) With one, named by DBUS_SESSION_BUS_ADDRESS or at
# $XDG_RUNTIME_DIR/bus, it is one of the bus's connections, as accessibility needs. With one
# that takes the connection and never answers (hung, or its daemon stopped), the window shows
# in its usual time all the same, without the bus, and one line on standard error says so.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
command -v dbus-launch >/dev/null || fail "dbus-launch is missing (package dbus-x11)"

# The processes of a session bus launched for this session's display, as the D-Bus library
# launches one: dbus-launch and dbus-daemon, with the display and this session's own runtime
# folder in their environment, and not started by this script.
display_bus_processes() {
  local pid environment
  for pid in $(pgrep -x 'dbus-launch|dbus-daemon'); do
    [[ " ${started_pids[*]} " == *" $pid "* ]] && continue
    environment=$(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null) || continue
    grep -qxF "DISPLAY=$DISPLAY" <<<"$environment" &&
      grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" <<<"$environment" && echo "$pid"
  done
  return 0
}

# Whether the program is a connection of the session bus at ADDRESS.
connected_to() {
  local name pid
  for name in $(DBUS_SESSION_BUS_ADDRESS=$1 dbus-send --session --print-reply \
    --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.ListNames |
    grep -o '":[0-9.]*"' | tr -d '"'); do
    pid=$(DBUS_SESSION_BUS_ADDRESS=$1 dbus-send --session --print-reply=literal \
      --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
      awk '{print $2}')
    [ "$pid" = "$kestrova_pid" ] && return 0
  done
  return 1
}

# Runs the monitor with the session bus environment given ("-" for DBUS_SESSION_BUS_ADDRESS
# unset), and leaves it running; sets monitor.
start_monitor_with() {
  if [ "$1" = - ]; then unset DBUS_SESSION_BUS_ADDRESS; else export DBUS_SESSION_BUS_ADDRESS=$1; fi
  start_program
  monitor=$(wait_for_window "$kMonitorCaption") || fail "no monitor window: $(cat "$session_dir/kestrova.log")"
}

close_monitor() {
  wmctrl -i -c "$monitor"
  wait_for_exit 10
  [ "$exit_status" = 0 ] || fail "closing the window ended the program with status $exit_status"
}

start_x_session
write_every_status '1,1,1,1,5'
install_program "$status_dir/"

# No session bus: none is started, none is left.
start_monitor_with -
close_monitor
left=$(display_bus_processes)
if [ -n "$left" ]; then
  # They are this session's: ended with it.
  read -r -a leftover <<<"${left//$'\n'/ }"
  started_pids+=("${leftover[@]}")
  fail "a session bus outlives the monitor: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
fi
pass "no session bus: the monitor started none"

# A session bus named by DBUS_SESSION_BUS_ADDRESS.
start_session_bus "$session_dir" started_pids
given=$DBUS_SESSION_BUS_ADDRESS
start_monitor_with "$given"
connected_to "$given" || fail "the monitor is not connected to the session bus $given"
close_monitor
pass "DBUS_SESSION_BUS_ADDRESS: the monitor is connected to it"

# The login session's bus, at $XDG_RUNTIME_DIR/bus.
login_bus=$(dbus-daemon --session --fork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
  --print-pid=1 2>"$session_dir/login-bus.log") ||
  fail "dbus-daemon did not start: $(cat "$session_dir/login-bus.log")"
started_pids+=("$login_bus")
start_monitor_with -
connected_to "unix:path=$XDG_RUNTIME_DIR/bus" ||
  fail "the monitor is not connected to the login session's bus"
close_monitor
pass "\$XDG_RUNTIME_DIR/bus: the monitor is connected to it"

# expect_bus_unused WHEN ADDRESS: the monitor, started with the session bus environment ADDRESS
# of a bus that does not answer, shows its window and says once that it goes on without it.
expect_bus_unused() {
  local said
  start_monitor_with "$2"
  said=$(grep -c '^kestrova: the session bus .* did not answer within' "$session_dir/kestrova.log" || true)
  [ "$said" = 1 ] || fail "$1: standard error said $said times that the bus is not used: $(cat "$session_dir/kestrova.log")"
  close_monitor
  pass "$1: the window showed without the bus, and said so"
}

: "${KESTROVA_SILENT_BUS:?KESTROVA_SILENT_BUS must name the built silent_bus program}"
"$KESTROVA_SILENT_BUS" "$session_dir/silent-bus" >"$session_dir/silent-bus.log" 2>&1 &
started_pids+=($!)
for _ in $(seq 100); do
  grep -qx ready "$session_dir/silent-bus.log" && break
  sleep 0.05
done
grep -qx ready "$session_dir/silent-bus.log" || fail "silent_bus did not start: $(cat "$session_dir/silent-bus.log")"
expect_bus_unused "a bus that never answers" "unix:path=$session_dir/silent-bus"

kill -STOP "$login_bus"
expect_bus_unused "the login session's bus, its daemon stopped" -
kill -CONT "$login_bus"
[ -z "$(display_bus_processes)" ] || fail "a bus of the display is left: $(display_bus_processes)"
echo "session_bus: passed"
