// Test-only: how a writer can replace a status file while the monitor holds it open, as the
// monitor opens it (read access, sharing read, write and delete). For each way of replacing,
// prints whether the call succeeded with its error code, what the name gives while the reader
// holds the old file, what the reader's handle reads, and what the name gives once the reader
// has closed it ("(none, error N)" when there is no file).
//   replace_beside_reader.exe FOLDER
// Run under Wine it tells what Wine does; the README gives the advice for Windows.

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Of Windows 10 1607 on; the headers offer them only to programs built for it alone. The flags
// take the place of ReplaceIfExists, at the start of FILE_RENAME_INFO.
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
constexpr DWORD kReplaceIfExists = 0x1;
constexpr DWORD kPosixSemantics = 0x2;

using Replace = BOOL (*)(const std::wstring& status, const std::wstring& replacement);

void Write(const std::wstring& path, const char* content) {
  const HANDLE file =
      ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  ::WriteFile(file, content, static_cast<DWORD>(std::strlen(content)), &written, nullptr);
  ::CloseHandle(file);
}

// As the monitor opens a status file.
HANDLE OpenAsTheMonitor(const std::wstring& path) {
  return ::CreateFileW(path.c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

std::string ReadFrom(HANDLE file) {
  char content[64] = {};
  DWORD read = 0;
  ::SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  if (!::ReadFile(file, content, sizeof content - 1, &read, nullptr)) {
    return "(error " + std::to_string(::GetLastError()) + ")";
  }
  return std::string(content, read);
}

std::string Read(const std::wstring& path) {
  const HANDLE file = OpenAsTheMonitor(path);
  if (file == INVALID_HANDLE_VALUE) return "(none, error " + std::to_string(::GetLastError()) + ")";
  const std::string content = ReadFrom(file);
  ::CloseHandle(file);
  return content;
}

// The rename of the open replacement over the status file by SetFileInformationByHandle with
// `infoClass`. `flags` fill the DWORD at the start of FILE_RENAME_INFO: for FileRenameInfo its
// first byte is ReplaceIfExists.
BOOL RenameByHandle(const std::wstring& status, const std::wstring& replacement,
                    FILE_INFO_BY_HANDLE_CLASS infoClass, DWORD flags) {
  const HANDLE file =
      ::CreateFileW(replacement.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  const std::size_t nameBytes = status.size() * sizeof(wchar_t);
  std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
  auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  std::memcpy(buffer.data(), &flags, sizeof flags);
  info->RootDirectory = nullptr;
  info->FileNameLength = static_cast<DWORD>(nameBytes);
  std::wmemcpy(info->FileName, status.c_str(), status.size());
  const BOOL renamed =
      ::SetFileInformationByHandle(file, infoClass, info, static_cast<DWORD>(buffer.size()));
  const DWORD error = ::GetLastError();
  ::CloseHandle(file);
  ::SetLastError(error);
  return renamed;
}

// With POSIX semantics: the name changes at once, and whoever holds the old file keeps reading
// it.
BOOL PosixRename(const std::wstring& status, const std::wstring& replacement) {
  return RenameByHandle(status, replacement, kFileRenameInfoEx, kReplaceIfExists | kPosixSemantics);
}

// Without POSIX semantics: what Windows before 10 1607 offers.
BOOL PlainRename(const std::wstring& status, const std::wstring& replacement) {
  return RenameByHandle(status, replacement, FileRenameInfo, kReplaceIfExists);
}

BOOL MoveReplacing(const std::wstring& status, const std::wstring& replacement) {
  return ::MoveFileExW(replacement.c_str(), status.c_str(), MOVEFILE_REPLACE_EXISTING);
}

BOOL Replacing(const std::wstring& status, const std::wstring& replacement) {
  return ::ReplaceFileW(status.c_str(), replacement.c_str(), nullptr, 0, nullptr, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc != 2) {
    std::fputs("usage: replace_beside_reader.exe FOLDER\n", stderr);
    return 2;
  }
  const std::wstring folder = std::wstring(argv[1]) + L"\\";
  const std::wstring status = folder + L"StatusEURUSD.csv";
  const std::wstring replacement = folder + L"StatusEURUSD.tmp";
  const struct {
    const char* name;
    Replace replace;
  } ways[] = {{"SetFileInformationByHandle(FileRenameInfoEx, REPLACE_IF_EXISTS | POSIX_SEMANTICS)",
               &PosixRename},
              {"SetFileInformationByHandle(FileRenameInfo, ReplaceIfExists)", &PlainRename},
              {"MoveFileExW(MOVEFILE_REPLACE_EXISTING)", &MoveReplacing},
              {"ReplaceFileW", &Replacing}};
  for (const auto& way : ways) {
    Write(status, "old");
    Write(replacement, "new");
    const HANDLE held = OpenAsTheMonitor(status);
    const BOOL done = way.replace(status, replacement);
    const DWORD error = done ? 0 : ::GetLastError();
    const std::string whileHeld = Read(status);
    const std::string heldReads = ReadFrom(held);
    ::CloseHandle(held);
    std::printf("%s: %s (error %lu); while held: %s; the held handle reads: %s; after: %s\n",
                way.name, done ? "succeeded" : "failed", error, whileHeld.c_str(),
                heldReads.c_str(), Read(status).c_str());
    ::DeleteFileW(status.c_str());
    ::DeleteFileW(replacement.c_str());
  }
  return 0;
}
