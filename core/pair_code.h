#pragma once

#include <array>
#include <string_view>

namespace kestrova {

// The first currency of a pair; the second is always USD.
enum class PairCode { EUR, GBP };

// Pairs are always handled in this order.
inline constexpr std::array<PairCode, 2> kPairs{PairCode::EUR, PairCode::GBP};

constexpr std::string_view PairCodeText(PairCode code) {
  return code == PairCode::EUR ? "EUR" : "GBP";
}

// "EUR/USD" or "GBP/USD".
constexpr std::string_view PairName(PairCode code) {
  return code == PairCode::EUR ? "EUR/USD" : "GBP/USD";
}

}  // namespace kestrova
