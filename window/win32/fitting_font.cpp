#include "window/win32/fitting_font.h"

#include <cstdlib>
#include <stdexcept>

namespace kestrova::win32 {
namespace {

// How wide `text` is in `wanted` on `dc`, in pixels.
int WidthInFont(HDC dc, const LOGFONTW& wanted, std::wstring_view text) {
  const HFONT font = ::CreateFontIndirectW(&wanted);
  if (font == nullptr) throw std::runtime_error("the profit line's font cannot be made");
  const HGDIOBJ previous = ::SelectObject(dc, font);
  SIZE extent{};
  const BOOL measured =
      ::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
  ::SelectObject(dc, previous);
  ::DeleteObject(font);
  if (!measured) throw std::runtime_error("the profit line cannot be measured");
  return extent.cx;
}

}  // namespace

LOGFONTW FittingFont(HDC dc, const LOGFONTW& font, int floorHeight, std::wstring_view text,
                     int width) {
  LOGFONTW candidate = font;
  // A negative height is the character height, without the internal leading.
  for (int height = std::abs(font.lfHeight); height > floorHeight; --height) {
    candidate.lfHeight = -height;
    if (WidthInFont(dc, candidate, text) <= width) return candidate;
  }
  candidate.lfHeight = -floorHeight;
  return candidate;
}

}  // namespace kestrova::win32
