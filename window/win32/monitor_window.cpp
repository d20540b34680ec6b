#include "window/win32/monitor_window.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/win32_error.h"
#include "core/win32_text.h"
#include "window/layout.h"
#include "window/win32/dpi.h"
#include "window/win32/failure_message.h"
#include "window/win32/light_painter.h"

namespace kestrova::win32 {
namespace {

constexpr wchar_t kWindowClassName[] = L"Kestrova.frmMain";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kWindowExtendedStyle = 0;

constexpr UINT_PTR kCheckStatusTimerId = 1;
constexpr UINT_PTR kOnTopTimerId = 2;
constexpr UINT_PTR kRetryTimerId = 3;

constexpr COLORREF kLetterColour = RGB(0, 0, 0);  // the lights' colours are fixed, so is this

static_assert((SWP_NOMOVE | SWP_NOSIZE) == 3);

std::size_t LightRowIndex(PairCode pair, int index) {
  const auto& rows = LightRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].pair == pair && rows[row].index == index) return row;
  }
  throw std::out_of_range("there is no light " + std::to_string(index) + " of " +
                          std::string(PairName(pair)));
}

DWORD ControlStyle(const ControlRow& row) {
  if (row.kind == ControlKind::GroupBox) return BS_GROUPBOX;
  return SS_NOPREFIX | (row.alignment == layout::Alignment::Centre ? SS_CENTER : SS_LEFT);
}

const wchar_t* ControlClass(const ControlRow& row) {
  return row.kind == ControlKind::GroupBox ? L"BUTTON" : L"STATIC";
}

HICON LoadIconSized(HINSTANCE instance, int resourceId, int widthMetric, int heightMetric) {
  if (resourceId == 0) return nullptr;
  return static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON,
                                         ::GetSystemMetrics(widthMetric),
                                         ::GetSystemMetrics(heightMetric), LR_SHARED));
}

// The icon in the size of `widthMetric` x `heightMetric` at `dpi`, from its own image of that
// size where the icon has one. Not shared: a shared icon keeps the size it was first loaded in.
HICON LoadIconForDpi(HINSTANCE instance, int resourceId, int widthMetric, int heightMetric,
                     int dpi) {
  const HANDLE icon =
      ::LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON,
                   SystemMetricForDpi(widthMetric, dpi), SystemMetricForDpi(heightMetric, dpi), 0);
  if (icon == nullptr) win32::ThrowLastError("the window's icon cannot be loaded");
  return static_cast<HICON>(icon);
}

// Starts (or restarts) the window's timer `id`; `what` names it in the failure.
void StartTimer(HWND window, UINT_PTR id, std::chrono::milliseconds interval, const char* what) {
  if (::SetTimer(window, id, static_cast<UINT>(interval.count()), nullptr) == 0) {
    win32::ThrowLastError(std::string("the ") + what + " cannot be started");
  }
}

// The height of one line of `font`, internal leading included.
int LineHeight(HWND window, HFONT font) {
  const HDC dc = ::GetDC(window);
  const HGDIOBJ previous = ::SelectObject(dc, font);
  TEXTMETRICW metrics{};
  const BOOL measured = ::GetTextMetricsW(dc, &metrics);
  ::SelectObject(dc, previous);
  ::ReleaseDC(window, dc);
  if (!measured) throw std::runtime_error("the window's font cannot be measured");
  return metrics.tmHeight;
}

}  // namespace

MonitorWindow::MonitorWindow(HINSTANCE instance, int iconResourceId)
    : instance_(instance), iconResourceId_(iconResourceId) {
  lightColours_.fill(kInitialLightColour);
}

MonitorWindow::~MonitorWindow() {
  // Destroyed by its owner, on the way out or while an exception unwinds: a quit message now
  // would end the failure message box at once, and any later event loop of this thread.
  quitOnDestroy_ = false;
  if (Window() != nullptr) ::DestroyWindow(Window());
  if (font_ != nullptr) ::DeleteObject(font_);
  for (const HICON icon : icons_) {
    if (icon != nullptr) ::DestroyIcon(icon);
  }
}

void MonitorWindow::Create(Handlers handlers) {
  handlers_ = std::move(handlers);

  WNDCLASSEXW windowClass{};
  windowClass.hInstance = instance_;
  windowClass.lpszClassName = kWindowClassName;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.hIcon = LoadIconSized(instance_, iconResourceId_, SM_CXICON, SM_CYICON);
  windowClass.hIconSm = LoadIconSized(instance_, iconResourceId_, SM_CXSMICON, SM_CYSMICON);

  // Sized for the DPI that new windows get; sized again for the window's own below, which
  // differs when the window opens on a monitor of another DPI.
  const PixelSize frame = FrameSizeForDpi(SystemDpi());
  const std::wstring caption = WideFromUtf8(layout::kMainWindow.caption);
  CreateBaseWindow(windowClass, caption.c_str(), kWindowStyle, kWindowExtendedStyle, CW_USEDEFAULT,
                   CW_USEDEFAULT, frame.width, frame.height);

  CreateControls();
  const int dpi = WindowDpi(Window());
  ApplyDpi(dpi);
  ResizeFrame(dpi, nullptr);
  StartTimer(Window(), kOnTopTimerId, layout::kOnTopTimer.interval, "keep-on-top timer");

  if (handlers_.load) handlers_.load();
}

void MonitorWindow::CreateControls() {
  const auto& rows = ControlRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::wstring text = WideFromUtf8(rows[row].text);
    controls_[row] = ::CreateWindowExW(
        0, ControlClass(rows[row]), text.c_str(), WS_CHILD | WS_VISIBLE | ControlStyle(rows[row]),
        0, 0, 0, 0, Window(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + static_cast<int>(row))),
        instance_, nullptr);
    if (controls_[row] == nullptr) {
      win32::ThrowLastError("a control of the window cannot be created");
    }
  }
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
    controlBoxes_[row] = rows[row].kind == ControlKind::Label ? FitForLine(box, lineHeight) : box;
    const PixelRect& placed = controlBoxes_[row];
    ::MoveWindow(controls_[row], placed.left, placed.top, placed.Width(), placed.Height(), FALSE);
    ::SendMessageW(controls_[row], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  if (font_ != nullptr) ::DeleteObject(font_);
  font_ = font;
  ApplyIcons(dpi);
  ::InvalidateRect(Window(), nullptr, TRUE);
}

void MonitorWindow::ApplyIcons(int dpi) {
  if (iconResourceId_ == 0) return;
  const std::array<HICON, 2> icons{
      LoadIconForDpi(instance_, iconResourceId_, SM_CXICON, SM_CYICON, dpi),
      LoadIconForDpi(instance_, iconResourceId_, SM_CXSMICON, SM_CYSMICON, dpi)};
  ::SendMessageW(Window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons[0]));
  ::SendMessageW(Window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons[1]));
  for (const HICON icon : icons_) {
    if (icon != nullptr) ::DestroyIcon(icon);
  }
  icons_ = icons;
}

PixelSize MonitorWindow::FrameSizeForDpi(int dpi) {
  return MainFrameSize(dpi, FrameMarginsForDpi(kWindowStyle, kWindowExtendedStyle, dpi));
}

void MonitorWindow::ResizeFrame(int dpi, const RECT* suggested) {
  const PixelSize size = FrameSizeForDpi(dpi);
  RECT place{};
  if (suggested != nullptr) {
    place = *suggested;
  } else if (!::GetWindowRect(Window(), &place)) {
    win32::ThrowLastError("the window's place is unknown");
  }
  // MoveWindow, so that SetWindowPos stays the keep-on-top request alone.
  if (!::MoveWindow(Window(), place.left, place.top, size.width, size.height, TRUE)) {
    win32::ThrowLastError("the window cannot be sized for its DPI");
  }
}

void MonitorWindow::Show(int showCommand) {
  if (pollEnabled_) {
    ShowNow(showCommand);
  } else {
    showWhenStarted_ = showCommand;
  }
}

void MonitorWindow::ShowNow(int showCommand) {
  if (ended_ || Window() == nullptr) return;
  ::ShowWindow(Window(), showCommand);
  ::UpdateWindow(Window());
}

int MonitorWindow::RunEventLoop() {
  MSG message{};
  for (;;) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) win32::ThrowLastError("the window's events cannot be read");
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

void MonitorWindow::OnTopTick() {
  ::SetWindowPos(Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void MonitorWindow::SetLightColour(PairCode pair, int index, LightColour colour) {
  const std::size_t row = LightRowIndex(pair, index);
  lightColours_[row] = colour;
  Redraw(LightRows()[row].square, RDW_INVALIDATE);
}

void MonitorWindow::SetProfitText(const std::string& text) {
  const std::wstring wide = WideFromUtf8(text);
  ::SetWindowTextW(controls_[kProfitLabelRow], wide.c_str());
  // The label is transparent: what lay under the old text is painted again before the new.
  Redraw(controlBoxes_[kProfitLabelRow], RDW_INVALIDATE | RDW_ERASE);
}

void MonitorWindow::RepaintProfit() {
  Redraw(controlBoxes_[kProfitLabelRow], RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW);
}

void MonitorWindow::ProcessPendingEvents() {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the event loop, which ends the program.
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

void MonitorWindow::EnablePollTimer() {
  StartTimer(Window(), kCheckStatusTimerId, layout::kCheckStatusTimer.interval, "poll timer");
  pollEnabled_ = true;
}

void MonitorWindow::ShowStarted() {
  if (const std::optional<int> showCommand = std::exchange(showWhenStarted_, std::nullopt)) {
    ShowNow(*showCommand);
  }
}

void MonitorWindow::StartRetryTimer(std::chrono::milliseconds pause) {
  StartTimer(Window(), kRetryTimerId, pause, "retry timer");
}

void MonitorWindow::EndProgram(const std::string& message) {
  if (ended_) return;
  ended_ = true;
  exitStatus_ = kFailureExitStatus;
  // Before the message: a re-raise would bury it, and further ticks would add more messages.
  StopTimers();
  const HWND owner = Window() != nullptr && ::IsWindowVisible(Window()) ? Window() : nullptr;
  ShowFailureMessage(owner, message);
  if (Window() != nullptr) {
    ::DestroyWindow(Window());
  } else {
    ::PostQuitMessage(exitStatus_);
  }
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
    PaintLight(dc, ToPixels(rows[row].square, dpi_), rows[row].shape, lightColours_[row], dpi_);
  }
}

LRESULT MonitorWindow::ColourStatic(HDC dc, HWND control) const {
  const int row = ::GetDlgCtrlID(control) - kFirstControlId;
  const auto& rows = ControlRows();
  if (row < 0 || row >= static_cast<int>(rows.size()) ||
      rows[static_cast<std::size_t>(row)].kind != ControlKind::Label) {
    return ::DefWindowProcW(Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                            reinterpret_cast<LPARAM>(control));
  }
  // Labels are transparent: the letters lie over their lights.
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(
      dc, row == static_cast<int>(kProfitLabelRow) ? ::GetSysColor(COLOR_BTNTEXT) : kLetterColour);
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
      case WM_CTLCOLORSTATIC:
        return ColourStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
      case WM_TIMER:
        if (wParam == kOnTopTimerId) {
          OnTopTick();
        } else if (wParam == kCheckStatusTimerId && handlers_.checkStatusTick) {
          handlers_.checkStatusTick();
        } else if (wParam == kRetryTimerId) {
          ::KillTimer(Window(), kRetryTimerId);  // one tick only
          if (handlers_.retryTick) handlers_.retryTick();
        }
        return 0;
      // The size comes from the layout for the new DPI, never from scaling the old size: that
      // drifts by a pixel at each change (96 -> 120 -> 144 DPI gave 526 x 124, not 525 x 123).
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
        if (quitOnDestroy_) ::PostQuitMessage(exitStatus_);
        return 0;
      default:
        return ::DefWindowProcW(Window(), message, wParam, lParam);
    }
  } catch (const std::exception& failure) {
    EndProgram(failure.what());
  } catch (...) {
    EndProgram("unexpected failure in the window");
  }
  return 0;
}

}  // namespace kestrova::win32
