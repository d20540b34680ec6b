#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "core/exit_status.h"
#include "core/monitor_cycle.h"
#include "core/platform.h"

namespace kestrova {

// Runs the monitor's start-up and at once one poll tick against a text view, with Path.txt read
// from `folder` (the program's own folder when not given), and prints what the window would
// show on `out`, with a pair stale once its file is older than `staleAfter` (a failure ends the
// check: --keep-going is the window's alone). On `err`, first the status file of each stale pair
// as a note (with `verbose`, also the Path.txt read and each status file's write time), then a
// failure, or why each pair that is not ready is not. Returns the exit status.
int RunCheckTool(const Platform& platform, const std::optional<EncodedText>& folder, bool verbose,
                 std::ostream& out, std::ostream& err,
                 std::chrono::seconds staleAfter = kDefaultStaleAfter);

}  // namespace kestrova
