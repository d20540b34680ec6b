#pragma once

#include <string>

namespace kestrova {

// The amount as "$1,235" for a gain or zero and "($1,235)" for a loss: rounded to whole
// dollars, every digit printed, grouped by three with `thousandsSeparator`.
std::string FormatProfit(double value, const std::string& thousandsSeparator = ",");

// "Profit: " followed by FormatProfit(value).
std::string ProfitLine(double value, const std::string& thousandsSeparator = ",");

}  // namespace kestrova
