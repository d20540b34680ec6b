/*
 * Feeds exact file contents to the readers of Path.txt and of the status files through a
 * FakePlatform, and compares the result or the whole failure text. ReadPathFile yields a folder
 * that is put as a plain prefix before the status file's name; IsStatusReady then judges the first
 * field, and ReadStatusRecord takes five fields and converts them. The fake also counts opens,
 * open files and bytes read and keeps its own clock, so the tests hold how much is read and how
 * often, not just what comes out. Failures that the cycle tries again are told apart from lasting
 * ones.
 */
#include "core/status_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/status_file_error.h"
#include "fakes/failure_of.h"
#include "fakes/fake_platform.h"
#include "fakes/utf16_bytes.h"

namespace kestrova {
namespace {

using testing::FailureOf;
using testing::FakePlatform;
using testing::Utf16;

// Ends in a slash because nothing is put between the folder and the file name.
const EncodedText kFolder{"/data/"};

TEST(ReadPathFile, FirstFieldOfPathTxtBesideTheProgram) {
  // A line end closes the field, so "\n" gives an empty folder rather than a failure. An unquoted
  // comma cuts "C:\a,b\" to "C:\a"; quotes keep it whole. Leading spaces are dropped and trailing
  // ones kept: "  /data/ " gives "/data/ ".
  const std::pair<std::string, std::string> cases[] = {
      {"/data/\n", "/data/"},
      {"C:\\MT4\\files\\\r\nignored", "C:\\MT4\\files\\"},
      {"C:\\data", "C:\\data"},
      {"C:\\a,b\\", "C:\\a"},
      {"\"C:\\a,b\\\"", "C:\\a,b\\"},
      {"\n", ""},
      {",C:\\x\\", ""},
      {"  /data/ ", "/data/ "},
  };
  for (const auto& [content, folder] : cases) {
    FakePlatform platform;
    platform.Write("/opt/kestrova/Path.txt", content);
    EXPECT_EQ(ReadPathFile(platform).statusFolder.bytes, folder) << content;
    EXPECT_EQ(platform.openFiles, 0);
  }
}

TEST(ReadPathFile, KeepsTheEncodingOfPathTxt) {
  // The literal is split after \xA9 because a hex escape takes in every hex digit that follows,
  // and the "e" of "es" is one.
  const EncodedText utf8{
      "/donn\xC3\xA9"
      "es/",
      TextEncoding::Utf8};
  // A UTF-8 mark is removed, and UTF-16 text, marked in either byte order or unmarked with the low
  // byte first, becomes UTF-8. A lone E9 before "e" is not valid UTF-8, so that folder keeps its
  // byte and is labelled Narrow.
  const std::pair<std::string, EncodedText> cases[] = {
      {"\xEF\xBB\xBF/donn\xC3\xA9"
       "es/",
       utf8},
      {"/donn\xE9"
       "es/",
       {"/donn\xE9"
        "es/",
        TextEncoding::Narrow}},
      {Utf16(u"/donn\u00e9es/\r\n", "\xFF\xFE", false), utf8},
      {Utf16(u"/donn\u00e9es/\r\n", "", false), utf8},
      {Utf16(u"/donn\u00e9es/\r\n", "\xFE\xFF", true), utf8},
  };
  for (const auto& [content, folder] : cases) {
    FakePlatform platform;
    platform.Write("/opt/kestrova/Path.txt", content);
    EXPECT_EQ(ReadPathFile(platform).statusFolder, folder) << ::testing::PrintToString(content);
  }
}

TEST(ReadPathFile, FailsOnAMissingOrEmptyPathTxt) {
  // The fake begins with no Path.txt and no config folder, so the first failure names one path. An
  // empty file has no first field at all and fails, unlike a file of just a line end, whose first
  // field is empty.
  FakePlatform platform;
  EXPECT_EQ(FailureOf([&] { ReadPathFile(platform); }), "/opt/kestrova/Path.txt: file not found");
  platform.Write("/opt/kestrova/Path.txt", "");
  EXPECT_EQ(FailureOf([&] { ReadPathFile(platform); }),
            "/opt/kestrova/Path.txt: the file ended before field 1 (status folder)");
}

// Beside the program first and unchanged; the user's config folder only when there is no file
// beside the program, and never when the one there fails for another reason.
TEST(ReadPathFile, BesideTheProgramFirstThenTheUserConfigFolder) {
  const std::optional<std::string> none;
  const std::string kBeside = "/opt/kestrova/Path.txt",
                    kInConfig = "/home/t/.config/kestrova/Path.txt";
  // No value means the file is not written; an empty string means it is there and empty. The last
  // member holds the path used when the read succeeds, and the failure text when it does not.
  struct Case {
    std::optional<std::string> beside, inConfig;
    bool hasConfigFolder;
    std::string usedOrFailure;
  };
  // An empty file beside the program ends the search with its own failure, even though "/config/"
  // waits in the config folder: a missing file is what moves the search on. With both missing, one
  // message names both places.
  const Case cases[] = {
      {"/beside/", "/config/", true, kBeside},
      {"/beside/", none, true, kBeside},
      {none, "/config/", true, kInConfig},
      {"", "/config/", true, kBeside + ": the file ended before field 1 (status folder)"},
      {none, "", true, kInConfig + ": the file ended before field 1 (status folder)"},
      {none, none, true, kBeside + ": file not found, nor " + kInConfig},
      {none, none, false, kBeside + ": file not found"},
      {"/beside/", none, false, kBeside},
  };
  for (const Case& test : cases) {
    FakePlatform platform;
    if (test.hasConfigFolder) platform.userConfigFolder = "/home/t/.config/kestrova";
    if (test.beside) platform.Write(kBeside, *test.beside);
    if (test.inConfig) platform.Write(kInConfig, *test.inConfig);
    const std::string context = test.beside.value_or("(none)") + " | " +
                                test.inConfig.value_or("(none)") + " | " +
                                (test.hasConfigFolder ? "config folder" : "no config folder");
    std::string used;
    const std::string failure = FailureOf([&] { used = ReadPathFile(platform).path; });
    // FailureOf gives an empty string when nothing was thrown, and then the path has been set, so
    // one comparison covers both outcomes.
    EXPECT_EQ(failure.empty() ? used : failure, test.usedOrFailure) << context;
    if (failure.empty()) {
      EXPECT_EQ(ReadPathFile(platform).statusFolder.bytes,
                used == kBeside ? "/beside/" : "/config/")
          << context;
    }
    EXPECT_EQ(platform.openFiles, 0) << context;
  }
}

TEST(IsStatusReady, LooksOnlyAtTheFirstField) {
  // Ready means that the first field holds something other than spaces, not that it is valid: "x"
  // and "-1,garbage" are ready. Quotes around spaces leave it blank. In "\n1,0,-1,1,250.75" the
  // line end closes an empty first field, and the numbers on the next line do not count.
  const std::pair<std::string, bool> cases[] = {
      {"1,0,-1,1,250.75", true},
      {"0", true},
      {"-1,garbage", true},
      {"x", true},
      {"\t,1", true},  // only spaces count as blank
      {"\n1,0,-1,1,250.75", false},
      {"   ,1,1,1,1", false},
      {"\"\",1,1,1,1", false},
      {"\"   \"", false},
      {"   \n", false},
  };
  for (const auto& [content, ready] : cases) {
    FakePlatform platform;
    platform.Write("/data/StatusGBPUSD.csv", content);
    EXPECT_EQ(IsStatusReady(platform, kFolder, PairCode::GBP).ready, ready) << content;
    EXPECT_EQ(platform.openFiles, 0);
  }
}

TEST(IsStatusReady, FailsOnAnEmptyOrMissingFile) {
  FakePlatform platform;
  // Without this folder the failure would carry the hint that /data/ does not exist, and the exact
  // text would not match.
  platform.folders.insert("/data");
  EXPECT_EQ(FailureOf([&] { IsStatusReady(platform, kFolder, PairCode::EUR); }),
            "/data/StatusEURUSD.csv: file not found");
  platform.Write("/data/StatusEURUSD.csv", "");
  EXPECT_EQ(FailureOf([&] { IsStatusReady(platform, kFolder, PairCode::EUR); }),
            "/data/StatusEURUSD.csv: the file ended before field 1 (M signal)");
}

TEST(StatusFilePaths, FolderIsAPrefix) {
  FakePlatform platform;
  // The folder "C:\data" joined to the name gives this path; an empty folder leaves the bare file
  // name.
  platform.Write("C:\\dataStatusEURUSD.csv", "1");
  platform.Write("StatusGBPUSD.csv", "1");
  EXPECT_TRUE(IsStatusReady(platform, {"C:\\data"}, PairCode::EUR).ready);
  EXPECT_TRUE(IsStatusReady(platform, {""}, PairCode::GBP).ready);
}

// The expected values stand in the order of the file's fields: M, A, V5, V3, profit.
struct RecordCase {
  const char* content;
  StatusRecord record;
};

TEST(ReadStatusRecord, ReadsFiveFieldsAndConvertsThem) {
  // Signals round to the nearest whole number, a half going to the even one: 1.5 and 2.5 both give
  // 2, 0.5 gives 0, -1.5 gives -2. The range -32768 to 32767 is tested on the rounded value, so
  // -32768.5 is accepted as -32768. Line ends part the fields as commas do, and what follows the
  // fifth field is ignored.
  const RecordCase cases[] = {
      {"1,0,-1,1,250.75", {1, 0, -1, 1, 250.75}},
      {"1\n0\n-1\n1\n250.75\n", {1, 0, -1, 1, 250.75}},
      {"1,0,-1,1,250.75,extra,fields\nmore lines", {1, 0, -1, 1, 250.75}},
      {" 1.5 , 2.5,\"-3\" ,32767,-1e3", {2, 2, -3, 32767, -1000}},
      {"-32768.5,0,0,0,0", {-32768, 0, 0, 0, 0}},
      {"0.5,-0.5,-1.5,-32768,-0.5", {0, 0, -2, -32768, -0.5}},
      {"32766.5,-32767.5,32767.49,-32768.49,1e308", {32766, -32768, 32767, -32768, 1e308}},
      {"1,1,1,1,\"250,75\"", {1, 1, 1, 1, 250.75}},  // the regional decimal comma, below
  };
  for (const RecordCase& c : cases) {
    FakePlatform platform;
    platform.Write("/data/StatusEURUSD.csv", c.content);
    // The decimal comma set here lets the quoted "250,75" read as 250.75; rows written with a
    // point must keep their usual value under the same setting.
    const StatusRecord r =
        ReadStatusRecord(platform, kFolder, PairCode::EUR, RegionalSeparators{",", "."}).record;
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{r.m, r.a, r.v5, r.v3}),
              (std::array{c.record.m, c.record.a, c.record.v5, c.record.v3}))
        << c.content;
    EXPECT_EQ(r.profit, c.record.profit) << c.content;
    EXPECT_EQ(platform.openFiles, 0);
  }
}

TEST(ReadStatusRecord, FailuresNameTheFileTheFieldAndTheReason) {
  // The five fields must be present before any is converted: "1;0\n-1;1\n" holds two fields, "1;0"
  // and "-1;1", and the failure is the missing third, not that "1;0" is no number. Rounding comes
  // before the range: 32767.5 goes to the even 32768 and fails. An empty field at the very end of
  // the file counts as missing, while the empty one that opens ",0,-1,1,5" is there and is not a
  // number.
  const std::pair<std::string, std::string> cases[] = {
      {"", "the file ended before field 1 (M signal)"},
      {"1,0,-1,1", "the file ended before field 5 (profit)"},
      {"1,0,-1,1,", "the file ended before field 5 (profit)"},
      {",0,-1,1,5", "field 1 (M signal) is not a number: \"\""},
      {"1,x,-1,1,5", "field 2 (A signal) is not a number: \"x\""},
      {"1,0,32767.5,1,5", "field 3 (V5 signal) is out of range: 32767.5"},
      {"1,0,0,-40000,5", "field 4 (V3 signal) is out of range: -40000"},
      {"1,32768,0,0,5", "field 2 (A signal) is out of range: 32768"},
      {"-32769,0,0,0,5", "field 1 (M signal) is out of range: -32769"},
      {"0,0,0,-32768.51,5", "field 4 (V3 signal) is out of range: -32768.51"},
      {"1,0,0,0,1e309", "field 5 (profit) is out of range: 1e309"},
      {"1,0,0,0,$5", "field 5 (profit) is not a number: \"$5\""},
      {"1,0,0,0,1e999", "field 5 (profit) is out of range: 1e999"},
      {"1,0,0,0,nan", "field 5 (profit) is not a number: \"nan\""},
      // Fields are converted in order: the first bad one is reported.
      {"x,40000,0,0,y", "field 1 (M signal) is not a number: \"x\""},
      // Another separator than the comma is named.
      {"1;0;-1;1;250.75\r\n",
       "the file ended before field 2 (A signal); the fields must be separated by commas, and "
       "this file uses semicolons"},
      {"1\t0\t-1\t1\t250.75\r\n",
       "the file ended before field 2 (A signal); the fields must be separated by commas, and "
       "this file uses tabs"},
      {"1;0\n-1;1\n",
       "the file ended before field 3 (V5 signal); the fields must be separated by commas, and "
       "this file uses semicolons"},
  };
  for (const auto& [content, reason] : cases) {
    FakePlatform platform;
    platform.Write("/data/StatusGBPUSD.csv", content);
    EXPECT_EQ(FailureOf([&] { ReadStatusRecord(platform, kFolder, PairCode::GBP, {}); }),
              "/data/StatusGBPUSD.csv: " + reason)
        << content;
    EXPECT_EQ(platform.openFiles, 0);
  }
}

TEST(ReadStatusRecord, ReadsNoFurtherThanTheFirstRecord) {
  FakePlatform platform;
  // 8 MiB of digits follow the record, so reading the file whole would break the bound on bytes
  // read below.
  platform.Write("/data/StatusEURUSD.csv", "1,0,-1,1,250.75\n" + std::string(8 << 20, '9'));
  ReadStatusRecord(platform, kFolder, PairCode::EUR, {});
  EXPECT_LE(platform.bytesRead, 8192u);
}

// A file must give the fields it is read for within its first 64 KiB: the last one ends there,
// by its comma or line end (there or just after) or by the file's end. Beyond that the read
// fails at once, having read little more, and with a failure the cycle does not try again.
// A writer that rewrites the file in place, caught between emptying it and writing: the read
// finds the file empty, or ended before its first field (only a byte-order mark written), and
// reads it again at once, so both reads give the record that follows.
TEST(EmptyRereads, AFileFoundEmptyIsReadAgainAtOnce) {
  // Each list holds what successive opens find before the file as written shows: after three empty
  // strings, the fourth open meets the record.
  const std::vector<std::string> caught[] = {{""}, {"", "", ""}, {"\xEF\xBB\xBF"}};
  for (const auto& before : caught) {
    FakePlatform platform;
    platform.Write("/data/StatusEURUSD.csv", "1,0,-1,1,250.75");
    platform.nextOpensFind["/data/StatusEURUSD.csv"] = {before.begin(), before.end()};
    EXPECT_EQ(ReadStatusRecord(platform, kFolder, PairCode::EUR, {}).record.profit, 250.75);
    // The first read used up the list, so it is filled again for the second.
    platform.nextOpensFind["/data/StatusEURUSD.csv"] = {before.begin(), before.end()};
    EXPECT_TRUE(IsStatusReady(platform, kFolder, PairCode::EUR).ready);
    // Two reads, each opening once per listed content and once more for the record: three empties
    // give 2 * 4 = 8 opens.
    EXPECT_EQ(platform.opens, 2 * static_cast<int>(before.size() + 1));
    EXPECT_EQ(platform.openFiles, 0);
  }
}

// A file that stays empty fails once kEmptyRereadTime has passed since the first empty read and
// kFewestEmptyRereads rereads are made, or once kLongestEmptyRereadTime has passed however few
// were made, and after kMostEmptyRereads rereads on a clock that stands.
TEST(EmptyRereads, AFileThatStaysEmptyFailsAfterAFewMilliseconds) {
  using std::chrono::milliseconds;
  constexpr milliseconds kSlowReads{5};
  // The counts in the rows below are derived from the shared constants. A changed constant that
  // would make a row end by another rule than it expects stops the build here.
  static_assert(kEmptyRereadTime / milliseconds(1) > kFewestEmptyRereads &&
                    kSlowReads * kFewestEmptyRereads >= kEmptyRereadTime &&
                    kSlowReads * kFewestEmptyRereads < kLongestEmptyRereadTime,
                "1 ms reads end by the clock, slow ones by the count");
  // With opens of 0 ms the count alone ends the rereads. At 1 ms the time runs out last; at 5 ms
  // it is over by the time the fewest rereads are made, so these decide. From the longest time up,
  // one reread is still made: the first open does not use up the allowance, or 1500 ms would give
  // one open, not two.
  const struct {
    milliseconds eachOpenTakes;
    int opens;
  } cases[] = {
      {milliseconds(0), 1 + kMostEmptyRereads},
      {milliseconds(1), 1 + static_cast<int>(kEmptyRereadTime / milliseconds(1))},
      {kSlowReads, 1 + kFewestEmptyRereads},
      {kLongestEmptyRereadTime, 2},
      {milliseconds(1500), 2},
  };
  for (const auto& test : cases) {
    FakePlatform platform;
    platform.eachOpenTakes = test.eachOpenTakes;
    platform.Write("/data/StatusEURUSD.csv", "");
    EXPECT_EQ(FailureOf([&] { ReadStatusRecord(platform, kFolder, PairCode::EUR, {}); }),
              "/data/StatusEURUSD.csv: the file ended before field 1 (M signal)");
    EXPECT_EQ(platform.opens, test.opens) << test.eachOpenTakes.count() << " ms each";
    EXPECT_EQ(platform.openFiles, 0);
  }
}

// Every other failure fails the read at once: a file cut short later, a field that is not a
// number, a missing file, a file too long, and an empty Path.txt, read once at start-up.
TEST(EmptyRereads, NoOtherFailureIsReadAgain) {
  for (const std::string& content : {std::string("1"), std::string("1,0,-1,1"),
                                     std::string("x,0,-1,1,5"), std::string(70'000, ' ')}) {
    FakePlatform platform;
    // A good record lies behind the bad content: a second open would find it, the read would
    // succeed and both checks below would fail.
    platform.Write("/data/StatusEURUSD.csv", "1,0,-1,1,5");
    platform.nextOpensFind["/data/StatusEURUSD.csv"] = {content};
    EXPECT_NE(FailureOf([&] { ReadStatusRecord(platform, kFolder, PairCode::EUR, {}); }), "");
    EXPECT_EQ(platform.opens, 1) << content.substr(0, 10);
  }
  FakePlatform platform;
  platform.folders.insert("/data");
  platform.eachOpenTakes = std::chrono::milliseconds(1);
  const auto start = platform.now;
  EXPECT_EQ(FailureOf([&] { ReadStatusRecord(platform, kFolder, PairCode::EUR, {}); }),
            "/data/StatusEURUSD.csv: file not found");
  EXPECT_EQ(platform.now - start, std::chrono::milliseconds(1)) << "one open";
  platform.Write("/opt/kestrova/Path.txt", "/data/");
  platform.nextOpensFind["/opt/kestrova/Path.txt"] = {""};
  EXPECT_NE(FailureOf([&] { ReadPathFile(platform); }), "");
  // The count is 1 after two reads on this fake: the missing status file's open does not add to
  // it, so that read is checked by the clock above.
  EXPECT_EQ(platform.opens, 1);
}

TEST(SizeLimit, FieldsMustEndWithinTheFirst64KiB) {
  constexpr std::size_t kLimit = 64 * 1024;
  const std::string head = "1,0,-1,1,";
  // A record of `size` bytes, its profit 5 after leading zeros, then `end`.
  const auto record = [&](std::size_t size, const std::string& end) {
    // Leading zeros stretch the profit without changing its value. The head takes 9 bytes, so
    // 65,536 bytes ending in "\n" hold 65,536 - 9 - 1 - 1 = 65,525 zeros. The size must cover
    // head, digit and end, or the unsigned subtraction wraps.
    return head + std::string(size - head.size() - 1 - end.size(), '0') + "5" + end;
  };
  // Here the size counts the two-byte mark and the text, and the end comes on top, unlike in
  // record. A size of 65,536 gives 32,767 units: 9 of head, 32,757 zeros and the 5. The size has
  // to be even, as each unit takes two bytes.
  const auto utf16Record = [&](std::size_t size, const std::u16string& end = u"") {
    const std::size_t units = (size - 2) / 2;
    return Utf16(u"1,0,-1,1," + std::u16string(units - 10, u'0') + u"5" + end, "\xFF\xFE", false);
  };
  const std::string tooLong = "/data/StatusEURUSD.csv: is longer than 64 KiB before ";
  // The limit holds for the fields, not the file: record(kLimit + 1, "\n") ends its profit on byte
  // 65,536 with the line end just after, and passes; record(kLimit + 2, "\n") has one more byte of
  // profit and fails. The failure names the field that did not end in time, whether digits, spaces
  // or quoted text pushed it past.
  const std::pair<std::string, std::string> cases[] = {
      {record(kLimit, "\n"), ""},
      {record(kLimit, ""), ""},
      {record(kLimit, "\r") + "\n", ""},
      {record(kLimit, ",") + "extra", ""},
      {utf16Record(kLimit), ""},
      // The profit ends at the limit: its line end, the first byte after, makes no difference.
      {record(kLimit + 1, "\n"), ""},
      {record(kLimit + 2, "\r\n"), ""},
      {record(kLimit + 1, ",") + "extra", ""},
      {utf16Record(kLimit, u"\r\n"), ""},
      {record(kLimit + 2, "\n"), tooLong + "field 5 (profit)"},
      {record(kLimit + 1, ""), tooLong + "field 5 (profit)"},
      {utf16Record(kLimit + 2), tooLong + "field 5 (profit)"},
      {utf16Record(kLimit + 2, u"\n"), tooLong + "field 5 (profit)"},
      // The V3 signal ends at the limit; the profit would begin beyond it.
      {"1,0,-1," + std::string(kLimit - 8, '0') + "1,5", tooLong + "field 5 (profit)"},
      {std::string(kLimit, ' ') + "1,0,-1,1,5", tooLong + "field 1 (M signal)"},
      {"1,0,-1\n" + std::string(kLimit, ' ') + "1,5", tooLong + "field 4 (V3 signal)"},
      {"\"" + std::string(kLimit, 'x') + "\",0,0,0,0", tooLong + "field 1 (M signal)"},
      // A comma just after the limit within quotes that never closed there ends nothing.
      {"\"" + std::string(kLimit - 1, 'x') + ",0,0,0,0", tooLong + "field 1 (M signal)"},
  };
  for (const auto& [content, failure] : cases) {
    FakePlatform platform;
    platform.Write("/data/StatusEURUSD.csv", content);
    std::string got;
    // Catches the lasting kind alone: a StatusFileError escapes and fails the test. On success the
    // text stays empty and matches the rows that expect "".
    try {
      EXPECT_EQ(ReadStatusRecord(platform, kFolder, PairCode::EUR, {}).record.profit, 5);
    } catch (const LastingFileError& lasting) {
      got = lasting.what();
    }
    EXPECT_EQ(got, failure) << content.size() << " bytes: " << content.substr(0, 20);
    // The byte after the limit has to be seen to tell a line end from a longer field, so the bound
    // leaves some room above it.
    EXPECT_LE(platform.bytesRead, kLimit + 1024);
  }

  // The ready test needs its first field only; Path.txt its first field too.
  FakePlatform platform;
  platform.Write("/data/StatusEURUSD.csv", "1," + std::string(kLimit, 'x'));
  EXPECT_TRUE(IsStatusReady(platform, kFolder, PairCode::EUR).ready);
  platform.Write("/data/StatusEURUSD.csv", std::string(kLimit + 1, 'x'));
  EXPECT_EQ(FailureOf([&] { IsStatusReady(platform, kFolder, PairCode::EUR); }),
            tooLong + "field 1 (M signal)");
  platform.Write("/opt/kestrova/Path.txt", std::string(kLimit + 1, '/') + "\r\n");
  EXPECT_EQ(FailureOf([&] { ReadPathFile(platform); }),
            "/opt/kestrova/Path.txt: is longer than 64 KiB before field 1 (status folder)");
}

TEST(SizeLimit, ASparseFileOfTwoGigabytesIsReadNoFurtherThanTheLimit) {
  FakePlatform platform;
  platform.Write("/data/StatusEURUSD.csv", "");
  // The number is made 64-bit before the shift: 2 << 30 is 2,147,483,648, one more than a 32-bit
  // int can hold.
  platform.ExtendTo("/data/StatusEURUSD.csv", std::uint64_t{2} << 30);
  for (const auto& read : std::initializer_list<std::function<void()>>{
           [&] { IsStatusReady(platform, kFolder, PairCode::EUR); },
           [&] { ReadStatusRecord(platform, kFolder, PairCode::EUR, {}); }}) {
    // Both reads share the fake, so the byte count starts anew for each.
    platform.bytesRead = 0;
    try {
      read();
      ADD_FAILURE() << "no failure";
    } catch (const StatusFileError& retried) {
      ADD_FAILURE() << "a failure the cycle tries again: " << retried.what();
    } catch (const LastingFileError& lasting) {
      EXPECT_EQ(std::string(lasting.what()),
                "/data/StatusEURUSD.csv: is longer than 64 KiB before field 1 (M signal)");
    }
    EXPECT_LE(platform.bytesRead, 64u * 1024 + 1024);
    EXPECT_EQ(platform.openFiles, 0);
  }
}

TEST(WriteTimes, EachReadGivesItsFilesLastWriteTime) {
  const WriteTime eur{std::chrono::seconds(1'800'000'000)};
  // Carries .456 of a second, so a time cut to whole seconds would not compare equal.
  const WriteTime gbp{std::chrono::milliseconds(1'800'000'123'456)};
  FakePlatform platform;
  platform.Write("/data/StatusEURUSD.csv", "1,0,-1,1,5", eur);
  // An empty first field makes the pair not ready, yet the write time is given all the same.
  platform.Write("/data/StatusGBPUSD.csv", "\n", gbp);
  EXPECT_EQ(IsStatusReady(platform, kFolder, PairCode::EUR).stamp.written, eur);
  EXPECT_EQ(IsStatusReady(platform, kFolder, PairCode::GBP).stamp.written, gbp);
  EXPECT_EQ(ReadStatusRecord(platform, kFolder, PairCode::EUR, {}).stamp.written, eur);
  // Writing again without a time leaves the stamp with no value instead of the former one.
  platform.Write("/data/StatusEURUSD.csv", "1,0,-1,1,5");
  EXPECT_EQ(ReadStatusRecord(platform, kFolder, PairCode::EUR, {}).stamp.written, std::nullopt);
}

}  // namespace
}  // namespace kestrova

namespace kestrova {
namespace {

TEST(FailureMessages, ControlCharactersAreShownAndHugeFieldsShortened) {
  testing::FakePlatform platform;
  // The length of 14 is given because the literal holds a NUL, where a string built from the
  // pointer alone would stop.
  platform.Write("/data/StatusEURUSD.csv", std::string("1,0,0,\"a\0\tb\",5", 14));
  EXPECT_EQ(FailureOf([&] { ReadStatusRecord(platform, kFolder, PairCode::EUR, {}); }),
            "/data/StatusEURUSD.csv: field 4 (V3 signal) is not a number: \"a\\x00\\x09b\"");

  // A field of 100 bytes is shown whole; from 101 on, the first 100 are shown with the full length
  // in brackets.
  for (const auto& [length, shown] :
       {std::pair<std::size_t, std::string>{100, std::string(100, 'x')},
        {101, std::string(100, 'x') + "... (101 bytes)"},
        {1000, std::string(100, 'x') + "... (1000 bytes)"}}) {
    platform.Write("/data/StatusEURUSD.csv", std::string(length, 'x') + ",0,0,0,5");
    EXPECT_EQ(FailureOf([&] { ReadStatusRecord(platform, kFolder, PairCode::EUR, {}); }),
              "/data/StatusEURUSD.csv: field 1 (M signal) is not a number: \"" + shown + "\"");
  }

  // A path cut within a UTF-8 character is cut before it.
  const std::string longPath = std::string(4095, 'd') + "\xC3\xA9";
  // The path is 4095 + 2 = 4097 bytes. A cut after 4096 would keep C3 without its A9, so the text
  // stops at 4095, while the number told is the whole path's.
  EXPECT_EQ(StatusFileError(longPath, "file not found").what(),
            std::string(4095, 'd') + "... (4097 bytes): file not found");
}

// A field and a path reach their message through the escaping rule (core/message_text, whose
// tests hold its cases): C1 controls, an 8-bit byte and a bidi override are shown escaped.
TEST(FailureMessages, FieldsAndPathsAreShownEscaped) {
  // C2 9B is valid UTF-8 for a C1 control and is still shown byte by byte; E9 before a space is
  // not UTF-8 and is shown as a byte too. The override, E2 80 AE, is shown by its code point,
  // U+202E.
  const std::pair<std::string, std::string> cases[] = {
      {"a\xC2\x9Bm", "a\\xC2\\x9Bm"},
      {"caf\xE9 \x9Bm", "caf\\xE9 \\x9Bm"},
      {"\xE2\x80\xAEvsc.exe", "\\u202Evsc.exe"},
  };
  testing::FakePlatform platform;
  for (const auto& [field, shown] : cases) {
    platform.Write("/data/StatusEURUSD.csv", "1,0,0,\"" + field + "\",5");
    EXPECT_EQ(FailureOf([&] { ReadStatusRecord(platform, kFolder, PairCode::EUR, {}); }),
              "/data/StatusEURUSD.csv: field 4 (V3 signal) is not a number: \"" + shown + "\"");
  }
  // The expected side is a std::string, so what() is compared by its text and not as a pointer.
  EXPECT_EQ(StatusFileError("/data/\xC2\x9Bm/Path.txt", "file not found").what(),
            std::string("/data/\\xC2\\x9Bm/Path.txt: file not found"));
  EXPECT_EQ(StatusFileError("/data/\xE2\x80\xAEvsc.exe/Path.txt", "file not found").what(),
            std::string("/data/\\u202Evsc.exe/Path.txt: file not found"));
}

}  // namespace
}  // namespace kestrova
