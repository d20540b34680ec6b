#include "window/win32/dpi.h"

#include <stdexcept>

#include "core/win32/system_dll.h"

namespace kestrova::win32 {
namespace {

// A function of user32 that older versions of Windows lack, or nullptr.
template <typename Function>
Function* User32Function(const char* name) {
  return DllFunction<Function>(::GetModuleHandleW(L"user32.dll"), name);
}

using GetDpiForSystemFunction = UINT WINAPI();
using GetDpiForWindowFunction = UINT WINAPI(HWND);
using AdjustWindowRectExForDpiFunction = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int WINAPI(int, UINT);

int ScreenDpi() {
  // A null window stands for the whole screen.
  const HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

int SystemDpi() {
  static const auto getDpiForSystem = User32Function<GetDpiForSystemFunction>("GetDpiForSystem");
  return getDpiForSystem != nullptr ? static_cast<int>(getDpiForSystem()) : ScreenDpi();
}

int WindowDpi(HWND window) {
  static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  return getDpiForWindow != nullptr ? static_cast<int>(getDpiForWindow(window)) : ScreenDpi();
}

FrameMargins FrameMarginsForDpi(DWORD style, DWORD extendedStyle, int dpi) {
  static const auto adjustForDpi =
      User32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
  // An empty client rectangle grows into the frame alone: {-8, -31, 8, 8} means margins of 8, 31,
  // 8 and 8, hence the changed signs of left and top below.
  RECT frame{0, 0, 0, 0};
  const BOOL adjusted =
      adjustForDpi != nullptr
          ? adjustForDpi(&frame, style, FALSE, extendedStyle, static_cast<UINT>(dpi))
          : ::AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
  if (!adjusted) throw std::runtime_error("the window's frame cannot be measured");
  return {-frame.left, -frame.top, frame.right, frame.bottom};
}

int SystemMetricForDpi(int metric, int dpi) {
  static const auto getMetricForDpi =
      User32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
  return getMetricForDpi != nullptr ? getMetricForDpi(metric, static_cast<UINT>(dpi))
                                    : ::GetSystemMetrics(metric);
}

LOGFONTW MessageFont(int pointSize, int dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) {
    throw std::runtime_error("the system's message font is unknown");
  }
  LOGFONTW font = metrics.lfMessageFont;
  // A negative height means the character height without internal leading. A point is 1/72 inch,
  // so 9 points at 96 DPI give -12.
  font.lfHeight = -::MulDiv(pointSize, dpi, 72);
  // Zero lets GDI choose the width that suits the new height.
  font.lfWidth = 0;
  return font;
}

}  // namespace kestrova::win32
