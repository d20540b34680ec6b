#pragma once

#include <chrono>
#include <optional>

#include "core/platform.h"
#include "core/write_time.h"

namespace kestrova {

// A pair is stale once its status file has not been rewritten for longer than this.
inline constexpr std::chrono::seconds kDefaultStaleAfter{60};

// When one status file was last rewritten, as the monitor sees it. A rewrite is a change of the
// file's write time or size between two reads, timed on the steady clock, so that neither a
// system clock that jumps nor a file share with a skewed clock moves the age. Until the first
// change is seen, the file's write time against the system clock at the first read gives the
// age; a write time in the future, or none, counts as just written.
class Freshness {
 public:
  // A read at `now` (steady) found `stamp`, with the system clock at `systemNow`.
  void Saw(const FileStamp& stamp, std::chrono::steady_clock::time_point now, WriteTime systemNow);
  // Whether any read has been seen: until then Saw needs the system clock.
  bool Seen() const { return last_.has_value(); }
  // How long ago the file was last rewritten, as of `now`; zero before any read.
  std::chrono::seconds Age(std::chrono::steady_clock::time_point now) const;

 private:
  std::optional<FileStamp> last_;
  // The age at `since`: the age the first read found, and zero from each rewrite on.
  std::chrono::steady_clock::time_point since_;
  std::chrono::seconds ageAtSince_{};
};

// Whether an age is past the limit; a limit of zero turns the rule off.
constexpr bool IsStale(std::chrono::seconds age, std::chrono::seconds limit) {
  return limit > std::chrono::seconds::zero() && age > limit;
}

}  // namespace kestrova
