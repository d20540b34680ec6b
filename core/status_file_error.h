#pragma once

#include <stdexcept>
#include <string>

namespace kestrova {

// A status file or Path.txt could not be read as the monitor needs it. The message names the
// file's full path and the reason.
class StatusFileError : public std::runtime_error {
 public:
  StatusFileError(const std::string& path, const std::string& reason)
      : std::runtime_error(path + ": " + reason) {}
};

}  // namespace kestrova
