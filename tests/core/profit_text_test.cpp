/*
 * Checks how an amount becomes a short dollar text: FormatProfit gives the amount and ProfitLine
 * puts "Profit: " before it. The expected strings fix the rules: whole dollars, groups of three
 * digits, a loss in parentheses instead of a minus sign, and no digit for an amount that rounds to
 * zero. An optional second argument replaces the comma between the groups.
 */
#include "core/profit_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kestrova {
namespace {

TEST(ProfitLine, WorkedExamples) {
  const std::pair<double, const char*> cases[] = {
      {250.75, "Profit: $251"},   {999.5, "Profit: $1,000"},
      {1234.5, "Profit: $1,235"}, {1234567, "Profit: $1,234,567"},
      {0, "Profit: $"},           {0.4, "Profit: $"},
      {-35.2, "Profit: ($35)"},   {-1234.5, "Profit: ($1,235)"},
  };
  for (const auto& [profit, line] : cases) EXPECT_EQ(ProfitLine(profit), line) << profit;
}

TEST(FormatProfit, RoundsHalfAwayFromZeroAfterFifteenDigits) {
  // An amount of 15 digits such as 12345678901234.5 keeps its half and goes up to ...235.
  const std::pair<double, const char*> cases[] = {
      {0.5, "$1"},
      {2.5, "$3"},
      {-2.5, "($3)"},
      {0.49999999999999, "$"},
      // 15 significant digits first: these read as 0.500000000000000 and 1.50000000000000.
      {0.4999999999999999, "$1"},
      {1.4999999999999998, "$2"},
      {999999.5, "$1,000,000"},
      {-0.0, "$"},
      {12345678901234.5, "$12,345,678,901,235"},
      // Past 15 digits the rest are zeros.
      {123456789012345678.0, "$123,456,789,012,346,000"},
      {1e20, "$100,000,000,000,000,000,000"},
      {-1e20, "($100,000,000,000,000,000,000)"},
      {999999999999999.5, "$1,000,000,000,000,000"},
      {5e-324, "$"},
  };
  for (const auto& [profit, text] : cases) EXPECT_EQ(FormatProfit(profit), text) << profit;
}

TEST(FormatProfit, LossRoundingToNothingStaysALoss) {
  // The sign is taken before rounding, so -0.3 keeps its parentheses around no digit.
  EXPECT_EQ(FormatProfit(-0.3), "($)");
  EXPECT_EQ(FormatProfit(-5e-324), "($)");
}

TEST(FormatProfit, LargestDoublesPrintEveryDigit) {
  const std::string top = FormatProfit(std::numeric_limits<double>::max());
  // 1.79769313486232e308: 309 digits in 103 groups.
  ASSERT_EQ(top.size(), 1 + 309 + 102u);
  // These 20 characters are the dollar sign, 15 significant digits and the four commas between
  // their five groups.
  EXPECT_EQ(top.substr(0, 20), "$179,769,313,486,232");
  EXPECT_EQ(top.substr(top.size() - 8), ",000,000");
  EXPECT_EQ(FormatProfit(-std::numeric_limits<double>::max()), "(" + top + ")");
}

TEST(FormatProfit, GroupsWithTheRegionalSeparator) {
  EXPECT_EQ(FormatProfit(1234567, "."), "$1.234.567");
  // The separator may be several bytes, here U+202F in UTF-8. The literals are split because a hex
  // escape would take in the digits that follow it.
  EXPECT_EQ(FormatProfit(-1234567, "\xE2\x80\xAF"),
            "($1\xE2\x80\xAF"
            "234\xE2\x80\xAF"
            "567)");
  EXPECT_EQ(FormatProfit(123, "."), "$123");
}

// A region without a thousands separator (pt_PT, bg_BG, gl_ES, where the comma is the decimal
// separator) groups nothing.
TEST(FormatProfit, AnEmptySeparatorLeavesTheDigitsUngrouped) {
  EXPECT_EQ(FormatProfit(1234.56, ""), "$1235");
  EXPECT_EQ(FormatProfit(-1234567.89, ""), "($1234568)");
  EXPECT_EQ(FormatProfit(1e20, ""), "$100000000000000000000");
  EXPECT_EQ(ProfitLine(999, ""), "Profit: $999");
}

}  // namespace
}  // namespace kestrova
