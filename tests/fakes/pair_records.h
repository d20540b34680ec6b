#pragma once

// Every pair's status file, written from the pair table: a test names the first pair's record
// and one for every other pair, so that it holds for any number of pairs.

#include <optional>
#include <string>

#include "core/pair_code.h"
#include "core/write_time.h"
#include "fakes/fake_platform.h"

namespace kestrova::testing {

// What each pair's status file holds: the first pair's record, and every other pair's.
struct PairRecords {
  std::string first;
  std::string others;

  const std::string& Of(PairCode pair) const {
    return pair == kPairs.front().code ? first : others;
  }
};

// The folder that the Path.txt of FakePlatform's program names in the tests.
inline constexpr const char* kStatusFolder = "/data/";

// The status file of `pair` in kStatusFolder, as the monitor opens it and names it.
inline std::string StatusPath(PairCode pair) {
  return kStatusFolder + std::string(PairOf(pair).statusFileName);
}

// Writes every pair's status file in kStatusFolder, each last written at `written` if given.
inline void WriteStatusFiles(FakePlatform& platform, const PairRecords& records,
                             std::optional<WriteTime> written = std::nullopt) {
  for (const PairRow& pair : kPairs)
    platform.Write(StatusPath(pair.code), records.Of(pair.code), written);
}

}  // namespace kestrova::testing
