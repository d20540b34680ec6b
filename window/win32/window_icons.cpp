/*
 * Loads one icon resource in two ways: shared images for the window class, which the system owns,
 * and unshared ones sized for a window's DPI, which this object owns and destroys. SetClassIcons
 * fills in the class structure, so it belongs before the class is registered; Apply needs an
 * existing window and replaces the images of the call before.
 */
#include "window/win32/window_icons.h"

#include "core/win32/error.h"
#include "window/win32/dpi.h"

namespace kestrova::win32 {
namespace {

HICON LoadIconSized(HINSTANCE instance, int resourceId, int widthMetric, int heightMetric) {
  if (resourceId == 0) return nullptr;
  // A failed load yields null here and is not reported, unlike in LoadIconForDpi. LR_SHARED images
  // must not be passed to DestroyIcon.
  return static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON,
                                         ::GetSystemMetrics(widthMetric),
                                         ::GetSystemMetrics(heightMetric), LR_SHARED));
}

// The icon in the size of `widthMetric` x `heightMetric` at `dpi`. Not shared: a shared icon
// keeps the size it was first loaded in.
HICON LoadIconForDpi(HINSTANCE instance, int resourceId, int widthMetric, int heightMetric,
                     int dpi) {
  const HANDLE icon =
      ::LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON,
                   SystemMetricForDpi(widthMetric, dpi), SystemMetricForDpi(heightMetric, dpi), 0);
  if (icon == nullptr) win32::ThrowLastError("the window's icon cannot be loaded");
  return static_cast<HICON>(icon);
}

void DestroyIcons(const std::array<HICON, 2>& icons) {
  for (const HICON icon : icons) {
    if (icon != nullptr) ::DestroyIcon(icon);
  }
}

}  // namespace

WindowIcons::WindowIcons(HINSTANCE instance, int resourceId)
    : instance_(instance), resourceId_(resourceId) {}

WindowIcons::~WindowIcons() {
  DestroyIcons(icons_);
}

void WindowIcons::SetClassIcons(WNDCLASSEXW& windowClass) const {
  windowClass.hIcon = LoadIconSized(instance_, resourceId_, SM_CXICON, SM_CYICON);
  windowClass.hIconSm = LoadIconSized(instance_, resourceId_, SM_CXSMICON, SM_CYSMICON);
}

void WindowIcons::Apply(HWND window, int dpi) {
  if (resourceId_ == 0) return;
  const std::array<HICON, 2> icons{
      LoadIconForDpi(instance_, resourceId_, SM_CXICON, SM_CYICON, dpi),
      LoadIconForDpi(instance_, resourceId_, SM_CXSMICON, SM_CYSMICON, dpi)};
  ::SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons[0]));
  ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons[1]));
  // The former images go only after the window has the new ones, since WM_SETICON hands over a
  // handle, not a copy. On the first call both are null and are skipped.
  DestroyIcons(icons_);
  icons_ = icons;
}

}  // namespace kestrova::win32
