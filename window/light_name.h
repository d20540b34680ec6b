#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/light_colour.h"
#include "core/monitor_view.h"
#include "core/pair_code.h"
#include "core/pair_mark.h"
#include "core/write_time.h"

namespace kestrova::layout {

// A light as assistive technology names it: its pair, its letter and its colour, such as
// "EUR/USD V5: red".
std::string LightName(std::string_view pairName, std::string_view letter, LightColour colour);

// What a pair's tooltip and its lights' descriptions tell, as of now: its mark
// (DescribeMarked) and the age of its status file once `written` is known, the file named
// with the `account` of a monitor started with a FOLDER (empty for none), such as
// "stale, 3 min old; StatusEURUSD.csv in Account 2 written 14:02:11, 3 min ago".
std::string DescribePair(PairCode pair, const PairMark& mark,
                         const std::optional<WriteTime>& written, std::string_view account);

// Each pair's own profit, for the profit line's tooltip and description, such as
// "EUR/USD $251, GBP/USD ($35); the line shows the lower"; a pair without a profit is left out,
// and with none the text is empty.
std::string DescribeProfits(const PairProfits& profits, const std::string& thousands);

// The name that tells an account's monitor apart: the last name in FOLDER's path, as UTF-8,
// such as "Account 2" for "C:\Kestrova\Account 2\" or "/home/t/account2/".
std::string AccountName(std::string_view folder);

}  // namespace kestrova::layout
