#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

// What a command line of options and at most one FOLDER asks for, as both programs read it.
struct CommandLineRead {
  // What is wrong, ready for a message: an unknown option (even beside --help), else, unless
  // --help or --version is given, more than one FOLDER or an empty one.
  std::optional<std::string> wrong;
  bool help = false;
  bool version = false;
  std::vector<std::string> flags;  // the program's own options given, in their order
  std::optional<std::string> folder;
  // --stale-after SECONDS (also --stale-after=SECONDS), the last one given.
  std::optional<std::chrono::seconds> staleAfter;
};

// Reads the arguments after the program's name. Options may stand anywhere; "--" makes every
// later argument a FOLDER. Beside --help (also -h), --version and --stale-after SECONDS, a whole
// number of seconds, 0 or more, the options are `ownFlags`.
// With `windowsConventions`: "/?" is --help, any other argument that begins with "/" is an
// option, and a FOLDER's final quote is dropped, since Windows hands `"C:\folder\"` over as
// `C:\folder"` (the backslash before the closing quote taken as an escape) and no Windows path
// holds a quote.
CommandLineRead ReadCommandLine(const std::vector<std::string>& arguments,
                                std::span<const std::string_view> ownFlags,
                                bool windowsConventions);

}  // namespace kestrova
