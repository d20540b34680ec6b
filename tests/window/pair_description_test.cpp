// What a pair's tooltip and its lights' descriptions tell, and the account a FOLDER names.
#include <gtest/gtest.h>

#include <chrono>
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

}  // namespace
}  // namespace kestrova::layout
