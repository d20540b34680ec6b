#include "window/qt/monitor_program.h"

#include <QApplication>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/exit_status.h"
#include "core/monitor_cycle.h"
#include "core/platform_with_folder.h"
#include "window/light_name.h"
#include "window/monitor_command_line.h"
#include "window/qt/message_box_failure_handler.h"
#include "window/qt/monitor_window.h"
#include "window/qt/resource_limits.h"
#include "window/qt/window_system.h"

namespace kestrova::qt {
namespace {

// Qt ends the program itself, with kExitFailed, when the connection to the X server breaks;
// the monitor's own line is added as it ends. Armed while the QApplication lives.
bool watchingDisplay = false;
void TellDisplayLoss() {
  if (!watchingDisplay) return;
  if (const std::optional<std::string> loss = DisplayLoss()) TellTerminal(*loss);
}
class DisplayLossWatch {
 public:
  DisplayLossWatch() {
    static const bool registered = std::atexit(TellDisplayLoss) == 0;
    watchingDisplay = registered;
  }
  ~DisplayLossWatch() { watchingDisplay = false; }
  DisplayLossWatch(const DisplayLossWatch&) = delete;
  DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;
};

// The answer to --help or --version, on standard output; returns the exit status.
int Print(const std::string& answer) {
  std::cout << answer;
  return std::cout.flush() ? kExitSucceeded : kExitFailed;
}

}  // namespace

int RunMonitorProgram(int argc, char** argv) {
  const MonitorCommand command = ReadMonitorCommandLine(
      std::vector<std::string>(argv + 1, argv + argc), TextEncoding::Narrow, false);
  if (command.answer && command.exitStatus == kExitSucceeded) return Print(*command.answer);

  // What is wrong with the command line, else the monitor's failure, ends the program.
  const int failureStatus = command.answer ? command.exitStatus : kExitFailed;
  ChooseWindowSystem();
  std::optional<std::string> problem = DisplayProblem();
  if (!problem) problem = DescriptorProblem();
  if (problem) {
    TellTerminal(command.answer.value_or(*problem));
    return failureStatus;
  }
  EndWhenTheSystemRefuses();
  if (const std::optional<std::string> busUnused = ChooseSessionBus()) TellTerminal(*busUnused);
  // Qt sees only the program's name: the arguments are the monitor's, never Qt's options.
  int qtArgc = 1;
  std::optional<NoRuntimeFolderMade> noRuntimeFolder(std::in_place);
  QApplication application(qtArgc, argv);
  noRuntimeFolder.reset();
  if (command.answer) {
    // Started from a menu or a desktop entry, the program has no terminal to read.
    ShowFailureMessage(*command.answer, nullptr);
    return failureStatus;
  }
  const DisplayLossWatch displayLossWatch;
  return RunReportingFaults([&command] {
    const std::unique_ptr<Platform> platform = MakeSystemPlatform(command.folder);
    MonitorWindow frmMain;
    if (command.folder) {
      frmMain.SetAccount(layout::AccountName(platform->TextForMessage(*command.folder)));
    }
    return RunMonitor(frmMain, *platform, command.options);
  });
}

int RunMonitor(MonitorWindow& frmMain, const Platform& platform, const MonitorOptions& options) {
  MessageBoxFailureHandler failureHandler(frmMain);
  MonitorCycle cycle(platform, frmMain, failureHandler, options);
  frmMain.Load(cycle);
  if (failureHandler.HasEnded()) return kExitFailed;
  return QApplication::exec();
}

int RunReportingFaults(const std::function<int()>& program) {
  try {
    return program();
  } catch (const std::exception& fault) {
    // Whatever window there was is gone with the stack: the message has no owner.
    ShowFailureMessage(fault.what(), nullptr);
    return kExitFailed;
  }
}

}  // namespace kestrova::qt
