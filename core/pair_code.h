#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kestrova {

// The first currency of a pair; the second is always USD. One enumerator for each row of kPairs,
// in the same order.
enum class PairCode { EUR, GBP };

struct PairRow {
  PairCode code;
  std::string_view name;            // as the window and the check tool show it
  std::string_view statusFileName;  // in the status folder
};

// The pairs the monitor watches. They are always handled in this order: tested, read and shown.
inline constexpr std::array<PairRow, 2> kPairs{{
    {PairCode::EUR, "EUR/USD", "StatusEURUSD.csv"},
    {PairCode::GBP, "GBP/USD", "StatusGBPUSD.csv"},
}};

// The pair's row in kPairs, and in every table kept per pair.
constexpr std::size_t PairIndex(PairCode code) {
  return static_cast<std::size_t>(code);
}

constexpr const PairRow& PairOf(PairCode code) {
  return kPairs[PairIndex(code)];
}

constexpr std::string_view PairName(PairCode code) {
  return PairOf(code).name;
}

static_assert(
    [] {
      for (std::size_t row = 0; row < kPairs.size(); ++row) {
        if (PairIndex(kPairs[row].code) != row) return false;
      }
      return true;
    }(),
    "each pair's row in kPairs is at the index of its code");

}  // namespace kestrova
