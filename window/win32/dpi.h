#pragma once

// Dots per inch of a window, and what depends on them. The per-monitor functions of Windows 10
// are used where the system has them; older systems have one DPI for every window.

#include <windows.h>

#include "window/win32/frame_size.h"

namespace kestrova::win32 {

inline constexpr int kDefaultDpi = USER_DEFAULT_SCREEN_DPI;

// The DPI that new windows are created for.
int SystemDpi();
int WindowDpi(HWND window);

// The frame around the client area of a window with these styles, at `dpi`.
FrameMargins FrameMarginsForDpi(DWORD style, DWORD extendedStyle, int dpi);

// A system metric (such as SM_CXSMICON) at `dpi`.
int SystemMetricForDpi(int metric, int dpi);

// The system's message font, at `dpi`, with the height of `pointSize` points.
LOGFONTW MessageFont(int pointSize, int dpi);

}  // namespace kestrova::win32
