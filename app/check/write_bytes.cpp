/*
 * Counts a write as done only when every byte is taken, the flush succeeds and the stream's error
 * flag is clear.
 */
#include <cerrno>
#include <cstring>

#include "app/check/console.h"

namespace kestrova::check {

std::optional<std::string> WriteBytes(std::FILE* file, std::string_view bytes) {
  // Cleared so that an earlier error is not reported as this one's reason.
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fflush(file) == 0 && !std::ferror(file);
  if (written) return std::nullopt;
  const int error = errno;
  return error != 0 ? std::strerror(error) : "write error";
}

}  // namespace kestrova::check
