#!/usr/bin/env bash
# The screen shrinks under the monitor (RandR, as when a smaller resolution is chosen): a window
# with part of its client area still on the screen stays where it is; one with none of it left
# comes back whole into the screen, at the edge nearest to where it was. Growing the screen
# again moves nothing.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
: "${KESTROVA_SCREEN_SIZE:?names no screen_size program: libxrandr-dev is missing}"

start_idle_monitor

# resize_screen WIDTHxHEIGHT: the new size, and a moment for the window manager and the monitor.
resize_screen() {
  "$KESTROVA_SCREEN_SIZE" "$1" || fail "the screen could not be set to $1"
  [[ "$(xdpyinfo)" =~ dimensions:\ *$1\ pixels ]] || fail "the screen did not become $1"
  sleep 1
}

# place_client X Y: the client area's top-left at X,Y on the screen.
place_client() {
  local x y
  xdotool windowmove --sync "$monitor" "$1" "$2"
  sleep 0.3
  read -r x y _ <<<"$(client_geometry "$monitor")"
  [ "$x $y" = "$1 $2" ] || fail "the client area went to $x,$y, not $1,$2"
}

# Part of the client area on the screen: it stays.
place_client 600 450
before=$(client_geometry "$monitor")
resize_screen 640x480
[ "$(client_geometry "$monitor")" = "$before" ] ||
  fail "a window still partly on the screen moved: $(client_geometry "$monitor"), was $before"
note "partly on the screen: stayed at $before"
resize_screen 1280x800
[ "$(client_geometry "$monitor")" = "$before" ] || fail "growing the screen moved the window"

# All of the client area beyond the new bottom right: the whole window comes back.
place_client 700 560
resize_screen 640x480
read -r x y width height <<<"$(client_geometry "$monitor")"
note "all off the screen: the client area is now at $x,$y"
((x >= 0 && y >= 0 && x + width <= 640 && y + height <= 480)) ||
  fail "the client area is at $x,$y ($width x $height), not inside 640x480"
# Moved only as far as needed: to the bottom right, within the frame's border of the edges.
((x + width > 640 - 10 && y + height > 480 - 10)) ||
  fail "the window went further than the nearest edges: $x,$y"
echo "screen_shrink: passed"
