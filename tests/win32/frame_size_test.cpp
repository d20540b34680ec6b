// frmMain's frame: the layout's client area at each DPI, and after moves between DPIs.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/win32/dpi.h"
#include "window/win32/frame_size.h"
#include "window/win32/monitor_window.h"
#include "window_test_support.h"

namespace kestrova::win32 {
namespace {

PixelSize OuterSize(HWND window) {
  RECT frame{};
  ::GetWindowRect(window, &frame);
  return {frame.right - frame.left, frame.bottom - frame.top};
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
  FailsTheTest failures;  // outlives the windows, which may fail as they are destroyed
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
  for (const bool minimized : {false, true}) {
    for (const std::vector<int>& path : paths) {
      MonitorWindow window(::GetModuleHandleW(nullptr), 0);
      window.Create(SW_SHOWNORMAL, failures);
      if (minimized) ::ShowWindow(window.Window(), SW_SHOWMINNOACTIVE);
      const int start = WindowDpi(window.Window());
      MoveToDpi(window.Window(), start, path.front());
      for (std::size_t step = 1; step < path.size(); ++step) {
        MoveToDpi(window.Window(), path[step - 1], path[step]);
      }
      const int last = path.back();
      const FrameMargins margins =
          FrameMarginsForDpi(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, last);
      std::string trace = minimized ? "minimized: " : "";
      for (const int dpi : path) trace += std::to_string(dpi) + " ";

      if (minimized) {
        // The size it is restored at, and then has.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        ASSERT_TRUE(::GetWindowPlacement(window.Window(), &placement));
        const RECT& restored = placement.rcNormalPosition;
        EXPECT_EQ((PixelSize{restored.right - restored.left, restored.bottom - restored.top}),
                  MainFrameSize(last, margins))
            << trace;
        EXPECT_TRUE(::IsIconic(window.Window())) << trace;
        ::ShowWindow(window.Window(), SW_RESTORE);
      }
      EXPECT_EQ(OuterSize(window.Window()), MainFrameSize(last, margins)) << trace;

      SIZE answer{};
      EXPECT_TRUE(::SendMessageW(window.Window(), WM_GETDPISCALEDSIZE, static_cast<WPARAM>(last),
                                 reinterpret_cast<LPARAM>(&answer)));
      EXPECT_EQ((PixelSize{answer.cx, answer.cy}), MainFrameSize(last, margins)) << trace;
    }
  }
}

}  // namespace
}  // namespace kestrova::win32
