// kestrova-check.exe in a console, as a command prompt gives it one: this program makes a
// console, starts the tool attached to it, and reads back what the console shows. A profit
// grouped by a no-break space and a Greek folder name, which no ANSI code page of the west holds,
// must show as themselves; a pipe must get the same text as UTF-8 bytes. Test-only.
//   win32_check_console KESTROVA-CHECK-EXE
// Ends with "check console: N passed, M failed".

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/pair_code.h"
#include "core/win32/text.h"
#include "fakes/pair_records.h"

namespace {

namespace fs = std::filesystem;
using kestrova::win32::Utf8FromWide;
using kestrova::win32::WideFromUtf8;

int passed = 0;
int failed = 0;

void Expect(bool ok, const std::string& name, const std::string& detail) {
  if (ok) {
    ++passed;
  } else {
    ++failed;
    std::printf("FAIL %s\n%s\n", name.c_str(), detail.c_str());
  }
}

void ExpectEqual(const std::wstring& got, const std::wstring& want, const std::string& name) {
  Expect(got == want, name, "  got:  " + Utf8FromWide(got) + "\n  want: " + Utf8FromWide(want));
}

// A path as Windows names it: under Wine the build hands this program a Linux path.
std::wstring WindowsPath(const std::wstring& path) {
  using DosName = wchar_t* (*)(const char*);
  const auto dosName = reinterpret_cast<DosName>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
  if (path.empty() || path[0] != L'/' || dosName == nullptr) return path;
  wchar_t* name = dosName(Utf8FromWide(path).c_str());
  if (name == nullptr) return path;
  std::wstring windowsPath = name;
  ::HeapFree(::GetProcessHeap(), 0, name);
  return windowsPath;
}

HANDLE Inheritable(HANDLE handle) {
  ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  return handle;
}

HANDLE NewScreenBuffer() {
  return Inheritable(::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                 CONSOLE_TEXTMODE_BUFFER, nullptr));
}

// The lines a screen buffer shows, without their trailing blanks, up to the last that is not
// blank.
std::vector<std::wstring> ShownLines(HANDLE buffer) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  ::GetConsoleScreenBufferInfo(buffer, &info);
  const SHORT width = info.dwSize.X;
  std::vector<std::wstring> lines;
  for (SHORT row = 0; row < 25 && row < info.dwSize.Y; ++row) {
    std::wstring line(static_cast<std::size_t>(width), L' ');
    DWORD read = 0;
    ::ReadConsoleOutputCharacterW(buffer, line.data(), static_cast<DWORD>(width), {0, row}, &read);
    line.resize(read);
    line.erase(line.find_last_not_of(L' ') + 1);
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::wstring Joined(const std::vector<std::wstring>& lines) {
  std::wstring text;
  for (const std::wstring& line : lines) text += line + L"\n";
  return text;
}

// Runs the tool with its standard output and error on `output` and `error`; returns its exit
// status, or -1 when it did not start or end.
DWORD Run(const std::wstring& tool, const std::wstring& arguments, HANDLE output, HANDLE error) {
  std::wstring commandLine = L"\"" + tool + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = output;
  startup.hStdError = error;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
    std::printf("cannot start %s: error %lu\n", Utf8FromWide(tool).c_str(), ::GetLastError());
    return static_cast<DWORD>(-1);
  }
  DWORD status = static_cast<DWORD>(-1);
  if (::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
    ::GetExitCodeProcess(process.hProcess, &status);
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return status;
}

struct ConsoleRun {
  DWORD status;
  std::vector<std::wstring> output;
  std::vector<std::wstring> error;
};

// The tool with both standard streams on screen buffers of this console, each fresh.
ConsoleRun RunInConsole(const std::wstring& tool, const std::wstring& arguments) {
  const HANDLE output = NewScreenBuffer();
  const HANDLE error = NewScreenBuffer();
  ConsoleRun run{Run(tool, arguments, output, error), ShownLines(output), ShownLines(error)};
  ::CloseHandle(output);
  ::CloseHandle(error);
  return run;
}

// The tool with standard output on a pipe: the bytes it wrote there.
std::string RunIntoPipe(const std::wstring& tool, const std::wstring& arguments, DWORD& status) {
  HANDLE reading = nullptr;
  HANDLE writing = nullptr;
  ::CreatePipe(&reading, &writing, nullptr, 1 << 16);
  Inheritable(writing);
  const HANDLE error = NewScreenBuffer();
  status = Run(tool, arguments, writing, error);
  ::CloseHandle(writing);
  ::CloseHandle(error);
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (::ReadFile(reading, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    bytes.append(buffer, read);
  }
  ::CloseHandle(reading);
  return bytes;
}

void WriteFileBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::wstring Setting(LCTYPE item) {
  wchar_t text[16] = {};
  ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, 16);
  return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::printf("usage: win32_check_console KESTROVA-CHECK-EXE\n");
    return 2;
  }
  const std::wstring tool = WindowsPath(argv[1]);
  // A console of its own, as a command prompt's window: Wine may have given a console of the
  // terminal that started it.
  ::FreeConsole();
  if (!::AllocConsole()) {
    std::printf("FAIL AllocConsole: error %lu\ncheck console: 0 passed, 1 failed\n",
                ::GetLastError());
    return 1;
  }

  // Regional settings that group with a no-break space, as French ones do; put back at the end.
  const std::wstring savedDecimal = Setting(LOCALE_SDECIMAL);
  const std::wstring savedThousands = Setting(LOCALE_STHOUSAND);
  ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".");
  ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, L"\u00A0");

  // A folder with a Greek name, a Path.txt that names it, and every pair's status file.
  const fs::path folder =
      fs::temp_directory_path() / (L"kestrova \u0394\u03B5\u03B4\u03BF\u03BC\u03AD\u03BD\u03B1 " +
                                   std::to_wstring(::GetCurrentProcessId()));
  fs::create_directories(folder);
  WriteFileBytes(folder / L"Path.txt", Utf8FromWide(folder.wstring()) + "\\\r\n");
  const kestrova::testing::PairRecords records{"1,0,-1,1,1234567\r\n", "-1,1,1,1,2000000.4\r\n"};
  for (const kestrova::PairRow& pair : kestrova::kPairs) {
    WriteFileBytes(folder / fs::path(std::string(pair.statusFileName)), records.Of(pair.code));
  }
  const std::wstring folderArgument = L"\"" + folder.wstring() + L"\"";

  std::wstring shown;
  for (const kestrova::PairRow& pair : kestrova::kPairs) {
    shown += WideFromUtf8(std::string(pair.name)) + L": ready\n";
  }
  for (const kestrova::PairRow& pair : kestrova::kPairs) {
    shown += WideFromUtf8(std::string(pair.name)) +
             (pair.code == kestrova::kPairs.front().code
                  ? L" lights: M green, A light-yellow, V5 red, V3 green, T red\n"
                  : L" lights: M red, A green, V5 green, V3 green, T green\n");
  }
  shown += L"Profit: $1\u00A0234\u00A0567\n";

  const ConsoleRun verbose = RunInConsole(tool, L"--verbose " + folderArgument);
  Expect(verbose.status == 0, "console run", "  exit status " + std::to_string(verbose.status));
  ExpectEqual(Joined(verbose.output), shown, "console output");
  ExpectEqual(verbose.error.empty() ? L"" : verbose.error.front(),
              L"Path.txt: " + folder.wstring() + L"\\Path.txt", "console error, the Greek folder");

  DWORD pipeStatus = 0;
  const std::string piped = RunIntoPipe(tool, folderArgument, pipeStatus);
  std::string shownBytes;
  for (char byte : Utf8FromWide(shown)) {
    if (byte == '\n') shownBytes += '\r';
    shownBytes += byte;
  }
  Expect(pipeStatus == 0 && piped == shownBytes, "pipe output as UTF-8 bytes",
         "  exit status " + std::to_string(pipeStatus) + "\n  got:  " + piped +
             "\n  want: " + shownBytes);

  const ConsoleRun help = RunInConsole(tool, L"/?");
  Expect(help.status == 0 && !help.output.empty() &&
             help.output.front() ==
                 L"usage: kestrova-check [--verbose] [--stale-after SECONDS] [FOLDER]",
         "/? prints the usage",
         "  exit status " + std::to_string(help.status) + "\n" + Utf8FromWide(Joined(help.output)));
  const ConsoleRun unknown = RunInConsole(tool, L"/x " + folderArgument);
  Expect(unknown.status == 2 && unknown.output.empty() && !unknown.error.empty() &&
             unknown.error.front() == L"error: unknown option /x",
         "/x is an unknown option",
         "  exit status " + std::to_string(unknown.status) + "\n" +
             Utf8FromWide(Joined(unknown.error)));

  ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, savedDecimal.c_str());
  ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, savedThousands.c_str());
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  std::printf("check console: %d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
