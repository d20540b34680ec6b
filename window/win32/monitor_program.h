#pragma once

#include <windows.h>

namespace kestrova::win32 {

// The monitor program, from wWinMain's arguments to its exit status: frmMain, with the icon
// `iconResourceId` of the program's resources, joined to the monitor cycle on the system's
// platform, shown with `showCommand` once start-up has finished, until the event loop ends. A
// failure, or a fault before the event loop, ends it with the failure message and
// kFailureExitStatus.
int RunMonitorProgram(HINSTANCE instance, int showCommand, int iconResourceId);

}  // namespace kestrova::win32
