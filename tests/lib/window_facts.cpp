// Prints the window's facts that the end-to-end scripts look for, one "NAME VALUE" line each:
//   caption TEXT             the monitor window's caption
//   colour NAME R,G,B        each light colour, by the name the check tool gives it
//   profit-box WxH+X+Y       the profit line's box in client pixels at the dots per inch given
//                            (96 when none), as ImageMagick's crop geometry
// Test-only; never installed.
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

}  // namespace

int main(int argc, char** argv) {
  const int dotsPerInch = argc > 1 ? std::atoi(argv[1]) : 96;
  if (argc > 2 || dotsPerInch <= 0) {
    std::cerr << "usage: window_facts [DOTS_PER_INCH]\n";
    return 2;
  }
  PrintFacts(dotsPerInch);
  return std::cout.flush() ? 0 : 1;
}
