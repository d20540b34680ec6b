/*
 * Words a pair's condition for its caption, its description and the profit line, building a new
 * string on each call and keeping no state.
 */
#include "core/pair_mark.h"

#include "core/write_time.h"

namespace kestrova {
namespace {

// Between a text and what marks it: a middle dot, U+00B7, in UTF-8, with a space each side.
constexpr std::string_view kMarkSeparator = " \u00b7 ";
// Shared by all three texts, so a change here rewords them together.
constexpr std::string_view kFaultyShort = "bad record";

}  // namespace

std::string MarkedCaption(std::string_view pairName, const PairMark& mark) {
  std::string caption(pairName);
  // Waiting matches neither test and, like Live, leaves the bare name.
  if (mark.condition == PairCondition::Stale) {
    caption.append(kMarkSeparator).append(AgeText(mark.age)).append(" old");
  } else if (mark.condition == PairCondition::Faulty) {
    caption.append(kMarkSeparator).append(kFaultyShort);
  }
  return caption;
}

std::string DescribeMarked(const PairMark& mark, const std::string& writeTime) {
  std::string note;
  if (mark.condition == PairCondition::Live) return writeTime;
  if (mark.condition == PairCondition::Waiting) {
    note = "waiting for the first reading";
  } else if (mark.condition == PairCondition::Stale) {
    note.append("stale, ").append(AgeText(mark.age)).append(" old");
  } else {
    note.append(kFaultyShort).append(": ").append(mark.failure);
  }
  // Live has already returned, so the note holds text here; without a write time it must not end
  // in "; ".
  if (!writeTime.empty()) note.append("; ").append(writeTime);
  return note;
}

std::string MarkedProfitLine(const std::string& profitLine, PairCondition worst) {
  std::string line = profitLine;
  // A condition carries no age, so unlike the caption this line can't tell how old.
  if (worst == PairCondition::Stale) {
    line.append(kMarkSeparator).append("old");
  } else if (worst == PairCondition::Faulty) {
    line.append(kMarkSeparator).append(kFaultyShort);
  }
  return line;
}

}  // namespace kestrova
