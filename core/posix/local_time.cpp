// Local time on Linux and other POSIX systems, with a 64-bit time_t.

#include <cmath>
#include <ctime>
#include <limits>
#include <optional>

#include "core/write_time.h"

namespace kestrova {

std::optional<LocalDateTime> ToLocalDateTime(WriteTime time) {
  // A time_t holds every second of the range; a double beyond it (2^63) is no file's time.
  constexpr double kTimeLimit = static_cast<double>(std::numeric_limits<std::time_t>::max());
  const double whole = std::floor(time.time_since_epoch().count());
  if (!(whole >= -kTimeLimit && whole < kTimeLimit)) return std::nullopt;
  const auto moment = static_cast<std::time_t>(whole);
  std::tm local{};
  if (::localtime_r(&moment, &local) == nullptr) return std::nullopt;  // a year beyond int's
  return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace kestrova
