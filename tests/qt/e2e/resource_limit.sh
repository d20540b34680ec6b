#!/usr/bin/env bash
# Under a resource limit that leaves the window unable to start (too few descriptors, too
# little memory for Qt's threads), the monitor ends at once with exit status 1 and its own
# line on standard error, "kestrova: …": no hang, no abort.
#   resource_limit.sh ULIMIT_OPTION VALUE   (such as -n 4, or -v 100000)
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
readonly option=${1:?resource_limit.sh needs a ulimit option} value=${2:?and its value}
readonly kEndSeconds=20

start_x_session
write_every_status ''
install_program "$status_dir/"
log="$session_dir/kestrova.log"
status=0
# Started with the standard three descriptors alone, as from a terminal: ctest's and this
# shell's others would count against the limit.
# shellcheck disable=SC2016 # expanded by the inner shell
run_limited='for fd in $(ls /proc/$$/fd); do ((fd > 2)) && eval "exec $fd>&-"; done
ulimit "$1" "$2" && exec "$3"'
timeout "$kEndSeconds" bash -c "$run_limited" limit "$option" "$value" "$app_dir/kestrova" \
  >"$log" 2>&1 || status=$?
[ "$status" != 124 ] || fail "ulimit $option $value: still running after $kEndSeconds s: $(cat "$log")"
[ "$status" = 1 ] || fail "ulimit $option $value: exit status $status, not 1: $(cat "$log")"
grep -q '^kestrova: ' "$log" || fail "ulimit $option $value: no line of the monitor's: $(cat "$log")"
# Too little memory refuses Qt a thread or an allocation first, as the address space falls.
[ "$option" != -v ] || grep -qE '^kestrova: (out of memory|cannot start a thread( \(.*\))?)$' "$log" ||
  fail "ulimit $option $value: not told as a refusal of memory: $(cat "$log")"
note "ulimit $option $value: $(grep '^kestrova: ' "$log")"
echo "resource_limit $option $value: passed"
