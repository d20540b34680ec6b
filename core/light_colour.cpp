/*
 * Turns a colour into a word or into hex digits in red, green, blue order: 0x00C08040 gives
 * "#4080c0".
 */
#include "core/light_colour.h"

#include <cstdio>

namespace kestrova {

std::string ColourName(LightColour colour) {
  switch (colour) {
    case kRed:
      return "red";
    case kGreen:
      return "green";
    case kLightYellow:
      return "light-yellow";
    default: {
      // Seven characters and the closing NUL, since each component is at most 0xFF.
      char text[8];
      std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour),
                    BlueOf(colour));
      return text;
    }
  }
}

}  // namespace kestrova
