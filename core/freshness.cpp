/*
 * Turns the stamps that successive reads find into an age. The first stamp is aged once against
 * the system clock; after that a changed stamp restarts the count at zero, and the steady clock
 * measures the rest.
 */
#include "core/freshness.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

using std::chrono::seconds;

// Far beyond any age a file's time gives, and far within the steady clock's range.
constexpr double kLongestAge = 1e12;

seconds AgeByTheSystemClock(const std::optional<WriteTime>& written, WriteTime systemNow) {
  if (!written) return seconds::zero();
  // Clamped while still a double, since converting one out of range is undefined; half a second in
  // the future floors to -1 and counts as 0.
  const double age = std::clamp(std::floor((systemNow - *written).count()), 0.0, kLongestAge);
  return seconds(static_cast<seconds::rep>(age));
}

}  // namespace

void Freshness::Saw(const FileStamp& stamp, std::chrono::steady_clock::time_point now,
                    WriteTime systemNow) {
  if (!last_) {
    ageAtSince_ = AgeByTheSystemClock(stamp.written, systemNow);
    since_ = now;
  } else if (stamp != *last_) {
    ageAtSince_ = seconds::zero();
    since_ = now;
  }
  last_ = stamp;
}

seconds Freshness::Age(std::chrono::steady_clock::time_point now) const {
  if (!last_) return seconds::zero();
  return ageAtSince_ + std::max(std::chrono::duration_cast<seconds>(now - since_), seconds::zero());
}

}  // namespace kestrova
