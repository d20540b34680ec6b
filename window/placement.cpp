#include "window/placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kestrova::placement {
namespace {

// The square of the shortest distance between the two rectangles; 0 when they touch.
std::int64_t SquaredGap(const PixelRect& a, const PixelRect& b) {
  const std::int64_t dx =
      std::max({std::int64_t{a.left} - b.right, std::int64_t{b.left} - a.right, std::int64_t{0}});
  const std::int64_t dy =
      std::max({std::int64_t{a.top} - b.bottom, std::int64_t{b.top} - a.bottom, std::int64_t{0}});
  return dx * dx + dy * dy;
}

// The start of a span of `length` moved into [low, high) as little as possible; `low` when it
// does not fit.
int MoveInto(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}

}  // namespace

std::optional<ScreenPoint> PlaceOnScreens(const PixelRect& frame, const PixelRect& mustShow,
                                          std::span<const PixelRect> workAreas) {
  if (workAreas.empty()) return std::nullopt;
  if (std::ranges::any_of(workAreas,
                          [&](const PixelRect& area) { return Overlap(mustShow, area); })) {
    return std::nullopt;
  }
  const PixelRect& nearest = *std::ranges::min_element(
      workAreas, {}, [&](const PixelRect& area) { return SquaredGap(mustShow, area); });
  return ScreenPoint{MoveInto(frame.left, frame.Width(), nearest.left, nearest.right),
                     MoveInto(frame.top, frame.Height(), nearest.top, nearest.bottom)};
}

}  // namespace kestrova::placement
