// What a pair's tooltip and its lights' descriptions tell, and the account a FOLDER names.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "window/light_name.h"

namespace kestrova::layout {
namespace {

TEST(AccountName, IsTheLastNameOfTheFoldersPath) {
  const struct {
    const char* folder;
    const char* account;
  } cases[] = {
      {"C:\\Kestrova\\Account 2\\", "Account 2"},
      {"C:\\Kestrova\\Account 2", "Account 2"},
      {"/home/trader/.config/kestrova/account2//", "account2"},
      {"account3", "account3"},
      {"C:\\", "C:"},
      {"/", "/"},
  };
  for (const auto& [folder, account] : cases) EXPECT_EQ(AccountName(folder), account) << folder;
}

// The mark comes first, the file's write time after it, named with the account when there is
// one; a pair without a write time yet tells its mark alone.
TEST(DescribePair, TheMarkThenTheFileNamedWithItsAccount) {
  const WriteTime written = std::chrono::system_clock::now() - std::chrono::hours(30);
  const std::string age =
      DescribeWriteTime("StatusGBPUSD.csv in Account 2", written, std::chrono::system_clock::now());
  const PairMark waiting{PairCondition::Waiting, {}, {}};
  EXPECT_EQ(DescribePair(PairCode::GBP, waiting, std::nullopt, "Account 2"),
            "waiting for the first reading");
  EXPECT_EQ(DescribePair(PairCode::GBP, {}, written, "Account 2"), age);
  EXPECT_EQ(DescribePair(PairCode::GBP, {PairCondition::Stale, std::chrono::hours(30), {}}, written,
                         "Account 2"),
            "stale, 1 day old; " + age);
  EXPECT_EQ(DescribePair(PairCode::EUR, {}, written, ""),
            DescribeWriteTime("StatusEURUSD.csv", written, std::chrono::system_clock::now()));
}

// The profit line's tooltip tells each pair's own profit, in the line's own form, so that a
// line showing the lower one is not read as the account's.
TEST(DescribeProfits, EachPairsOwnProfitAndWhichOneTheLineShows) {
  const struct {
    PairProfits profits;
    const char* thousands;
    const char* told;
  } cases[] = {
      {{250.75, -35.2}, ",", "EUR/USD $251, GBP/USD ($35); the line shows the lower"},
      {{1234.5, 99.0}, ".", "EUR/USD $1.235, GBP/USD $99; the line shows the lower"},
      {{std::nullopt, -10.0}, ",", "GBP/USD ($10); the line shows the lower"},
      {{}, ",", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DescribeProfits(c.profits, c.thousands), c.told) << c.told;
}

}  // namespace
}  // namespace kestrova::layout
