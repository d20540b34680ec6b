// Prints where the end-to-end scripts sample each light, in client pixels at the dots per inch
// given (96 when none): one line per light, in the order of the pair table and the light's
// index, as "PAIR INDEX X Y". The point is on the light's centre column, halfway between the
// top of the light and the top of its letter, where the fill shows clear of both the letter
// and the outline. Test-only; never installed.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "window/layout.h"

namespace {

using kestrova::layout::TwipsToPixels;

void PrintPoints(int dotsPerInch) {
  for (const kestrova::layout::PairGroupRow& group : kestrova::layout::kPairGroups) {
    for (std::size_t index = 0; index < group.lights.size(); ++index) {
      const kestrova::layout::TwipRect& light = group.lights[index].box;
      const int side = std::min(light.width, light.height);
      const int lightTop = light.top + (light.height - side) / 2;
      const int x = group.box.left + light.left + light.width / 2;
      const int y = group.box.top + (lightTop + group.letters[index].box.top) / 2;
      std::cout << kestrova::PairName(group.pair) << ' ' << index << ' '
                << TwipsToPixels(x, dotsPerInch) << ' ' << TwipsToPixels(y, dotsPerInch) << '\n';
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int dotsPerInch = argc > 1 ? std::atoi(argv[1]) : 96;
  if (argc > 2 || dotsPerInch <= 0) {
    std::cerr << "usage: light_points [DOTS_PER_INCH]\n";
    return 2;
  }
  PrintPoints(dotsPerInch);
  return std::cout.flush() ? 0 : 1;
}
