// The lights as frmMain paints them: each in its own colour.

#include <windows.h>

#include <gtest/gtest.h>

#include "core/light_colour.h"
#include "window/win32/control_rows.h"
#include "window_test_support.h"

namespace kestrova::win32 {
namespace {

TEST_F(MonitorWindowTest, EachLightTakesItsOwnColour) {
  for (const LightRow& light : LightRows()) {
    EXPECT_EQ(LightFill(light), kLightYellow) << PairName(light.pair) << " " << light.index;
  }
  // A colour of its own for every light, so that a light set in another's place shows.
  const auto colourOf = [](const LightRow& light) {
    return static_cast<LightColour>(0x102030 + 0x10 * light.index +
                                    0x100000 * PairIndex(light.pair));
  };
  for (const LightRow& light : LightRows()) {
    window_.SetLightColour(light.pair, light.index, colourOf(light));
  }
  for (const LightRow& light : LightRows()) {
    EXPECT_EQ(LightFill(light), colourOf(light)) << PairName(light.pair) << " " << light.index;
  }
}

}  // namespace
}  // namespace kestrova::win32
