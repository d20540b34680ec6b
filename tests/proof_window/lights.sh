# shellcheck shell=bash disable=SC2154 # the colours are those of x_session.sh
# The live writer's records (status_writer.cpp) by the five lights of one pair, M to T, as
# light_colours of x_session.sh reads them, and the window's initial look. Source after
# x_session.sh.

declare -A record_by_lights=()

# learn_records STATUS_WRITER: the records as the writer lists them, each light by its colour.
learn_records() {
  local name shown light colours
  record_by_lights=(["$kLightYellow $kLightYellow $kLightYellow $kLightYellow $kLightYellow"]=initial)
  while IFS=$'\t' read -r name _ shown _; do
    colours=''
    for light in $shown; do colours+="${kColourOf[$light]:?no colour named $light} "; done
    record_by_lights["${colours% }"]=$name
  done < <("$1" records)
  ((${#record_by_lights[@]} >= 3)) || fail "the writer lists no records"
}

# record_of M A V5 V3 T: prints which record the lights show; fails on any other pattern.
record_of() {
  [ -n "${record_by_lights[$*]+set}" ] || return 1
  echo "${record_by_lights[$*]}"
}
