#pragma once

#include <windows.h>

#include <chrono>
#include <optional>

namespace kestrova::win32 {

// Whether another window covers `window` in the z-order: a visible window above it that
// overlaps it. What opens over the window and closes again by itself never counts: a menu, a
// tooltip or a drop-down list; nor do the windows that `window` owns, or another monitor
// (`monitorClass` names the monitor's window class). Nothing covers it at all while the foreground
// thread is in a menu or moves or sizes a window.
bool IsCovered(HWND window, const wchar_t* monitorClass);

// The keep-on-top request, made only when something covers the window: a request that
// finds nothing above the window would only stack it where it is, and one that covers another
// program's open menu takes that program's next click. A request goes out at most once every
// on_top::RequestSpacing: a rival window that re-raises itself at once after each request is
// asked against less and less often, down to once every on_top::kLongestSpacing; a tick that
// finds the window uncovered brings the spacing back to the shortest.
class OnTopKeeper {
 public:
  explicit OnTopKeeper(const wchar_t* monitorClass) : monitorClass_(monitorClass) {}

  // Each tick of the keep-on-top timer.
  void Tick(HWND window);

 private:
  const wchar_t* monitorClass_;
  int unanswered_ = 0;  // requests since a tick last found the window uncovered
  std::optional<std::chrono::steady_clock::time_point> lastRequest_;
};

}  // namespace kestrova::win32
