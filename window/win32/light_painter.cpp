#include "window/win32/light_painter.h"

#include <algorithm>

#include "window/win32/device_context.h"

namespace kestrova::win32 {

namespace {

// GDI's hatch style for a hatch of the layout; none for a plain light.
constexpr int kHatchStyles[] = {-1, HS_BDIAGONAL, HS_DIAGCROSS};

void DrawShape(HDC dc, const PixelRect& square, layout::LightShape shape, int dpi) {
  if (shape == layout::LightShape::Circle) {
    ::Ellipse(dc, square.left, square.top, square.right, square.bottom);
  } else {
    const int corner = 2 * layout::TwipsToPixels(layout::kLook.roundedCornerTwips, dpi);
    ::RoundRect(dc, square.left, square.top, square.right, square.bottom, corner, corner);
  }
}

}  // namespace

void PaintLight(HDC dc, const PixelRect& square, layout::LightShape shape, LightColour colour,
                int dpi, layout::Hatch hatch) {
  // A COLORREF is 0x00BBGGRR, as a LightColour is.
  const int outlineWidth = std::max(1, layout::TwipsToPixels(layout::kLook.lightOutlineTwips, dpi));
  const HPEN outline = ::CreatePen(PS_INSIDEFRAME, outlineWidth, layout::kColours.lightOutline);
  {
    const Selection pen(dc, outline);
    const Selection brush(dc, ::GetStockObject(DC_BRUSH));
    ::SetDCBrushColor(dc, colour);
    DrawShape(dc, square, shape, dpi);
  }
  ::DeleteObject(outline);
  const int style = kHatchStyles[static_cast<std::size_t>(hatch)];
  if (style < 0) return;
  const HBRUSH lines = ::CreateHatchBrush(style, layout::kColours.mark);
  {
    const Selection pen(dc, ::GetStockObject(NULL_PEN));
    const Selection brush(dc, lines);
    const int background = ::SetBkMode(dc, TRANSPARENT);
    // The lines are the outline's colour: where they cross it, it stays as it was.
    DrawShape(dc, square, shape, dpi);
    ::SetBkMode(dc, background);
  }
  ::DeleteObject(lines);
}

}  // namespace kestrova::win32
