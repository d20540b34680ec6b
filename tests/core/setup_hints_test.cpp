// The hints that follow a missing file's failure: what in the folders explains it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/status_file_error.h"
#include "core/status_files.h"
#include "fakes/failure_of.h"
#include "fakes/fake_platform.h"

namespace kestrova {
namespace {

using testing::FailureOf;
using testing::FakePlatform;

// A Path.txt under another name, in either place, is named after the failure.
TEST(ReadPathFile, MissingPathTxtNamesAFileOfAnotherName) {
  // The failure text for the missing file stays the same and the hint follows after a semicolon. A
  // name that differs in case or has a second .txt draws the hint; Path.txt.bak does not.
  const std::string kBeside = "/opt/kestrova/Path.txt",
                    kInConfig = "/home/t/.config/kestrova/Path.txt";
  const struct {
    std::string written;
    bool hasConfigFolder;
    std::string failure;
  } cases[] = {
      {"/opt/kestrova/Path.txt.txt", false,
       kBeside + ": file not found; there is /opt/kestrova/Path.txt.txt: rename it to Path.txt"},
      {"/opt/kestrova/path.txt", false,
       kBeside + ": file not found; there is /opt/kestrova/path.txt: rename it to Path.txt"},
      {"/home/t/.config/kestrova/PATH.TXT", true,
       kBeside + ": file not found, nor " + kInConfig +
           "; there is /home/t/.config/kestrova/PATH.TXT: rename it to Path.txt"},
      {"/opt/kestrova/Path.txt.bak", true, kBeside + ": file not found, nor " + kInConfig},
  };
  for (const auto& test : cases) {
    FakePlatform platform;
    // Without a config folder there is one place to look, so the message has no "nor" part.
    if (test.hasConfigFolder) platform.userConfigFolder = "/home/t/.config/kestrova";
    platform.Write(test.written, "/data/");
    EXPECT_EQ(FailureOf([&] { ReadPathFile(platform); }), test.failure) << test.written;
    EXPECT_EQ(platform.openFiles, 0) << test.written;
  }
}

// A missing status file is told with what in the status folder explains it, when that is
// plain; the failure stays a FileNotFoundError, and the file system is asked only once a read
// has failed.
TEST(MissingStatusFile, HintSaysWhatToFixInPathTxt) {
  // statusFolder is the text as Path.txt gives it, folders are those the fake platform reports as
  // existing, and failure is the whole message.
  struct Case {
    std::string statusFolder;
    std::set<std::string> folders;
    std::string failure;
  };
  // The folder is joined to the file name as it stands, so "/files" gives "/filesStatusEURUSD.csv:
  // file not found", which is what the first case expects before its hint.
  const std::string notFound = "StatusEURUSD.csv: file not found";
  // The folder set often decides the hint. "~/files/" draws the remark on "~" when there is no
  // folder of that literal name, and none when there is one. A lone "$" names no variable, so
  // "/files/$" gets no hint, while "$HOME" and "${USER}" do.
  const Case cases[] = {
      {"/files", {"/files"}, "/files" + notFound + "; the folder in Path.txt must end with \"/\""},
      {"/files/nosuch/",
       {"/files"},
       "/files/nosuch/" + notFound + "; the folder /files/nosuch/ does not exist"},
      {"/files/ ", {"/files"}, "/files/ " + notFound + "; the folder in Path.txt ends in a space"},
      {"/files/\t",
       {"/files"},
       "/files/\\x09" + notFound + "; the folder in Path.txt ends in a tab"},
      {"~/files/",
       {"/home/t/files"},
       "~/files/" + notFound + "; \"~\" is not expanded: write the full path in Path.txt"},
      {"~/files",
       {},
       "~/files" + notFound + "; \"~\" is not expanded: write the full path in Path.txt"},
      {"/no\x1Bsuch/",
       {},
       "/no\\x1Bsuch/" + notFound + "; the folder /no\\x1Bsuch/ does not exist"},
      {"/files/StatusEURUSD.csv",
       {"/files"},
       "/files/StatusEURUSD.csv" + notFound +
           "; Path.txt names the status file itself: write the folder that holds it, /files/"},
      {"$HOME/files/",
       {},
       "$HOME/files/" + notFound + "; \"$HOME\" is not expanded: write the full path in Path.txt"},
      {"/home/${USER}/files/",
       {"/home"},
       "/home/${USER}/files/" + notFound +
           "; \"${USER}\" is not expanded: write the full path in Path.txt"},
      {"%APPDATA%\\MetaQuotes\\",
       {},
       "%APPDATA%\\MetaQuotes\\" + notFound +
           "; \"%APPDATA%\" is not expanded: write the full path in Path.txt"},
      {"C:\\users\\t\\MQL4\\Files\\",
       {},
       "C:\\users\\t\\MQL4\\Files\\" + notFound +
           "; this is a Windows path: on Linux write the Wine prefix's folder, "
           "<prefix>/drive_c/users/t/MQL4/Files/"},
      {"/terminal/",
       {"/terminal", "/terminal/MQL4/Files"},
       "/terminal/" + notFound +
           "; this is the platform's data folder: the status files are in its MQL4/Files/"},
      // A data folder whose files folder does not hold the status file says nothing of it.
      {"/new-terminal/",
       {"/new-terminal", "/new-terminal/MQL4/Files"},
       "/new-terminal/" + notFound},
      {"/linked/",
       {"/linked"},
       "/linked/" + notFound + "; it is a link to ../gone/StatusEURUSD.csv, which does not exist"},
      {"",
       {},
       notFound + "; the first line of Path.txt is empty: the files were looked for in "
                  "the folder the program was started in, /work"},
      // No hint where the cause is not plain.
      {"/files/", {"/files"}, "/files/" + notFound},
      {"~/files/", {"~/files"}, "~/files/" + notFound},
      {"/nofolder", {}, "/nofolder" + notFound},
      {"/files/$", {"/files"}, "/files/$" + notFound},
  };
  for (const Case& test : cases) {
    FakePlatform platform;
    platform.folders = test.folders;
    platform.currentFolder = "/work";
    // The link exists but its target is not written, so the message can name the target as what is
    // gone.
    platform.links["/linked/StatusEURUSD.csv"] = "../gone/StatusEURUSD.csv";
    // The files are the same for all cases. /files/ holds the other pair's file only, so a read
    // for EUR fails there without a hint. /terminal/ has the EUR file in its MQL4/Files/ and
    // /new-terminal/ does not, which is why only the first is told where to look.
    platform.Write("/files/StatusGBPUSD.csv", "1,1,1,1,5");
    platform.Write("/terminal/MQL4/Files/StatusEURUSD.csv", "1,1,1,1,5");
    const EncodedText folder{test.statusFolder};
    // Runs one read and gives its message. Handlers are tried in order, so FileNotFoundError comes
    // first; another FileError comes back with a prefix that no case expects, and so a change of
    // type fails the comparison even if the text is right.
    const auto failure = [&](auto read) {
      try {
        read();
      } catch (const FileNotFoundError& missing) {
        return std::string(missing.what());
      } catch (const FileError& other) {
        return std::string("not a FileNotFoundError: ") + other.what();
      }
      return std::string("no failure");
    };
    // The ready test and the full read must explain the same missing file in the same words.
    EXPECT_EQ(failure([&] { IsStatusReady(platform, folder, PairCode::EUR); }), test.failure);
    EXPECT_EQ(failure([&] { ReadStatusRecord(platform, folder, PairCode::EUR, {}); }),
              test.failure);
  }

  // Here the joined name "/filesStatusEURUSD.csv" does exist, so both reads succeed although the
  // folder has no final slash. The count of zero shows that looking for hints costs a successful
  // read nothing.
  FakePlatform platform;
  platform.Write("/filesStatusEURUSD.csv", "1,1,1,1,5");
  EXPECT_TRUE(IsStatusReady(platform, {"/files"}, PairCode::EUR).ready);
  ReadStatusRecord(platform, {"/files"}, PairCode::EUR, {});
  EXPECT_EQ(platform.folderLookups, 0);
}

}  // namespace
}  // namespace kestrova
