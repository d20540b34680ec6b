// kestrova-check [--verbose] [FOLDER]: prints what the monitor would show for the Path.txt in
// FOLDER, or the one the monitor itself would read. --verbose names that Path.txt on standard
// error; standard output is the same either way.

#include <iostream>
#include <string>
#include <string_view>

#include "app/check/check_tool.h"
#include "core/status_files.h"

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
    return kestrova::RunCheckTool(*platform, folder, std::cout, std::cerr);
  } catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << '\n';
    return kestrova::kCheckFailed;
  }
}
