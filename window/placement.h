#pragma once

#include <optional>
#include <span>

#include "window/pixel_rect.h"

namespace kestrova::placement {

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
std::optional<ScreenPoint> PlaceOnScreens(const PixelRect& frame, const PixelRect& mustShow,
                                          std::span<const PixelRect> workAreas);

}  // namespace kestrova::placement
