#include "window/win32/screens.h"

#include <optional>
#include <vector>

#include "core/win32/error.h"
#include "window/pixel_rect.h"
#include "window/placement.h"

namespace kestrova::win32 {
namespace {

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, RECT*, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (::GetMonitorInfoW(monitor, &info)) {
    const RECT& work = info.rcWork;
    reinterpret_cast<std::vector<PixelRect>*>(areas)->push_back(
        {work.left, work.top, work.right, work.bottom});
  }
  return TRUE;
}

// The work areas of every monitor: the screens less their task bars.
std::vector<PixelRect> WorkAreas() {
  std::vector<PixelRect> areas;
  ::EnumDisplayMonitors(nullptr, nullptr, &AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

// How far the workspace coordinates of a window's placement lie from the screen's: by the task
// bars at the top and left of the window's monitor.
POINT WorkspaceOrigin(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) {
    return {0, 0};
  }
  return {info.rcWork.left - info.rcMonitor.left, info.rcWork.top - info.rcMonitor.top};
}

WINDOWPLACEMENT WindowPlacement(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (!::GetWindowPlacement(window, &placement)) {
    win32::ThrowLastError("the window's place is unknown");
  }
  return placement;
}

}  // namespace

RECT RestoredFrame(HWND window) {
  RECT frame{};
  if (::IsIconic(window)) {
    frame = WindowPlacement(window).rcNormalPosition;
    const POINT origin = WorkspaceOrigin(window);
    ::OffsetRect(&frame, origin.x, origin.y);
  } else if (!::GetWindowRect(window, &frame)) {
    win32::ThrowLastError("the window's place is unknown");
  }
  return frame;
}

void SetRestoredFrame(HWND window, const RECT& frame) {
  // MoveWindow does not reach the place a minimized window is restored to.
  if (::IsIconic(window)) {
    WINDOWPLACEMENT placement = WindowPlacement(window);
    const POINT origin = WorkspaceOrigin(window);
    placement.rcNormalPosition = frame;
    ::OffsetRect(&placement.rcNormalPosition, -origin.x, -origin.y);
    placement.showCmd = SW_SHOWMINNOACTIVE;
    if (!::SetWindowPlacement(window, &placement)) {
      win32::ThrowLastError("the minimized window cannot be placed");
    }
    return;
  }
  // MoveWindow, so that SetWindowPos stays the keep-on-top request alone.
  if (!::MoveWindow(window, frame.left, frame.top, frame.right - frame.left,
                    frame.bottom - frame.top, TRUE)) {
    win32::ThrowLastError("the window cannot be placed");
  }
}

void PlaceOnScreens(HWND window, int captionHeight) {
  const RECT frame = RestoredFrame(window);
  const std::vector<PixelRect> workAreas = WorkAreas();
  const std::optional<placement::ScreenPoint> moved = placement::PlaceOnScreens(
      {frame.left, frame.top, frame.right, frame.bottom},
      {frame.left, frame.top, frame.right, frame.top + captionHeight}, workAreas);
  if (!moved) return;
  SetRestoredFrame(window, {moved->x, moved->y, moved->x + (frame.right - frame.left),
                            moved->y + (frame.bottom - frame.top)});
}

}  // namespace kestrova::win32
