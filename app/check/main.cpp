// kestrova-check [--verbose] [FOLDER]: prints what the monitor would show for the Path.txt in
// FOLDER, or the one the monitor itself would read. --verbose names that Path.txt on standard
// error; standard output is the same either way.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/check/check_tool.h"
#include "core/status_files.h"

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
  const bool verbose = argc > 1 && std::string_view(argv[1]) == "--verbose";
  const int folderArguments = argc - 1 - (verbose ? 1 : 0);
  if (folderArguments > 1) {
    std::cerr << "usage: kestrova-check [--verbose] [FOLDER]\n";
    return kestrova::kCheckUsage;
  }
  std::optional<kestrova::EncodedText> folder;
  if (folderArguments == 1)
    folder = kestrova::EncodedText{argv[argc - 1], kestrova::TextEncoding::Narrow};
  try {
    const std::unique_ptr<kestrova::Platform> platform = kestrova::MakeSystemPlatform();
    if (verbose) {
      const std::string used = folder ? kestrova::PathFileIn(*platform, *folder).bytes
                                      : kestrova::ReadPathFile(*platform).path;
      std::cerr << "Path.txt: " << used << '\n';
    }
    std::ostringstream shown;
    const int status = kestrova::RunCheckTool(*platform, folder, shown, std::cerr);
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
