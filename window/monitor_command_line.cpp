#include "window/monitor_command_line.h"

#include <string_view>

#include "core/message_text.h"

namespace kestrova {
namespace {

constexpr std::string_view kUsage =
    "usage: kestrova [FOLDER]\n"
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
    "  --help     this text (also -h, and on Windows /?)\n"
    "  --version  the version\n"
    "\n"
    "Exit status: 0 when the window was closed, 1 after a failure, 2 a wrong command line.\n";

constexpr std::string_view kVersionLine = "kestrova " KESTROVA_VERSION "\n";

// As much of an argument as a message shows.
constexpr std::size_t kLongestArgumentShown = 200;

MonitorCommand Answer(std::string_view text) {
  return {{}, std::string(text), 0};
}

MonitorCommand Wrong(const std::string& what) {
  return {{}, what + "\n" + std::string(kUsage), kWrongCommandLineStatus};
}

}  // namespace

MonitorCommand ReadMonitorCommandLine(const std::vector<std::string>& arguments,
                                      TextEncoding encoding, bool slashOptions) {
  bool help = false;
  bool version = false;
  bool optionsEnded = false;
  std::vector<std::string> folders;
  for (const std::string& argument : arguments) {
    const bool option =
        !optionsEnded && (argument.starts_with('-') || (slashOptions && argument.starts_with('/')));
    if (!option) {
      folders.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h" || (slashOptions && argument == "/?")) {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else {
      return Wrong("unknown option " + ForMessage(argument, kLongestArgumentShown));
    }
  }
  if (help) return Answer(std::string(kUsage) + std::string(kHelp));
  if (version) return Answer(kVersionLine);
  if (folders.size() > 1) return Wrong("one FOLDER at most, not " + std::to_string(folders.size()));
  if (folders.empty()) return {};
  if (folders[0].empty()) return Wrong("the FOLDER given is empty");
  return {EncodedText{folders[0], encoding}, {}, 0};
}

}  // namespace kestrova
