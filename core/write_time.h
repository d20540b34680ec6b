#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kestrova {

// When a file was last written, by the system's clock.
using WriteTime = std::chrono::system_clock::time_point;

// How old a status file is, for a tooltip or an accessible description, such as
// "StatusEURUSD.csv written 14:02:11, 3 min ago", with `written` in local time. An age of a day
// or more gives the date too: "written 2026-12-20 14:02:11, 4 days ago". A write time after
// `now` (a clock set back) reads "written 14:02:11, in the future".
std::string DescribeWriteTime(std::string_view fileName, WriteTime written, WriteTime now);

// A moment as the local clock showed it.
struct LocalDateTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// `time` in the system's time zone, to the second.
LocalDateTime ToLocalDateTime(WriteTime time);

// DescribeWriteTime from the local write time and the age (now - written; negative for a write
// time after now).
std::string DescribeWriteTime(std::string_view fileName, const LocalDateTime& written,
                              std::chrono::seconds age);

}  // namespace kestrova
