#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "core/light_colour.h"
#include "core/pair_code.h"
#include "window/win32/control_rows.h"

namespace kestrova::win32 {

// The lights' controls, one a row of LightRows(): each lies over the light and its letter that
// the main window paints, and paints nothing itself. Each is a child of its pair's group box, so
// that pointing at a light or its letter finds the light, and the lights read after their
// group. For assistive technology each is named as "EUR/USD V5: red" and described by
// `describe(pair)`, worked out each time it is read.
class LightControls {
 public:
  using Describe = std::function<std::wstring(PairCode pair)>;

  LightControls() = default;
  LightControls(const LightControls&) = delete;
  LightControls& operator=(const LightControls&) = delete;

  // Creates the controls in their pairs' `groupBoxes` (by the pair's index), named for
  // `colours`. Throws if the window system refuses.
  void Create(const std::array<HWND, kPairs.size()>& groupBoxes, HINSTANCE instance,
              const std::array<LightColour, kLightCount>& colours, Describe describe);
  // Places each control over its light at `dpi`, the group boxes placed there too.
  void Place(int dpi);
  // Names the light of `row` for `colour`, and tells assistive technology of the new name.
  void Rename(std::size_t row, LightColour colour);

 private:
  // The controls' own window procedure, with their accessible objects.
  static LRESULT CALLBACK Procedure(HWND light, UINT message, WPARAM wParam, LPARAM lParam);

  std::array<HWND, kLightCount> controls_{};
  WNDPROC staticProcedure_ = nullptr;  // the controls' own
  Describe describe_;
};

}  // namespace kestrova::win32
