// kestrova-check [FOLDER]: prints what the monitor would show for the Path.txt in FOLDER, or
// in the program's own folder.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "app/check/check_tool.h"

namespace {

// Writes `text` to standard output and flushes it there, so that an output that cannot be
// written (a full disk, a closed descriptor) is known before the program ends, even when the
// only write is the final flush. Returns the system's reason when it failed.
std::optional<std::string> WriteOutput(const std::string& text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                       std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (written) return std::nullopt;
  const int error = errno;
  return error != 0 ? std::strerror(error) : "write error";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: kestrova-check [FOLDER]\n";
    return kestrova::kCheckUsage;
  }
  std::optional<kestrova::EncodedText> folder;
  if (argc == 2) folder = kestrova::EncodedText{argv[1], kestrova::TextEncoding::Narrow};
  try {
    std::ostringstream shown;
    const int status =
        kestrova::RunCheckTool(*kestrova::MakeSystemPlatform(), folder, shown, std::cerr);
    if (const std::optional<std::string> reason = WriteOutput(shown.str())) {
      std::cerr << "error: cannot write the output: " << *reason << '\n';
      return kestrova::kCheckFailed;
    }
    return status;
  } catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << '\n';
    return kestrova::kCheckFailed;
  }
}
