#pragma once

// The layout table turned into rows of Win32 controls and lights, each box in the coordinates of
// the main window's client area (Win32 places the controls of a group box in the group box's
// parent).

#include <array>
#include <cstddef>
#include <string_view>

#include "core/monitor_view.h"
#include "core/pair_code.h"
#include "window/layout.h"
#include "window/pixel_rect.h"

namespace kestrova::win32 {

enum class ControlKind { GroupBox, Label };

struct ControlRow {
  ControlKind kind;
  std::string_view name;
  std::string_view text;
  layout::TwipRect box;
  layout::Alignment alignment;
};

// A light and the letter painted over it, both painted by the main window.
struct LightRow {
  PairCode pair;
  int index;
  layout::LightShape shape;
  layout::TwipRect square;  // the light itself: centred in its box, as wide as its smaller side
  std::string_view letter;
  layout::TwipRect letterBox;
  layout::Alignment letterAlignment;
};

// The profit label, then each pair's group box.
inline constexpr std::size_t kControlCount = 1 + layout::kPairGroups.size();
inline constexpr std::size_t kLightCount = layout::kPairGroups.size() * kLightsPerPair;

const std::array<ControlRow, kControlCount>& ControlRows();
const std::array<LightRow, kLightCount>& LightRows();

// The row of the profit label, lblProfit, and of a pair's group box.
inline constexpr std::size_t kProfitLabelRow = 0;
constexpr std::size_t GroupBoxRow(PairCode pair) {
  return 1 + PairIndex(pair);
}

// Control identifiers are the rows of the control table, counted from here.
inline constexpr int kFirstControlId = 100;

// Where a control's row or a light's row is, in pixels, at `dotsPerInch`.
PixelRect ToPixels(const layout::TwipRect& box, int dotsPerInch);

// A label's box, grown about its centre line when one line of its font (`lineHeight` pixels,
// leading included) is taller, so that no part of a letter is cut: the 8-point profit line in
// Segoe UI needs about 15 pixels at 96 DPI, and its box has 13.
PixelRect FitForLine(const PixelRect& box, int lineHeight);

}  // namespace kestrova::win32
