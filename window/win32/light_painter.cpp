/*
 * Draws a light as an ellipse or rounded rectangle with GDI, its outline at least one pixel wide
 * and kept inside the square.
 */
#include "window/win32/light_painter.h"

#include <algorithm>

#include "window/win32/device_context.h"

namespace kestrova::win32 {

void PaintLight(HDC dc, const PixelRect& square, layout::LightShape shape, LightColour colour,
                int dpi) {
  // A COLORREF is 0x00BBGGRR, as a LightColour is.
  const int outlineWidth = std::max(1, layout::TwipsToPixels(layout::kLook.lightOutlineTwips, dpi));
  const HPEN outline = ::CreatePen(PS_INSIDEFRAME, outlineWidth, layout::kLook.lightOutline);
  {
    // The scope ends both selections before DeleteObject, which fails on a selected pen.
    const Selection pen(dc, outline);
    const Selection brush(dc, ::GetStockObject(DC_BRUSH));
    ::SetDCBrushColor(dc, colour);
    if (shape == layout::LightShape::Circle) {
      ::Ellipse(dc, square.left, square.top, square.right, square.bottom);
    } else {
      // RoundRect takes the corner ellipse's full width: a 3-pixel radius gives 6.
      const int corner = 2 * layout::TwipsToPixels(layout::kLook.roundedCornerTwips, dpi);
      ::RoundRect(dc, square.left, square.top, square.right, square.bottom, corner, corner);
    }
  }
  ::DeleteObject(outline);
}

}  // namespace kestrova::win32
