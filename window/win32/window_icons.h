#pragma once

#include <windows.h>

#include <array>

namespace kestrova::win32 {

// A window's icon, big and small, from the program's resources; no icon for resource 0.
class WindowIcons {
 public:
  WindowIcons(HINSTANCE instance, int resourceId);
  ~WindowIcons();
  WindowIcons(const WindowIcons&) = delete;
  WindowIcons& operator=(const WindowIcons&) = delete;

  // The icon of `windowClass`, in the system's sizes.
  void SetClassIcons(WNDCLASSEXW& windowClass) const;
  // Gives `window` the icon in the sizes for `dpi`, from its own images of those sizes where it
  // has them. Throws if it cannot be loaded.
  void Apply(HWND window, int dpi);

 private:
  HINSTANCE instance_;
  int resourceId_;
  std::array<HICON, 2> icons_{};  // big and small, for the DPI of the last Apply
};

}  // namespace kestrova::win32
