/*
 * Keeps the latest state a monitor cycle reports and prints it on request. The setters fill tables
 * indexed by pair and then by light, and the two print methods read them without changing
 * anything. A profit text is what makes the view count as refreshed; PrintDisplay does not check
 * this, so its caller asks Refreshed() first.
 */
#include "app/check/text_view.h"

#include <utility>

#include "core/message_text.h"
#include "core/status_file_error.h"
#include "core/status_files.h"

namespace kestrova {

// Gives each light a colour to print even if the cycle only ever tells it to keep the one it has.
TextView::TextView() {
  for (auto& pairLights : lights_) pairLights.fill(kInitialLightColour);
}

void TextView::SetLightColour(PairCode pair, int index, LightColour colour) {
  // A negative index turns into a huge std::size_t, so at() throws for it as for one past the end.
  lights_.at(PairIndex(pair)).at(static_cast<std::size_t>(index)) = colour;
  // A new colour ends the earlier kept signal; otherwise PrintDetails would still note it.
  keptSignals_.at(PairIndex(pair)).at(static_cast<std::size_t>(index)).reset();
}

void TextView::KeepLightColour(PairCode pair, int index, Signal signal) {
  keptSignals_.at(PairIndex(pair)).at(static_cast<std::size_t>(index)) = signal;
}

void TextView::SetProfitText(const std::string& text) {
  profitText_ = text;
  refreshed_ = true;
}

void TextView::PrintDisplay(std::ostream& out) const {
  for (const PairRow& pair : kPairs) {
    out << pair.name << " lights:";
    const char* separator = " ";
    for (std::size_t index = 0; index < kLightsPerPair; ++index) {
      out << std::exchange(separator, ", ") << kLightLetters[index] << ' '
          << ColourName(lights_[PairIndex(pair.code)][index]);
    }
    out << '\n';
  }
  out << profitText_ << '\n';
}

void TextView::PrintDetails(std::ostream& out, WriteTime now, bool all) const {
  if (all && pathFile_) {
    out << "Path.txt: " << ForMessage(*pathFile_, FileError::kLongestPathShown) << '\n';
  }
  for (const PairRow& pair : kPairs) {
    const std::optional<WriteTime>& written = writeTimes_[PairIndex(pair.code)];
    // A pair without a write time gets no line, even when it is marked.
    if (!written) continue;
    const PairMark& mark = marks_[PairIndex(pair.code)];
    const bool marked = mark.condition != PairCondition::Live;
    if (!all && !marked) continue;
    out << (marked ? "note: " : "")
        << DescribeMarked(mark, DescribeWriteTime(pair.statusFileName, *written, now)) << '\n';
  }
  // These notes do not depend on `all`.
  for (const PairRow& pair : kPairs) {
    for (std::size_t index = 0; index < kLightsPerPair; ++index) {
      const std::optional<Signal>& kept = keptSignals_[PairIndex(pair.code)][index];
      if (!kept) continue;
      out << "note: " << pair.statusFileName << ' ' << RecordFieldLabel(index) << " is " << *kept
          << ", which has no colour: the " << pair.name << ' ' << kLightLetters[index]
          << " light keeps its colour\n";
    }
  }
}

}  // namespace kestrova
