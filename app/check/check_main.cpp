// kestrova-check [--verbose] [FOLDER]: prints what the monitor would show for the Path.txt in
// FOLDER, or the one the monitor itself would read. --verbose adds, on standard error, the
// Path.txt read and each status file's write time; standard output is the same either way.

#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/check/check_tool.h"
#include "app/check/console.h"

namespace kestrova::check {
namespace {

constexpr std::string_view kUsage =
    "usage: kestrova-check [--verbose] [FOLDER]\n"
    "       kestrova-check --help | --version\n";

constexpr std::string_view kHelp =
    "\n"
    "Prints what the Kestrova monitor would show: whether each pair is ready and, once both are,\n"
    "the lights and the profit line, for the Path.txt in FOLDER, or else the one the monitor\n"
    "itself reads.\n"
    "\n"
    "  --verbose  also the Path.txt read and each status file's write time, on standard error\n"
    "  --help     this text (on Windows also /?)\n"
    "  --version  the version\n"
    "\n"
    "Exit status: 0 refreshed, 3 a pair not ready, 1 a failure, 2 a wrong command line.\n";

constexpr std::string_view kVersionLine = "kestrova-check " KESTROVA_VERSION "\n";

struct Options {
  bool help = false;
  bool version = false;
  bool verbose = false;
  std::optional<std::string> unknownOption;
  std::vector<std::string> folders;
};

// Options may stand anywhere; "--" makes every later argument a folder.
Options ReadOptions(const CommandLine& commandLine) {
  Options options;
  bool optionsEnded = false;
  for (const std::string& argument : commandLine.arguments) {
    const bool option = !optionsEnded && (argument.starts_with('-') ||
                                          (commandLine.slashOptions && argument.starts_with('/')));
    if (!option) {
      options.folders.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || (commandLine.slashOptions && argument == "/?")) {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--verbose") {
      options.verbose = true;
    } else if (!options.unknownOption) {
      options.unknownOption = argument;
    }
  }
  return options;
}

// Standard output's text; a failure to write it is the run's failure.
int Print(std::string_view text, int status) {
  if (const std::optional<std::string> reason = WriteText(Stream::Output, text)) {
    WriteText(Stream::Error, "error: cannot write the output: " + *reason + "\n");
    return kCheckFailed;
  }
  return status;
}

int UsageError(const std::string& message) {
  WriteText(Stream::Error, message + std::string(kUsage));
  return kCheckUsage;
}

}  // namespace

int CheckMain(const CommandLine& commandLine) {
  const Options options = ReadOptions(commandLine);
  if (options.unknownOption)
    return UsageError("error: unknown option " + *options.unknownOption + "\n");
  if (options.help) return Print(std::string(kUsage) + std::string(kHelp), 0);
  if (options.version) return Print(kVersionLine, 0);
  if (options.folders.size() > 1) return UsageError("");

  std::optional<EncodedText> folder;
  if (!options.folders.empty()) folder = EncodedText{options.folders[0], commandLine.encoding};
  std::ostringstream shown;
  std::ostringstream told;
  int status = kCheckFailed;
  try {
    const std::unique_ptr<Platform> platform = MakeSystemPlatform();
    status = RunCheckTool(*platform, folder, options.verbose, shown, told);
  } catch (const std::exception& failure) {
    told << "error: " << failure.what() << '\n';
  }
  WriteText(Stream::Error, told.str());
  if (status == kCheckFailed) return status;
  return Print(shown.str(), status);
}

}  // namespace kestrova::check
