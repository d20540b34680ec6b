#include "core/write_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace kestrova {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

// The text from a write time as the local clock showed it and its age, whatever the machine's
// time zone: seconds, minutes, hours, then days with the date; never a negative age.
TEST(DescribeWriteTime, TellsTheLocalTimeAndTheAge) {
  const LocalDateTime dec24{2026, 12, 24, 14, 2, 11};
  const LocalDateTime dec20{2026, 12, 20, 14, 2, 11};
  const LocalDateTime early{2027, 1, 5, 4, 3, 2};
  const struct {
    LocalDateTime written;
    seconds age;
    std::string text;
  } cases[] = {
      {dec24, seconds(0), "written 14:02:11, 0 s ago"},
      {dec24, seconds(59), "written 14:02:11, 59 s ago"},
      {dec24, seconds(60), "written 14:02:11, 1 min ago"},
      {dec24, minutes(3) + seconds(59), "written 14:02:11, 3 min ago"},
      {dec24, minutes(59) + seconds(59), "written 14:02:11, 59 min ago"},
      {dec24, hours(1), "written 14:02:11, 1 h ago"},
      {dec24, days(1) - seconds(1), "written 14:02:11, 23 h ago"},
      {dec24, days(1), "written 2026-12-24 14:02:11, 1 day ago"},
      {dec20, days(4) + hours(5), "written 2026-12-20 14:02:11, 4 days ago"},
      {early, days(400), "written 2027-01-05 04:03:02, 400 days ago"},
      {early, seconds(7), "written 04:03:02, 7 s ago"},
      {dec24, seconds(-1), "written 14:02:11, in the future"},
      {dec24, -days(1) + seconds(1), "written 14:02:11, in the future"},
      {dec24, -days(2), "written 2026-12-24 14:02:11, in the future"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(DescribeWriteTime("StatusEURUSD.csv", test.written, test.age),
              "StatusEURUSD.csv " + test.text)
        << test.age.count() << " s";
  }
}

// Only the clock's text depends on the time zone; the age is counted in whole seconds, and a
// write time even a moment after now lies in the future.
TEST(DescribeWriteTime, AgeFromTheClockInWholeSeconds) {
  const WriteTime now{seconds(1'800'000'000)};
  const auto ageText = [&](WriteTime written) {
    const std::string text = DescribeWriteTime("StatusGBPUSD.csv", written, now);
    EXPECT_TRUE(text.starts_with("StatusGBPUSD.csv written ")) << text;
    return text.substr(text.find(", ") + 2);
  };
  EXPECT_EQ(ageText(now), "0 s ago");
  EXPECT_EQ(ageText(now - milliseconds(999)), "0 s ago");
  EXPECT_EQ(ageText(now - minutes(3) - milliseconds(500)), "3 min ago");
  EXPECT_EQ(ageText(now + milliseconds(1)), "in the future");
}

TEST(ToLocalDateTime, IsTheSystemsLocalTime) {
  for (const std::time_t moment : {std::time_t{1'800'000'000}, std::time_t{1'798'761'599}}) {
    const std::optional<LocalDateTime> local =
        ToLocalDateTime(std::chrono::system_clock::from_time_t(moment) + milliseconds(999));
    ASSERT_TRUE(local);
    std::tm back{};
    back.tm_year = local->year - 1900;
    back.tm_mon = local->month - 1;
    back.tm_mday = local->day;
    back.tm_hour = local->hour;
    back.tm_min = local->minute;
    back.tm_sec = local->second;
    back.tm_isdst = -1;
    EXPECT_EQ(std::mktime(&back), moment);
  }
}

// Minutes from 1970 of a calendar time, as the UTC calendar counts them.
std::chrono::minutes MinutesOf(const LocalDateTime& t) {
  const std::chrono::sys_days day{std::chrono::year(t.year) / t.month / t.day};
  return std::chrono::duration_cast<minutes>(day.time_since_epoch()) + hours(t.hour) +
         minutes(t.minute);
}

// Times far from today, before 1970 and after 2038 and 2262, are told as the local clock showed
// them: in whatever time zone, the UTC time moved by whole quarter hours, at most 14 hours, to
// the same second. A time no calendar of the system reaches is unknown, never garbage.
TEST(ToLocalDateTime, TellsTimesFarFromToday) {
  using namespace std::chrono;
  const WriteTime now{seconds(1'800'000'000)};
  const struct {
    sys_seconds utc;
    std::string age;
  } cases[] = {
      {sys_days{year(1969) / 12 / 31} + hours(23) + minutes(59) + seconds(59), "20833 days ago"},
      {sys_days{year(1969) / 7 / 20} + hours(20) + minutes(17) + seconds(40), "20997 days ago"},
      {sys_days{year(2040) / 2 / 29} + hours(12) + minutes(30) + seconds(5), "in the future"},
      {sys_days{year(2300) / 1 / 1} + hours(0) + minutes(0) + seconds(1), "in the future"},
  };
  for (const auto& [utc, age] : cases) {
    const WriteTime written{utc.time_since_epoch()};
    const std::optional<LocalDateTime> local = ToLocalDateTime(written);
    ASSERT_TRUE(local) << utc.time_since_epoch().count();
    const year_month_day utcDay{floor<days>(utc)};
    const hh_mm_ss utcClock{utc - floor<days>(utc)};
    const LocalDateTime universal{static_cast<int>(utcDay.year()),
                                  static_cast<int>(static_cast<unsigned>(utcDay.month())),
                                  static_cast<int>(static_cast<unsigned>(utcDay.day())),
                                  static_cast<int>(utcClock.hours().count()),
                                  static_cast<int>(utcClock.minutes().count()),
                                  static_cast<int>(utcClock.seconds().count())};
    const minutes offset = MinutesOf(*local) - MinutesOf(universal);
    EXPECT_LE(abs(offset), hours(14)) << local->year << "-" << local->month << "-" << local->day;
    EXPECT_EQ(offset % minutes(15), minutes(0)) << offset.count();
    EXPECT_EQ(local->second, universal.second);

    const std::string text = DescribeWriteTime("StatusEURUSD.csv", written, now);
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d ", local->year, local->month, local->day);
    EXPECT_TRUE(text.starts_with("StatusEURUSD.csv written " + std::string(date))) << text;
    EXPECT_TRUE(text.ends_with(", " + age)) << text;
  }

  for (const double far : {1e18, -1e18, 1e300}) {
    EXPECT_EQ(ToLocalDateTime(WriteTime(std::chrono::duration<double>(far))), std::nullopt) << far;
    EXPECT_EQ(
        DescribeWriteTime("StatusGBPUSD.csv", WriteTime(std::chrono::duration<double>(far)), now),
        "StatusGBPUSD.csv written at an unknown time");
  }
}

}  // namespace
}  // namespace kestrova
