#pragma once

namespace kestrova::qt {

// Wayland lets no client keep itself above other windows, so where an X display is there
// (X11, or XWayland in a Wayland session) the window runs on it. Call before QApplication.
void ChooseWindowSystem();

}  // namespace kestrova::qt
