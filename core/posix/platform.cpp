// The monitor core's platform on Linux and other POSIX systems.

#include <dirent.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/platform.h"
#include "core/status_file_error.h"

namespace kestrova {
namespace {

std::string SystemReason(int error) {
  return std::strerror(error);
}

class PosixInputFile final : public InputFile {
 public:
  explicit PosixInputFile(std::string path) : path_(std::move(path)) {
    // No file's name holds a NUL; the system would read the name only up to it.
    if (path_.find('\0') != std::string::npos) throw FileNotFoundError(path_);
    // Without O_NONBLOCK, opening a named pipe would wait for a writer for ever.
    descriptor_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor_ < 0) {
      const int error = errno;
      if (error == ENOENT || error == ENOTDIR) throw FileNotFoundError(path_);
      throw StatusFileError(path_, "cannot be opened: " + SystemReason(error));
    }
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0) {
      const int error = errno;
      ::close(descriptor_);
      throw StatusFileError(path_, "cannot be read: " + SystemReason(error));
    }
    if (!S_ISREG(info.st_mode)) {
      ::close(descriptor_);
      throw StatusFileError(
          path_, S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file");
    }
    // The same fstat that proved it a file tells when it was written: no second call per read.
    lastWrite_ = WriteTime(std::chrono::duration<double>(static_cast<double>(info.st_mtim.tv_sec) +
                                                         1e-9 * info.st_mtim.tv_nsec));
    size_ = static_cast<std::uint64_t>(info.st_size);
  }
  ~PosixInputFile() override { ::close(descriptor_); }
  PosixInputFile(const PosixInputFile&) = delete;
  PosixInputFile& operator=(const PosixInputFile&) = delete;

  std::size_t Read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(descriptor_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) throw StatusFileError(path_, "cannot be read: " + SystemReason(errno));
    }
  }

  const std::string& DisplayPath() const override { return path_; }

  FileStamp Stamp() const override { return {lastWrite_, size_}; }

 private:
  std::string path_;
  int descriptor_ = -1;
  WriteTime lastWrite_;
  std::uint64_t size_ = 0;
};

// The name of the numeric settings, as newlocale(LC_NUMERIC_MASK, "") would take it: LC_ALL,
// LC_NUMERIC or LANG, the first that is set and not empty. None of them means the C locale.
std::string NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

// The C (or POSIX) locale, whatever its character set ("C.UTF-8") or modifier.
bool IsCLocale(const std::string& name) {
  const std::string language = name.substr(0, name.find_first_of(".@"));
  return language == "C" || language == "POSIX";
}

// The numeric settings named by LC_ALL, LC_NUMERIC or LANG. The C locale has no regional
// settings: it reads the point and groups with a comma. A locale that is not installed means
// the C locale, as for every other program. A region whose thousands separator is empty (such
// as pt_PT, where the comma is the decimal separator) leaves the digits ungrouped.
RegionalSeparators SeparatorsFromEnvironment() {
  const std::string name = NumericLocaleName();
  if (IsCLocale(name)) return {};
  const locale_t numeric = ::newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0));
  if (numeric == static_cast<locale_t>(0)) return {};
  RegionalSeparators separators{::nl_langinfo_l(RADIXCHAR, numeric),
                                ::nl_langinfo_l(THOUSEP, numeric)};
  ::freelocale(numeric);
  if (separators.decimal.empty()) separators.decimal = RegionalSeparators{}.decimal;
  return separators;
}

// An absolute path from the environment; the base directory rules ignore a relative one.
std::optional<std::string> AbsolutePathVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::string(value);
}

class PosixPlatform final : public Platform {
 public:
  PosixPlatform() : separators_(SeparatorsFromEnvironment()) {}

  EncodedText ExecutableFolder() const override {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) {
      throw std::system_error(errno, std::generic_category(), "the program's folder is unknown");
    }
    path.resize(static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    path.resize(slash == std::string::npos ? 0 : slash);
    return {path, TextEncoding::Narrow};
  }

  // $XDG_CONFIG_HOME/kestrova, or ~/.config/kestrova when that is not set.
  std::optional<EncodedText> UserConfigFolder() const override {
    std::optional<std::string> base = AbsolutePathVariable("XDG_CONFIG_HOME");
    if (!base) {
      const std::optional<std::string> home = AbsolutePathVariable("HOME");
      if (!home) return std::nullopt;
      base = *home + "/.config";
    }
    return EncodedText{*base + "/kestrova", TextEncoding::Narrow};
  }

  char PathSeparator() const override { return '/'; }

  std::unique_ptr<InputFile> OpenForReading(const EncodedText& path) const override {
    return std::make_unique<PosixInputFile>(path.bytes);
  }

  bool IsFolder(const EncodedText& path) const override {
    struct stat info {};
    return path.bytes.find('\0') == std::string::npos && ::stat(path.bytes.c_str(), &info) == 0 &&
           S_ISDIR(info.st_mode);
  }

  std::optional<EncodedText> CurrentFolder() const override {
    std::string path(4096, '\0');
    if (::getcwd(path.data(), path.size()) == nullptr) return std::nullopt;
    path.resize(std::strlen(path.c_str()));
    return EncodedText{path, TextEncoding::Narrow};
  }

  std::optional<EncodedText> LinkTarget(const EncodedText& path) const override {
    struct stat info {};
    if (path.bytes.find('\0') != std::string::npos || ::lstat(path.bytes.c_str(), &info) != 0 ||
        !S_ISLNK(info.st_mode))
      return std::nullopt;
    std::string target(4096, '\0');
    const ssize_t length = ::readlink(path.bytes.c_str(), target.data(), target.size());
    if (length < 0) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    return EncodedText{target, TextEncoding::Narrow};
  }

  std::vector<std::string> NamesInFolder(const EncodedText& folder) const override {
    std::vector<std::string> names;
    if (folder.bytes.find('\0') != std::string::npos) return names;
    DIR* entries = ::opendir(folder.bytes.empty() ? "." : folder.bytes.c_str());
    if (entries == nullptr) return names;
    while (const dirent* entry = ::readdir(entries)) names.emplace_back(entry->d_name);
    ::closedir(entries);
    return names;
  }

  // $WINEPREFIX, else ~/.wine, as Wine itself chooses; Wine refuses a relative $WINEPREFIX.
  std::optional<EncodedText> WinePrefix() const override {
    const char* prefix = std::getenv("WINEPREFIX");
    if (prefix != nullptr && *prefix != '\0') {
      if (prefix[0] != '/') return std::nullopt;
      return EncodedText{prefix, TextEncoding::Narrow};
    }
    const std::optional<std::string> home = AbsolutePathVariable("HOME");
    if (!home) return std::nullopt;
    return EncodedText{*home + "/.wine", TextEncoding::Narrow};
  }

  RegionalSeparators Separators() const override { return separators_; }

  // File names and file contents are shown as the bytes they are.
  std::string TextForMessage(const EncodedText& text) const override { return text.bytes; }

 private:
  RegionalSeparators separators_;
};

}  // namespace

std::unique_ptr<Platform> MakeSystemPlatform() {
  return std::make_unique<PosixPlatform>();
}

}  // namespace kestrova
