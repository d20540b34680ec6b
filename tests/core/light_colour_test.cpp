// The names of the light colours, as the accessible names and the check tool give them.
#include "core/light_colour.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(ColourName, NamesTheThreeColoursAndSpellsAnyOtherAsRgb) {
  const struct {
    LightColour colour;
    const char* name;
  } cases[] = {
      {kRed, "red"},
      {kGreen, "green"},
      {kLightYellow, "light-yellow"},
      {0x563412, "#123456"},  // stored blue, green, red: written red, green, blue
  };
  for (const auto& test : cases) {
    EXPECT_EQ(ColourName(test.colour), test.name) << std::hex << test.colour;
  }
}

}  // namespace
}  // namespace kestrova
