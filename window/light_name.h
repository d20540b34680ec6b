#pragma once

#include <string>
#include <string_view>

#include "core/light_colour.h"

namespace kestrova::layout {

// A light as assistive technology names it: its pair, its letter and its colour, such as
// "EUR/USD V5: red".
std::string LightName(std::string_view pairName, std::string_view letter, LightColour colour);

}  // namespace kestrova::layout
