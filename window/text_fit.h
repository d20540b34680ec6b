#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kestrova::layout {

// What ends a text cut short to fit its box: U+2026, in UTF-8.
inline constexpr std::string_view kEllipsis = "\u2026";

// A text as it is drawn in its box, and the point size it is drawn in.
struct FittedText {
  std::string text;
  int pointSize;
  friend bool operator==(const FittedText&, const FittedText&) = default;
};

// The width in pixels of a UTF-8 text in the box's font at a point size, as the window system
// measures it.
using MeasureText = std::function<int(std::string_view text, int pointSize)>;

// How a UTF-8 text fits a box `width` pixels wide: whole, in the largest point size from
// `pointSize` down to `floorPointSize` at which it fits; when it does not fit even at the floor,
// at the floor, as many of its first characters as fit followed by kEllipsis (the ellipsis
// alone when none fits). Never a text wider than the box, but for the lone ellipsis.
FittedText FitText(std::string_view text, int width, int pointSize, int floorPointSize,
                   const MeasureText& measure);

}  // namespace kestrova::layout
