#pragma once

#include <windows.h>

namespace kestrova::win32 {

// The monitor program, from wWinMain's arguments and the program's command line to its exit
// status. `kestrova --help` (or /?) and `--version` show their text in a message box and end
// with 0; a wrong command line says what is wrong in an error message and ends with
// kExitWrongCommandLine. Otherwise frmMain, with the icon `iconResourceId` of the program's
// resources, joined to the monitor cycle on the system's platform (with Path.txt read from the
// FOLDER given), shown with `showCommand` once start-up has finished, until the event loop
// ends. A failure, or a fault before the event loop, ends it with the failure message and
// kExitFailed.
int RunMonitorProgram(HINSTANCE instance, int showCommand, int iconResourceId);

}  // namespace kestrova::win32
