/*
 * Flattens the nested layout table, at compile time, into one array of Win32 controls and one of
 * painted lights. Boxes given relative to a group box are shifted into the client area's
 * coordinates on the way. Other code finds a control by its position, so the order of the control
 * rows must match kProfitLabelRow and GroupBoxRow. ToPixels and FitForLine work later, once the
 * DPI and the font are known.
 */
#include "window/win32/control_rows.h"

#include <algorithm>

namespace kestrova::win32 {
namespace {

constexpr layout::TwipRect Within(const layout::TwipRect& container, const layout::TwipRect& box) {
  return {container.left + box.left, container.top + box.top, box.width, box.height};
}

constexpr layout::TwipRect CentredSquare(const layout::TwipRect& box) {
  // A box 300 wide and 240 high at left 100 gives a side of 240 and a left of 130. An odd spare
  // twip falls to the right or the bottom.
  const int side = std::min(box.width, box.height);
  return {box.left + (box.width - side) / 2, box.top + (box.height - side) / 2, side, side};
}

constexpr std::array<ControlRow, kControlCount> MakeControlRows() {
  std::array<ControlRow, kControlCount> rows{};
  std::size_t next = 0;
  const layout::LabelRow& profit = layout::kProfitLabel;
  rows[next++] = {ControlKind::Label, profit.name, profit.text, profit.box, profit.alignment};
  for (const layout::PairGroupRow& group : layout::kPairGroups) {
    rows[next++] = {ControlKind::GroupBox, group.name, PairName(group.pair), group.box,
                    layout::Alignment::Left};
  }
  return rows;
}

constexpr std::array<LightRow, kLightCount> MakeLightRows() {
  std::array<LightRow, kLightCount> rows{};
  std::size_t next = 0;
  for (const layout::PairGroupRow& group : layout::kPairGroups) {
    for (std::size_t index = 0; index < group.lights.size(); ++index) {
      const layout::LightBox& light = group.lights[index];
      const layout::LabelRow& letter = group.letters[index];
      rows[next++] = {group.pair,      static_cast<int>(index),
                      light.shape,     CentredSquare(Within(group.box, light.box)),
                      letter.text,     Within(group.box, letter.box),
                      letter.alignment};
    }
  }
  return rows;
}

constexpr std::array<ControlRow, kControlCount> kControlRows = MakeControlRows();
constexpr std::array<LightRow, kLightCount> kLightRows = MakeLightRows();

static_assert(kControlRows[kProfitLabelRow].name == layout::kProfitLabel.name);
// GroupBoxRow counts by PairIndex, while MakeControlRows follows the order of kPairGroups; the
// build stops if a pair's row bears another group's name.
static_assert([] {
  for (const layout::PairGroupRow& group : layout::kPairGroups) {
    if (kControlRows[GroupBoxRow(group.pair)].name != group.name) return false;
  }
  return true;
}());

}  // namespace

const std::array<ControlRow, kControlCount>& ControlRows() {
  return kControlRows;
}

const std::array<LightRow, kLightCount>& LightRows() {
  return kLightRows;
}

PixelRect ToPixels(const layout::TwipRect& box, int dotsPerInch) {
  // Edges rather than sizes are converted, so that boxes that meet in twips meet in pixels.
  return {layout::TwipsToPixels(box.left, dotsPerInch), layout::TwipsToPixels(box.top, dotsPerInch),
          layout::TwipsToPixels(box.left + box.width, dotsPerInch),
          layout::TwipsToPixels(box.top + box.height, dotsPerInch)};
}

// A box from 10 to 23 is 13 high; for a line of 15 the extra is 2, and the result runs from 9 to
// 24. When the extra is odd, the odd pixel goes below.
PixelRect FitForLine(const PixelRect& box, int lineHeight) {
  const int extra = lineHeight - box.Height();
  if (extra <= 0) return box;
  const int top = box.top - extra / 2;
  return {box.left, top, box.right, top + lineHeight};
}

}  // namespace kestrova::win32
