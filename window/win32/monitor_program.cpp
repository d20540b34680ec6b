#include "window/win32/monitor_program.h"

#include <objbase.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/monitor_cycle.h"
#include "core/platform_with_folder.h"
#include "core/win32/system_dll.h"
#include "core/win32/text.h"
#include "window/failure_text.h"
#include "window/light_name.h"
#include "window/monitor_command_line.h"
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

// The arguments after the program's name, as the C runtime split the command line, in UTF-8.
std::vector<std::string> CommandLineArguments() {
  std::vector<std::string> arguments;
  for (int index = 1; index < __argc; ++index) arguments.push_back(Utf8FromWide(__wargv[index]));
  return arguments;
}

// The answer to --help or --version, or what is wrong with the command line, in a message box;
// returns the exit status.
int Answer(const MonitorCommand& command) {
  const UINT icon = command.exitStatus == 0 ? MB_ICONINFORMATION : MB_ICONERROR;
  ::MessageBoxW(nullptr, WideFromUtf8(*command.answer).c_str(),
                WideFromUtf8(kFailureCaption).c_str(), MB_OK | icon);
  return command.exitStatus;
}

}  // namespace

int RunMonitorProgram(HINSTANCE instance, int showCommand, int iconResourceId) {
  KeepDllSearchToSystem();
  const MonitorCommand command =
      ReadMonitorCommandLine(CommandLineArguments(), TextEncoding::Utf8, true);
  if (command.answer) return Answer(command);

  const ComApartment com;
  try {
    const std::unique_ptr<Platform> platform = MakeSystemPlatform(command.folder);
    MonitorWindow frmMain(instance, iconResourceId);
    if (command.folder) {
      frmMain.SetAccount(layout::AccountName(platform->TextForMessage(*command.folder)));
    }
    MessageBoxFailureHandler failureHandler(frmMain);
    MonitorCycle cycle(*platform, frmMain, failureHandler, command.options);
    frmMain.Create(showCommand, failureHandler);
    frmMain.Load(cycle);
    return frmMain.RunEventLoop();
  } catch (const std::exception& fault) {
    // The window system refused the window itself: there is no window to own the message.
    ShowFailureMessage(fault.what(), nullptr);
    return kExitFailed;
  }
}

}  // namespace kestrova::win32
