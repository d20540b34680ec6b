/*
 * Turns a FILETIME into seconds from 1970, and such a time into a local date and time. Both
 * directions use the same interval rate and epoch offset; the second drops the fraction of a
 * second.
 */
#include "core/win32_file_time.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace kestrova {
namespace {

// A FILETIME counts 100-nanosecond intervals from 1601; the system clock's time from 1970.
constexpr std::int64_t kIntervalsPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

}  // namespace

WriteTime win32::WriteTimeOf(const FILETIME& time) {
  const std::uint64_t intervals = std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
  // The epoch is subtracted in integers, before the fraction joins as a double, so the large count
  // from 1601 costs no precision: 116444736005000000 intervals give 11644473600 whole seconds and
  // 0.5, hence 0.5 s.
  const auto whole = static_cast<std::int64_t>(intervals / kIntervalsPerSecond);
  const auto fraction = static_cast<double>(intervals % kIntervalsPerSecond) / kIntervalsPerSecond;
  return WriteTime(std::chrono::duration<double>(
      static_cast<double>(whole - kSecondsFrom1601To1970) + fraction));
}

// Through the system's own calendar, which knows every year from 1601 to 30827.
std::optional<LocalDateTime> ToLocalDateTime(WriteTime time) {
  // The last second whose interval count still fits in 64 signed bits, so the multiplication below
  // cannot overflow.
  constexpr double kLastSecond = static_cast<double>(
      std::numeric_limits<std::int64_t>::max() / kIntervalsPerSecond - kSecondsFrom1601To1970);
  // Floor, not truncation: -0.5 belongs to second -1, the last of 1969 in UTC.
  const double whole = std::floor(time.time_since_epoch().count());
  // Negated as a whole so that NaN, which fails both comparisons, is turned away too.
  if (!(whole >= -kSecondsFrom1601To1970 && whole <= kLastSecond)) return std::nullopt;
  const auto intervals = static_cast<std::uint64_t>(
      (static_cast<std::int64_t>(whole) + kSecondsFrom1601To1970) * kIntervalsPerSecond);
  const FILETIME fileTime{static_cast<DWORD>(intervals), static_cast<DWORD>(intervals >> 32)};
  SYSTEMTIME universal{}, local{};
  if (!::FileTimeToSystemTime(&fileTime, &universal) ||
      !::SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
    return std::nullopt;
  }
  return LocalDateTime{local.wYear, local.wMonth,  local.wDay,
                       local.wHour, local.wMinute, local.wSecond};
}

}  // namespace kestrova
