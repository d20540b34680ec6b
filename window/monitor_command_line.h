#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/exit_status.h"
#include "core/monitor_cycle.h"
#include "core/platform.h"

namespace kestrova {

// What the monitor's command line, `kestrova [--stale-after SECONDS] [--keep-going] [FOLDER]` or
// `kestrova --help | --version`, asks for: the window with `options`, reading the Path.txt in
// `folder` when one is given; or, instead of it, only
// `answer` shown and the program ended with `exitStatus` (0 after --help and --version,
// kExitWrongCommandLine after a wrong command line, whose answer says what is wrong and then
// gives the usage).
struct MonitorCommand {
  std::optional<EncodedText> folder;
  MonitorOptions options;
  std::optional<std::string> answer;
  int exitStatus = 0;
};

// Reads the arguments after the program's name, text in `encoding`, by ReadCommandLine's rules
// (core/command_line.h), with Windows' ways where `windowsConventions`.
MonitorCommand ReadMonitorCommandLine(const std::vector<std::string>& arguments,
                                      TextEncoding encoding, bool windowsConventions);

}  // namespace kestrova
