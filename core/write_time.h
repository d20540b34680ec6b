#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// When a file was last written, by the system's clock: in seconds, as a double, so that any
// time a file system keeps is held (nanoseconds in 64 bits hold only 1677 to 2262, and a file
// can be dated 1969 or 2300), while the system clock's own time converts to it as it is.
using WriteTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<double>>;

// How old a status file is, for a tooltip or an accessible description, such as
// "StatusEURUSD.csv written 14:02:11, 3 min ago", with `written` in local time. An age of a day
// or more gives the date too: "written 2026-12-20 14:02:11, 4 days ago". A write time after
// `now` (a clock set back) reads "written 14:02:11, in the future". A time that the system
// cannot put in local time reads "written at an unknown time".
std::string DescribeWriteTime(std::string_view fileName, WriteTime written, WriteTime now);

// An age in whole units of the largest that fits, as DescribeWriteTime tells it: "45 s",
// "3 min", "2 h", "1 day", "4 days". A negative age reads as 0 s.
std::string AgeText(std::chrono::seconds age);

// A moment as the local clock showed it.
struct LocalDateTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// `time` in the system's time zone, to the second; nothing where the system cannot convert it.
// Each system has its own (core/posix/local_time.cpp, core/win32/local_time.cpp).
std::optional<LocalDateTime> ToLocalDateTime(WriteTime time);

// DescribeWriteTime from the local write time, if known, and the age (now - written; negative
// for a write time after now).
std::string DescribeWriteTime(std::string_view fileName,
                              const std::optional<LocalDateTime>& written,
                              std::chrono::seconds age);

}  // namespace kestrova
