/*
 * Builds the texts that name and describe lights, pairs, profits and accounts. No state is kept
 * between calls; DescribePair reads the system clock at each call that has a write time, so its
 * text must be asked for afresh to stay current.
 */
#include "window/light_name.h"

#include <chrono>

#include "core/profit_text.h"

namespace kestrova::layout {

std::string LightName(std::string_view pairName, std::string_view letter, LightColour colour) {
  return std::string(pairName) + " " + std::string(letter) + ": " + ColourName(colour);
}

std::string DescribePair(PairCode pair, const PairMark& mark,
                         const std::optional<WriteTime>& written, std::string_view account) {
  if (!written) return DescribeMarked(mark, {});
  std::string file(PairOf(pair).statusFileName);
  if (!account.empty()) file.append(" in ").append(account);
  return DescribeMarked(mark, DescribeWriteTime(file, *written, std::chrono::system_clock::now()));
}

std::string DescribeProfits(const PairProfits& profits, const std::string& thousands) {
  std::string text;
  for (const PairRow& pair : kPairs) {
    const std::optional<double>& profit = profits[PairIndex(pair.code)];
    // A profit of zero is still listed; only an absent one is skipped.
    if (!profit) continue;
    if (!text.empty()) text.append(", ");
    text.append(pair.name).append(" ").append(FormatProfit(*profit, thousands));
  }
  if (!text.empty()) text.append("; the line shows the lower");
  return text;
}

std::string AccountName(std::string_view folder) {
  constexpr std::string_view kSeparators = "/\\";
  const std::size_t last = folder.find_last_not_of(kSeparators);
  // A path of separators alone, such as "/", has no last name and is returned whole, as is an
  // empty one.
  if (last == std::string_view::npos) return std::string(folder);
  const std::size_t before = folder.find_last_of(kSeparators, last);
  const std::size_t first = before == std::string_view::npos ? 0 : before + 1;
  // For "/home/t/account2/", last is 15 and before is 7, so 8 characters from index 8 give
  // "account2".
  return std::string(folder.substr(first, last + 1 - first));
}

}  // namespace kestrova::layout
