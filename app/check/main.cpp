// kestrova-check [FOLDER]: prints what the monitor would show for the Path.txt in FOLDER, or
// in the program's own folder.

#include <iostream>

#include "app/check/check_tool.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: kestrova-check [FOLDER]\n";
    return kestrova::kCheckUsage;
  }
  std::optional<kestrova::EncodedText> folder;
  if (argc == 2) folder = kestrova::EncodedText{argv[1], kestrova::TextEncoding::Narrow};
  try {
    return kestrova::RunCheckTool(*kestrova::MakeSystemPlatform(), folder, std::cout, std::cerr);
  } catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << '\n';
    return kestrova::kCheckFailed;
  }
}
