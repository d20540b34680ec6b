// frmMain after the screens change: back onto a work area only when nobody can reach it.

#include <windows.h>

#include <gtest/gtest.h>

#include "window_test_support.h"

namespace kestrova::win32 {
namespace {

// The work area of the monitor nearest to `window`.
RECT WorkAreaOf(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

RECT FrameOf(HWND window) {
  RECT frame{};
  ::GetWindowRect(window, &frame);
  return frame;
}

// After the screens change, a window whose caption is on no work area comes back onto the
// nearest one; a window the user can reach stays where it is, and other settings move nothing.
TEST_F(MonitorWindowTest, ScreensChangedBringsBackOnlyAWindowNobodyCanReach) {
  const RECT work = WorkAreaOf(window_.Window());
  const RECT frame = FrameOf(window_.Window());
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const struct {
    const char* what;
    POINT place;
    UINT message;
    WPARAM wParam;
    bool comesBack;
  } cases[] = {
      {"off every screen, display changed",
       {work.right + 2000, work.bottom + 2000},
       WM_DISPLAYCHANGE,
       32,
       true},
      {"off every screen, work area changed",
       {work.left - 3 * width, work.top + 10},
       WM_SETTINGCHANGE,
       SPI_SETWORKAREA,
       true},
      {"off every screen, another setting changed",
       {work.right + 2000, work.top + 10},
       WM_SETTINGCHANGE,
       SPI_SETDESKWALLPAPER,
       false},
      {"on screen, display changed", {work.left + 40, work.top + 30}, WM_DISPLAYCHANGE, 32, false},
      {"caption's corner on screen",
       {work.right - 20, work.bottom - 10},
       WM_DISPLAYCHANGE,
       32,
       false},
  };
  for (const auto& test : cases) {
    ::MoveWindow(window_.Window(), test.place.x, test.place.y, width, height, FALSE);
    ::SendMessageW(window_.Window(), test.message, test.wParam, 0);
    const RECT after = FrameOf(window_.Window());
    EXPECT_EQ(after.right - after.left, width) << test.what;
    EXPECT_EQ(after.bottom - after.top, height) << test.what;
    if (test.comesBack) {
      EXPECT_GE(after.left, work.left) << test.what;
      EXPECT_GE(after.top, work.top) << test.what;
      EXPECT_LE(after.right, work.right) << test.what;
      EXPECT_LE(after.bottom, work.bottom) << test.what;
    } else {
      EXPECT_EQ(after.left, test.place.x) << test.what;
      EXPECT_EQ(after.top, test.place.y) << test.what;
    }
  }
}

}  // namespace
}  // namespace kestrova::win32
