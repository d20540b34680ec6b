// The monitor window on the system's platform, polling every MILLISECONDS instead of the
// monitor's own interval, so that a test sees many polls in a short run. Path.txt is read
// beside the program, as the monitor's is without a FOLDER. Test-only; never installed.
//   short_poll_monitor MILLISECONDS
#include <QApplication>
#include <QTimer>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "core/platform.h"
#include "window/layout.h"
#include "window/qt/monitor_program.h"
#include "window/qt/monitor_window.h"
#include "window/qt/qt_text.h"
#include "window/qt/window_system.h"

int main(int argc, char* argv[]) {
  using namespace kestrova;
  int pollMs = 0;
  const char* end = argc == 2 ? argv[1] + std::strlen(argv[1]) : nullptr;
  if (argc != 2 || std::from_chars(argv[1], end, pollMs).ptr != end || pollMs <= 0) {
    std::cerr << "usage: short_poll_monitor MILLISECONDS\n";
    return EXIT_FAILURE;
  }
  qt::ChooseWindowSystem();
  if (const auto busUnused = qt::ChooseSessionBus()) qt::TellTerminal(*busUnused);
  // The interval is this program's argument, never Qt's.
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  return qt::RunReportingFaults([pollMs] {
    const std::unique_ptr<Platform> platform = MakeSystemPlatform();
    qt::MonitorWindow frmMain;
    // The poll timer, found by its name as any control is; the cycle starts it at this interval.
    auto* pollTimer = frmMain.findChild<QTimer*>(qt::ToQString(layout::kCheckStatusTimer.name));
    if (pollTimer == nullptr) throw std::runtime_error("the window has no poll timer");
    pollTimer->setInterval(std::chrono::milliseconds(pollMs));
    return qt::RunMonitor(frmMain, *platform);
  });
}
