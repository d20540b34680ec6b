#include "window/qt/monitor_program.h"

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "core/monitor_cycle.h"
#include "core/platform.h"
#include "window/qt/message_box_failure_handler.h"
#include "window/qt/monitor_window.h"
#include "window/qt/window_system.h"

namespace kestrova::qt {
namespace {

int RunMonitor(QApplication& application, std::chrono::milliseconds pollInterval) {
  const std::unique_ptr<Platform> platform = MakeSystemPlatform();
  MonitorWindow frmMain(pollInterval);
  MessageBoxFailureHandler failureHandler(frmMain);
  MonitorCycle cycle(*platform, frmMain, failureHandler);

  frmMain.Load(cycle);
  if (failureHandler.HasEnded()) return EXIT_FAILURE;
  return application.exec();
}

}  // namespace

int RunMonitorProgram(int& argc, char** argv, std::chrono::milliseconds pollInterval) {
  ChooseWindowSystem();
  if (const std::optional<std::string> problem = DisplayProblem()) {
    TellTerminal(*problem);
    return EXIT_FAILURE;
  }
  QApplication application(argc, argv);
  return RunReportingFaults(
      [&application, pollInterval] { return RunMonitor(application, pollInterval); });
}

}  // namespace kestrova::qt
