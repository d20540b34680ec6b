// The monitor on Windows: frmMain joined to the monitor cycle.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <exception>

#include "app/win32/resource_ids.h"
#include "core/monitor_cycle.h"
#include "core/platform.h"
#include "window/win32/failure_message.h"
#include "window/win32/monitor_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  try {
    const INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&commonControls);

    const std::unique_ptr<kestrova::Platform> platform = kestrova::MakeSystemPlatform();
    kestrova::win32::MonitorWindow window(instance, kestrova::kIconResourceId);
    kestrova::MonitorCycle cycle(*platform, window, window);
    window.Create({.load = [&cycle] { cycle.StartMonitor(); },
                   .checkStatusTick = [&cycle] { cycle.CheckStatusTick(); },
                   .retryTick = [&cycle] { cycle.RetryTick(); }});
    window.Show(showCommand);
    return window.RunEventLoop();
  } catch (const std::exception& failure) {
    // The window system refused the window itself: there is no window to own the message.
    kestrova::win32::ShowFailureMessage(nullptr, failure.what());
    return kestrova::win32::kFailureExitStatus;
  }
}
