#include "window/win32/monitor_program.h"

#include <objbase.h>

#include <exception>
#include <memory>
#include <string>

#include "core/monitor_cycle.h"
#include "core/platform.h"
#include "window/win32/message_box_failure_handler.h"
#include "window/win32/monitor_window.h"

namespace kestrova::win32 {

namespace {

// COM on the window's thread, for the accessible objects that other processes read.
class ComApartment {
 public:
  ComApartment() : initialized_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (initialized_) ::CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialized_;
};

}  // namespace

int RunMonitorProgram(HINSTANCE instance, int showCommand, int iconResourceId) {
  const ComApartment com;
  try {
    const std::unique_ptr<Platform> platform = MakeSystemPlatform();
    MonitorWindow frmMain(instance, iconResourceId);
    MessageBoxFailureHandler failureHandler(frmMain);
    MonitorCycle cycle(*platform, frmMain, failureHandler);
    frmMain.Create(showCommand, {.load = [&cycle] { cycle.StartMonitor(); },
                                 .checkStatusTick = [&cycle] { cycle.CheckStatusTick(); },
                                 .retryTick = [&cycle] { cycle.RetryTick(); },
                                 .failure =
                                     [&failureHandler](const std::string& message) {
                                       failureHandler.EndProgram(message);
                                     }});
    return frmMain.RunEventLoop();
  } catch (const std::exception& fault) {
    // The window system refused the window itself: there is no window to own the message.
    ShowFailureMessage(nullptr, fault.what());
    return kFailureExitStatus;
  }
}

}  // namespace kestrova::win32
