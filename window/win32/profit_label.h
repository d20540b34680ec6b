#pragma once

#include <windows.h>

#include <string>

#include "window/text_fit.h"

namespace kestrova::win32 {

// lblProfit: the profit line, centred both ways in its box whatever its text. A text too wide
// for the box is drawn smaller, down to the layout's floor size, and beyond it cut short with an
// ellipsis (layout::FitText); the control's window text, and so its accessible name, keeps all
// of it. The label paints itself, in the colours that WM_CTLCOLORSTATIC gives its parent, and
// its font (WM_GETFONT) is the one it draws in.
class ProfitLabel {
 public:
  // Takes over the painting of `label`, a STATIC control, which must be destroyed first.
  explicit ProfitLabel(HWND label);
  ~ProfitLabel();
  ProfitLabel(const ProfitLabel&) = delete;
  ProfitLabel& operator=(const ProfitLabel&) = delete;

  // The whole profit line, in UTF-8, fitted to the box. Painted at the next WM_PAINT. The
  // poll sets the same line again and again: that is neither stored nor fitted again.
  void SetText(const std::string& text);
  // Its description for assistive technology, in UTF-8; its name is its whole text.
  void SetDescription(const std::string& description) { description_ = description; }
  // The box is `width` pixels wide at `dpi`: the text is fitted to it again.
  void Place(int dpi, int width);

  // The text and point size that the label paints.
  const layout::FittedText& Drawn() const { return drawn_; }

 private:
  void Fit();
  void Paint(HDC dc) const;
  static LRESULT CALLBACK Procedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam);

  HWND label_;
  WNDPROC staticProcedure_ = nullptr;  // the control's own
  std::string text_;                   // the control's window text, in UTF-8
  std::string description_;
  int dpi_ = USER_DEFAULT_SCREEN_DPI;
  int width_ = 0;
  layout::FittedText drawn_{};
  std::wstring drawnText_;  // drawn_.text, as GDI takes it
  HFONT font_ = nullptr;    // drawn_.pointSize at fontDpi_
  int fontDpi_ = 0;
};

}  // namespace kestrova::win32
