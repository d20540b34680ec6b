// The monitor core's platform on Windows: wide-character file names, files shared with their
// writer, and the user's regional settings.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/platform.h"
#include "core/status_file_error.h"
#include "core/win32/error.h"
#include "core/win32/file_time.h"
#include "core/win32/long_path.h"
#include "core/win32/text.h"

namespace kestrova {
namespace {

using win32::SystemReason;
using win32::Utf8FromWide;

bool IsFolderAt(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

class Win32InputFile final : public InputFile {
 public:
  // `path` is shown in messages as the user wrote it, and opened in its long form.
  explicit Win32InputFile(const std::wstring& path) : path_(Utf8FromWide(path)) {
    // No file's name holds a NUL; the system would read the name only up to it.
    if (path.find(L'\0') != std::wstring::npos) throw FileNotFoundError(path_);
    const std::wstring longPath = win32::LongFullPath(path);
    // The trading side may rewrite, replace or delete the file while it is read here.
    handle_ = ::CreateFileW(
        longPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
      const DWORD error = ::GetLastError();
      if (IsFolderAt(longPath)) throw StatusFileError(path_, "is a folder, not a file");
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        throw FileNotFoundError(path_);
      }
      throw StatusFileError(path_, "cannot be opened: " + SystemReason(error));
    }
    // A pipe or a device is no status file: reading it could wait or go on for ever.
    if (::GetFileType(handle_) != FILE_TYPE_DISK) {
      ::CloseHandle(handle_);
      throw StatusFileError(path_, "is not a regular file");
    }
  }
  ~Win32InputFile() override { ::CloseHandle(handle_); }
  Win32InputFile(const Win32InputFile&) = delete;
  Win32InputFile& operator=(const Win32InputFile&) = delete;

  std::size_t Read(char* buffer, std::size_t size) override {
    const DWORD wanted =
        static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
    DWORD got = 0;
    if (!::ReadFile(handle_, buffer, wanted, &got, nullptr)) {
      throw StatusFileError(path_, "cannot be read: " + SystemReason(::GetLastError()));
    }
    return got;
  }

  const std::string& DisplayPath() const override { return path_; }

  FileStamp Stamp() const override {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle_, &info)) return {};
    return {win32::WriteTimeOf(info.ftLastWriteTime),
            (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow};
  }

 private:
  std::string path_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

std::string LocaleText(LCTYPE item, const char* what) {
  wchar_t text[16] = {};
  const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, std::size(text));
  if (length == 0) {
    throw std::runtime_error(std::string("the regional ") + what +
                             " is unknown: " + SystemReason(::GetLastError()));
  }
  return Utf8FromWide(std::wstring(text, static_cast<std::size_t>(length - 1)));
}

class Win32Platform final : public Platform {
 public:
  EncodedText ExecutableFolder() const override {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
      const DWORD length =
          ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
      if (length == 0) {
        throw std::runtime_error("the program's folder is unknown: " +
                                 SystemReason(::GetLastError()));
      }
      if (length < path.size()) {
        path.resize(length);
        break;
      }
      path.resize(path.size() * 2);
    }
    const std::size_t separator = path.find_last_of(L"\\/");
    path.resize(separator == std::wstring::npos ? 0 : separator);
    return {Utf8FromWide(path), TextEncoding::Utf8};
  }

  char PathSeparator() const override { return '\\'; }

  std::unique_ptr<InputFile> OpenForReading(const EncodedText& path) const override {
    return std::make_unique<Win32InputFile>(win32::WideFromText(path));
  }

  bool IsFolder(const EncodedText& path) const override {
    const std::wstring wide = win32::WideFromText(path);
    if (wide.empty() || wide.find(L'\0') != std::wstring::npos) return false;
    try {
      return IsFolderAt(win32::LongFullPath(wide));
    } catch (const StatusFileError&) {
      return false;  // a path with no full form names no folder
    }
  }

  std::optional<EncodedText> CurrentFolder() const override {
    const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
    if (size == 0) return std::nullopt;
    std::wstring path(size, L'\0');
    const DWORD length = ::GetCurrentDirectoryW(size, path.data());
    if (length == 0 || length >= size) return std::nullopt;
    path.resize(length);
    return EncodedText{Utf8FromWide(path), TextEncoding::Utf8};
  }

  // Read afresh each time, so that a change in the regional settings shows at the next poll.
  RegionalSeparators Separators() const override {
    return {LocaleText(LOCALE_SDECIMAL, "decimal separator"),
            LocaleText(LOCALE_STHOUSAND, "thousands separator")};
  }

  std::string TextForMessage(const EncodedText& text) const override {
    return Utf8FromWide(win32::WideFromText(text));
  }
};

}  // namespace

std::unique_ptr<Platform> MakeSystemPlatform() {
  return std::make_unique<Win32Platform>();
}

}  // namespace kestrova
