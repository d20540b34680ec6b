#include "app/check/text_view.h"

#include <iomanip>
#include <sstream>

#include "window/layout.h"

namespace kestrova {
namespace {

std::size_t PairSlot(PairCode pair) {
  return pair == PairCode::EUR ? 0 : 1;
}

}  // namespace

std::string ColourName(LightColour colour) {
  switch (colour) {
    case kRed:
      return "red";
    case kGreen:
      return "green";
    case kLightYellow:
      return "light-yellow";
    default: {
      std::ostringstream text;
      text << "#" << std::hex << std::setw(6) << std::setfill('0') << colour;
      return text.str();
    }
  }
}

TextView::TextView() {
  for (auto& pairLights : lights_) pairLights.fill(layout::kLook.initialLightColour);
}

void TextView::SetLightColour(PairCode pair, int index, LightColour colour) {
  lights_.at(PairSlot(pair)).at(static_cast<std::size_t>(index)) = colour;
}

void TextView::SetProfitText(const std::string& text) {
  profitText_ = text;
  refreshed_ = true;
}

void TextView::PrintDisplay(std::ostream& out) const {
  for (PairCode pair : kPairs) {
    out << PairName(pair) << " lights:";
    for (LightColour colour : lights_[PairSlot(pair)]) out << ' ' << ColourName(colour);
    out << '\n';
  }
  out << profitText_ << '\n';
}

}  // namespace kestrova
