// The monitor on Windows.

#include <windows.h>

#include "app/win32/resource_ids.h"
#include "window/win32/monitor_program.h"

// The previous instance and the command line are left unnamed because nothing here uses them.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  return kestrova::win32::RunMonitorProgram(instance, showCommand, kestrova::kIconResourceId);
}
