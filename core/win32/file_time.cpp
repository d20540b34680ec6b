/*
 * Converts Windows file times to the system clock's seconds.
 */
#include "core/win32/file_time.h"

namespace kestrova {

WriteTime win32::WriteTimeOf(const FILETIME& time) {
  const std::uint64_t intervals = std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
  // Present-day counts exceed 2^53, so whole seconds are split off as integers before double could
  // round them.
  const auto whole = static_cast<std::int64_t>(intervals / kIntervalsPerSecond);
  const auto fraction = static_cast<double>(intervals % kIntervalsPerSecond) / kIntervalsPerSecond;
  return WriteTime(std::chrono::duration<double>(
      static_cast<double>(whole - kSecondsFrom1601To1970) + fraction));
}

}  // namespace kestrova
