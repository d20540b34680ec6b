/*
 * Joins a pair's name, a light's letter and its colour's name into one label.
 */
#include "window/light_name.h"

namespace kestrova::layout {

std::string LightName(std::string_view pairName, std::string_view letter, LightColour colour) {
  return std::string(pairName) + " " + std::string(letter) + ": " + ColourName(colour);
}

}  // namespace kestrova::layout
