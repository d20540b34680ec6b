#!/usr/bin/env bash
# What the window tells the window manager, as a desktop program: the project's icon in several
# sizes, a fixed size, and no maximize button (openbox offers no maximize or resize).
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_idle_monitor
sleep 0.3

# icon_pixel SIZE X Y: the pixel of the SIZE x SIZE image of _NET_WM_ICON, as "A,R,G,B".
icon=$(xprop -len 1000000 -id "$monitor" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //; s/,//g')
icon_pixel() {
  awk -v size="$1" -v x="$2" -v y="$3" '{
    for (at = 1; at < NF; at += 2 + $at * $(at + 1)) {
      if ($at == size && $(at + 1) == size) {
        p = $(at + 2 + y * size + x)
        printf "%d,%d,%d,%d\n", int(p / 16777216) % 256, int(p / 65536) % 256,
          int(p / 256) % 256, p % 256
        exit
      }
    }
  }' <<<"$icon"
}
for size in 16 32 48; do
  [ -n "$(icon_pixel "$size" 0 0)" ] || fail "_NET_WM_ICON has no $size x $size image"
done
# The icon's three lights, at the centres the scalable icon gives them (of 64), in the 48 image.
# The icon is a drawing of its own: these colours are its fixed look, not the lights' table.
[ "$(icon_pixel 48 10 24)" = "255,255,0,0" ] || fail "the red light reads $(icon_pixel 48 10 24)"
[ "$(icon_pixel 48 24 24)" = "255,255,255,192" ] ||
  fail "the light-yellow light reads $(icon_pixel 48 24 24)"
[ "$(icon_pixel 48 37 24)" = "255,0,255,0" ] || fail "the green light reads $(icon_pixel 48 37 24)"
pass "the project's icon in 16, 32 and 48 pixels"

hints=$(xprop -id "$monitor" WM_NORMAL_HINTS)
for bound in minimum maximum; do
  grep -q "$bound size: 350 by 82" <<<"$hints" || fail "the size is not fixed: $hints"
done
# _MOTIF_WM_HINTS: flags, functions, decorations; maximize is function 16 and decoration 64.
read -r flags functions decorations _ <<<"$(xprop -id "$monitor" -notype 32c _MOTIF_WM_HINTS |
  sed 's/^[^=]*= //; s/,//g')"
((flags & 1 && flags & 2)) || fail "_MOTIF_WM_HINTS names no functions and decorations: $flags"
((!(functions & 16))) || fail "_MOTIF_WM_HINTS allows maximizing: functions $functions"
((!(decorations & 64))) || fail "_MOTIF_WM_HINTS asks for a maximize button: $decorations"
actions=$(xprop -id "$monitor" _NET_WM_ALLOWED_ACTIONS)
! grep -Eq '_NET_WM_ACTION_(MAXIMIZE|RESIZE)' <<<"$actions" || fail "openbox allows: $actions"
pass "a fixed size, and no maximize button"
echo "desktop_hints: passed"
