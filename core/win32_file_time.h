#pragma once

#include <windows.h>

#include "core/write_time.h"

namespace kestrova::win32 {

// A file system's time, to the 100 nanoseconds it keeps, as the system clock's.
WriteTime WriteTimeOf(const FILETIME& time);

}  // namespace kestrova::win32
