/*
 * Reads the arguments in one pass that collects mistakes without stopping, then picks a single one
 * to report. The kind of mistake decides, not its place: an unknown option comes before wrong
 * seconds, and those before a wrong FOLDER. Within the first two kinds, the earliest is told.
 * Other fields may be filled even when `wrong` is set, so a caller checks `wrong` first.
 */
#include "core/command_line.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "core/message_text.h"
#include "core/status_file_error.h"

namespace kestrova {
namespace {

constexpr std::string_view kStaleAfter = "--stale-after";

// SECONDS of --stale-after: digits alone, as many seconds as a 32-bit count holds; nothing for
// anything else.
std::optional<std::chrono::seconds> ReadSeconds(std::string_view text) {
  constexpr std::size_t kMostDigits = 10;  // 4294967295
  // Ten digits stay far below the 64-bit limit, so the sum cannot wrap before the 32-bit check:
  // 4294967296 passes here and is refused there. Leading zeros count as digits, so 00000000060 is
  // refused.
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  std::uint64_t seconds = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    seconds = seconds * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  if (seconds > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return std::chrono::seconds(seconds);
}

std::string WrongSeconds(std::string_view given) {
  std::string wrong(kStaleAfter);
  wrong.append(" takes SECONDS, a whole number of seconds, 0 or more, and ");
  if (given.empty()) return wrong.append("an empty one is given");
  return wrong.append("\"")
      .append(ForMessage(std::string(given), FileError::kLongestPathShown))
      .append("\" is given");
}

}  // namespace

CommandLineRead ReadCommandLine(const std::vector<std::string>& arguments,
                                std::span<const std::string_view> ownFlags,
                                bool windowsConventions) {
  CommandLineRead read;
  std::optional<std::string> unknownOption;
  std::vector<std::string> folders;
  std::optional<std::string> wrongValue;
  bool optionsEnded = false;
  bool secondsNext = false;
  for (const std::string& argument : arguments) {
    std::optional<std::string_view> seconds;
    // The argument after a bare --stale-after is its value whatever it looks like: in
    // `--stale-after --verbose` the second is wrong seconds, not a flag.
    if (std::exchange(secondsNext, false)) {
      seconds = argument;
    } else if (!optionsEnded && argument.starts_with(std::string(kStaleAfter) + "=")) {
      // The name's 13 characters and the "=" are cut off, so `--stale-after=60` leaves "60".
      seconds = std::string_view(argument).substr(kStaleAfter.size() + 1);
    }
    if (seconds) {
      read.staleAfter = ReadSeconds(*seconds);
      // A later valid value replaces staleAfter but does not clear the mistake already noted.
      if (!read.staleAfter && !wrongValue) wrongValue = WrongSeconds(*seconds);
      continue;
    }
    // A lone "-" counts as an option too, and an empty argument as a FOLDER.
    const bool option = !optionsEnded && (argument.starts_with('-') ||
                                          (windowsConventions && argument.starts_with('/')));
    if (!option) {
      std::string folder = argument;
      if (windowsConventions && folder.ends_with('"')) folder.pop_back();
      folders.push_back(std::move(folder));
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h" ||
               (windowsConventions && argument == "/?")) {
      read.help = true;
    } else if (argument == kStaleAfter) {
      secondsNext = true;
    } else if (argument == "--version") {
      read.version = true;
    } else if (std::ranges::find(ownFlags, argument) != ownFlags.end()) {
      read.flags.push_back(argument);
    } else if (!unknownOption) {
      unknownOption = argument;
    }
  }
  // Still set after the loop only when --stale-after was the last argument.
  if (secondsNext && !wrongValue) {
    wrongValue = std::string(kStaleAfter).append(" needs SECONDS: give a whole number of seconds");
  }
  if (unknownOption) {
    read.wrong = "unknown option " + ForMessage(*unknownOption, FileError::kLongestPathShown);
  } else if (wrongValue) {
    // Unlike the FOLDER mistakes below, wrong seconds are reported even beside --help or
    // --version.
    read.wrong = wrongValue;
  } else if (!read.help && !read.version) {
    if (folders.size() > 1) {
      read.wrong = "one FOLDER at most, and " + std::to_string(folders.size()) + " are given";
    } else if (!folders.empty() && folders[0].empty()) {
      read.wrong = "FOLDER is empty: give the folder that holds Path.txt";
    }
  }
  if (folders.size() == 1) read.folder = folders[0];
  return read;
}

}  // namespace kestrova
