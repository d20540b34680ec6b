// frmMain's icons, from kestrova.exe's icon resource, at each DPI.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/win32/resource_ids.h"
#include "window/win32/dpi.h"
#include "window/win32/monitor_window.h"
#include "window_test_support.h"

namespace kestrova::win32 {
namespace {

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

// The icons are loaded again at each DPI, each from an image of its own size.
TEST(MonitorWindowIconTest, IconsFollowTheDpi) {
  FailsTheTest failures;  // outlives the window, which may fail as it is destroyed
  MonitorWindow window(::GetModuleHandleW(nullptr), kIconResourceId);
  window.Create(SW_SHOWNORMAL, failures);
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

}  // namespace
}  // namespace kestrova::win32
