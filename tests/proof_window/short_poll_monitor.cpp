// The monitor program, polling every MILLISECONDS instead of the monitor's own interval, so that
// a test sees many polls in a short run. Test-only; never installed.
//   short_poll_monitor MILLISECONDS
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "window/qt/monitor_program.h"

int main(int argc, char* argv[]) {
  int pollMs = 0;
  const char* end = argc == 2 ? argv[1] + std::strlen(argv[1]) : nullptr;
  if (argc != 2 || std::from_chars(argv[1], end, pollMs).ptr != end || pollMs <= 0) {
    std::cerr << "usage: short_poll_monitor MILLISECONDS\n";
    return EXIT_FAILURE;
  }
  // The interval is this program's argument, not the monitor's FOLDER.
  return kestrova::qt::RunMonitorProgram(1, argv, std::chrono::milliseconds(pollMs));
}
