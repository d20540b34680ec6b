#include <QApplication>
#include <cstdlib>

#include "core/monitor_cycle.h"
#include "core/platform.h"
#include "window/qt/message_box_failure_handler.h"
#include "window/qt/monitor_window.h"
#include "window/qt/window_system.h"

int main(int argc, char* argv[]) {
  kestrova::qt::ChooseWindowSystem();
  QApplication application(argc, argv);

  const std::unique_ptr<kestrova::Platform> platform = kestrova::MakeSystemPlatform();
  kestrova::qt::MonitorWindow frmMain;
  kestrova::qt::MessageBoxFailureHandler failureHandler(frmMain);
  kestrova::MonitorCycle cycle(*platform, frmMain, failureHandler);

  frmMain.Load(cycle);
  if (failureHandler.HasEnded()) return EXIT_FAILURE;
  frmMain.ShowWhenStarted();
  return application.exec();
}
