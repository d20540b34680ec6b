#pragma once

// Where a window lies among the monitors' work areas, in screen coordinates.

#include <windows.h>

namespace kestrova::win32 {

// The frame of `window`, in screen coordinates, as it is or, while minimized, as it will be
// restored. Throws if the system does not tell.
RECT RestoredFrame(HWND window);
void SetRestoredFrame(HWND window, const RECT& frame);

// After the screens have changed: `window` back onto the nearest work area when its caption,
// the top `captionHeight` pixels of its frame, is on none.
void PlaceOnScreens(HWND window, int captionHeight);

}  // namespace kestrova::win32
