/*
 * Sorts the arguments in one pass and judges them afterwards, so their order does not matter
 * except around "--". An unknown option is wrong even beside --help or --version, while a bad
 * FOLDER is overlooked when either is given.
 */
#include "core/command_line.h"

#include <algorithm>

#include "core/message_text.h"
#include "core/status_file_error.h"

namespace kestrova {

CommandLineRead ReadCommandLine(const std::vector<std::string>& arguments,
                                std::span<const std::string_view> ownFlags,
                                bool windowsConventions) {
  CommandLineRead read;
  std::optional<std::string> unknownOption;
  std::vector<std::string> folders;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    // A lone "-" counts as an option too, and is unknown unless it is among `ownFlags`. After
    // "--", a name such as "-data" is a folder.
    const bool option = !optionsEnded && (argument.starts_with('-') ||
                                          (windowsConventions && argument.starts_with('/')));
    if (!option) {
      std::string folder = argument;
      // A FOLDER that is just a quote becomes empty here and is refused below.
      if (windowsConventions && folder.ends_with('"')) folder.pop_back();
      folders.push_back(std::move(folder));
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h" ||
               (windowsConventions && argument == "/?")) {
      read.help = true;
    } else if (argument == "--version") {
      read.version = true;
    } else if (std::ranges::find(ownFlags, argument) != ownFlags.end()) {
      read.flags.push_back(argument);
    } else if (!unknownOption) {
      unknownOption = argument;
    }
  }
  if (unknownOption) {
    read.wrong = "unknown option " + ForMessage(*unknownOption, FileError::kLongestPathShown);
  } else if (!read.help && !read.version) {
    if (folders.size() > 1) {
      read.wrong = "one FOLDER at most, and " + std::to_string(folders.size()) + " are given";
    } else if (!folders.empty() && folders[0].empty()) {
      read.wrong = "FOLDER is empty: give the folder that holds Path.txt";
    }
  }
  // Set even when `wrong` is, for instance to an empty FOLDER, so a caller must look at `wrong`
  // first.
  if (folders.size() == 1) read.folder = folders[0];
  return read;
}

}  // namespace kestrova
