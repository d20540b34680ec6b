#include "core/profit_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kestrova {
namespace {

// The digits of |value| rounded to whole units, a half going up, after the value has first been
// rounded to 15 significant digits. Empty for zero.
std::string RoundedMagnitudeDigits(double value) {
  // "d.dddddddddddddde±x": 15 significant digits, correctly rounded. snprintf writes the decimal
  // mark of the process's locale, which a window toolkit may set from the environment (a comma
  // in many), so only the digits are taken.
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
  const std::string_view scientific(text);
  const std::size_t e = scientific.find('e');
  std::string significant;
  for (char c : scientific.substr(0, e)) {
    if (c >= '0' && c <= '9') significant += c;
  }
  const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
  if (significant.find_first_not_of('0') == std::string::npos) return {};

  // The digits before the units place end, and the first digit after it decides the rounding.
  const int wholeCount = exponent + 1;
  std::string whole;
  int firstDropped = 0;
  if (wholeCount <= 0) {
    firstDropped = wholeCount == 0 ? significant[0] - '0' : 0;
  } else if (static_cast<std::size_t>(wholeCount) >= significant.size()) {
    whole = significant;
    whole.append(static_cast<std::size_t>(wholeCount) - significant.size(), '0');
  } else {
    whole = significant.substr(0, static_cast<std::size_t>(wholeCount));
    firstDropped = significant[static_cast<std::size_t>(wholeCount)] - '0';
  }

  if (firstDropped >= 5) {
    std::size_t i = whole.size();
    while (i > 0 && whole[i - 1] == '9') whole[--i] = '0';
    if (i == 0) {
      whole.insert(whole.begin(), '1');
    } else {
      ++whole[i - 1];
    }
  }
  const std::size_t firstNonZero = whole.find_first_not_of('0');
  return firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
}

std::string Grouped(const std::string& digits, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string FormatProfit(double value, const std::string& thousandsSeparator) {
  const std::string digits = Grouped(RoundedMagnitudeDigits(value), thousandsSeparator);
  // A loss that rounds to nothing is still shown as a loss; a zero, even a negative one, is not.
  if (value < 0.0) return "($" + digits + ")";
  return "$" + digits;
}

std::string ProfitLine(double value, const std::string& thousandsSeparator) {
  return "Profit: " + FormatProfit(value, thousandsSeparator);
}

}  // namespace kestrova
