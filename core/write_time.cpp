/*
 * Puts a file's write time and age into words. The age is floored to whole seconds, a table row
 * chosen by its size gives the unit and decides whether the date is shown, and the local clock
 * time goes in front. Without a local time the age is left out as well.
 */
#include "core/write_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace kestrova {
namespace {

using std::chrono::seconds;

// How an age is told: in the first unit whose row it is below, in whole units.
struct AgeUnit {
  seconds below;
  seconds size;
  std::string_view one;
  std::string_view many;
  bool withDate;
};

// The rows must stay in rising order, since the first limit above the age wins: 59 s stays in
// seconds, 60 s becomes 1 min.
constexpr AgeUnit kAgeUnits[] = {
    {std::chrono::minutes(1), seconds(1), "s", "s", false},
    {std::chrono::hours(1), std::chrono::minutes(1), "min", "min", false},
    {std::chrono::days(1), std::chrono::hours(1), "h", "h", false},
    {seconds::max(), std::chrono::days(1), "day", "days", true},
};

const AgeUnit& UnitFor(seconds age) {
  for (const AgeUnit& unit : kAgeUnits) {
    if (age < unit.below) return unit;
  }
  // Reached only by seconds::max(), which is not below even the last limit.
  return kAgeUnits[std::size(kAgeUnits) - 1];
}

std::string DateText(const LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d ", t.year, t.month, t.day);
  return text;
}

std::string ClockText(const LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return text;
}

}  // namespace

std::string DescribeWriteTime(std::string_view fileName,
                              const std::optional<LocalDateTime>& written, seconds age) {
  std::string text = std::string(fileName) + " written ";
  if (!written) return text + "at an unknown time";
  const bool future = age < seconds(0);
  // Negated for a future time, so that one two days ahead also shows its date.
  const AgeUnit& unit = UnitFor(future ? -age : age);
  if (unit.withDate) text += DateText(*written);
  text += ClockText(*written) + ", ";
  if (future) return text + "in the future";
  return text + AgeText(age) + " ago";
}

std::string AgeText(seconds age) {
  const AgeUnit& unit = UnitFor(std::max(age, seconds(0)));
  // Integer division drops the remainder: 7199 s is 1 h.
  const auto count = std::max(age, seconds(0)) / unit.size;
  return std::to_string(count) + " " + std::string(count == 1 ? unit.one : unit.many);
}

std::string DescribeWriteTime(std::string_view fileName, WriteTime written, WriteTime now) {
  // Far beyond any age a file's time gives, and well within seconds' range.
  constexpr double kLongestAge = 1e15;
  // Floor makes a write time 0.4 s ahead an age of -1, so it reads as in the future. The clamp
  // keeps the cast to an integer within range.
  const double age = std::clamp(std::floor((now - written).count()), -kLongestAge, kLongestAge);
  return DescribeWriteTime(fileName, ToLocalDateTime(written),
                           seconds(static_cast<seconds::rep>(age)));
}

}  // namespace kestrova
