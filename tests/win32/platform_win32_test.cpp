// The Windows platform against the real file system and regional settings, run under Wine.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/platform.h"
#include "core/platform_with_folder.h"
#include "core/status_file_error.h"
#include "core/status_files.h"
#include "core/win32/error.h"
#include "core/win32/long_path.h"
#include "core/win32/text.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using win32::Utf8FromWide;

// The text in the ANSI code page, or nothing if that code page cannot spell it.
std::optional<std::string> Ansi(const std::wstring& wide) {
  // Set to TRUE by the call when a character has no place in the code page. WC_NO_BEST_FIT_CHARS
  // keeps Windows from quietly taking a look-alike, such as a plain e for an accented one, so a
  // near match counts as lossy too.
  BOOL lossy = FALSE;
  // With no buffer the call only measures. The length is passed explicitly, so no terminating null
  // is counted and the string below gets exactly the bytes of the text.
  const int length =
      ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                            static_cast<int>(wide.size()), nullptr, 0, nullptr, &lossy);
  if (lossy) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        ansi.data(), length, nullptr, nullptr);
  return ansi;
}

// Each 16-bit unit goes out low byte first: U+00E9 becomes E9 00. Characters beyond 16 bits are
// already two units in a Windows wchar_t and keep their order.
std::string Utf16LeWithMark(const std::wstring& wide) {
  std::string bytes = "\xFF\xFE";
  for (const wchar_t unit : wide) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>((unit >> 8) & 0xFF);
  }
  return bytes;
}

// As Notepad saves "UTF-16 BE".
std::string Utf16BeWithMark(const std::wstring& wide) {
  // The same mark as above with its bytes swapped. The loop puts the high byte first, so U+00E9
  // becomes 00 E9.
  std::string bytes = "\xFE\xFF";
  for (const wchar_t unit : wide) {
    bytes += static_cast<char>((unit >> 8) & 0xFF);
    bytes += static_cast<char>(unit & 0xFF);
  }
  return bytes;
}

// Binary mode keeps "\r\n" from becoming "\r\r\n" and leaves UTF-16 bytes alone. The stream is a
// temporary, so the file is flushed and closed when the statement ends, before a test opens it.
// The name hides the Windows call in this namespace, which is therefore written ::WriteFile.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Reads until Read returns 0, which it takes as the end of the file. Content longer than the
// 256-byte buffer is gathered piece by piece.
std::string ReadAll(InputFile& file) {
  std::string content;
  char buffer[256];
  while (const std::size_t got = file.Read(buffer, sizeof buffer)) content.append(buffer, got);
  return content;
}

// A fresh folder, with a name outside ASCII, for each test.
class Win32PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two runs at the same time apart, and the test's name keeps tests of one
    // run apart.
    root_ = fs::temp_directory_path() / (L"kestrova " + std::to_wstring(::GetCurrentProcessId()) +
                                         L" " + fs::path(test->name()).wstring());
    // Process ids come round again, so a folder left by an interrupted run could have this name.
    // Its files would upset the tests that expect a file to be missing.
    fs::remove_all(root_);
    fs::create_directories(Donnees());
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Donnees() const { return root_ / L"Donn\u00E9es"; }
  // A path as the core hands it to the platform.
  EncodedText Utf8Path(const fs::path& path) const {
    // A path gives back its text as it was built, so forward slashes and dots written by a test
    // reach the platform unchanged.
    return {Utf8FromWide(path.wstring()), TextEncoding::Utf8};
  }
  std::string FailureOpening(const fs::path& path) const {
    try {
      platform_->OpenForReading(Utf8Path(path));
    } catch (const StatusFileError& failure) {
      return failure.what();
    }
    // An empty result means the file opened. An exception of another type is not caught and fails
    // the test by itself.
    return "";
  }

  fs::path root_;
  std::unique_ptr<Platform> platform_ = MakeSystemPlatform();
};

TEST_F(Win32PlatformTest, PathTxtNamesAFolderOutsideAsciiInEachEncoding) {
  // The line carries a final separator and a line end. The line end must not become part of the
  // folder, or no file would be found there.
  const std::wstring folderLine = Donnees().wstring() + L"\\\r\n";
  struct Case {
    const char* encoding;
    std::optional<std::string> content;
  };
  const Case cases[] = {
      {"ANSI", Ansi(folderLine)},
      {"UTF-8 without mark, as Notepad saves it", Utf8FromWide(folderLine)},
      {"UTF-8 with mark", "\xEF\xBB\xBF" + Utf8FromWide(folderLine)},
      {"UTF-16LE with mark", Utf16LeWithMark(folderLine)},
      {"UTF-16BE with mark", Utf16BeWithMark(folderLine)},
  };
  // Written once, outside the loop: between the cases only Path.txt changes, so a failure points
  // to its encoding.
  WriteFile(Donnees() / L"StatusEURUSD.csv", "1,0,-1,1,250.75\r\n");
  // Given root_, the folder where the loop writes Path.txt, while the status file lies one level
  // down, in the folder that Path.txt names.
  const PlatformWithFolder platform(*platform_, Utf8Path(root_));
  for (const Case& test : cases) {
    SCOPED_TRACE(test.encoding);
    if (!test.content) {
      // Not fatal, so the other encodings are still tried on a system whose code page lacks the
      // letter.
      ADD_FAILURE() << "the ANSI code page cannot spell the folder's name";
      continue;
    }
    WriteFile(root_ / L"Path.txt", *test.content);
    // The folder is passed on just as it was returned, so a wrongly decoded accented letter shows
    // up as a status file that cannot be found.
    const EncodedText folder = ReadPathFile(platform).statusFolder;
    EXPECT_TRUE(IsStatusReady(platform, folder, PairCode::EUR).ready);
    EXPECT_EQ(ReadStatusRecord(platform, folder, PairCode::EUR, {".", ","}).record.v5, -1);
  }
}

// What a failure message shows of a field is UTF-8, whichever encoding the file has.
TEST_F(Win32PlatformTest, FieldInAMessageIsUtf8InEachEncoding) {
  const std::wstring field = L"Donn\u00E9es";
  // Only the first field is no number, so the failure has to be about that one.
  const std::wstring record = field + L",0,0,0,0";
  const struct {
    const char* encoding;
    std::optional<std::string> content;
  } cases[] = {
      {"ANSI", Ansi(record)},
      {"UTF-8 without mark", Utf8FromWide(record)},
      {"UTF-8 with mark", "\xEF\xBB\xBF" + Utf8FromWide(record)},
      {"UTF-16LE with mark", Utf16LeWithMark(record)},
      {"UTF-16BE with mark", Utf16BeWithMark(record)},
  };
  const EncodedText folder = Utf8Path(Donnees().wstring() + L"\\");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.encoding);
    ASSERT_TRUE(test.content) << "the ANSI code page cannot spell the field";
    WriteFile(Donnees() / L"StatusEURUSD.csv", *test.content);
    try {
      ReadStatusRecord(*platform_, folder, PairCode::EUR, {".", ","});
      ADD_FAILURE() << "no failure";
    } catch (const FileError& failure) {
      // Looks for a part of the message only, since the rest is not this test's concern. The
      // expected field is the same UTF-8 text in all the cases, so bytes copied straight from an
      // ANSI or UTF-16 file would not match.
      EXPECT_NE(
          std::string(failure.what()).find("is not a number: \"" + Utf8FromWide(field) + "\""),
          std::string::npos)
          << failure.what();
    }
  }
}

TEST(LongPathTest, LongFormOfEachKindOfPath) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"C:\\MT4\\files\\StatusEURUSD.csv", L"\\\\?\\C:\\MT4\\files\\StatusEURUSD.csv"},
      {L"\\\\server\\share\\StatusEURUSD.csv", L"\\\\?\\UNC\\server\\share\\StatusEURUSD.csv"},
      {L"\\\\?\\C:\\already\\long", L"\\\\?\\C:\\already\\long"},
      {L"\\\\?\\UNC\\server\\share\\x", L"\\\\?\\UNC\\server\\share\\x"},
      {L"\\\\.\\NUL", L"\\\\.\\NUL"},
  };
  for (const auto& [full, expected] : cases) {
    EXPECT_EQ(win32::LongPathForm(full), expected) << Utf8FromWide(full);
  }
}

// A path over MAX_PATH opens on real Windows only in its long form; Wine opens either, so here
// the long form is shown to open what the user wrote, separators and dots as written, and the
// message to keep the user's path.
TEST_F(Win32PlatformTest, OpensLongAndUncleanPathsAndShowsThemAsWritten) {
  // Each step adds 19 characters, a separator and a name of 18, until the path has at least 300,
  // well over the 260 of MAX_PATH. Each single name stays far below the 255 a file system usually
  // allows.
  fs::path deep = Donnees();
  while (deep.wstring().size() < 300) deep /= L"dossier de donn\u00E9es";
  fs::create_directories(deep);
  // The two files differ in content, so reading one tells which of them was opened.
  WriteFile(deep / L"StatusEURUSD.csv", "1");
  WriteFile(Donnees() / L"StatusEURUSD.csv", "2");

  const std::wstring unclean = (Donnees() / L"sub").wstring() + L"\\..\\.\\StatusEURUSD.csv";
  std::wstring slashed = (Donnees() / L"StatusEURUSD.csv").wstring();
  std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
  const std::pair<std::wstring, std::string> opened[] = {
      {(deep / L"StatusEURUSD.csv").wstring(), "1"},
      {unclean, "2"},
      {slashed, "2"},
  };
  for (const auto& [path, content] : opened) {
    const auto file = platform_->OpenForReading(Utf8Path(path));
    EXPECT_EQ(ReadAll(*file), content) << Utf8FromWide(path);
    EXPECT_EQ(file->DisplayPath(), Utf8FromWide(path));
  }
  const fs::path missing = deep / L"StatusGBPUSD.csv";
  EXPECT_EQ(FailureOpening(missing), Utf8FromWide(missing.wstring()) + ": file not found");

  // Removed here, in long forms: the runtime's remove_all fails on paths this long.
  EXPECT_TRUE(::DeleteFileW(win32::LongPathForm((deep / L"StatusEURUSD.csv").wstring()).c_str()));
  // Goes from the innermost folder outwards, because RemoveDirectoryW removes only empty ones; the
  // file had to go first for the same reason. It stops at the short path, which TearDown removes.
  for (; deep != Donnees(); deep = deep.parent_path()) {
    EXPECT_TRUE(::RemoveDirectoryW(win32::LongPathForm(deep.wstring()).c_str()))
        << Utf8FromWide(deep.wstring());
  }
}

// A failing Windows call is told in the system's wide-character words, in UTF-8.
TEST(SystemReasonTest, FailureOfACallIsToldInTheSystemsWords) {
  wchar_t text[256] = {};
  // The expected words are asked of the system, not spelled out, so the test holds in any display
  // language.
  const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, ERROR_ACCESS_DENIED, 0, text, 256, nullptr);
  ASSERT_GT(length, 0u);
  // System messages usually end in a full stop and a line end: "Access is denied.\r\n" is cut to
  // "Access is denied".
  std::wstring words(text, length);
  while (!words.empty() && (std::iswspace(words.back()) || words.back() == L'.')) words.pop_back();
  try {
    ::SetLastError(ERROR_ACCESS_DENIED);
    // Takes its reason from the thread's last error, so no other call may come between setting
    // that and this line.
    win32::ThrowLastError("the timer cannot be started");
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()), "the timer cannot be started: " + Utf8FromWide(words));
  }
}

TEST_F(Win32PlatformTest, ExecutableFolderHoldsTheRunningProgram) {
  const EncodedText folder = platform_->ExecutableFolder();
  EXPECT_EQ(folder.encoding, TextEncoding::Utf8);
  ASSERT_FALSE(folder.bytes.empty());
  // The core adds the separator itself, as the check below does; a folder ending in one would give
  // two.
  EXPECT_NE(folder.bytes.back(), '\\');
  EXPECT_EQ(platform_->PathSeparator(), '\\');

  wchar_t program[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  const std::string programName = Utf8FromWide(fs::path(program).filename().wstring());
  EXPECT_NO_THROW(platform_->OpenForReading(
      {folder.bytes + platform_->PathSeparator() + programName, TextEncoding::Utf8}));
}

TEST_F(Win32PlatformTest, OpenFailuresNameTheFileAndTheReason) {
  const fs::path locked = Donnees() / L"locked.csv";
  WriteFile(locked, "1");
  // A share mode of 0 refuses every other open until the handle is closed, so the platform meets
  // an error that is neither a missing file nor a folder.
  const HANDLE exclusive = ::CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);

  // Windows has different error codes for a missing file and a missing folder on the way to it;
  // both are to be told as "file not found". The last reason is only a beginning, as the system's
  // own words follow it.
  const std::pair<fs::path, std::string> cases[] = {
      {Donnees() / L"StatusEURUSD.csv", "file not found"},
      {root_ / L"missing" / L"StatusEURUSD.csv", "file not found"},
      {Donnees(), "is a folder, not a file"},
      {locked, "cannot be opened: "},
  };
  for (const auto& [path, reason] : cases) {
    const std::string expectedStart = Utf8FromWide(path.wstring()) + ": " + reason;
    const std::string failure = FailureOpening(path);
    EXPECT_EQ(failure.substr(0, expectedStart.size()), expectedStart);
    // Where the reason ends in a space, at least three more characters must follow, so an empty
    // system message does not pass.
    EXPECT_GE(failure.size(), expectedStart.size() + (reason.back() == ' ' ? 3 : 0)) << failure;
  }
  ::CloseHandle(exclusive);
}

TEST_F(Win32PlatformTest, DisplayPathIsUtf8) {
  const fs::path status = Donnees() / L"StatusGBPUSD.csv";
  WriteFile(status, "0");
  const auto byAnsi = Ansi(status.wstring());
  // Fatal, because the value is used just below and an empty optional must not be dereferenced.
  ASSERT_TRUE(byAnsi.has_value());
  const auto file = platform_->OpenForReading({*byAnsi, TextEncoding::Narrow});
  EXPECT_EQ(file->DisplayPath(), Utf8FromWide(status.wstring()));
}

// The trading side rewrites its status files while the monitor may be reading them.
TEST_F(Win32PlatformTest, WriterChangesTheFileWhileItIsOpenForReading) {
  const fs::path status = Donnees() / L"StatusEURUSD.csv";
  struct Writer {
    const char* name;
    bool (*change)(const fs::path& status);
  };
  const Writer writers[] = {
      {"truncate and rewrite",
       [](const fs::path& file) {
         // Opening for writing succeeds only if the reader's handle shares writing, and this share
         // mode in turn has to admit the reader. Deleting likewise needs the reader to share
         // deletion.
         const HANDLE writer = ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                             TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
         if (writer == INVALID_HANDLE_VALUE) return false;
         DWORD written = 0;
         const bool wrote = ::WriteFile(writer, "1,1,1,1,5", 9, &written, nullptr) && written == 9;
         ::CloseHandle(writer);
         return wrote;
       }},
      {"delete", [](const fs::path& file) { return ::DeleteFileW(file.c_str()) != 0; }},
  };
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.name);
    // Written anew for each writer, so that each starts from the same file. The handle of the
    // round before is closed by then, as it lives only inside the loop.
    WriteFile(status, "0,0,0,0,0");
    const std::unique_ptr<InputFile> reading = platform_->OpenForReading(Utf8Path(status));
    EXPECT_TRUE(writer.change(status)) << "error " << ::GetLastError();
    // The content is not compared: what counts is that reading on after the change does not throw.
    ReadAll(*reading);
  }
}

// While a poll holds the file, sharing it for reading, writing and deletion, a rename over it
// is refused: the trading side must try its rename again.
TEST_F(Win32PlatformTest, RenameOverTheFileWhileItIsOpenForReadingIsRefused) {
  const fs::path status = Donnees() / L"StatusEURUSD.csv";
  const fs::path fresh = Donnees() / L".StatusEURUSD.csv.tmp";
  WriteFile(status, "0,0,0,0,0");
  WriteFile(fresh, "1,1,1,1,1");
  {
    // The block's end closes this handle, which is what lets the second rename succeed. The
    // refused one leaves the fresh file in place for it.
    const std::unique_ptr<InputFile> reading = platform_->OpenForReading(Utf8Path(status));
    EXPECT_FALSE(::MoveFileExW(fresh.c_str(), status.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  }
  EXPECT_TRUE(::MoveFileExW(fresh.c_str(), status.c_str(), MOVEFILE_REPLACE_EXISTING));
}

// The last-write time comes from the open file, as the file system keeps it, however far from
// today: before 1970, after 2038 and after 2262.
TEST_F(Win32PlatformTest, LastWriteTimeOfTheOpenFile) {
  const fs::path status = Donnees() / L"StatusEURUSD.csv";
  WriteFile(status, "1");
  // 1970 begins 116'444'736'000'000'000 intervals after 1601. Taken from the first case, that
  // leaves 18'000'000'005'000'000 intervals, which at ten million a second are 1'800'000'000.5
  // seconds. A 64-bit count of nanoseconds from 1970 ends in 2262, so a conversion passing through
  // one would fail the last case.
  const struct {
    std::uint64_t intervals;  // in 100-nanosecond intervals from 1601
    WriteTime written;
  } cases[] = {
      // 2027-01-15 08:00:00.5 UTC
      {134'444'736'000'000'000ULL + 5'000'000ULL,
       WriteTime(std::chrono::seconds(1'800'000'000) + std::chrono::milliseconds(500))},
      // 1969-12-31 23:59:59 UTC
      {116'444'735'990'000'000ULL, WriteTime(std::chrono::seconds(-1))},
      // 2040-02-29 12:30:05 UTC
      {138'586'050'050'000'000ULL, WriteTime(std::chrono::seconds(2'214'131'405))},
      // 2300-01-01 00:00:01 UTC
      {220'582'656'010'000'000ULL, WriteTime(std::chrono::seconds(10'413'792'001))},
  };
  for (const auto& [intervals, expected] : cases) {
    // The right to write attributes is enough to set the time, and OPEN_EXISTING leaves the
    // content alone.
    const HANDLE writer = ::CreateFileW(status.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    // A FILETIME holds the low 32 bits first and the high 32 bits second; the first cast simply
    // drops the upper half.
    const FILETIME written{static_cast<DWORD>(intervals), static_cast<DWORD>(intervals >> 32)};
    ASSERT_TRUE(::SetFileTime(writer, nullptr, nullptr, &written));
    ::CloseHandle(writer);

    const std::unique_ptr<InputFile> reading = platform_->OpenForReading(Utf8Path(status));
    EXPECT_EQ(reading->Stamp().written, expected) << intervals;
  }
}

// Folders are told apart from files and from what is not there, as written or with a final
// separator; what is not a path at all is no folder.
TEST_F(Win32PlatformTest, IsFolderAsWritten) {
  WriteFile(Donnees() / L"StatusEURUSD.csv", "1");
  const std::wstring donnees = Donnees().wstring();
  // A final separator alone does not make a folder of a missing name, and one file is named to
  // show that existing is not enough.
  const std::pair<std::wstring, bool> cases[] = {
      {donnees, true},
      {donnees + L"\\", true},
      {donnees + L"/", true},
      {donnees + L"\\StatusEURUSD.csv", false},
      {donnees + L"\\nosuch\\", false},
      {L"~\\files\\", false},
      {L"", false},
  };
  for (const auto& [path, folder] : cases) {
    EXPECT_EQ(platform_->IsFolder(Utf8Path(path)), folder) << Utf8FromWide(path);
  }
}

TEST_F(Win32PlatformTest, ReadsWhatTheWriterLeft) {
  const fs::path status = Donnees() / L"StatusEURUSD.csv";
  WriteFile(status, "0,0,0,0,0");
  const std::unique_ptr<InputFile> reading = platform_->OpenForReading(Utf8Path(status));
  // Cuts the file from nine bytes to three through a second handle. The open file must therefore
  // not have read its content in advance, or the old record would come back.
  WriteFile(status, "1,1");
  EXPECT_EQ(ReadAll(*reading), "1,1");
}

// Sets the user's regional separators for one test and puts the old ones back afterwards.
class RegionalSeparatorsTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = {Setting(LOCALE_SDECIMAL), Setting(LOCALE_STHOUSAND)}; }
  // Runs even when a fatal assertion ends the test's body. The settings belong to the user and
  // outlast the process, so they have to be put back.
  void TearDown() override {
    ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.first.c_str());
    ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, saved_.second.c_str());
  }
  static std::wstring Setting(LCTYPE item) {
    // Filled with zeros, so an item that cannot be read comes back as an empty string.
    wchar_t text[16] = {};
    ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, 16);
    return text;
  }
  static void Set(const wchar_t* decimal, const wchar_t* thousands) {
    // A fatal assertion leaves only this function; the test's body goes on to its comparisons.
    ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal));
    ASSERT_TRUE(::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands));
  }

  std::pair<std::wstring, std::wstring> saved_;
  std::unique_ptr<Platform> platform_ = MakeSystemPlatform();
};

TEST_F(RegionalSeparatorsTest, ComeFromTheUserSettingsAsUtf8) {
  // In UTF-8 a separator can take several bytes, U+2019 three and U+00A0 two, so it is text and
  // not a single char.
  const struct {
    const wchar_t* decimal;
    const wchar_t* thousands;
    const char* decimalUtf8;
    const char* thousandsUtf8;
  } cases[] = {
      {L".", L",", ".", ","},
      {L",", L"\u00A0", ",", "\xC2\xA0"},              // no-break space, as in French
      {L",", L"\u2019", ",", "\xE2\x80\x99"},          // right single quotation mark, as in Swiss
      {L"\u066B", L"\u066C", "\xD9\xAB", "\xD9\xAC"},  // Arabic separators
      {L",", L"", ",", ""},  // none, as in pt_PT: the profit's digits stand ungrouped
  };
  for (const auto& test : cases) {
    Set(test.decimal, test.thousands);
    // Asked again after each change on the same platform object, so separators remembered from an
    // earlier call would fail the second case.
    const RegionalSeparators separators = platform_->Separators();
    EXPECT_EQ(separators.decimal, test.decimalUtf8);
    EXPECT_EQ(separators.thousands, test.thousandsUtf8);
  }
}

}  // namespace
}  // namespace kestrova
