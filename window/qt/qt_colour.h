#pragma once

#include <QColor>

#include "core/light_colour.h"

namespace kestrova::qt {

// A colour of the layout (0x00BBGGRR) as Qt takes it.
inline QColor ToQColor(LightColour colour) {
  return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

}  // namespace kestrova::qt
