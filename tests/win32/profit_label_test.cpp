// The profit line: its text, its box, and what it draws of a line too wide for the box.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/profit_text.h"
#include "core/win32/text.h"
#include "window/layout.h"
#include "window/win32/control_rows.h"
#include "window/win32/dpi.h"
#include "window_test_support.h"

namespace kestrova::win32 {
namespace {

TEST_F(MonitorWindowTest, ProfitTextIsUtf8) {
  EXPECT_EQ(TextOf(ProfitLabel()), L"Profit:  N/A");
  window_.SetProfitText(
      "Profit: ($1\xC2\xA0"
      "235)");
  window_.RepaintProfit();
  EXPECT_EQ(TextOf(ProfitLabel()), L"Profit: ($1\u00A0235)");
}

TEST_F(MonitorWindowTest, ProfitLineHasRoomForItsFont) {
  const HWND label = ProfitLabel();
  const HDC dc = ::GetDC(label);
  const HGDIOBJ previous =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  ASSERT_TRUE(::GetTextMetricsW(dc, &metrics));
  ::SelectObject(dc, previous);
  ::ReleaseDC(label, dc);

  RECT placed{};
  ::GetWindowRect(label, &placed);
  ::MapWindowPoints(nullptr, window_.Window(), reinterpret_cast<POINT*>(&placed), 2);
  const PixelRect box = ToPixels(ControlRows()[kProfitLabelRow].box, dpi_);
  EXPECT_GE(placed.bottom - placed.top, metrics.tmHeight);
  EXPECT_GE(placed.bottom - placed.top, box.Height());
  EXPECT_LE(std::abs((placed.top + placed.bottom) - (box.top + box.bottom)), 1);
}

// How a profit line is drawn: in the label's own font, in a smaller one in which it fits, in
// the floor's with an ellipsis, or either of the last two, as the font's widths decide.
enum class ProfitDrawn { Normal, Smaller, Ellipsis, SmallerOrEllipsis };

// The profit line as the label shows it: the font it draws in, and the widths in that font of
// the whole line (its window text) and of the text it draws; which columns of its box it inks.
struct ProfitLook {
  LONG fontHeight;
  std::wstring whole;
  std::string drawn;
  int wholeWidth;
  int drawnWidth;
  int boxWidth;
  std::vector<int> inkByColumn;
};

// The label draws FitText's choice for its box: the text chosen, in the font of the size chosen,
// inside the box, its window text keeping the whole line. Which lines this box and font draw
// whole, smaller or cut short is this table's; how a text is fitted is FitText's own test's.
TEST_F(MonitorWindowTest, ProfitTextIsNeverCutSilently) {
  const LONG normal = MessageFont(layout::kLook.letterPointSize, dpi_).lfHeight;
  const LONG floor = MessageFont(layout::kLook.profitFloorPointSize, dpi_).lfHeight;
  const auto look = [this] {
    const HWND label = ProfitLabel();
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0));
    LOGFONTW logical{};
    ::GetObjectW(font, sizeof logical, &logical);
    ProfitLook seen{logical.lfHeight, TextOf(label), window_.ProfitDrawn().text, 0, 0, 0, {}};
    const HDC dc = ::GetDC(label);
    const HGDIOBJ previous = ::SelectObject(dc, font);
    const auto width = [dc](const std::wstring& text) {
      SIZE extent{};
      ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
      return static_cast<int>(extent.cx);
    };
    seen.wholeWidth = width(seen.whole);
    seen.drawnWidth = width(WideFromUtf8(seen.drawn));
    ::SelectObject(dc, previous);
    ::ReleaseDC(label, dc);

    const PrintedClient printed(label);
    seen.boxWidth = printed.Width();
    seen.inkByColumn.assign(static_cast<std::size_t>(printed.Width()), 0);
    for (int x = 0; x < printed.Width(); ++x) {
      for (int y = 0; y < printed.Height(); ++y) {
        if (printed.Pixel(x, y) != RGB(255, 255, 255)) {
          ++seen.inkByColumn[static_cast<std::size_t>(x)];
        }
      }
    }
    return seen;
  };

  using enum ProfitDrawn;
  const struct {
    double profit;
    ProfitDrawn drawn;
  } cases[] = {{0, Normal},      {-12345678, Normal},       {1e12, Smaller},
               {-1e13, Smaller}, {1e15, SmallerOrEllipsis}, {-1e15, SmallerOrEllipsis},
               {1e30, Ellipsis}, {-1e40, Ellipsis},         {-12345678, Normal}};
  for (const auto& test : cases) {
    const std::string line = ProfitLine(test.profit);
    window_.SetProfitText(line);
    window_.RepaintProfit();
    const ProfitLook seen = look();
    const std::string what = line + ": font " + std::to_string(seen.fontHeight) + ", " +
                             std::to_string(seen.wholeWidth) + " of " +
                             std::to_string(seen.boxWidth) + " px, drawn \"" + seen.drawn + "\"";
    EXPECT_EQ(seen.whole, WideFromUtf8(line)) << "the label keeps the whole line";
    // It draws in the font of the size chosen, between the layout's size and its floor.
    EXPECT_EQ(seen.fontHeight, MessageFont(window_.ProfitDrawn().pointSize, dpi_).lfHeight) << what;
    EXPECT_GE(seen.fontHeight, normal) << what;  // heights are negative
    EXPECT_LE(seen.fontHeight, floor) << what;
    // Never cut: it fits, or it is in the smallest font.
    EXPECT_TRUE(seen.wholeWidth <= seen.boxWidth || seen.fontHeight == floor) << what;
    // The room for it: the box less a margin at each end for the ink of its first and last.
    const int room = seen.boxWidth - 2 * layout::kLook.profitInkMarginPixels;
    EXPECT_LE(seen.drawnWidth, room) << what;
    // Chosen by the widths of the font it is drawn in: cut short exactly when the whole line is
    // wider than the room.
    const bool cutShort = seen.drawn != line;
    EXPECT_EQ(cutShort, seen.wholeWidth > room) << what;
    if (cutShort) {
      // Even at the floor's size the box shows the sign and the first digits.
      EXPECT_GE(seen.drawn.size(),
                std::string_view("Profit: ($1,0").size() + layout::kEllipsis.size())
          << what;
    }
    // What the label paints is that text: it reaches neither edge of the box.
    EXPECT_EQ(seen.inkByColumn.front(), 0) << what;
    EXPECT_EQ(seen.inkByColumn.back(), 0) << what;
    EXPECT_GT(std::count_if(seen.inkByColumn.begin(), seen.inkByColumn.end(),
                            [](int ink) { return ink > 0; }),
              seen.drawnWidth / 2)
        << what;
    switch (test.drawn) {
      case Normal:
        EXPECT_EQ(seen.fontHeight, normal) << what;
        EXPECT_LE(seen.wholeWidth, seen.boxWidth) << what;
        EXPECT_FALSE(cutShort) << what;
        break;
      case Smaller:
        EXPECT_GT(seen.fontHeight, normal) << what;
        EXPECT_LE(seen.wholeWidth, seen.boxWidth) << what;
        EXPECT_FALSE(cutShort) << what;
        break;
      case Ellipsis:
        EXPECT_EQ(seen.fontHeight, floor) << what;
        EXPECT_GT(seen.wholeWidth, seen.boxWidth) << what;
        EXPECT_TRUE(cutShort) << what;
        break;
      case SmallerOrEllipsis:
        EXPECT_GT(seen.fontHeight, normal) << what;
        break;
    }
  }
}

}  // namespace
}  // namespace kestrova::win32
