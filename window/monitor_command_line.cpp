/*
 * Turns the program's arguments into a MonitorCommand. ReadCommandLine does the parsing; its
 * result becomes either an answer to show, through Answer or Wrong, or a folder and options for
 * the window.
 */
#include "window/monitor_command_line.h"

#include <string_view>

#include "core/command_line.h"

namespace kestrova {
namespace {

// Has no newline at its end: kHelp opens with two, which leaves an empty line between them, and
// Wrong ends its answer here.
constexpr std::string_view kUsage =
    "usage: kestrova [--stale-after SECONDS] [--keep-going] [FOLDER]\n"
    "       kestrova --help | --version";

constexpr std::string_view kHelp =
    "\n"
    "\n"
    "Shows the Kestrova window: the lights of each pair and the profit line, read from the\n"
    "status files in the folder that Path.txt names. Path.txt is read from FOLDER when it is\n"
    "given, and else from beside the program (on Linux, failing that, from\n"
    "~/.config/kestrova/). One monitor for each trading account: start each with the folder\n"
    "of its own Path.txt.\n"
    "\n"
    "  --stale-after SECONDS  mark a pair old after SECONDS unchanged (60; 0 never)\n"
    "  --keep-going           a bad record marks its pair instead of ending\n"
    "  --help                 this text (also -h, and on Windows /?)\n"
    "  --version              the version\n"
    "\n"
    "Exit status: 0 when the window was closed, 1 after a failure, 2 a wrong command line.\n";

constexpr std::string_view kVersionLine = "kestrova " KESTROVA_VERSION "\n";

constexpr std::string_view kKeepGoing = "--keep-going";
constexpr std::string_view kOwnFlags[] = {kKeepGoing};

MonitorCommand Answer(std::string_view text) {
  // Filled by position (folder, options, answer, exitStatus), so the struct's field order matters
  // here and in Wrong.
  return {{}, {}, std::string(text), 0};
}

MonitorCommand Wrong(const std::string& what) {
  return {{}, {}, what + "\n" + std::string(kUsage), kExitWrongCommandLine};
}

}  // namespace

MonitorCommand ReadMonitorCommandLine(const std::vector<std::string>& arguments,
                                      TextEncoding encoding, bool windowsConventions) {
  const CommandLineRead read = ReadCommandLine(arguments, kOwnFlags, windowsConventions);
  // An error is looked at first, so it wins over help and version when more than one is set.
  if (read.wrong) return Wrong(*read.wrong);
  if (read.help) return Answer(std::string(kUsage) + std::string(kHelp));
  if (read.version) return Answer(kVersionLine);
  MonitorCommand command;
  if (read.folder) command.folder = EncodedText{*read.folder, encoding};
  command.options.staleAfter = read.staleAfter.value_or(kDefaultStaleAfter);
  // Any flag counts as --keep-going, which holds while kOwnFlags has that one entry; a second
  // would need a test by name.
  command.options.keepGoing = !read.flags.empty();
  return command;
}

}  // namespace kestrova
