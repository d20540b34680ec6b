// kestrova-check [--verbose] [--stale-after SECONDS] [FOLDER]: prints what the monitor would show
// for the Path.txt in FOLDER, or the one the monitor itself would read. --verbose adds, on
// standard error, the Path.txt read and each status file's write time; standard output is the
// same either way. --keep-going is taken, as the monitor takes it, and changes nothing.
// Outside text that a message repeats, such as an option, is escaped by ReadCommandLine.

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/check/check_tool.h"
#include "app/check/console.h"
#include "core/command_line.h"

namespace kestrova::check {
namespace {

constexpr std::string_view kUsage =
    "usage: kestrova-check [--verbose] [--stale-after SECONDS] [FOLDER]\n"
    "       kestrova-check --help | --version\n";

constexpr std::string_view kHelp =
    "\n"
    "Prints what the Kestrova monitor would show: whether each pair is ready and, once both are,\n"
    "the lights and the profit line, for the Path.txt in FOLDER, or else the one the monitor\n"
    "itself reads.\n"
    "\n"
    "  --verbose              also the Path.txt read and each status file's write time, on\n"
    "                         standard error\n"
    "  --stale-after SECONDS  a note for a status file not rewritten for SECONDS, and the\n"
    "                         profit line marked, as the monitor marks them (60 unless given;\n"
    "                         0 never)\n"
    "  --keep-going           the monitor's: a check runs one poll, and a failure ends it\n"
    "  --help                 this text (also -h, and on Windows /?)\n"
    "  --version              the version\n"
    "\n"
    "Exit status: 0 refreshed, 3 a pair not ready, 1 a failure, 2 a wrong command line.\n";

constexpr std::string_view kVersionLine = "kestrova-check " KESTROVA_VERSION "\n";

constexpr std::string_view kVerbose = "--verbose";
constexpr std::string_view kOwnFlags[] = {kVerbose, "--keep-going"};

// Standard output's text; a failure to write it is the run's failure.
int Print(std::string_view text, int status) {
  if (const std::optional<std::string> reason = WriteText(Stream::Output, text)) {
    WriteText(Stream::Error, "error: cannot write the output: " + *reason + "\n");
    return kExitFailed;
  }
  return status;
}

int UsageError(const std::string& message) {
  WriteText(Stream::Error, message + std::string(kUsage));
  return kExitWrongCommandLine;
}

}  // namespace

int CheckMain(const CommandLine& commandLine) {
  const CommandLineRead read =
      ReadCommandLine(commandLine.arguments, kOwnFlags, commandLine.windowsConventions);
  if (read.wrong) return UsageError("error: " + *read.wrong + "\n");
  if (read.help) return Print(std::string(kUsage) + std::string(kHelp), 0);
  if (read.version) return Print(kVersionLine, 0);

  std::optional<EncodedText> folder;
  if (read.folder) folder = EncodedText{*read.folder, commandLine.encoding};
  const bool verbose = std::ranges::find(read.flags, kVerbose) != read.flags.end();
  std::ostringstream shown;
  std::ostringstream told;
  int status = kExitFailed;
  try {
    const std::unique_ptr<Platform> platform = MakeSystemPlatform();
    status = RunCheckTool(*platform, folder, verbose, shown, told,
                          read.staleAfter.value_or(kDefaultStaleAfter));
  } catch (const std::exception& failure) {
    told << "error: " << failure.what() << '\n';
  }
  WriteText(Stream::Error, told.str());
  if (status == kExitFailed) return status;
  return Print(shown.str(), status);
}

}  // namespace kestrova::check
