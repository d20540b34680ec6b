// Prints the monitor's poll interval in milliseconds, for the scripts that time the polls.
// Test-only; never installed.
#include <iostream>

#include "core/monitor_cycle.h"

int main() {
  std::cout << kestrova::kPollInterval.count() << '\n';
  return std::cout.flush() ? 0 : 1;
}
