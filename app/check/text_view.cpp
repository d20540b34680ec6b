#include "app/check/text_view.h"

namespace kestrova {

TextView::TextView() {
  for (auto& pairLights : lights_) pairLights.fill(kInitialLightColour);
}

void TextView::SetLightColour(PairCode pair, int index, LightColour colour) {
  lights_.at(PairIndex(pair)).at(static_cast<std::size_t>(index)) = colour;
}

void TextView::SetProfitText(const std::string& text) {
  profitText_ = text;
  refreshed_ = true;
}

void TextView::PrintDisplay(std::ostream& out) const {
  for (const PairRow& pair : kPairs) {
    out << pair.name << " lights:";
    for (LightColour colour : lights_[PairIndex(pair.code)]) out << ' ' << ColourName(colour);
    out << '\n';
  }
  out << profitText_ << '\n';
}

}  // namespace kestrova
