# shellcheck shell=bash disable=SC2154 # the colours are those of x_session.sh
# The writer's records (status_writer.cpp) by the five lights of one pair, M to T, as
# light_colours of x_session.sh reads them, and the window's initial look. Source after
# x_session.sh.

# record_of M A V5 V3 T: prints which record the lights show; fails on any other pattern.
record_of() {
  case "$*" in
    "$kGreen $kGreen $kGreen $kGreen $kGreen") echo ones ;;
    "$kRed $kRed $kRed $kRed $kRed") echo minus_ones ;;
    "$kLightYellow $kLightYellow $kLightYellow $kLightYellow $kRed") echo zeros ;;
    "$kLightYellow $kLightYellow $kLightYellow $kLightYellow $kLightYellow") echo initial ;;
    *) return 1 ;;
  esac
}
