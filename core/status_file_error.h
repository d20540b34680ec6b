#pragma once

#include <stdexcept>
#include <string>

#include "core/message_text.h"

namespace kestrova {

// A status file or Path.txt could not be read as the monitor needs it. The message names the
// file's full path and the reason.
class StatusFileError : public std::runtime_error {
 public:
  static constexpr std::size_t kLongestPathShown = 4096;

  StatusFileError(const std::string& path, const std::string& reason)
      : std::runtime_error(ForMessage(path, kLongestPathShown) + ": " + reason) {}
};

// There is no file at the path.
class FileNotFoundError final : public StatusFileError {
 public:
  explicit FileNotFoundError(const std::string& path) : StatusFileError(path, "file not found") {}
};

}  // namespace kestrova
