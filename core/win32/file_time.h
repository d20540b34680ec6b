#pragma once

#include <windows.h>

#include <cstdint>

#include "core/write_time.h"

namespace kestrova::win32 {

// A FILETIME counts 100-nanosecond intervals from 1601; the system clock's time from 1970.
inline constexpr std::int64_t kIntervalsPerSecond = 10'000'000;
inline constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

// A file system's time, to the 100 nanoseconds it keeps, as the system clock's.
WriteTime WriteTimeOf(const FILETIME& time);

}  // namespace kestrova::win32
