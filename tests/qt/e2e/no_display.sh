#!/usr/bin/env bash
# Without an X display to open, the program says so on standard error and ends with status 1,
# rather than Qt's abort; in a Wayland session too, whose window cannot keep itself on top.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../../harness/harness.sh
source "$(dirname "$0")/../../harness/harness.sh"
: "${KESTROVA_BIN:?KESTROVA_BIN must name the built kestrova program}"

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-qt-nodisplay.XXXXXX")
trap 'rm -rf "$session_dir"' EXIT
# An X display number that no server has: its socket is not there.
unused=4242
while [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done

readonly kNoDisplay='kestrova: cannot open the display: DISPLAY is not set'
readonly kNeedsX="$kNoDisplay; the window needs X11, which a Wayland session offers through XWayland"
# Each case: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM ("-" for unset), then what the program
# says. (No Wayland compositor answers at WAYLAND_DISPLAY: the program never asks one.)
cases=(
  "-|-|-|$kNoDisplay"
  ":$unused|-|-|kestrova: cannot open the display :$unused"
  "-|wayland-$unused|-|$kNeedsX"
  "-|wayland-$unused|wayland|$kNeedsX"
  # A display name that holds a terminal's control sequence is shown escaped.
  ":$unused"$'\e]0;owned\a'"|-|-|kestrova: cannot open the display :$unused\\x1B]0;owned\\x07"
)
for case in "${cases[@]}"; do
  IFS='|' read -r display wayland platform expected <<<"$case"
  environment=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY)
  [ "$display" = - ] || environment+=("DISPLAY=$display")
  [ "$wayland" = - ] || environment+=("WAYLAND_DISPLAY=$wayland")
  [ "$platform" = - ] || environment+=("QT_QPA_PLATFORM=$platform")
  display+=" WAYLAND_DISPLAY $wayland QT_QPA_PLATFORM $platform"
  status=0
  out="$session_dir/out" err="$session_dir/err"
  HOME="$session_dir" "${environment[@]}" "$KESTROVA_BIN" >"$out" 2>"$err" || status=$?
  [ "$status" = 1 ] || fail "DISPLAY $display: exit status $status, not 1"
  [ "$(cat "$err")" = "$expected" ] || fail "DISPLAY $display: standard error holds: $(cat "$err")"
  [ ! -s "$out" ] || fail "DISPLAY $display: standard output holds: $(cat "$out")"
  pass "DISPLAY $display: $expected"
done
echo "no_display: passed"
