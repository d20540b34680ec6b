/*
 * Hands the arguments to RunMonitorProgram, whose result is the exit status.
 */
#include "window/qt/monitor_program.h"

int main(int argc, char* argv[]) {
  return kestrova::qt::RunMonitorProgram(argc, argv);
}
