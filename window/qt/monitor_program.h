#pragma once

#include <functional>
#include <string>

#include "core/monitor_cycle.h"
#include "core/platform.h"

namespace kestrova::qt {

class MonitorWindow;

// The monitor program, from its command line to its exit status. `kestrova --help` and
// `--version` print on standard output, with no display needed. A wrong command line is told
// as a failure is (on standard error alone without a display), with kExitWrongCommandLine.
// Otherwise RunMonitor with frmMain on the system's platform (with Path.txt read from the
// FOLDER given). A failure, or a fault before the event loop, ends it with the
// failure message and kExitFailed; a display that cannot be opened, or that is lost, with a
// line on standard error and kExitFailed.
int RunMonitorProgram(int argc, char** argv);

// `frmMain` joined to the monitor cycle on `platform`: the start-up, and unless it failed the
// event loop, the window shown once start-up has finished. Returns the exit status. Needs the
// QApplication.
int RunMonitor(MonitorWindow& frmMain, const Platform& platform,
               const MonitorOptions& options = {});

// Runs `program`, the monitor's start-up and event loop, and returns its exit status. A fault
// that escapes it, such as frmMain's when Qt offers no "Windows" widget style, ends the program
// as a failure does: its message as the failure message, then kExitFailed. Needs the
// QApplication.
int RunReportingFaults(const std::function<int()>& program);

}  // namespace kestrova::qt
