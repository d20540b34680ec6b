// The command line both programs read: options anywhere, at most one FOLDER, Windows' ways.
#include "core/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {
namespace {

constexpr std::string_view kVerbose[] = {"--verbose"};

TEST(ReadCommandLine, OptionsFolderAndWhatIsWrong) {
  const struct {
    std::vector<std::string> arguments;
    bool windows;
    std::optional<std::string> wrong;
    bool help, version, verbose;
    std::optional<std::string> folder;
  } cases[] = {
      {{}, false, {}, false, false, false, {}},
      {{"/data/"}, false, {}, false, false, false, "/data/"},
      {{"/data/", "--verbose"}, false, {}, false, false, true, "/data/"},
      {{"-h"}, false, {}, true, false, false, {}},
      {{"--version", "/data/"}, false, {}, false, true, false, "/data/"},
      {{"--", "--help"}, false, {}, false, false, false, "--help"},
      // An unknown option is wrong even beside --help; the first one is named.
      {{"--help", "-x", "-y"}, false, "unknown option -x", true, false, false, {}},
      {{"-\x1B[2J"}, false, "unknown option -\\x1B[2J", false, false, false, {}},
      {{"a", "b"}, false, "one FOLDER at most, and 2 are given", false, false, false, {}},
      {{"a", "b", "--help"}, false, {}, true, false, false, {}},
      {{""},
       false,
       "FOLDER is empty: give the folder that holds Path.txt",
       false,
       false,
       false,
       ""},
      // Off Windows a slash begins a folder, and a quote is part of its name.
      {{"/?"}, false, {}, false, false, false, "/?"},
      {{"/data\""}, false, {}, false, false, false, "/data\""},
      // On Windows "/?" is --help, a slash begins an option, and `"C:\folder\"` arrives as
      // `C:\folder"`.
      {{"/?"}, true, {}, true, false, false, {}},
      {{"/x"}, true, "unknown option /x", false, false, false, {}},
      {{"C:\\folder\""}, true, {}, false, false, false, "C:\\folder"},
      {{"\""},
       true,
       "FOLDER is empty: give the folder that holds Path.txt",
       false,
       false,
       false,
       ""},
  };
  for (const auto& test : cases) {
    std::string what;
    for (const std::string& argument : test.arguments) what += "[" + argument + "]";
    if (test.windows) what += " on Windows";
    const CommandLineRead read = ReadCommandLine(test.arguments, kVerbose, test.windows);
    EXPECT_EQ(read.wrong, test.wrong) << what;
    EXPECT_EQ(read.help, test.help) << what;
    EXPECT_EQ(read.version, test.version) << what;
    EXPECT_EQ(!read.flags.empty(), test.verbose) << what;
    EXPECT_EQ(read.folder, test.folder) << what;
  }
}

}  // namespace
}  // namespace kestrova
