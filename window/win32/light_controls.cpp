#include "window/win32/light_controls.h"

#include <utility>

#include "core/win32/text.h"
#include "window/layout.h"
#include "window/light_name.h"
#include "window/win32/child_control.h"
#include "window/win32/light_accessible.h"

namespace kestrova::win32 {
namespace {

// The lights' controls are the rows of the light table, counted from here; the other controls
// count from kFirstControlId.
constexpr int kFirstLightId = 200;

std::wstring LightText(const LightRow& light, LightColour colour) {
  return WideFromUtf8(layout::LightName(PairName(light.pair), light.letter, colour));
}

const LightControls* ControlsOf(HWND light) {
  return reinterpret_cast<const LightControls*>(::GetWindowLongPtrW(light, GWLP_USERDATA));
}

}  // namespace

void LightControls::Create(const std::array<HWND, kPairs.size()>& groupBoxes, HINSTANCE instance,
                           const std::array<LightColour, kLightCount>& colours, Describe describe) {
  describe_ = std::move(describe);
  // Owner-drawn, and drawing nothing; without SS_NOTIFY the mouse passes through them and their
  // group box to the main window and its tooltips.
  const auto& rows = LightRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const HWND light = CreateChild(L"STATIC", LightText(rows[row], colours[row]), SS_OWNERDRAW,
                                   groupBoxes[PairIndex(rows[row].pair)],
                                   kFirstLightId + static_cast<int>(row), instance);
    ::SetWindowLongPtrW(light, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    staticProcedure_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        light, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LightControls::Procedure)));
    controls_[row] = light;
  }
}

void LightControls::Place(int dpi) {
  const auto& rows = LightRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // In the group box's coordinates.
    const PixelRect placed = ToPixels(rows[row].square, dpi);
    const PixelRect group = ToPixels(ControlRows()[GroupBoxRow(rows[row].pair)].box, dpi);
    ::MoveWindow(controls_[row], placed.left - group.left, placed.top - group.top, placed.Width(),
                 placed.Height(), FALSE);
  }
}

void LightControls::Rename(std::size_t row, LightColour colour) {
  const HWND light = controls_[row];
  ::SetWindowTextW(light, LightText(LightRows()[row], colour).c_str());
  ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, light, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CALLBACK LightControls::Procedure(HWND light, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETOBJECT) {
    const PairCode pair =
        LightRows()[static_cast<std::size_t>(::GetDlgCtrlID(light) - kFirstLightId)].pair;
    // Read perhaps after the parent is gone, as long as a reader holds the object: the
    // controls are found again through the control, while the control lasts.
    const LRESULT object = LightAccessibleObject(light, wParam, lParam, [light, pair] {
      if (!::IsWindow(light)) return std::wstring();
      return ControlsOf(light)->describe_(pair);
    });
    if (object != 0) return object;
  }
  return ::CallWindowProcW(ControlsOf(light)->staticProcedure_, light, message, wParam, lParam);
}

}  // namespace kestrova::win32
