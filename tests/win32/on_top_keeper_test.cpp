// Which windows over frmMain count as covering it, under Wine: a window of each kind is made
// topmost over the hidden window, alone, and IsCovered is asked.

#include "window/win32/on_top_keeper.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "window/win32/monitor_window.h"
#include "window_test_support.h"

namespace kestrova::win32 {
namespace {

// Asks IsCovered about windows that differ in class, owner, place and visibility, each destroyed
// before the next is made so that an answer comes from one window alone. A second monitor window
// is then placed on top and must not count. Both tests pass this class name along with the
// fixture's window.
constexpr wchar_t kMonitorClass[] = L"Kestrova.frmMain";

// A visible topmost window of `windowClass`, never activated, at `place`, owned by `owner`.
HWND CreateOver(const wchar_t* windowClass, const RECT& place, HWND owner, DWORD style) {
  // For a WS_POPUP window the parent argument names an owner, and the position is in screen
  // coordinates, as GetWindowRect gives them.
  return ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, windowClass, L"over", WS_POPUP | style,
                           place.left, place.top, place.right - place.left,
                           place.bottom - place.top, owner, nullptr, ::GetModuleHandleW(nullptr),
                           nullptr);
}

TEST_F(MonitorWindowTest, OnlyAnotherProgramsWindowOverItCovers) {
  RECT frame{};
  ASSERT_TRUE(::GetWindowRect(window_.Window(), &frame));
  // A 100 by 100 square starting 50 pixels beyond the frame's lower right corner: a frame ending
  // at (400, 300) gives 450 to 550 across and 350 to 450 down, with no overlap.
  const RECT apart{frame.right + 50, frame.bottom + 50, frame.right + 150, frame.bottom + 150};
  const struct {
    const char* what;
    const wchar_t* windowClass;
    bool owned;
    bool overlapping;
    DWORD style;
    bool covers;
  } cases[] = {
      {"a plain window over it", L"STATIC", false, true, WS_VISIBLE, true},
      {"a plain window beside it", L"STATIC", false, false, WS_VISIBLE, false},
      {"a hidden window over it", L"STATIC", false, true, 0, false},
      {"a window it owns", L"STATIC", true, true, WS_VISIBLE, false},
      {"a menu", L"#32768", false, true, WS_VISIBLE, false},
      {"a tooltip", L"tooltips_class32", false, true, WS_VISIBLE, false},
      {"a drop-down list", L"ComboLBox", false, true, WS_VISIBLE, false},
  };
  // The baseline: were something already covering the window, the cases below would say nothing
  // about their own windows.
  EXPECT_FALSE(IsCovered(window_.Window(), kMonitorClass)) << "with nothing over it";
  for (const auto& c : cases) {
    const HWND over = CreateOver(c.windowClass, c.overlapping ? frame : apart,
                                 c.owned ? window_.Window() : nullptr, c.style);
    ASSERT_NE(over, nullptr) << c.what;
    EXPECT_EQ(IsCovered(window_.Window(), kMonitorClass), c.covers) << c.what;
    ::DestroyWindow(over);
  }
}

TEST_F(MonitorWindowTest, AnotherMonitorOverItDoesNotCover) {
  MonitorWindow other(::GetModuleHandleW(nullptr), 0);
  other.Create(SW_SHOWNOACTIVATE, failures_);
  RECT frame{};
  ASSERT_TRUE(::GetWindowRect(window_.Window(), &frame));
  ::SetWindowPos(other.Window(), HWND_TOPMOST, frame.left + 10, frame.top + 10, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // A hidden window does not cover either, so without this check the expectation below could hold
  // for the wrong reason.
  ASSERT_TRUE(::IsWindowVisible(other.Window()));
  EXPECT_FALSE(IsCovered(window_.Window(), kMonitorClass));
}

}  // namespace
}  // namespace kestrova::win32
