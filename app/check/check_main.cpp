// kestrova-check [--verbose] [FOLDER]: prints what the monitor would show for the Path.txt in
// FOLDER, or the one the monitor itself would read. --verbose adds, on standard error, the
// Path.txt read and each status file's write time; standard output is the same either way.
// Outside text that a message repeats, such as an option, goes through ForMessage.

#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/check/check_tool.h"
#include "app/check/console.h"
#include "core/message_text.h"
#include "core/status_file_error.h"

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
    "  --help     this text (also -h, and on Windows /?)\n"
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

// A folder as Windows' command line hands it over: `"C:\folder\"` arrives as `C:\folder"`, the
// backslash before the closing quote taken as an escape. No Windows path holds a quote.
std::string WindowsFolder(std::string argument) {
  if (argument.ends_with('"')) argument.pop_back();
  return argument;
}

// Options may stand anywhere; "--" makes every later argument a folder.
Options ReadOptions(const CommandLine& commandLine) {
  Options options;
  bool optionsEnded = false;
  for (const std::string& argument : commandLine.arguments) {
    const bool option =
        !optionsEnded && (argument.starts_with('-') ||
                          (commandLine.windowsConventions && argument.starts_with('/')));
    if (!option) {
      options.folders.push_back(commandLine.windowsConventions ? WindowsFolder(argument)
                                                               : argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h" ||
               (commandLine.windowsConventions && argument == "/?")) {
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
  if (options.unknownOption) {
    return UsageError("error: unknown option " +
                      ForMessage(*options.unknownOption, FileError::kLongestPathShown) + "\n");
  }
  if (options.help) return Print(std::string(kUsage) + std::string(kHelp), 0);
  if (options.version) return Print(kVersionLine, 0);
  if (options.folders.size() > 1) {
    return UsageError("error: one FOLDER at most, and " + std::to_string(options.folders.size()) +
                      " are given\n");
  }
  if (!options.folders.empty() && options.folders[0].empty()) {
    return UsageError("error: FOLDER is empty: give the folder that holds Path.txt\n");
  }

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
