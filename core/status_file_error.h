#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/message_text.h"

namespace kestrova {

// A status file or Path.txt could not be read as the monitor needs it. The message names the
// file's full path and the reason, and a hint where one is known: "<path>: <reason>; <hint>".
class FileError : public std::runtime_error {
 public:
  static constexpr std::size_t kLongestPathShown = 4096;

  FileError(const std::string& path, const std::string& reason, const std::string& hint = "")
      : std::runtime_error(ForMessage(path, kLongestPathShown) + ": " + reason +
                           (hint.empty() ? "" : "; " + hint)),
        path_(path),
        reason_(reason) {}

  // The path as the file's DisplayPath gives it, in full.
  const std::string& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

// A failure that a writer rewriting the file at that moment can cause: the monitor cycle tries
// the read again before it gives up.
class StatusFileError : public FileError {
 public:
  using FileError::FileError;
};

// There is no file at the path.
class FileNotFoundError final : public StatusFileError {
 public:
  explicit FileNotFoundError(const std::string& path, const std::string& hint = "")
      : StatusFileError(path, "file not found", hint) {}
};

// A failure that no moment of a rewrite explains: shown at once, never tried again.
class LastingFileError : public FileError {
 public:
  using FileError::FileError;
};

}  // namespace kestrova
