#include "window/win32/monitor_window.h"

// After windows.h, which they need.
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/win32_error.h"
#include "core/win32_text.h"
#include "window/layout.h"
#include "window/light_name.h"
#include "window/placement.h"
#include "window/win32/device_context.h"
#include "window/win32/dpi.h"
#include "window/win32/light_accessible.h"
#include "window/win32/light_painter.h"

namespace kestrova::win32 {
namespace {

constexpr wchar_t kWindowClassName[] = L"Kestrova.frmMain";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// In the topmost band from the start: Wine makes a window that owns a topmost window (its
// tooltip) topmost only if it is topmost already.
constexpr DWORD kWindowExtendedStyle = WS_EX_TOPMOST;

constexpr UINT_PTR kCheckStatusTimerId = 1;
constexpr UINT_PTR kOnTopTimerId = 2;
constexpr UINT_PTR kRetryTimerId = 3;

// The lights' controls are the rows of the light table, counted from here; the other controls
// count from kFirstControlId.
constexpr int kFirstLightId = 200;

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

DWORD ControlStyle(std::size_t row) {
  const ControlRow& control = ControlRows()[row];
  if (control.kind == ControlKind::GroupBox) return BS_GROUPBOX;
  return SS_NOPREFIX | (control.alignment == layout::Alignment::Centre ? SS_CENTER : SS_LEFT);
}

std::wstring LightText(const LightRow& light, LightColour colour) {
  const std::string_view letter = layout::PairGroup(light.pair).letters[light.index].text;
  return WideFromUtf8(layout::LightName(PairName(light.pair), letter, colour));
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

HWND CreateChild(const wchar_t* className, const std::wstring& text, DWORD style, HWND parent,
                 int id, HINSTANCE instance) {
  const HWND child = ::CreateWindowExW(
      0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  if (child == nullptr) win32::ThrowLastError("a control of the window cannot be created");
  return child;
}

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, RECT*, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (::GetMonitorInfoW(monitor, &info)) {
    const RECT& work = info.rcWork;
    reinterpret_cast<std::vector<PixelRect>*>(areas)->push_back(
        {work.left, work.top, work.right, work.bottom});
  }
  return TRUE;
}

// The work areas of every monitor: the screens less their task bars.
std::vector<PixelRect> WorkAreas() {
  std::vector<PixelRect> areas;
  ::EnumDisplayMonitors(nullptr, nullptr, &AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

// How far the workspace coordinates of a window's placement lie from the screen's: by the task
// bars at the top and left of the window's monitor.
POINT WorkspaceOrigin(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) {
    return {0, 0};
  }
  return {info.rcWork.left - info.rcMonitor.left, info.rcWork.top - info.rcMonitor.top};
}

// The height of one line of `font`, internal leading included.
int LineHeight(HWND window, HFONT font) {
  const ClientDc dc(window);
  const SelectedFont selected(dc.Get(), font);
  TEXTMETRICW metrics{};
  if (!::GetTextMetricsW(dc.Get(), &metrics))
    throw std::runtime_error("the window's font cannot be measured");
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

void MonitorWindow::Create(int showCommand, Handlers handlers) {
  showCommand_ = showCommand;
  handlers_ = std::move(handlers);
  const INITCOMMONCONTROLSEX commonControls{sizeof commonControls,
                                            ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&commonControls);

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
  CreateLights();
  CreateTooltips();
  const int dpi = WindowDpi(Window());
  ApplyDpi(dpi);
  ResizeFrame(dpi, nullptr);
  StartTimer(Window(), kOnTopTimerId, layout::kOnTopTimer.interval, "keep-on-top timer");

  if (handlers_.load) handlers_.load();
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

void MonitorWindow::CreateLights() {
  // Owner-drawn, and drawing nothing, so that the letters lie over the lights that the window
  // paints; without SS_NOTIFY the mouse passes through them to the window and its tooltips.
  const auto& rows = LightRows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const HWND light =
        CreateChild(L"STATIC", LightText(rows[row], lightColours_[row]), SS_OWNERDRAW, Window(),
                    kFirstLightId + static_cast<int>(row), instance_);
    ::SetWindowLongPtrW(light, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    staticProcedure_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        light, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MonitorWindow::LightProcedure)));
    lightControls_[row] = light;
  }
}

void MonitorWindow::CreateTooltips() {
  // Owned by the window, so that the keep-on-top request keeps it above the window.
  tooltip_ =
      ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, Window(), nullptr, instance_, nullptr);
  if (tooltip_ == nullptr) win32::ThrowLastError("the window's tooltips cannot be created");
  // One tool a pair, over its group box's rectangle of the window: a group box lets the mouse
  // through to the window beneath. Placed with the other controls (ApplyDpi).
  for (const PairRow& pair : kPairs) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = Window();
    tool.uId = PairIndex(pair.code);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    if (!::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
      throw std::runtime_error("the tooltip of " + std::string(pair.name) + " cannot be added");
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
    if (row != kProfitLabelRow) {
      ::SendMessageW(controls_[row], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
  }
  if (font_ != nullptr) ::DeleteObject(font_);
  font_ = font;
  profitLabel_->Place(dpi, controlBoxes_[kProfitLabelRow].Width());

  const auto& lights = LightRows();
  for (std::size_t row = 0; row < lights.size(); ++row) {
    const PixelRect placed = ToPixels(lights[row].square, dpi);
    ::MoveWindow(lightControls_[row], placed.left, placed.top, placed.Width(), placed.Height(),
                 FALSE);
  }
  for (const layout::PairGroupRow& group : layout::kPairGroups) {
    const PixelRect placed = ToPixels(group.box, dpi);
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = Window();
    tool.uId = PairIndex(group.pair);
    tool.rect = {placed.left, placed.top, placed.right, placed.bottom};
    ::SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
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
  // A minimized window keeps its place for when it is restored; only its size changes.
  const RECT place = suggested != nullptr && !::IsIconic(Window()) ? *suggested : RestoredFrame();
  SetRestoredFrame({place.left, place.top, place.left + size.width, place.top + size.height});
}

void MonitorWindow::PlaceOnScreens() {
  const RECT frame = RestoredFrame();
  const int captionHeight = FrameMarginsForDpi(kWindowStyle, kWindowExtendedStyle, dpi_).top;
  const std::vector<PixelRect> workAreas = WorkAreas();
  const std::optional<placement::ScreenPoint> moved = placement::PlaceOnScreens(
      {frame.left, frame.top, frame.right, frame.bottom},
      {frame.left, frame.top, frame.right, frame.top + captionHeight}, workAreas);
  if (!moved) return;
  SetRestoredFrame({moved->x, moved->y, moved->x + (frame.right - frame.left),
                    moved->y + (frame.bottom - frame.top)});
}

RECT MonitorWindow::RestoredFrame() const {
  RECT frame{};
  if (::IsIconic(Window())) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!::GetWindowPlacement(Window(), &placement)) {
      win32::ThrowLastError("the window's place is unknown");
    }
    frame = placement.rcNormalPosition;
    const POINT origin = WorkspaceOrigin(Window());
    ::OffsetRect(&frame, origin.x, origin.y);
  } else if (!::GetWindowRect(Window(), &frame)) {
    win32::ThrowLastError("the window's place is unknown");
  }
  return frame;
}

void MonitorWindow::SetRestoredFrame(const RECT& frame) {
  // MoveWindow does not reach the place a minimized window is restored to.
  if (::IsIconic(Window())) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!::GetWindowPlacement(Window(), &placement)) {
      win32::ThrowLastError("the window's place is unknown");
    }
    const POINT origin = WorkspaceOrigin(Window());
    placement.rcNormalPosition = frame;
    ::OffsetRect(&placement.rcNormalPosition, -origin.x, -origin.y);
    placement.showCmd = SW_SHOWMINNOACTIVE;
    if (!::SetWindowPlacement(Window(), &placement)) {
      win32::ThrowLastError("the minimized window cannot be placed");
    }
    return;
  }
  // MoveWindow, so that SetWindowPos stays the keep-on-top request alone.
  if (!::MoveWindow(Window(), frame.left, frame.top, frame.right - frame.left,
                    frame.bottom - frame.top, TRUE)) {
    win32::ThrowLastError("the window cannot be placed");
  }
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
  if (lightColours_[row] == colour) return;
  lightColours_[row] = colour;
  Redraw(LightRows()[row].square, RDW_INVALIDATE);
  const HWND light = lightControls_[row];
  ::SetWindowTextW(light, LightText(LightRows()[row], colour).c_str());
  ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, light, OBJID_CLIENT, CHILDID_SELF);
}

void MonitorWindow::SetProfitText(const std::string& text) {
  profitLabel_->SetText(text);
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
}

void MonitorWindow::ShowStarted() {
  ::ShowWindow(Window(), showCommand_);
  ::UpdateWindow(Window());
}

void MonitorWindow::StartRetryTimer(std::chrono::milliseconds pause) {
  StartTimer(Window(), kRetryTimerId, pause, "retry timer");
}

void MonitorWindow::SetWriteTime(PairCode pair, WriteTime written) {
  writeTimes_[PairIndex(pair)] = written;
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
  if (handlers_.failure) handlers_.failure(message);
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
  if (std::find(lightControls_.begin(), lightControls_.end(), control) != lightControls_.end()) {
    return reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
  }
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

LRESULT MonitorWindow::Notify(const NMHDR& header) {
  if (header.hwndFrom != tooltip_ || header.code != TTN_GETDISPINFOW ||
      header.idFrom >= kPairs.size()) {
    return 0;
  }
  // Worked out when the tooltip is about to show, so that the age is the age at that moment.
  tooltipText_ = WriteTimeText(kPairs[header.idFrom].code);
  auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
  info.lpszText = tooltipText_.data();
  return 0;
}

std::wstring MonitorWindow::WriteTimeText(PairCode pair) const {
  const std::optional<WriteTime>& written = writeTimes_[PairIndex(pair)];
  if (!written) return {};
  return WideFromUtf8(
      DescribeWriteTime(PairOf(pair).statusFileName, *written, std::chrono::system_clock::now()));
}

LRESULT CALLBACK MonitorWindow::LightProcedure(HWND light, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  const auto* self =
      reinterpret_cast<const MonitorWindow*>(::GetWindowLongPtrW(light, GWLP_USERDATA));
  if (message == WM_GETOBJECT) {
    const PairCode pair =
        LightRows()[static_cast<std::size_t>(::GetDlgCtrlID(light) - kFirstLightId)].pair;
    // Read perhaps after the window is gone, as long as a reader holds the object: the window
    // is found again through its control, while the control lasts.
    const LRESULT object = LightAccessibleObject(light, wParam, lParam, [light, pair] {
      if (!::IsWindow(light)) return std::wstring();
      return reinterpret_cast<const MonitorWindow*>(::GetWindowLongPtrW(light, GWLP_USERDATA))
          ->WriteTimeText(pair);
    });
    if (object != 0) return object;
  }
  return ::CallWindowProcW(self->staticProcedure_, light, message, wParam, lParam);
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
      case WM_DRAWITEM:
        return TRUE;  // the lights' own controls: the window paints the lights beneath them
      case WM_NOTIFY:
        return Notify(*reinterpret_cast<const NMHDR*>(lParam));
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
    Fail(failure.what());
  } catch (...) {
    Fail("unexpected failure in the window");
  }
  return 0;
}

}  // namespace kestrova::win32
