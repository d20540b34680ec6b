#pragma once

#include <optional>
#include <string>

namespace kestrova::qt {

// Wayland lets no client keep itself above other windows, so where an X display is there
// (X11, or XWayland in a Wayland session) the window runs on it. Call before QApplication.
void ChooseWindowSystem();

// Why the window cannot be shown, such as "cannot open the display :5", when the window system
// chosen is X and its display cannot be opened; nothing otherwise. Call after
// ChooseWindowSystem, before QApplication (which would abort).
std::optional<std::string> DisplayProblem();

}  // namespace kestrova::qt
