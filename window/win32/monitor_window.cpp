#include "window/win32/monitor_window.h"

// After windows.h, which it needs.
#include <commctrl.h>

#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/win32/error.h"
#include "core/win32/text.h"
#include "window/layout.h"
#include "window/light_name.h"
#include "window/text_fit.h"
#include "window/win32/child_control.h"
#include "window/win32/device_context.h"
#include "window/win32/dpi.h"
#include "window/win32/light_painter.h"
#include "window/win32/screens.h"

namespace kestrova::win32 {
namespace {

constexpr wchar_t kWindowClassName[] = L"Kestrova.frmMain";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// In the topmost band from the start: Wine makes a window that owns a topmost window (its
// tooltip, while it shows) topmost only if it is topmost already. Never activated, so that the
// keyboard stays with the program the trader types into: Wine's X driver would otherwise hand
// the window the foreground when the window manager offers it the focus on a click, whatever
// WM_MOUSEACTIVATE answers. The taskbar entry stays (WS_EX_APPWINDOW).
constexpr DWORD kWindowExtendedStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_APPWINDOW;

constexpr UINT_PTR kCheckStatusTimerId = 1;
constexpr UINT_PTR kOnTopTimerId = 2;
constexpr UINT_PTR kRetryTimerId = 3;

std::size_t LightRowIndex(PairCode pair, int index) {
  const auto& rows = LightRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].pair == pair && rows[row].index == index) return row;
  }
  throw std::out_of_range("there is no light " + std::to_string(index) + " of " +
                          std::string(PairName(pair)));
}

DWORD ControlStyle(std::size_t row) {
  const ControlRow& control = ControlRows()[row];
  if (control.kind == ControlKind::GroupBox) return BS_GROUPBOX;
  return SS_NOPREFIX | (control.alignment == layout::Alignment::Centre ? SS_CENTER : SS_LEFT);
}

const wchar_t* ControlClass(const ControlRow& row) {
  return row.kind == ControlKind::GroupBox ? L"BUTTON" : L"STATIC";
}

// Starts (or restarts) the window's timer `id`; `what` names it in the failure.
void StartTimer(HWND window, UINT_PTR id, std::chrono::milliseconds interval, const char* what) {
  if (::SetTimer(window, id, static_cast<UINT>(interval.count()), nullptr) == 0) {
    win32::ThrowLastError(std::string("the ") + what + " cannot be started");
  }
}

// The height of one line of `font`, internal leading included.
int LineHeight(HWND window, HFONT font) {
  const ClientDc dc(window);
  const Selection selected(dc.Get(), font);
  TEXTMETRICW metrics{};
  if (!::GetTextMetricsW(dc.Get(), &metrics))
    throw std::runtime_error("the window's font cannot be measured");
  return metrics.tmHeight;
}

}  // namespace

MonitorWindow::MonitorWindow(HINSTANCE instance, int iconResourceId)
    : instance_(instance), icons_(instance, iconResourceId), onTop_(kWindowClassName) {
  lightColours_.fill(kInitialLightColour);
  marks_.fill({PairCondition::Waiting, {}, {}});
}

MonitorWindow::~MonitorWindow() {
  // Destroyed by its owner, on the way out or while an exception unwinds: a quit message now
  // would end the failure message box at once, and any later event loop of this thread.
  quitOnDestroy_ = false;
  if (Window() != nullptr) ::DestroyWindow(Window());
  if (font_ != nullptr) ::DeleteObject(font_);
}

void MonitorWindow::Create(int showCommand, FailureHandler& failureHandler) {
  showCommand_ = showCommand;
  failureHandler_ = &failureHandler;
  const INITCOMMONCONTROLSEX commonControls{sizeof commonControls,
                                            ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&commonControls);

  WNDCLASSEXW windowClass{};
  windowClass.hInstance = instance_;
  windowClass.lpszClassName = kWindowClassName;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  icons_.SetClassIcons(windowClass);

  // Sized for the DPI that new windows get; sized again for the window's own below, which
  // differs when the window opens on a monitor of another DPI.
  const PixelSize frame = FrameSizeForDpi(SystemDpi());
  const std::wstring caption = WideFromUtf8(layout::kMainWindow.caption);
  CreateBaseWindow(windowClass, caption.c_str(), kWindowStyle, kWindowExtendedStyle, CW_USEDEFAULT,
                   CW_USEDEFAULT, frame.width, frame.height);

  CreateControls();
  std::array<HWND, kPairs.size()> groupBoxes{};
  for (const PairRow& pair : kPairs)
    groupBoxes[PairIndex(pair.code)] = controls_[GroupBoxRow(pair.code)];
  lights_.Create(groupBoxes, instance_, lightColours_,
                 [this](PairCode pair) { return tooltips_.Description(pair); });
  tooltips_.Create(Window(), instance_);
  const int dpi = WindowDpi(Window());
  ApplyDpi(dpi);
  ResizeFrame(dpi, nullptr);
  StartTimer(Window(), kOnTopTimerId, layout::kOnTopTimer.interval, "keep-on-top timer");
}

void MonitorWindow::Load(MonitorCycle& cycle) {
  cycle_ = &cycle;
  cycle.StartMonitor();
}

void MonitorWindow::CreateControls() {
  const auto& rows = ControlRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    controls_[row] =
        CreateChild(ControlClass(rows[row]), WideFromUtf8(rows[row].text), ControlStyle(row),
                    Window(), kFirstControlId + static_cast<int>(row), instance_);
  }
  profitLabel_.emplace(controls_[kProfitLabelRow]);
}

void MonitorWindow::ApplyDpi(int dpi) {
  dpi_ = dpi;
  const LOGFONTW fontWanted = MessageFont(layout::kLook.letterPointSize, dpi);
  const HFONT font = ::CreateFontIndirectW(&fontWanted);
  if (font == nullptr) throw std::runtime_error("the window's font cannot be made");

  const int lineHeight = LineHeight(Window(), font);
  const auto& rows = ControlRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const PixelRect box = ToPixels(rows[row].box, dpi);
    const PixelRect placed =
        rows[row].kind == ControlKind::Label ? FitForLine(box, lineHeight) : box;
    ::MoveWindow(controls_[row], placed.left, placed.top, placed.Width(), placed.Height(), FALSE);
    if (row == kProfitLabelRow) {
      profitBox_ = placed;
    } else {
      ::SendMessageW(controls_[row], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
  }
  const auto& lights = LightRows();
  for (std::size_t row = 0; row < lights.size(); ++row) {
    letterBoxes_[row] = FitForLine(ToPixels(lights[row].letterBox, dpi), lineHeight);
  }
  if (font_ != nullptr) ::DeleteObject(font_);
  font_ = font;
  profitLabel_->Place(dpi, profitBox_.Width());

  for (const PairRow& pair : kPairs) ShowCaption(pair.code);
  lights_.Place(dpi);
  tooltips_.Place(dpi);
  icons_.Apply(Window(), dpi);
  ::InvalidateRect(Window(), nullptr, TRUE);
}

PixelSize MonitorWindow::FrameSizeForDpi(int dpi) {
  return MainFrameSize(dpi, FrameMarginsForDpi(kWindowStyle, kWindowExtendedStyle, dpi));
}

void MonitorWindow::ResizeFrame(int dpi, const RECT* suggested) {
  const PixelSize size = FrameSizeForDpi(dpi);
  // A minimized window keeps its place for when it is restored; only its size changes.
  const RECT place =
      suggested != nullptr && !::IsIconic(Window()) ? *suggested : RestoredFrame(Window());
  SetRestoredFrame(Window(),
                   {place.left, place.top, place.left + size.width, place.top + size.height});
}

void MonitorWindow::PlaceOnScreens() {
  win32::PlaceOnScreens(Window(), FrameMarginsForDpi(kWindowStyle, kWindowExtendedStyle, dpi_).top);
}

void MonitorWindow::OnTopTick() {
  onTop_.Tick(Window());
}

void MonitorWindow::SetLightColour(PairCode pair, int index, LightColour colour) {
  const std::size_t row = LightRowIndex(pair, index);
  if (lightColours_[row] == colour) return;
  lightColours_[row] = colour;
  Redraw(LightRows()[row].square, RDW_INVALIDATE);
  lights_.Rename(row, colour);
}

void MonitorWindow::SetProfitText(const std::string& text) {
  profitLabel_->SetText(text);
  // The label is transparent: what lay under the old text is painted again before the new.
  Redraw(profitBox_, RDW_INVALIDATE | RDW_ERASE);
}

void MonitorWindow::RepaintProfit() {
  Redraw(profitBox_, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW);
}

void MonitorWindow::EnablePollTimer() {
  StartTimer(Window(), kCheckStatusTimerId, layout::kCheckStatusTimer.interval, "poll timer");
}

void MonitorWindow::ShowStarted() {
  ::ShowWindow(Window(), showCommand_);
  ::UpdateWindow(Window());
}

void MonitorWindow::StartRetryTimer(std::chrono::milliseconds pause) {
  StartTimer(Window(), kRetryTimerId, pause, "retry timer");
}

void MonitorWindow::SetWriteTime(PairCode pair, WriteTime written) {
  tooltips_.SetWriteTime(pair, written);
}

void MonitorWindow::SetPairMark(PairCode pair, const PairMark& mark) {
  PairMark& shown = marks_[PairIndex(pair)];
  if (shown == mark) return;
  shown = mark;
  tooltips_.SetMark(pair, mark);
  ShowCaption(pair);
  // The pair's lights, which the window paints within the group box.
  Redraw(layout::PairGroup(pair).box, RDW_INVALIDATE);
}

void MonitorWindow::SetPairProfits(const PairProfits& profits, const std::string& thousands) {
  if (profits == profits_) return;
  profits_ = profits;
  const std::string told = layout::DescribeProfits(profits, thousands);
  profitLabel_->SetDescription(told);
  tooltips_.SetProfitText(told);
}

void MonitorWindow::ShowCaption(PairCode pair) {
  const HWND group = controls_[GroupBoxRow(pair)];
  const ClientDc dc(group);
  const Selection selected(dc.Get(), font_);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc.Get(), &metrics);
  RECT box{};
  ::GetClientRect(group, &box);
  // A group box draws its caption about one average character in from its left edge; the
  // same is kept clear at the right.
  const layout::FittedText caption = layout::FitText(
      MarkedCaption(PairName(pair), marks_[PairIndex(pair)]),
      box.right - 2 * metrics.tmAveCharWidth, layout::kLook.letterPointSize,
      layout::kLook.letterPointSize, [&dc](std::string_view text, int) {
        const std::wstring wide = WideFromUtf8(text);
        SIZE size{};
        ::GetTextExtentPoint32W(dc.Get(), wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
      });
  ::SetWindowTextW(group, WideFromUtf8(caption.text).c_str());
}

void MonitorWindow::Close(int exitStatus) {
  exitStatus_ = exitStatus;
  if (Window() != nullptr) {
    ::DestroyWindow(Window());
  } else {
    ::PostQuitMessage(exitStatus_);
  }
}

void MonitorWindow::Fail(const std::string& message) {
  if (failureHandler_ != nullptr) failureHandler_->EndProgram(message, FailedAt::StartUp);
}

void MonitorWindow::StopTimers() {
  if (Window() == nullptr) return;
  ::KillTimer(Window(), kCheckStatusTimerId);
  ::KillTimer(Window(), kOnTopTimerId);
  ::KillTimer(Window(), kRetryTimerId);
}

void MonitorWindow::Redraw(const layout::TwipRect& box, UINT flags) const {
  Redraw(ToPixels(box, dpi_), flags);
}

void MonitorWindow::Redraw(const PixelRect& pixels, UINT flags) const {
  const RECT area{pixels.left, pixels.top, pixels.right, pixels.bottom};
  ::RedrawWindow(Window(), &area, nullptr, flags | RDW_ALLCHILDREN);
}

void MonitorWindow::PaintLights(HDC dc) const {
  const auto& rows = LightRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    PaintLight(dc, ToPixels(rows[row].square, dpi_), rows[row].shape, lightColours_[row], dpi_,
               layout::HatchOf(marks_[PairIndex(rows[row].pair)].condition));
  }
  // The letters over the lights, as transparent labels of the window's font would draw them.
  const Selection selected(dc, font_);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, layout::kColours.letter);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::wstring letter = WideFromUtf8(rows[row].letter);
    RECT box{letterBoxes_[row].left, letterBoxes_[row].top, letterBoxes_[row].right,
             letterBoxes_[row].bottom};
    const UINT alignment =
        rows[row].letterAlignment == layout::Alignment::Centre ? DT_CENTER : DT_LEFT;
    ::DrawTextW(dc, letter.c_str(), static_cast<int>(letter.size()), &box,
                alignment | DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK);
  }
}

LRESULT MonitorWindow::ColourStatic(HDC dc, HWND control) const {
  if (control != controls_[kProfitLabelRow]) {
    return ::DefWindowProcW(Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                            reinterpret_cast<LPARAM>(control));
  }
  // The profit label is transparent, over the window's own background.
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
  return reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
}

LRESULT MonitorWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Nothing may leave a window procedure by an exception; what fails here ends the program.
  try {
    switch (message) {
      case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = ::BeginPaint(Window(), &paint);
        PaintLights(dc);
        ::EndPaint(Window(), &paint);
        return 0;
      }
      case WM_PRINTCLIENT: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        if ((lParam & PRF_ERASEBKGND) != 0) {
          RECT client{};
          ::GetClientRect(Window(), &client);
          ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
        }
        PaintLights(dc);
        return 0;
      }
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
      case WM_MBUTTONDOWN:
      case WM_MBUTTONUP:
        tooltips_.Relay(message, wParam, lParam);
        return ::DefWindowProcW(Window(), message, wParam, lParam);
      // A click on the window leaves the keyboard with the program the trader types into.
      case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
      case WM_NOTIFY:
        return tooltips_.Notify(*reinterpret_cast<const NMHDR*>(lParam));
      case WM_DISPLAYCHANGE:
        PlaceOnScreens();
        return ::DefWindowProcW(Window(), message, wParam, lParam);
      case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA) PlaceOnScreens();
        return ::DefWindowProcW(Window(), message, wParam, lParam);
      case WM_CTLCOLORSTATIC:
        return ColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
      case WM_TIMER:
        if (wParam == kOnTopTimerId) {
          OnTopTick();
        } else if (wParam == kCheckStatusTimerId && cycle_ != nullptr) {
          cycle_->CheckStatusTick();
        } else if (wParam == kRetryTimerId) {
          ::KillTimer(Window(), kRetryTimerId);  // one tick only
          if (cycle_ != nullptr) cycle_->RetryTick();
        }
        return 0;
      // The size comes from the layout for the new DPI, never from scaling the old size: that
      // drifts by a pixel at each change (96 -> 120 -> 144 DPI would come to 526 x 124, not
      // 525 x 123).
      case WM_GETDPISCALEDSIZE: {
        const PixelSize size = FrameSizeForDpi(static_cast<int>(wParam));
        *reinterpret_cast<SIZE*>(lParam) = {size.width, size.height};
        return TRUE;
      }
      case WM_DPICHANGED: {
        const int dpi = HIWORD(wParam);
        ApplyDpi(dpi);
        ResizeFrame(dpi, reinterpret_cast<const RECT*>(lParam));
        return 0;
      }
      case WM_DESTROY:
        StopTimers();
        tooltips_.Destroy();
        if (quitOnDestroy_) ::PostQuitMessage(exitStatus_);
        return 0;
      default:
        return ::DefWindowProcW(Window(), message, wParam, lParam);
    }
  } catch (const std::exception& failure) {
    Fail(failure.what());
  } catch (...) {
    Fail("unexpected failure in the window");
  }
  return 0;
}

}  // namespace kestrova::win32
