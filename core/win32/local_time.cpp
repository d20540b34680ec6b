// Local time on Windows, through the system's own calendar, which knows every year from 1601
// to 30827 (the C runtime's localtime_s stops at 2038 with a 32-bit time_t).

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/win32/file_time.h"
#include "core/write_time.h"

namespace kestrova {

std::optional<LocalDateTime> ToLocalDateTime(WriteTime time) {
  using win32::kIntervalsPerSecond;
  using win32::kSecondsFrom1601To1970;
  constexpr double kLastSecond = static_cast<double>(
      std::numeric_limits<std::int64_t>::max() / kIntervalsPerSecond - kSecondsFrom1601To1970);
  const double whole = std::floor(time.time_since_epoch().count());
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
