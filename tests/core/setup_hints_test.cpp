// The hints that follow a missing file's failure: what in the folders explains it.
#include <gtest/gtest.h>

#include <optional>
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
  // The path beside the program leads the expected text; the config one follows after "nor" in the
  // rows that set a config folder.
  const std::string kBeside = "/opt/kestrova/Path.txt",
                    kInConfig = "/home/t/.config/kestrova/Path.txt";
  // The hint covers a doubled extension and a difference of case. Path.txt.bak gets none, though
  // it begins with the right name: that row ends right after the two paths.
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
    if (test.hasConfigFolder) platform.userConfigFolder = "/home/t/.config/kestrova";
    platform.Write(test.written, "/data/");
    EXPECT_EQ(FailureOf([&] { ReadPathFile(platform); }), test.failure) << test.written;
    // ReadPathFile leaves by an exception here, so a count of zero shows that unwinding closed
    // what it had opened.
    EXPECT_EQ(platform.openFiles, 0) << test.written;
  }
}

// A missing status file is told with what in the status folder explains it, when that is
// plain; the failure stays a FileNotFoundError, and the file system is asked only once a read
// has failed.
TEST(MissingStatusFile, HintSaysWhatToFixInPathTxt) {
  // The status folder is the text as Path.txt would give it, and the set lists what exists as a
  // folder, without a trailing slash. The failure is the whole message, so an added or lost hint
  // fails the row.
  struct Case {
    std::string statusFolder;
    std::set<std::string> folders;
    std::string failure;
  };
  // Starts with the bare file name because the status folder is put before it with no separator:
  // "/files" gives "/filesStatusEURUSD.csv: file not found".
  const std::string notFound = "StatusEURUSD.csv: file not found";
  // One hint wins where several might fit: "~/files" also lacks its last slash, yet is told of the
  // "~" alone. What exists decides as well: "~/files/" loses its hint once a folder of that very
  // name exists, and "/nofolder" gets none about the slash, since /nofolder/ is no folder. In the
  // Windows rows the drive letter picks the text: C: leads to drive_c, Z: to the root, D: to
  // dosdevices/d:.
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
      {"~/", {}, "~/" + notFound + "; \"~\" is not expanded: write the full path in Path.txt"},
      {"~", {}, "~" + notFound + "; \"~\" is not expanded: write the full path in Path.txt"},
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
      {"Z:\\home\\t\\.wine\\drive_c\\MQL4\\Files\\",
       {},
       "Z:\\home\\t\\.wine\\drive_c\\MQL4\\Files\\" + notFound +
           "; this is a Windows path: Wine's Z: is /, so on Linux write "
           "/home/t/.wine/drive_c/MQL4/Files/"},
      {"D:\\MQL4\\",
       {},
       "D:\\MQL4\\" + notFound +
           "; this is a Windows path: on Linux write the Wine prefix's folder, "
           "<prefix>/dosdevices/d:/MQL4/"},
      {"/lower/",
       {"/lower"},
       "/lower/" + notFound +
           "; there is /lower/statuseurusd.csv: names tell case apart, and the monitor reads "
           "StatusEURUSD.csv"},
      {"/cased/Users/t/",
       {"/cased", "/cased/users/t"},
       "/cased/Users/t/" + notFound + "; /cased/ holds users, not Users: names tell case apart"},
      // A part missing in every case says nothing of case.
      {"/cased/people/t/",
       {"/cased", "/cased/users/t"},
       "/cased/people/t/" + notFound + "; the folder /cased/people/t/ does not exist"},
      {"/platform/Terminal/0A1B/MQL4/Files/",
       {"/platform/Terminal/0A1B/MQL4/Files"},
       "/platform/Terminal/0A1B/MQL4/Files/" + notFound +
           "; it is in the platform's Common folder, /platform/Terminal/Common/Files/, where an "
           "Expert Advisor writes with FILE_COMMON: write that folder in Path.txt"},
      // Not a data folder's files folder: its Common folder is not looked for.
      {"/platform/Terminal/0A1B/Files/",
       {"/platform/Terminal/0A1B/Files"},
       "/platform/Terminal/0A1B/Files/" + notFound},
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
    // The target is not written anywhere, so opening the link fails as a missing file while the
    // link itself can still be found.
    platform.links["/linked/StatusEURUSD.csv"] = "../gone/StatusEURUSD.csv";
    // With the other pair's file in /files/, the plain row there fails in a folder that exists and
    // is not empty, and still gets no hint.
    platform.Write("/files/StatusGBPUSD.csv", "1,1,1,1,5");
    // /new-terminal/ has the same folders without this file, which is what keeps its row free of a
    // hint.
    platform.Write("/terminal/MQL4/Files/StatusEURUSD.csv", "1,1,1,1,5");
    platform.Write("/lower/statuseurusd.csv", "1,1,1,1,5");
    // Reached from /platform/Terminal/0A1B/MQL4/Files/ by replacing everything from 0A1B on with
    // Common/Files/. The row without MQL4 lies beside the same file and must not be led to it.
    platform.Write("/platform/Terminal/Common/Files/StatusEURUSD.csv", "1,1,1,1,5");
    const EncodedText folder{test.statusFolder};
    // Returns a FileNotFoundError's message as it is and puts a prefix before that of another
    // FileError, so a row fails when the type changes even if the text stays right. The
    // FileNotFoundError handler has to stand first, since handlers are tried in order.
    const auto failure = [&](auto read) {
      try {
        read();
      } catch (const FileNotFoundError& missing) {
        return std::string(missing.what());
      } catch (const FileError& other) {
        return std::string("not a FileNotFoundError: ") + other.what();
      }
      // Reached when the read succeeds; this text equals no row's expectation, so success shows up
      // as a mismatch.
      return std::string("no failure");
    };
    EXPECT_EQ(failure([&] { IsStatusReady(platform, folder, PairCode::EUR); }), test.failure);
    EXPECT_EQ(failure([&] { ReadStatusRecord(platform, folder, PairCode::EUR, {}); }),
              test.failure);
  }

  // A fresh fake, so the lookup count at the end comes from these two successful reads alone. The
  // folder text has no last slash, yet the file is found, as its path is "/files" joined directly
  // to the name.
  FakePlatform platform;
  platform.Write("/filesStatusEURUSD.csv", "1,1,1,1,5");
  EXPECT_TRUE(IsStatusReady(platform, {"/files"}, PairCode::EUR).ready);
  ReadStatusRecord(platform, {"/files"}, PairCode::EUR, {});
  EXPECT_EQ(platform.folderLookups, 0);
}

// A C: path names the Wine prefix's folder where the prefix exists.
TEST(MissingStatusFile, WindowsPathNamesTheWinePrefixThatExists) {
  // The prefix is what the platform reports, if anything; the other member is the folder the
  // message should tell the user to write. "/home/t/prefix/" joins without a doubled slash. A
  // prefix that is not a folder counts as none, and the placeholder stays.
  const struct {
    std::optional<std::string> prefix;
    std::string written;
  } cases[] = {
      {"/home/t/.wine", "/home/t/.wine/drive_c/users/t/Files/"},
      {"/home/t/prefix/", "/home/t/prefix/drive_c/users/t/Files/"},
      {"/home/t/gone", "<prefix>/drive_c/users/t/Files/"},
      {std::nullopt, "<prefix>/drive_c/users/t/Files/"},
  };
  for (const auto& test : cases) {
    FakePlatform platform;
    platform.folders = {"/home/t/.wine", "/home/t/prefix"};
    platform.winePrefix = test.prefix;
    EXPECT_EQ(FailureOf([&] { IsStatusReady(platform, {"C:\\users\\t\\Files\\"}, PairCode::EUR); }),
              "C:\\users\\t\\Files\\StatusEURUSD.csv: file not found; this is a Windows path: "
              "on Linux write the Wine prefix's folder, " +
                  test.written)
        << test.prefix.value_or("no prefix");
  }
}

// A first field that a comma ended is told only when the line, joined back, is a folder, in the
// Path.txt that start-up read; a quoted path keeps its comma.
TEST(MissingStatusFile, CommaThatEndedPathTxtsFirstField) {
  const std::string hint =
      "; Path.txt's first field ended at a comma: a path that holds one goes in double quotes";
  // The first field is "/data/Broker" in each row. Joined back, row one gives "/data/Broker,Ltd/",
  // a folder, so the hint appears; row two shows that the space after the comma is kept. The whole
  // rest of the line counts, not just the next field: "/data/Broker,Ltd/,x" is no folder. In the
  // last row the path was quoted and complete before the comma, so nothing is said.
  const struct {
    std::string pathTxt;
    bool inConfigFolder;
    std::string failure;
  } cases[] = {
      {"/data/Broker,Ltd/\r\n", false, "/data/BrokerStatusEURUSD.csv: file not found" + hint},
      {"/data/Broker, Ltd/\n", true, "/data/BrokerStatusEURUSD.csv: file not found" + hint},
      {"/data/Broker,Other/\r\n", false, "/data/BrokerStatusEURUSD.csv: file not found"},
      {"/data/Broker,Ltd/,x\r\n", false, "/data/BrokerStatusEURUSD.csv: file not found"},
      {"\"/data/Broker\",Ltd/\r\n", false, "/data/BrokerStatusEURUSD.csv: file not found"},
  };
  for (const auto& test : cases) {
    FakePlatform platform;
    platform.userConfigFolder = "/home/t/.config/kestrova";
    platform.Write(
        test.inConfigFolder ? "/home/t/.config/kestrova/Path.txt" : "/opt/kestrova/Path.txt",
        test.pathTxt);
    platform.folders = {"/data/Broker,Ltd", "/data/Broker, Ltd"};
    // The folder has to come from ReadPathFile: the hint concerns the line in Path.txt, which the
    // folder text alone, "/data/Broker", cannot show.
    const EncodedText folder = ReadPathFile(platform).statusFolder;
    EXPECT_EQ(FailureOf([&] { IsStatusReady(platform, folder, PairCode::EUR); }), test.failure)
        << test.pathTxt;
    EXPECT_EQ(platform.openFiles, 0) << test.pathTxt;
  }
}

// A FOLDER that is Path.txt itself is told with the folder that holds it.
TEST(ReadPathFile, FolderGivenAsPathTxtItself) {
  FakePlatform platform;
  // Path.txt is looked for under this folder, so the file's own path given as the folder yields
  // ".../Path.txt/Path.txt". The hint drops the last part to name the folder.
  platform.executableFolder = "/home/t/account2/Path.txt";
  platform.Write("/home/t/account2/Path.txt", "/data/");
  EXPECT_EQ(FailureOf([&] { ReadPathFile(platform); }),
            "/home/t/account2/Path.txt/Path.txt: file not found; FOLDER is the folder that holds "
            "Path.txt, not the file itself: give /home/t/account2/");
  EXPECT_EQ(platform.openFiles, 0);
}

// EMPTY_VALUE, and only it, is told as what the platform writes for no value.
TEST(ReadStatusRecord, EmptyValueSignal) {
  // Both values lie above the 16-bit range of a signal, so both fail with the field's number and
  // name. The extra text hangs on the exact value 2147483647, the largest 32-bit signed integer;
  // one less gets the plain failure.
  const struct {
    std::string record;
    std::string failure;
  } cases[] = {
      {"1,2147483647,1,1,5",
       "/data/StatusEURUSD.csv: field 2 (A signal) is out of range: 2147483647; it is the "
       "platform's EMPTY_VALUE: the writer should write 0 or the last value instead"},
      {"1,1,1,2147483646,5",
       "/data/StatusEURUSD.csv: field 4 (V3 signal) is out of range: 2147483646"},
  };
  for (const auto& test : cases) {
    FakePlatform platform;
    platform.Write("/data/StatusEURUSD.csv", test.record);
    EXPECT_EQ(FailureOf([&] { ReadStatusRecord(platform, {"/data/"}, PairCode::EUR, {}); }),
              test.failure);
  }
}

}  // namespace
}  // namespace kestrova
