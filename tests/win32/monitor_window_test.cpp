// frmMain under Wine, hidden, on the X display that the test script provides.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/light_colour.h"
#include "window/layout.h"
#include "window/win32/control_rows.h"
#include "window/win32/dpi.h"
#include "window/win32/monitor_window.h"

namespace kestrova::win32 {
namespace {

std::wstring TextOf(HWND window) {
  wchar_t text[64] = {};
  ::GetWindowTextW(window, text, 64);
  return text;
}

class MonitorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.Create({});
    dpi_ = WindowDpi(window_.Window());
  }

  HWND ProfitLabel() const {
    return ::GetDlgItem(window_.Window(), 100 + static_cast<int>(kProfitLabelRow));
  }

  // The lights as the window paints them, read back from a bitmap.
  COLORREF LightCentre(const LightRow& light) const {
    RECT client{};
    ::GetClientRect(window_.Window(), &client);
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ previous = ::SelectObject(memory, bitmap);
    ::SendMessageW(window_.Window(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory),
                   PRF_CLIENT | PRF_ERASEBKGND);
    const PixelRect square = ToPixels(light.square, dpi_);
    const COLORREF colour =
        ::GetPixel(memory, (square.left + square.right) / 2, (square.top + square.bottom) / 2);
    ::SelectObject(memory, previous);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return colour;
  }

  MonitorWindow window_{::GetModuleHandleW(nullptr), 0};
  int dpi_ = 0;
};

TEST_F(MonitorWindowTest, CreatedHiddenWithItsCaptionAndClientSize) {
  EXPECT_FALSE(::IsWindowVisible(window_.Window()));
  EXPECT_EQ(TextOf(window_.Window()), L"MT4 - Kestrova");
  RECT client{};
  ::GetClientRect(window_.Window(), &client);
  EXPECT_EQ(client.right, layout::TwipsToPixels(layout::kMainWindow.clientWidth, dpi_));
  EXPECT_EQ(client.bottom, layout::TwipsToPixels(layout::kMainWindow.clientHeight, dpi_));
  const LONG style = ::GetWindowLongW(window_.Window(), GWL_STYLE);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  EXPECT_NE(style & WS_MINIMIZEBOX, 0);
}

TEST_F(MonitorWindowTest, EachLightTakesItsOwnColour) {
  for (const LightRow& light : LightRows()) {
    EXPECT_EQ(LightCentre(light), kLightYellow) << PairName(light.pair) << " " << light.index;
  }
  // A colour of its own for every light, so that a light set in another's place shows.
  const auto colourOf = [](const LightRow& light) {
    return static_cast<LightColour>(0x102030 + 0x10 * light.index +
                                    (light.pair == PairCode::GBP ? 0x100000 : 0));
  };
  for (const LightRow& light : LightRows()) {
    window_.SetLightColour(light.pair, light.index, colourOf(light));
  }
  for (const LightRow& light : LightRows()) {
    EXPECT_EQ(LightCentre(light), colourOf(light)) << PairName(light.pair) << " " << light.index;
  }
}

TEST_F(MonitorWindowTest, ProfitTextIsUtf8) {
  EXPECT_EQ(TextOf(ProfitLabel()), L"Profit:  N/A");
  window_.SetProfitText(
      "Profit: ($1\xC2\xA0"
      "235)");
  window_.RepaintProfit();
  EXPECT_EQ(TextOf(ProfitLabel()), L"Profit: ($1\u00A0235)");
}

// A keep-on-top tick that is waiting when the refresh ends runs inside ProcessPendingEvents.
TEST_F(MonitorWindowTest, ProcessPendingEventsRunsAWaitingKeepOnTopTick) {
  const auto isTopmost = [this] {
    return (::GetWindowLongW(window_.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  };
  EXPECT_FALSE(isTopmost());
  ::Sleep(3 * layout::kOnTopTimer.intervalMs);
  EXPECT_FALSE(isTopmost());
  window_.ProcessPendingEvents();
  EXPECT_TRUE(isTopmost());
}

}  // namespace
}  // namespace kestrova::win32
