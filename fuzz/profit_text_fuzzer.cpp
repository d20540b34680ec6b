// FormatProfit on any finite double: the text is "$" and grouped digits, or the same in
// parentheses for a loss, and the digits are the magnitude rounded first to 15 significant
// digits and then to whole units, a half going up. The rounding is done here two other ways:
// std::to_chars to 15 digits and integer arithmetic; and, for magnitudes below 2^53, printf's
// "%.14e" read back and rounded by std::round.
//
// Input: eight bytes of a double, then one byte that picks the thousands separator.

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/profit_text.h"
#include "fuzz/property.h"

namespace kestrova::fuzz {
namespace {

// Comma, point, and the narrow no-break space of several regional settings.
const std::array<std::string, 3> kThousandsSeparators{",", ".", "\xE2\x80\xAF"};

// The whole units of |value| after rounding to 15 significant digits, as decimal digits without
// leading zeros ("" for zero).
std::string ReferenceDigits(double value) {
  char scientific[40] = {};
  std::to_chars(scientific, scientific + sizeof scientific - 1, std::fabs(value),
                std::chars_format::scientific, 14);
  // "d.dddddddddddddde+xx": the 15 digits as one integer, scaled by 10^(exponent - 14).
  std::uint64_t significand = static_cast<std::uint64_t>(scientific[0] - '0');
  for (int i = 2; i < 16; ++i) significand = significand * 10 + (scientific[i] - '0');
  const int scale = std::atoi(scientific + 17) - 14;

  if (scale >= 0) {
    if (significand == 0) return "";
    return std::to_string(significand) + std::string(static_cast<std::size_t>(scale), '0');
  }
  if (scale < -15) return "";  // below 10^15 / 10^16: less than a tenth
  std::uint64_t divisor = 1;
  for (int i = 0; i < -scale; ++i) divisor *= 10;
  std::uint64_t whole = significand / divisor;
  if (2 * (significand % divisor) >= divisor) ++whole;
  return whole == 0 ? "" : std::to_string(whole);
}

void CheckDigitsByStdRound(double value, const std::string& digits) {
  if (!(std::fabs(value) < 0x1p53)) return;
  char fifteen[40];
  std::snprintf(fifteen, sizeof fifteen, "%.14e", std::fabs(value));
  const double rounded = std::round(std::strtod(fifteen, nullptr));
  char whole[40];
  std::snprintf(whole, sizeof whole, "%.0f", rounded);
  KESTROVA_PROPERTY(digits == (rounded == 0 ? "" : whole),
                    std::string(fifteen) + " rounds to " + whole + ", shown " + digits);
}

void CheckProfit(double value, const std::string& separator) {
  const std::string text = FormatProfit(value, separator);
  char shownValue[40];
  std::snprintf(shownValue, sizeof shownValue, "%.17g", value);
  const std::string shown = std::string(shownValue) + " -> " + Shown(text);

  // The frame: "$...", or "($...)" exactly for a loss.
  const bool loss = value < 0;
  const std::string_view opening = loss ? "($" : "$";
  const std::string_view closing = loss ? ")" : "";
  KESTROVA_PROPERTY(text.starts_with(opening) && text.ends_with(closing) &&
                        text.size() >= opening.size() + closing.size(),
                    shown);
  std::string_view grouped(text);
  grouped.remove_prefix(opening.size());
  grouped.remove_suffix(closing.size());

  // Groups of three digits from the right, the first of one to three with no leading zero.
  std::string digits;
  std::size_t groupLength = 0;
  bool firstGroup = true;
  while (!grouped.empty()) {
    if (grouped.starts_with(separator) && !digits.empty()) {
      KESTROVA_PROPERTY(firstGroup ? groupLength >= 1 && groupLength <= 3 : groupLength == 3,
                        shown);
      grouped.remove_prefix(separator.size());
      groupLength = 0;
      firstGroup = false;
      continue;
    }
    const char c = grouped.front();
    KESTROVA_PROPERTY(c >= '0' && c <= '9', shown);
    KESTROVA_PROPERTY(!(digits.empty() && c == '0'), shown);
    digits += c;
    ++groupLength;
    grouped.remove_prefix(1);
  }
  KESTROVA_PROPERTY(digits.empty() || (firstGroup ? groupLength <= 3 : groupLength == 3), shown);

  const std::string want = ReferenceDigits(value);
  KESTROVA_PROPERTY(digits == want, shown + ", want digits " + want);
  CheckDigitsByStdRound(value, digits);
  KESTROVA_PROPERTY(ProfitLine(value, separator) == "Profit: " + text, shown);
}

}  // namespace
}  // namespace kestrova::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrova::fuzz;
  if (size < sizeof(double)) return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) return 0;
  const std::string& separator =
      kThousandsSeparators[size > sizeof value ? data[sizeof value] % kThousandsSeparators.size()
                                               : 0];
  CheckProfit(value, separator);
  return 0;
}
