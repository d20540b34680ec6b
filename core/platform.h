#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/write_time.h"

namespace kestrova {

// How the bytes of a path or of a text read from a file are to be understood.
enum class TextEncoding {
  Narrow,  // the system's own single-byte or multi-byte text (ANSI code page on Windows)
  Utf8,    // UTF-8, as a byte-order mark said, or decoded from UTF-16LE
};

struct EncodedText {
  std::string bytes;
  TextEncoding encoding = TextEncoding::Narrow;

  friend bool operator==(const EncodedText&, const EncodedText&) = default;
};

// The user's regional number settings, as UTF-8.
struct RegionalSeparators {
  std::string decimal = ".";
  std::string thousands = ",";
};

// What an open file tells of its writing: its last-write time and its size, each where the
// system gives it.
struct FileStamp {
  std::optional<WriteTime> written;
  std::optional<std::uint64_t> size;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// A file opened for reading; closed when destroyed.
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes; returns 0 at the end of the file. Throws on a read error.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
  // The file's full path, as UTF-8, for messages.
  virtual const std::string& DisplayPath() const = 0;
  // The last-write time and the size, from the open file itself, in one question where the
  // system allows; either is none where the system gives none.
  virtual FileStamp Stamp() const = 0;
};

// The little the monitor core needs from the operating system.
class Platform {
 public:
  virtual ~Platform() = default;
  // The folder that holds the running program, without a trailing separator.
  virtual EncodedText ExecutableFolder() const = 0;
  // The separator the system puts between a folder and a file name.
  virtual char PathSeparator() const = 0;
  // The user's folder for this program's own files, without a trailing separator: where
  // Path.txt is looked for when there is none beside the program. None where the system has no
  // such folder, and for a platform whose Path.txt is in one given folder only.
  virtual std::optional<EncodedText> UserConfigFolder() const { return std::nullopt; }
  // Opens a file read-only, without locks. Throws a FileNotFoundError when there is no file at
  // the path, a StatusFileError when it cannot be opened for another reason.
  virtual std::unique_ptr<InputFile> OpenForReading(const EncodedText& path) const = 0;
  // Whether there is a folder at the path. Asked only to explain a read that failed; false when
  // the system cannot tell.
  virtual bool IsFolder(const EncodedText& path) const = 0;
  // The folder a relative path is found in, for a message; none where the system cannot tell.
  virtual std::optional<EncodedText> CurrentFolder() const { return std::nullopt; }
  // What the symbolic link at the path names, as the link holds it; none where there is no link.
  // Asked only to explain a read that failed.
  virtual std::optional<EncodedText> LinkTarget(const EncodedText&) const { return std::nullopt; }
  // The names of the entries in the folder, where names tell case apart; none where they do not
  // (a name in another case then finds the file itself) or where the folder cannot be read.
  // Asked only to explain a read that failed.
  virtual std::vector<std::string> NamesInFolder(const EncodedText&) const { return {}; }
  // The Wine prefix that a Windows path may be meant for: $WINEPREFIX, else ~/.wine, whether it
  // exists or not; none where the system runs no Wine. Asked only to explain a read that failed.
  virtual std::optional<EncodedText> WinePrefix() const { return std::nullopt; }
  virtual RegionalSeparators Separators() const = 0;
  // Text read from a file, such as a field, as UTF-8 for a message.
  virtual std::string TextForMessage(const EncodedText& text) const = 0;
  // The time on a clock that never goes back, for how long the tries of a failing read last.
  virtual std::chrono::steady_clock::time_point Now() const {
    return std::chrono::steady_clock::now();
  }
  // The system's clock, which the user may set: what a file's write time is compared with.
  virtual WriteTime SystemNow() const { return std::chrono::system_clock::now(); }
};

// The platform of the system the program was built for.
std::unique_ptr<Platform> MakeSystemPlatform();

}  // namespace kestrova
