#!/usr/bin/env bash
# A fault before the event loop (here in the monitor's own main built with a platform that
# throws, tests/harness/platform_fault.cpp) ends the program as a failure does: the failure
# message above all windows and never the monitor; pressing Return dismisses it and the
# program ends with exit status 1, with the fault's message and nothing else on standard error.
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

start_x_session
write_every_status 1,1,1,1,1
install_program "$status_dir/"
start_program
expect_startup_message
[ "$(cat "$session_dir/kestrova.log")" = "kestrova: an injected fault before the event loop" ] ||
  fail "the program wrote: $(cat "$session_dir/kestrova.log")"
echo "startup_fault: passed"
