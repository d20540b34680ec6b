// Prints the window's facts that the end-to-end scripts look for, one "NAME VALUE" line each,
// in client pixels at the dots per inch given (96 when none):
//   caption TEXT             the monitor window's caption
//   colour NAME R,G,B        each light colour, by the name the check tool gives it
//   profit-box WxH+X+Y       the profit line's box, as ImageMagick's crop geometry
//   light PAIR INDEX X Y     where each light is sampled, in the order of the pair table and
//                            the light's index: on the light's centre column, halfway between
//                            the top of the light and the top of its letter, where the fill
//                            shows clear of both the letter and the outline
// Test-only; never installed.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iostream>

#include "core/light_colour.h"
#include "window/layout.h"

namespace {

using kestrova::layout::TwipsToPixels;

void PrintFacts(int dotsPerInch) {
  std::cout << "caption " << kestrova::layout::kMainWindow.caption << '\n';
  for (const kestrova::LightColour colour :
       {kestrova::kLightYellow, kestrova::kRed, kestrova::kGreen}) {
    std::cout << "colour " << kestrova::ColourName(colour) << ' ' << kestrova::RedOf(colour) << ','
              << kestrova::GreenOf(colour) << ',' << kestrova::BlueOf(colour) << '\n';
  }
  const kestrova::layout::TwipRect& profit = kestrova::layout::kProfitLabel.box;
  std::cout << "profit-box " << TwipsToPixels(profit.width, dotsPerInch) << 'x'
            << TwipsToPixels(profit.height, dotsPerInch) << '+'
            << TwipsToPixels(profit.left, dotsPerInch) << '+'
            << TwipsToPixels(profit.top, dotsPerInch) << '\n';
}

void PrintLightPoints(int dotsPerInch) {
  for (const kestrova::layout::PairGroupRow& group : kestrova::layout::kPairGroups) {
    for (std::size_t index = 0; index < group.lights.size(); ++index) {
      const kestrova::layout::TwipRect& light = group.lights[index].box;
      const int side = std::min(light.width, light.height);
      const int lightTop = light.top + (light.height - side) / 2;
      const int x = group.box.left + light.left + light.width / 2;
      const int y = group.box.top + (lightTop + group.letters[index].box.top) / 2;
      std::cout << "light " << kestrova::PairName(group.pair) << ' ' << index << ' '
                << TwipsToPixels(x, dotsPerInch) << ' ' << TwipsToPixels(y, dotsPerInch) << '\n';
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int dotsPerInch = argc > 1 ? std::atoi(argv[1]) : 96;
  if (argc > 2 || dotsPerInch <= 0) {
    std::cerr << "usage: window_facts [DOTS_PER_INCH]\n";
    return 2;
  }
  PrintFacts(dotsPerInch);
  PrintLightPoints(dotsPerInch);
  return std::cout.flush() ? 0 : 1;
}
