/*
 * Converts text to a double, and a double to a Signal. ParseNumber trims the text, has SplitNumber
 * check the notation and cut it into parts, then rebuilds those with a point for std::from_chars,
 * so the result does not depend on the C locale. RoundToSignal is a separate step for callers that
 * need a whole number.
 */
#include "core/number_conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace kestrova {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The pieces of a number in the accepted notation.
struct NumberParts {
  bool negative = false;
  // The digit views point into the parsed text and are valid only as long as it is; an absent part
  // is empty.
  std::string_view integerDigits;
  std::string_view fractionDigits;
  bool exponentNegative = false;
  std::string_view exponentDigits;
};

// Walks the text once with index i; with "," as separator, "-1,5e3" gives negative, "1", "5" and
// "3".
std::optional<NumberParts> SplitNumber(std::string_view text, std::string_view decimalSeparator) {
  NumberParts parts;
  std::size_t i = 0;
  const auto takeDigits = [&] {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return text.substr(start, i - start);
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) parts.negative = text[i++] == '-';
  parts.integerDigits = takeDigits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    parts.fractionDigits = takeDigits();
  } else if (!decimalSeparator.empty() && text.substr(i).starts_with(decimalSeparator)) {
    i += decimalSeparator.size();
    parts.fractionDigits = takeDigits();
  }
  // One side may be missing, so "5." and ".5" pass, but "." and "-" do not.
  if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      parts.exponentNegative = text[i++] == '-';
    }
    parts.exponentDigits = takeDigits();
    if (parts.exponentDigits.empty()) return std::nullopt;
  }
  // Anything left over rejects the whole text: with "." as separator, "1,234" stops at the comma.
  if (i != text.size()) return std::nullopt;
  return parts;
}

// Whether a number whose conversion overflowed or underflowed was a large one: its leading
// significant digit stands at or above the units place.
bool IsLargeMagnitude(const NumberParts& parts) {
  long long leading = 0;  // decimal exponent of the leading significant digit
  const auto first = parts.integerDigits.find_first_not_of('0');
  if (first != std::string_view::npos) {
    // "00250" has its first nonzero digit at index 2, so 5 - 2 - 1 = 2, the hundreds place.
    leading = static_cast<long long>(parts.integerDigits.size() - first) - 1;
  } else {
    const auto firstFraction = parts.fractionDigits.find_first_not_of('0');
    if (firstFraction == std::string_view::npos) return false;  // zero
    leading = -static_cast<long long>(firstFraction) - 1;
  }
  long long exponent = 0;
  for (char c : parts.exponentDigits) {
    // The cap keeps a long run of exponent digits from overflowing the integer.
    exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
  }
  return leading + (parts.exponentNegative ? -exponent : exponent) >= 0;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, std::string_view decimalSeparator) {
  const std::optional<NumberParts> parts = SplitNumber(TrimBlanks(text), decimalSeparator);
  if (!parts) return std::nullopt;

  // The sign is left out and applied at the end, because from_chars takes no leading plus.
  std::string plain(parts->integerDigits.empty() ? "0" : parts->integerDigits);
  if (!parts->fractionDigits.empty()) plain.append(".").append(parts->fractionDigits);
  if (!parts->exponentDigits.empty()) {
    plain.append(parts->exponentNegative ? "e-" : "e").append(parts->exponentDigits);
  }

  double magnitude = 0.0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars reports overflow and underflow with the same error, so the digits decide: 1e400
    // becomes infinity, 1e-400 becomes zero.
    magnitude = IsLargeMagnitude(*parts) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return parts->negative ? -magnitude : magnitude;
}

std::optional<Signal> RoundToSignal(double value) {
  double whole = std::floor(value);
  const double fraction = value - whole;
  // 2.5 stays at 2 and 3.5 goes to 4; -2.5 has floor -3, which is odd, and goes to -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  // Written as a negation so that NaN, which fails both comparisons, also yields nothing; the cast
  // below is undefined outside this range.
  if (!(whole >= std::numeric_limits<Signal>::min() &&
        whole <= std::numeric_limits<Signal>::max())) {
    return std::nullopt;
  }
  return static_cast<Signal>(whole);
}

}  // namespace kestrova
