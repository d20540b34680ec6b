#pragma once

#include <chrono>

namespace kestrova::qt {

// The monitor program, from its command line to its exit status: frmMain joined to the monitor
// cycle on the system's platform, polling every `pollInterval`, shown after start-up, until
// the event loop ends. A failure, or a fault before the event loop, ends it with the failure
// message and EXIT_FAILURE; a display that cannot be opened, with a line on standard error
// and EXIT_FAILURE.
int RunMonitorProgram(int& argc, char** argv, std::chrono::milliseconds pollInterval);

}  // namespace kestrova::qt
