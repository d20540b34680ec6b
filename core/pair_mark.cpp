#include "core/pair_mark.h"

#include "core/write_time.h"

namespace kestrova {
namespace {

// Between a text and what marks it: a middle dot, U+00B7, in UTF-8, with a space each side.
constexpr std::string_view kMarkSeparator = " \u00b7 ";
constexpr std::string_view kFaultyShort = "bad record";

}  // namespace

std::string MarkedCaption(std::string_view pairName, const PairMark& mark) {
  std::string caption(pairName);
  switch (mark.condition) {
    case PairCondition::Live:
      return caption;
    case PairCondition::Stale:
      return caption + std::string(kMarkSeparator) + AgeText(mark.age) + " old";
    case PairCondition::Faulty:
      return caption + std::string(kMarkSeparator) + std::string(kFaultyShort);
  }
  return caption;
}

std::string DescribeMarked(const PairMark& mark, const std::string& writeTime) {
  std::string note;
  switch (mark.condition) {
    case PairCondition::Live:
      return writeTime;
    case PairCondition::Stale:
      note = "stale, " + AgeText(mark.age) + " old";
      break;
    case PairCondition::Faulty:
      note = std::string(kFaultyShort) + ": " + mark.failure;
      break;
  }
  return writeTime.empty() ? note : note + "; " + writeTime;
}

std::string MarkedProfitLine(const std::string& profitLine, PairCondition worst) {
  switch (worst) {
    case PairCondition::Live:
      return profitLine;
    case PairCondition::Stale:
      return profitLine + std::string(kMarkSeparator) + "old";
    case PairCondition::Faulty:
      return profitLine + std::string(kMarkSeparator) + std::string(kFaultyShort);
  }
  return profitLine;
}

}  // namespace kestrova
