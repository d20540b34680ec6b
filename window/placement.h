#pragma once

#include <optional>
#include <span>

namespace kestrova::placement {

// A rectangle on the desktop in pixels; right and bottom lie just outside it.
struct ScreenRect {
  int left;
  int top;
  int right;
  int bottom;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenPoint {
  int x;
  int y;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Where a window goes after the screens have changed (a monitor unplugged, a smaller
// resolution). `frame` is the whole window; `mustShow` is the part of it that must stay on a
// screen for the user to reach it: the client area on X, the caption on Windows. While any of
// `mustShow` lies on one of `workAreas`, the window stays where the user put it (nothing is
// returned). Otherwise the result is the frame's new top-left corner: in the work area nearest
// to `mustShow`, moved only as far as needed to bring the whole frame inside it, or to its
// top-left corner when the frame is larger than the area. No work area at all: nothing.
std::optional<ScreenPoint> PlaceOnScreens(const ScreenRect& frame, const ScreenRect& mustShow,
                                          std::span<const ScreenRect> workAreas);

}  // namespace kestrova::placement
