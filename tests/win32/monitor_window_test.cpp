// frmMain under Wine, hidden, on the X display that the test script provides.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/win32/resource_ids.h"
#include "core/light_colour.h"
#include "window/layout.h"
#include "window/win32/control_rows.h"
#include "window/win32/dpi.h"
#include "window/win32/frame_size.h"
#include "window/win32/monitor_window.h"

namespace kestrova::win32 {
namespace {

std::wstring TextOf(HWND window) {
  wchar_t text[64] = {};
  ::GetWindowTextW(window, text, 64);
  return text;
}

PixelSize OuterSize(HWND window) {
  RECT frame{};
  ::GetWindowRect(window, &frame);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

// What the system sends when the window comes onto a monitor of another DPI: the new DPI, and
// the window's rectangle scaled by the system from its present one.
void MoveToDpi(HWND window, int from, int to) {
  RECT suggested{};
  ::GetWindowRect(window, &suggested);
  suggested.right = suggested.left + ::MulDiv(suggested.right - suggested.left, to, from);
  suggested.bottom = suggested.top + ::MulDiv(suggested.bottom - suggested.top, to, from);
  ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
}

// The width of the icon the window shows in `which` (ICON_BIG or ICON_SMALL).
int IconWidth(HWND window, WPARAM which) {
  const auto icon = reinterpret_cast<HICON>(::SendMessageW(window, WM_GETICON, which, 0));
  if (icon == nullptr) return 0;
  ICONINFO info{};
  if (!::GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  ::GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

// The widths of the images in the icon resource.
std::vector<int> IconImageWidths(int resourceId) {
  const HMODULE module = ::GetModuleHandleW(nullptr);
  const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(resourceId), RT_GROUP_ICON);
  if (found == nullptr) return {};
  const auto* directory = static_cast<const BYTE*>(::LockResource(::LoadResource(module, found)));
  // A group icon directory: six bytes of header with the count at 4, then 14 bytes an image,
  // the width first (0 for 256).
  const int count = directory[4] | (directory[5] << 8);
  std::vector<int> widths;
  for (int image = 0; image < count; ++image) {
    const int width = directory[6 + 14 * image];
    widths.push_back(width == 0 ? 256 : width);
  }
  return widths;
}

class MonitorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.Create({});
    dpi_ = WindowDpi(window_.Window());
  }

  HWND ProfitLabel() const {
    return ::GetDlgItem(window_.Window(), kFirstControlId + static_cast<int>(kProfitLabelRow));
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
                                    0x100000 * PairIndex(light.pair));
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

// The window's owner destroys it on the way out, also while an exception unwinds: no quit
// message may be left, or the failure message box that follows would end at once.
TEST(MonitorWindowLifetimeTest, OnlyTheUserClosingTheWindowPostsQuit) {
  const auto takeQuit = [] {
    MSG message{};
    return ::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
  };
  {
    MonitorWindow window(::GetModuleHandleW(nullptr), 0);
    window.Create({});
  }
  EXPECT_FALSE(takeQuit());
  MonitorWindow window(::GetModuleHandleW(nullptr), 0);
  window.Create({});
  ::SendMessageW(window.Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(window.Window(), nullptr);
  EXPECT_TRUE(takeQuit());
}

TEST(FrameSizeTest, ClientAreaOfTheLayoutAtEachDpi) {
  const FrameMargins margins{3, 26, 4, 5};
  const struct {
    int dpi;
    PixelSize client;
  } cases[] = {{96, {350, 82}}, {120, {438, 103}}, {144, {525, 123}}, {192, {700, 164}}};
  for (const auto& test : cases) {
    EXPECT_EQ(MainFrameSize(test.dpi, margins),
              (PixelSize{test.client.width + 7, test.client.height + 31}))
        << test.dpi << " dpi";
  }
}

// Moved from monitor to monitor, the window always ends at the size the layout gives for the
// DPI it is on, however the system scaled its rectangle on the way.
TEST(FrameSizeTest, WindowMovedThroughSeveralDpisEndsAtTheLastOnesSize) {
  const std::vector<int> paths[] = {{96, 120},
                                    {96, 144},
                                    {96, 192},
                                    {120, 96},
                                    {144, 96},
                                    {192, 96},
                                    {120, 144},
                                    {144, 192},
                                    {96, 120, 144},
                                    {144, 120, 96},
                                    {96, 192, 96},
                                    {120, 192, 144},
                                    {96, 120, 144, 192, 144, 120, 96}};
  for (const std::vector<int>& path : paths) {
    MonitorWindow window(::GetModuleHandleW(nullptr), 0);
    window.Create({});
    const int start = WindowDpi(window.Window());
    MoveToDpi(window.Window(), start, path.front());
    for (std::size_t step = 1; step < path.size(); ++step) {
      MoveToDpi(window.Window(), path[step - 1], path[step]);
    }
    const int last = path.back();
    const FrameMargins margins =
        FrameMarginsForDpi(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, last);
    std::string trace;
    for (const int dpi : path) trace += std::to_string(dpi) + " ";
    EXPECT_EQ(OuterSize(window.Window()), MainFrameSize(last, margins)) << trace;

    SIZE answer{};
    EXPECT_TRUE(::SendMessageW(window.Window(), WM_GETDPISCALEDSIZE, static_cast<WPARAM>(last),
                               reinterpret_cast<LPARAM>(&answer)));
    EXPECT_EQ((PixelSize{answer.cx, answer.cy}), MainFrameSize(last, margins)) << trace;
  }
}

TEST(LabelBoxTest, GrowsAboutItsCentreToHoldOneLine) {
  const struct {
    PixelRect box;
    int lineHeight;
    PixelRect fitted;
  } cases[] = {
      {{104, 8, 229, 21}, 15, {104, 7, 229, 22}},  // 8-point Segoe UI at 96 DPI
      {{104, 8, 229, 21}, 16, {104, 7, 229, 23}},
      {{104, 8, 229, 21}, 13, {104, 8, 229, 21}},
      {{104, 8, 229, 21}, 11, {104, 8, 229, 21}},
  };
  for (const auto& test : cases) {
    const PixelRect fitted = FitForLine(test.box, test.lineHeight);
    EXPECT_EQ(fitted.top, test.fitted.top) << test.lineHeight;
    EXPECT_EQ(fitted.bottom, test.fitted.bottom) << test.lineHeight;
    EXPECT_EQ(fitted.left, test.box.left);
    EXPECT_EQ(fitted.right, test.box.right);
  }
}

// The icons are loaded again at each DPI, each from an image of its own size.
TEST(MonitorWindowIconTest, IconsFollowTheDpi) {
  MonitorWindow window(::GetModuleHandleW(nullptr), kIconResourceId);
  window.Create({});
  const std::vector<int> images = IconImageWidths(kIconResourceId);
  int from = WindowDpi(window.Window());
  for (const int dpi : {96, 120, 144, 192}) {
    MoveToDpi(window.Window(), from, dpi);
    from = dpi;
    for (const auto& [which, metric] :
         {std::pair{ICON_SMALL, SM_CXSMICON}, {ICON_BIG, SM_CXICON}}) {
      const int wanted = SystemMetricForDpi(metric, dpi);
      EXPECT_EQ(IconWidth(window.Window(), which), wanted) << dpi << " dpi";
      if (wanted <= 48) {
        EXPECT_NE(std::find(images.begin(), images.end(), wanted), images.end())
            << "no " << wanted << " px image";
      }
    }
  }
}

// A keep-on-top tick that is waiting when the refresh ends runs inside ProcessPendingEvents.
TEST_F(MonitorWindowTest, ProcessPendingEventsRunsAWaitingKeepOnTopTick) {
  const auto isTopmost = [this] {
    return (::GetWindowLongW(window_.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  };
  EXPECT_FALSE(isTopmost());
  ::Sleep(static_cast<DWORD>(3 * layout::kOnTopTimer.interval.count()));
  EXPECT_FALSE(isTopmost());
  window_.ProcessPendingEvents();
  EXPECT_TRUE(isTopmost());
}

}  // namespace
}  // namespace kestrova::win32
