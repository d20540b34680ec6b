/*
 * Raises the window again when a timer tick finds it covered. Tick asks IsCovered, which walks the
 * z-order upwards and stops at the first window that counts as a cover; SetWindowPos runs only
 * then, and only once the spacing since the last request has passed. The count of unanswered
 * requests sets that spacing.
 */
#include "window/win32/on_top_keeper.h"

#include <array>
#include <cwchar>

#include "window/on_top_spacing.h"

namespace kestrova::win32 {
namespace {

// Without SWP_NOACTIVATE each call would also activate the window, taking the keyboard from
// the program the trader types into.
constexpr UINT kOnTopFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
static_assert(kOnTopFlags == 0x13);

// The classes of the windows that open over others and close by themselves: a menu, a tooltip,
// a combo box's drop-down list.
constexpr std::array<const wchar_t*, 3> kPassingClasses{L"#32768", L"tooltips_class32",
                                                        L"ComboLBox"};

constexpr DWORD kBusyForeground = GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_INMOVESIZE;

bool ForegroundBusy() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // Thread 0 means the foreground thread, whichever program it belongs to. If the call fails, the
  // foreground counts as not busy and the z-order is examined.
  return ::GetGUIThreadInfo(0, &info) && (info.flags & kBusyForeground) != 0;
}

bool OwnedBy(HWND window, HWND owner) {
  for (HWND up = ::GetWindow(window, GW_OWNER); up != nullptr; up = ::GetWindow(up, GW_OWNER)) {
    if (up == owner) return true;
  }
  return false;
}

bool NeverCovers(HWND other, HWND window, const wchar_t* monitorClass) {
  if (OwnedBy(other, window)) return true;
  std::array<wchar_t, 64> name{};
  if (::GetClassNameW(other, name.data(), static_cast<int>(name.size())) == 0) return false;
  if (std::wcscmp(name.data(), monitorClass) == 0) return true;
  for (const wchar_t* passing : kPassingClasses) {
    if (::_wcsicmp(name.data(), passing) == 0) return true;
  }
  return false;
}

}  // namespace

bool IsCovered(HWND window, const wchar_t* monitorClass) {
  if (ForegroundBusy()) return false;
  RECT mine{};
  if (!::GetWindowRect(window, &mine)) return false;
  for (HWND above = ::GetWindow(window, GW_HWNDPREV); above != nullptr;
       above = ::GetWindow(above, GW_HWNDPREV)) {
    RECT theirs{};
    RECT overlap{};
    // Rectangles that merely touch do not intersect: a window whose right edge is 100 does not
    // cover one whose left edge is 100.
    if (!::IsWindowVisible(above) || ::IsIconic(above) || !::GetWindowRect(above, &theirs) ||
        !::IntersectRect(&overlap, &mine, &theirs) || NeverCovers(above, window, monitorClass)) {
      continue;
    }
    return true;
  }
  return false;
}

void OnTopKeeper::Tick(HWND window) {
  if (!IsCovered(window, monitorClass_)) {
    unanswered_ = 0;
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  // The first request has no predecessor and goes out at once. An uncovered tick clears the count
  // but keeps this time, so the shortest spacing still applies afterwards.
  if (lastRequest_ && now - *lastRequest_ < on_top::RequestSpacing(unanswered_)) return;
  ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kOnTopFlags);
  lastRequest_ = now;
  ++unanswered_;
}

}  // namespace kestrova::win32
