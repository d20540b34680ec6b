#pragma once

// What differs between the systems at the check tool's command line: how the arguments arrive,
// and how text reaches standard output and standard error. Each system's entry point
// (console_posix.cpp, console_win32.cpp) hands its command line to CheckMain.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform.h"

namespace kestrova::check {

struct CommandLine {
  std::vector<std::string> arguments;  // after the program's name
  TextEncoding encoding;               // of the arguments
  // Windows' ways: "/?", and any other argument that begins with "/", is an option, and a
  // FOLDER's final quote is dropped (a backslash before the closing quote made it one).
  bool windowsConventions;
};

// Reads the options, runs the check and writes what it found. Returns the exit status.
int CheckMain(const CommandLine& commandLine);

enum class Stream { Output, Error };

// Writes UTF-8 text to standard output or standard error and flushes it there, so that an output
// that cannot be written (a full disk, a closed descriptor) is known before the program ends. A
// console gets the text as its own characters (Windows); a pipe or a file gets the UTF-8 bytes.
// Returns the system's reason when the text could not be written.
std::optional<std::string> WriteText(Stream stream, std::string_view utf8);

// Writes bytes to a C stream and flushes it; returns the system's reason when it failed. What
// WriteText does, on every system, for a stream that is no console.
std::optional<std::string> WriteBytes(std::FILE* file, std::string_view bytes);

}  // namespace kestrova::check
