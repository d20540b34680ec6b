// The command line both programs read: options anywhere, at most one FOLDER, Windows' ways.
#include "core/command_line.h"

#include <gtest/gtest.h>

#include <chrono>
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

// --stale-after takes its SECONDS from the next argument or after "=", wherever it stands; the
// last one counts. SECONDS is digits alone: a wrong one is named, and wins over a FOLDER's fault
// but not over an unknown option.
TEST(ReadCommandLine, StaleAfterSeconds) {
  using std::chrono::seconds;
  const std::string wrongPrefix =
      "--stale-after takes SECONDS, a whole number of seconds, 0 or more, and ";
  const struct {
    std::vector<std::string> arguments;
    std::optional<std::string> wrong;
    std::optional<seconds> staleAfter;
    std::optional<std::string> folder;
  } cases[] = {
      {{"--stale-after", "30", "/data/"}, {}, seconds(30), "/data/"},
      {{"/data/", "--stale-after=0"}, {}, seconds(0), "/data/"},
      {{"--stale-after", "5", "--stale-after", "4294967295"}, {}, seconds(4294967295), {}},
      // The argument after it is its SECONDS even when it looks like an option or a FOLDER.
      {{"--stale-after", "-5"}, wrongPrefix + "\"-5\" is given", {}, {}},
      {{"--stale-after", "/data/"}, wrongPrefix + "\"/data/\" is given", {}, {}},
      {{"--stale-after", ""}, wrongPrefix + "an empty one is given", {}, {}},
      {{"--stale-after="}, wrongPrefix + "an empty one is given", {}, {}},
      {{"--stale-after", "4294967296"}, wrongPrefix + "\"4294967296\" is given", {}, {}},
      {{"--stale-after", "1e3"}, wrongPrefix + "\"1e3\" is given", {}, {}},
      {{"--stale-after", "\x1B[2J"}, wrongPrefix + "\"\\x1B[2J\" is given", {}, {}},
      {{"/data/", "--stale-after"},
       "--stale-after needs SECONDS: give a whole number of seconds",
       {},
       "/data/"},
      {{"--stale-after", "x", "-q"}, "unknown option -q", {}, {}},
      {{"--stale-after", "x", "a", "b"}, wrongPrefix + "\"x\" is given", {}, {}},
      {{"--", "--stale-after", "5"}, "one FOLDER at most, and 2 are given", {}, {}},
  };
  for (const auto& test : cases) {
    std::string what;
    for (const std::string& argument : test.arguments) what += "[" + argument + "]";
    const CommandLineRead read = ReadCommandLine(test.arguments, kVerbose, false);
    EXPECT_EQ(read.wrong, test.wrong) << what;
    if (!test.wrong) {
      EXPECT_EQ(read.staleAfter, test.staleAfter) << what;
      EXPECT_EQ(read.folder, test.folder) << what;
    }
  }
}

}  // namespace
}  // namespace kestrova
