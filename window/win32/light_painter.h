#pragma once

#include <windows.h>

#include "core/light_colour.h"
#include "window/layout.h"
#include "window/win32/control_rows.h"

namespace kestrova::win32 {

// Draws one light, filled with `colour` and outlined as the layout's look says, into `square`,
// hatched over its fill as `hatch` says.
void PaintLight(HDC dc, const PixelRect& square, layout::LightShape shape, LightColour colour,
                int dpi, layout::Hatch hatch = layout::Hatch::None);

}  // namespace kestrova::win32
