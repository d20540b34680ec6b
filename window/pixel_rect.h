#pragma once

namespace kestrova {

// A rectangle in pixels, on the desktop or in a window's client area; right and bottom lie just
// outside it.
struct PixelRect {
  int left;
  int top;
  int right;
  int bottom;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Whether the two share a pixel.
inline bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace kestrova
