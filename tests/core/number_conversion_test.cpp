/*
 * Checks the two conversions between a field's text and a signal: ParseNumber turns text into a
 * double, and RoundToSignal turns a double into a 16-bit Signal. Text that is not a number gives
 * no value, but a number too large for a double gives infinity, which RoundToSignal then refuses.
 */
#include "core/number_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace kestrova {
namespace {

struct NumberCase {
  std::string text;
  std::string decimalSeparator;
  // No value means the text must be refused, which is not the same as reading it as 0.
  std::optional<double> value;
};

TEST(ParseNumber, AcceptsTheDecimalNotationAndNothingElse) {
  // Spaces and tabs around the number are skipped, but a line end is not. The point is accepted
  // beside the given separator, and grouping is refused: "1,000" fails with "." and "1.000,5"
  // fails with ",".
  const NumberCase cases[] = {
      {"250.75", ".", 250.75},
      {"  -1\t", ".", -1.0},
      {"+2", ".", 2.0},
      {"1e3", ".", 1000.0},
      {"-2.5E-1", ".", -0.25},
      {".5", ".", 0.5},
      {"5.", ".", 5.0},
      {"007", ".", 7.0},
      {"250,75", ",", 250.75},  // the regional separator
      {"250.75", ",", 250.75},  // and the point, always
      {"1\xC2\xB7"
       "5",
       "\xC2\xB7", 1.5},  // a separator of more than one byte
      {"", ".", std::nullopt},
      {"   ", ".", std::nullopt},
      {".", ".", std::nullopt},
      {"-", ".", std::nullopt},
      {"1e", ".", std::nullopt},
      {"1e+", ".", std::nullopt},
      {"0x10", ".", std::nullopt},
      {"inf", ".", std::nullopt},
      {"nan", ".", std::nullopt},
      {"1,000", ".", std::nullopt},
      {"1.000,5", ",", std::nullopt},
      {"$5", ".", std::nullopt},
      {"5$", ".", std::nullopt},
      {"--1", ".", std::nullopt},
      {"1 2", ".", std::nullopt},
      {"1.2.3", ".", std::nullopt},
      {"\"1\"", ".", std::nullopt},
      {"1\n", ".", std::nullopt},
      {"-0", ".", -0.0},
      {"32767", ".", 32767.0},
      {"-32768", ".", -32768.0},
      {"1.7976931348623157e308", ".", 1.7976931348623157e308},
      {"4.9e-324", ".", 4.9e-324},
      {",5", ",", 0.5},
      {"5,", ",", 5.0},
      {",", ",", std::nullopt},
      {"1,5", "", std::nullopt},
  };
  for (const NumberCase& c : cases) {
    // The comparison is exact. As -0.0 equals 0.0, the "-0" row holds for either sign of zero.
    EXPECT_EQ(ParseNumber(c.text, c.decimalSeparator), c.value)
        << '"' << c.text << "\" with separator \"" << c.decimalSeparator << '"';
  }
}

TEST(ParseNumber, OverflowIsInfiniteAndUnderflowIsZero) {
  EXPECT_EQ(ParseNumber("1e400", "."), std::numeric_limits<double>::infinity());
  // This exponent does not fit a 64-bit integer, yet its direction and the number's sign must
  // still decide the result.
  EXPECT_EQ(ParseNumber("-1e99999999999999999999", "."), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseNumber("1e-400", "."), 0.0);
  EXPECT_EQ(ParseNumber("0.0000001e-99999999999999999999", "."), 0.0);
  EXPECT_EQ(ParseNumber(std::string(400, '9'), "."), std::numeric_limits<double>::infinity());
  // Zero digits win over a huge exponent: the result is 0, not infinity.
  EXPECT_EQ(ParseNumber("0e99999", "."), 0.0);
}

TEST(RoundToSignal, RoundsHalfToEvenWithinSixteenBits) {
  // The range is judged after rounding: 32767.4 becomes 32767 and fits, 32767.5 goes to the even
  // 32768 and is refused, while -32768.5 goes to the even -32768 and fits. 0.49999999999999994 is
  // the double just below 0.5; adding 0.5 and taking the floor would wrongly make it 1.
  const std::pair<double, std::optional<Signal>> cases[] = {
      {1.5, 2},
      {2.5, 2},
      {-1.5, -2},
      {-2.5, -2},
      {0.5, 0},
      {-0.5, 0},
      {1.4999, 1},
      {2.5000001, 3},
      {32767.0, 32767},
      {32767.4, 32767},
      {32767.5, std::nullopt},
      {32766.5, 32766},
      {32767.49999999999, 32767},
      {32768.0, std::nullopt},
      {-32767.5, -32768},
      {-32769.0, std::nullopt},
      {0.49999999999999994, 0},
      {-0.49999999999999994, 0},
      {-1.4999, -1},
      {-2.5000001, -3},
      {4503599627370497.0, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
      {-32768.0, -32768},
      {-32768.5, -32768},
      {-32768.6, std::nullopt},
      {40000.0, std::nullopt},
      {1e300, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {-std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const auto& [value, signal] : cases) EXPECT_EQ(RoundToSignal(value), signal) << value;
}

}  // namespace
}  // namespace kestrova
