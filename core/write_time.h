#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kestrova {

// When a file was last written, by the system's clock.
using WriteTime = std::chrono::system_clock::time_point;

// How old a status file is, for a tooltip or an accessible description, such as
// "StatusEURUSD.csv written 14:02:11, 3 min ago", with `written` in local time; a write time
// after `now` (a clock set back) reads "written in the future".
std::string DescribeWriteTime(std::string_view fileName, WriteTime written, WriteTime now);

}  // namespace kestrova
