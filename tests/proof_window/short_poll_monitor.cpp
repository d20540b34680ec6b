// The monitor as app/qt/main.cpp builds it, but polling every MILLISECONDS instead of every ten
// seconds, so that a test sees many polls in a short run. Test-only; never installed.
//   short_poll_monitor MILLISECONDS
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/monitor_cycle.h"
#include "core/platform.h"
#include "window/layout.h"
#include "window/qt/message_box_failure_handler.h"
#include "window/qt/monitor_window.h"
#include "window/qt/window_system.h"

int main(int argc, char* argv[]) {
  kestrova::qt::ChooseWindowSystem();
  QApplication application(argc, argv);

  const QStringList arguments = QApplication::arguments();
  bool isNumber = false;
  const int pollMs = arguments.size() == 2 ? arguments[1].toInt(&isNumber) : 0;
  if (!isNumber || pollMs <= 0) {
    std::cerr << "usage: short_poll_monitor MILLISECONDS\n";
    return EXIT_FAILURE;
  }
  const kestrova::layout::TimerSpec pollTimer{
      kestrova::layout::kCheckStatusTimer.name, pollMs,
      kestrova::layout::kCheckStatusTimer.enabledAtCreation};

  const std::unique_ptr<kestrova::Platform> platform = kestrova::MakeSystemPlatform();
  kestrova::qt::MonitorWindow frmMain(pollTimer);
  kestrova::qt::MessageBoxFailureHandler failureHandler(frmMain);
  kestrova::MonitorCycle cycle(*platform, frmMain, failureHandler);

  frmMain.Load(cycle);
  if (failureHandler.HasEnded()) return EXIT_FAILURE;
  frmMain.ShowWhenStarted();
  return application.exec();
}
