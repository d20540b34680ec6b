// frmMain as it is created and ended, and its keep-on-top timer, under Wine, hidden.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/win32/text.h"

#include "window/layout.h"
#include "window/win32/monitor_window.h"
#include "window_test_support.h"

namespace kestrova::win32 {
namespace {

// The pixels of a light's fill about where LightFill reads it: 6 by 3, clear of letter and
// outline.
std::vector<COLORREF> FillPatch(HWND window, const LightRow& light, int dpi) {
  const PrintedClient printed(window);
  const PixelRect square = ToPixels(light.square, dpi);
  const PixelRect letter = ToPixels(light.letterBox, dpi);
  const int x = (square.left + square.right) / 2;
  const int y = (square.top + letter.top) / 2;
  std::vector<COLORREF> patch;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -3; dx < 3; ++dx) patch.push_back(printed.Pixel(x + dx, y + dy));
  }
  return patch;
}

// A stale pair's group box is captioned with its age, cut short with an ellipsis where that is
// too long for the box at the window's DPI, and its lights keep their fill under a hatch;
// live again, it looks as before.
TEST_F(MonitorWindowTest, AMarkedPairIsCaptionedForItsMarkAndItsLightsHatched) {
  const HWND group = ::GetDlgItem(window_.Window(),
                                  kFirstControlId + static_cast<int>(GroupBoxRow(PairCode::GBP)));
  for (int index = 0; index < static_cast<int>(kLightsPerPair); ++index) {
    window_.SetLightColour(PairCode::GBP, index, kRed);
  }
  std::vector<std::vector<COLORREF>> live;
  for (const LightRow& light : LightRows())
    live.push_back(FillPatch(window_.Window(), light, dpi_));

  window_.SetPairMark(PairCode::GBP, {PairCondition::Stale, std::chrono::minutes(3), {}});
  EXPECT_EQ(TextOf(group), L"GBP/USD \u00b7 3 min old");
  for (std::size_t row = 0; row < LightRows().size(); ++row) {
    const std::vector<COLORREF> patch = FillPatch(window_.Window(), LightRows()[row], dpi_);
    if (LightRows()[row].pair != PairCode::GBP) {
      EXPECT_EQ(patch, live[row]) << "row " << row;
      continue;
    }
    const auto red = std::count(patch.begin(), patch.end(), COLORREF{kRed});
    const auto black = std::count(patch.begin(), patch.end(), COLORREF{0});
    EXPECT_GT(red * 2, static_cast<long>(patch.size())) << "the hue stays, row " << row;
    EXPECT_GT(black, 0) << "the hatch shows, row " << row;
  }

  window_.SetPairMark(PairCode::GBP,
                      {PairCondition::Stale, std::chrono::seconds(86400LL * 99'999'999'999), {}});
  for (const int dpi : {dpi_, 2 * dpi_}) {
    if (dpi != dpi_) MoveToDpi(window_.Window(), dpi_, dpi);
    const std::wstring cut = TextOf(group);
    EXPECT_EQ(cut.back(), L'\u2026') << Utf8FromWide(cut) << " at " << dpi;
  }
  MoveToDpi(window_.Window(), 2 * dpi_, dpi_);

  window_.SetPairMark(PairCode::GBP, {});
  EXPECT_EQ(TextOf(group), L"GBP/USD");
  for (std::size_t row = 0; row < LightRows().size(); ++row) {
    EXPECT_EQ(FillPatch(window_.Window(), LightRows()[row], dpi_), live[row]) << "row " << row;
  }
}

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

// The window's owner destroys it on the way out, also while an exception unwinds: no quit
// message may be left, or the failure message box that follows would end at once.
TEST(MonitorWindowLifetimeTest, OnlyTheUserClosingTheWindowPostsQuit) {
  FailsTheTest failures;  // outlives the windows, which may fail as they are destroyed
  const auto takeQuit = [] {
    MSG message{};
    return ::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
  };
  {
    MonitorWindow window(::GetModuleHandleW(nullptr), 0);
    window.Create(SW_SHOWNORMAL, failures);
  }
  EXPECT_FALSE(takeQuit());
  MonitorWindow window(::GetModuleHandleW(nullptr), 0);
  window.Create(SW_SHOWNORMAL, failures);
  ::SendMessageW(window.Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(window.Window(), nullptr);
  EXPECT_TRUE(takeQuit());
}

// Whether `upper` lies above `lower` in the order of the desktop's windows.
bool IsAbove(HWND upper, HWND lower) {
  for (HWND below = ::GetWindow(upper, GW_HWNDNEXT); below != nullptr;
       below = ::GetWindow(below, GW_HWNDNEXT)) {
    if (below == lower) return true;
  }
  return false;
}

// Waits until a tick of one of `window`'s timers is waiting in the queue, and leaves it there;
// false if none comes within `patience`.
bool AwaitTimerTick(HWND window, std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  MSG tick{};
  while (!::PeekMessageW(&tick, window, WM_TIMER, WM_TIMER, PM_NOREMOVE | PM_NOYIELD)) {
    if (std::chrono::steady_clock::now() > until) return false;
    ::Sleep(10);
  }
  return true;
}

// A keep-on-top tick that is waiting when the refresh ends runs inside ProcessPendingEvents:
// the window comes back above a rival made topmost after it.
TEST_F(MonitorWindowTest, ProcessPendingEventsRunsAWaitingKeepOnTopTick) {
  // However late a busy machine lets the tick come: the keep-on-top timer is the only one the
  // window runs here. Waiting for it delivers nothing.
  ASSERT_TRUE(AwaitTimerTick(window_.Window(), std::chrono::seconds(60)))
      << "no keep-on-top tick within a minute";
  // The rival is made topmost over the window once the tick waits. Waiting lets Wine handle the
  // display's events, which may restack the window; from here to ProcessPendingEvents nothing is
  // handled.
  RECT frame{};
  ::GetWindowRect(window_.Window(), &frame);
  const HWND rival = ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"STATIC", L"rival",
                                       WS_POPUP | WS_VISIBLE, frame.left, frame.top, 10, 10,
                                       nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(rival, nullptr);
  EXPECT_TRUE(IsAbove(rival, window_.Window()));
  EXPECT_TRUE(AwaitTimerTick(window_.Window(), std::chrono::milliseconds(0)))
      << "the tick did not stay waiting";
  window_.ProcessPendingEvents();
  EXPECT_TRUE(IsAbove(window_.Window(), rival));
  EXPECT_NE(::GetWindowLongW(window_.Window(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  ::DestroyWindow(rival);
}

}  // namespace
}  // namespace kestrova::win32
