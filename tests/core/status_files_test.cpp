#include "core/status_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/status_file_error.h"
#include "testing/fake_platform.h"

namespace kestrova {
namespace {

using testing::FakePlatform;

const EncodedText kFolder{"/data/"};

// What a call throws, or "" when it throws nothing.
template <typename Call>
std::string FailureOf(Call call) {
  try {
    call();
  } catch (const StatusFileError& failure) {
    return failure.what();
  }
  return "";
}

TEST(ReadStatusFolder, FirstFieldOfPathTxtBesideTheProgram) {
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
    EXPECT_EQ(ReadStatusFolder(platform).bytes, folder) << content;
    EXPECT_EQ(platform.openFiles, 0);
  }
}

TEST(ReadStatusFolder, KeepsTheEncodingOfPathTxt) {
  FakePlatform platform;
  platform.Write("/opt/kestrova/Path.txt",
                 "\xEF\xBB\xBF/donn\xC3\xA9"
                 "es/");
  EXPECT_EQ(ReadStatusFolder(platform), (EncodedText{"/donn\xC3\xA9"
                                                     "es/",
                                                     TextEncoding::Utf8}));
  platform.Write("/opt/kestrova/Path.txt",
                 "/donn\xE9"
                 "es/");
  EXPECT_EQ(ReadStatusFolder(platform), (EncodedText{"/donn\xE9"
                                                     "es/",
                                                     TextEncoding::Narrow}));
}

TEST(ReadStatusFolder, FailsOnAMissingOrEmptyPathTxt) {
  FakePlatform platform;
  EXPECT_EQ(FailureOf([&] { ReadStatusFolder(platform); }),
            "/opt/kestrova/Path.txt: file not found");
  platform.Write("/opt/kestrova/Path.txt", "");
  EXPECT_EQ(FailureOf([&] { ReadStatusFolder(platform); }),
            "/opt/kestrova/Path.txt: the file ended before field 1 (status folder)");
}

// Beside the program first and unchanged; the user's config folder only when there is no file
// beside the program, and never when the one there fails for another reason.
TEST(ReadPathFile, BesideTheProgramFirstThenTheUserConfigFolder) {
  const std::optional<std::string> none;
  const std::string kBeside = "/opt/kestrova/Path.txt",
                    kInConfig = "/home/t/.config/kestrova/Path.txt";
  struct Case {
    std::optional<std::string> beside, inConfig;
    bool hasConfigFolder;
    std::string usedOrFailure;
  };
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
    EXPECT_EQ(failure.empty() ? used : failure, test.usedOrFailure) << context;
    if (failure.empty()) {
      EXPECT_EQ(ReadStatusFolder(platform).bytes, used == kBeside ? "/beside/" : "/config/")
          << context;
    }
    EXPECT_EQ(platform.openFiles, 0) << context;
  }
}

TEST(IsStatusReady, LooksOnlyAtTheFirstField) {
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
    EXPECT_EQ(IsStatusReady(platform, kFolder, PairCode::GBP), ready) << content;
    EXPECT_EQ(platform.openFiles, 0);
  }
}

TEST(IsStatusReady, FailsOnAnEmptyOrMissingFile) {
  FakePlatform platform;
  EXPECT_EQ(FailureOf([&] { IsStatusReady(platform, kFolder, PairCode::EUR); }),
            "/data/StatusEURUSD.csv: file not found");
  platform.Write("/data/StatusEURUSD.csv", "");
  EXPECT_EQ(FailureOf([&] { IsStatusReady(platform, kFolder, PairCode::EUR); }),
            "/data/StatusEURUSD.csv: the file ended before field 1 (M signal)");
}

TEST(StatusFilePaths, FolderIsAPrefix) {
  FakePlatform platform;
  platform.Write("C:\\dataStatusEURUSD.csv", "1");
  platform.Write("StatusGBPUSD.csv", "1");
  EXPECT_TRUE(IsStatusReady(platform, {"C:\\data"}, PairCode::EUR));
  EXPECT_TRUE(IsStatusReady(platform, {""}, PairCode::GBP));
}

struct RecordCase {
  const char* content;
  StatusRecord record;
};

TEST(ReadStatusRecord, ReadsFiveFieldsAndConvertsThem) {
  const RecordCase cases[] = {
      {"1,0,-1,1,250.75", {1, 0, -1, 1, 250.75}},
      {"1\n0\n-1\n1\n250.75\n", {1, 0, -1, 1, 250.75}},
      {"1,0,-1,1,250.75,extra,fields\nmore lines", {1, 0, -1, 1, 250.75}},
      {" 1.5 , 2.5,\"-3\" ,32767,-1e3", {2, 2, -3, 32767, -1000}},
      {"-32768.5,0,0,0,0", {-32768, 0, 0, 0, 0}},
      {"1,1,1,1,\"250,75\"", {1, 1, 1, 1, 250.75}},  // the regional decimal comma, below
  };
  for (const RecordCase& c : cases) {
    FakePlatform platform;
    platform.Write("/data/StatusEURUSD.csv", c.content);
    const StatusRecord r =
        ReadStatusRecord(platform, kFolder, PairCode::EUR, RegionalSeparators{",", "."});
    EXPECT_EQ((std::array{r.m, r.a, r.v5, r.v3}),
              (std::array{c.record.m, c.record.a, c.record.v5, c.record.v3}))
        << c.content;
    EXPECT_EQ(r.profit, c.record.profit) << c.content;
    EXPECT_EQ(platform.openFiles, 0);
  }
}

TEST(ReadStatusRecord, FailuresNameTheFileTheFieldAndTheReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "the file ended before field 1 (M signal)"},
      {"1,0,-1,1", "the file ended before field 5 (profit)"},
      {"1,0,-1,1,", "the file ended before field 5 (profit)"},
      {",0,-1,1,5", "field 1 (M signal) is not a number: \"\""},
      {"1,x,-1,1,5", "field 2 (A signal) is not a number: \"x\""},
      {"1,0,32767.5,1,5", "field 3 (V5 signal) is out of range: 32767.5"},
      {"1,0,0,-40000,5", "field 4 (V3 signal) is out of range: -40000"},
      {"1,0,0,0,$5", "field 5 (profit) is not a number: \"$5\""},
      {"1,0,0,0,1e999", "field 5 (profit) is out of range: 1e999"},
      {"1,0,0,0,nan", "field 5 (profit) is not a number: \"nan\""},
      // Fields are converted in order: the first bad one is reported.
      {"x,40000,0,0,y", "field 1 (M signal) is not a number: \"x\""},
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
  platform.Write("/data/StatusEURUSD.csv", "1,0,-1,1,250.75\n" + std::string(8 << 20, '9'));
  ReadStatusRecord(platform, kFolder, PairCode::EUR, {});
  EXPECT_LE(platform.bytesRead, 8192u);
}

}  // namespace
}  // namespace kestrova

namespace kestrova {
namespace {

TEST(FailureMessages, ControlCharactersAreShownAndHugeFieldsShortened) {
  testing::FakePlatform platform;
  platform.Write("/data/StatusEURUSD.csv", std::string("1,0,0,\"a\0\tb\",5", 14));
  EXPECT_EQ(FailureOf([&] { ReadStatusRecord(platform, kFolder, PairCode::EUR, {}); }),
            "/data/StatusEURUSD.csv: field 4 (V3 signal) is not a number: \"a\\x00\\x09b\"");

  platform.Write("/data/StatusEURUSD.csv", std::string(1000, 'x') + ",0,0,0,5");
  EXPECT_EQ(FailureOf([&] { ReadStatusRecord(platform, kFolder, PairCode::EUR, {}); }),
            "/data/StatusEURUSD.csv: field 1 (M signal) is not a number: \"" +
                std::string(100, 'x') + "... (1000 bytes)\"");

  // A path cut within a UTF-8 character is cut before it.
  const std::string longPath = std::string(4095, 'd') + "\xC3\xA9";
  EXPECT_EQ(StatusFileError(longPath, "file not found").what(),
            std::string(4095, 'd') + "... (4097 bytes): file not found");
}

// C1 controls (U+0080 to U+009F; U+009B is a terminal's control sequence introducer) are shown
// as the C0 ones are, each byte of their UTF-8 escaped; in text that is not UTF-8, the bytes 80
// to 9F, the C1 controls of 8-bit character sets. Other characters stay as they are.
TEST(FailureMessages, C1ControlsAreShownLikeC0Controls) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\xC2\x9Bm", "a\\xC2\\x9Bm"},
      {"\xC2\x80\xC2\x9F", "\\xC2\\x80\\xC2\\x9F"},
      {"\xC2\xA0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
       "\xC2\xA0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"caf\xE9 \x9Bm", "caf\xE9 \\x9Bm"},  // Latin-1
      {"\xE0\x82\x9B", "\xE0\\x82\\x9B"},   // an overlong U+009B
      {"\xED\xA0\x80", "\xED\xA0\\x80"},    // a surrogate
      {"x\xC2", "x\xC2"},                   // a character cut short
  };
  testing::FakePlatform platform;
  for (const auto& [field, shown] : cases) {
    platform.Write("/data/StatusEURUSD.csv", "1,0,0,\"" + field + "\",5");
    EXPECT_EQ(FailureOf([&] { ReadStatusRecord(platform, kFolder, PairCode::EUR, {}); }),
              "/data/StatusEURUSD.csv: field 4 (V3 signal) is not a number: \"" + shown + "\"");
  }
  EXPECT_EQ(StatusFileError("/data/\xC2\x9Bm/Path.txt", "file not found").what(),
            std::string("/data/\\xC2\\x9Bm/Path.txt: file not found"));
}

}  // namespace
}  // namespace kestrova
