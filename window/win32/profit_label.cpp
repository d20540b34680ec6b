#include "window/win32/profit_label.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/win32/text.h"
#include "window/layout.h"
#include "window/win32/device_context.h"
#include "window/win32/dpi.h"
#include "window/win32/light_accessible.h"

namespace kestrova::win32 {
namespace {

// The draw format below centres by itself, so a layout with another alignment has to stop the
// build rather than be ignored.
static_assert(layout::kProfitLabel.alignment == layout::Alignment::Centre);
// One line, centred both ways in the box.
constexpr UINT kDrawTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// The label's font at `pointSize` and `dpi`: the system's message font.
HFONT MakeFont(int pointSize, int dpi) {
  const LOGFONTW wanted = MessageFont(pointSize, dpi);
  const HFONT font = ::CreateFontIndirectW(&wanted);
  if (font == nullptr) throw std::runtime_error("the profit line's font cannot be made");
  return font;
}

// How wide `text` is on `dc` in the label's font at `pointSize` and `dpi`, in pixels.
int MeasuredWidth(HDC dc, int dpi, std::string_view text, int pointSize) {
  const HFONT font = MakeFont(pointSize, dpi);
  const std::wstring wide = WideFromUtf8(text);
  SIZE extent{};
  BOOL measured = FALSE;
  {
    // The inner block ends the selection before the font is deleted, and the result is checked
    // only after that, so a failed measurement does not leak the font.
    const Selection selected(dc, font);
    measured = ::GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &extent);
  }
  ::DeleteObject(font);
  if (!measured) throw std::runtime_error("the profit line cannot be measured");
  return extent.cx;
}

// The buffer has one place more than the length, for the terminating null, and the count that
// GetWindowTextW returns cuts it off again: a text of 6 characters takes 7 places and ends as 6.
std::wstring WindowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

}  // namespace

ProfitLabel::ProfitLabel(HWND label) : label_(label), text_(Utf8FromWide(WindowText(label))) {
  ::SetWindowLongPtrW(label_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The object's address has to be in GWLP_USERDATA already, since Procedure paints through it
  // from this call on.
  staticProcedure_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
      label_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ProfitLabel::Procedure)));
}

ProfitLabel::~ProfitLabel() {
  if (font_ != nullptr) ::DeleteObject(font_);
}

void ProfitLabel::SetText(const std::string& text) {
  if (text == text_) return;
  ::SetWindowTextW(label_, WideFromUtf8(text).c_str());
  text_ = text;
  Fit();
}

void ProfitLabel::Place(int dpi, int width) {
  dpi_ = dpi;
  width_ = width;
  Fit();
}

void ProfitLabel::Fit() {
  const ClientDc dc(label_);
  const layout::FittedText drawn = layout::FitText(
      text_, width_ - 2 * layout::kLook.profitInkMarginPixels, layout::kLook.letterPointSize,
      layout::kLook.profitFloorPointSize, [this, &dc](std::string_view text, int pointSize) {
        return MeasuredWidth(dc.Get(), dpi_, text, pointSize);
      });
  // A new DPI needs a new font even at the same point size: 12 points are 16 pixels at 96 DPI but
  // 24 at 144.
  if (font_ == nullptr || drawn.pointSize != drawn_.pointSize || dpi_ != fontDpi_) {
    const HFONT font = MakeFont(drawn.pointSize, dpi_);
    ::SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The control has been given the new font by now, so the old one is no longer in use.
    if (font_ != nullptr) ::DeleteObject(font_);
    font_ = font;
    fontDpi_ = dpi_;
  }
  drawnText_ = WideFromUtf8(drawn.text);
  drawn_ = drawn;
}

void ProfitLabel::Paint(HDC dc) const {
  // The colours and the background brush that the parent gives each of its labels.
  const auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(::GetParent(label_), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(label_)));
  RECT client{};
  ::GetClientRect(label_, &client);
  if (brush != nullptr) ::FillRect(dc, &client, brush);
  const Selection selected(dc, font_);
  ::DrawTextW(dc, drawnText_.c_str(), static_cast<int>(drawnText_.size()), &client,
              kDrawTextFormat);
}

LRESULT CALLBACK ProfitLabel::Procedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* self =
      reinterpret_cast<const ProfitLabel*>(::GetWindowLongPtrW(label, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      const HDC dc = ::BeginPaint(label, &paint);
      self->Paint(dc);
      ::EndPaint(label, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      self->Paint(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_GETOBJECT: {
      // Read perhaps later, as long as a reader holds the object: found again through the
      // control while it lasts.
      const LRESULT object = LightAccessibleObject(label, wParam, lParam, [label] {
        if (!::IsWindow(label)) return std::wstring();
        return WideFromUtf8(
            reinterpret_cast<const ProfitLabel*>(::GetWindowLongPtrW(label, GWLP_USERDATA))
                ->description_);
      });
      if (object != 0) return object;
      break;
    }
    case WM_SETTEXT:
      // Kept as any window's text, and painted at the next WM_PAINT: the control's own handling
      // would paint the whole text at once, over the box's edges.
      return ::DefWindowProcW(label, message, wParam, lParam);
    default:
      break;
  }
  return ::CallWindowProcW(self->staticProcedure_, label, message, wParam, lParam);
}

}  // namespace kestrova::win32
