// The floor kestrova.exe's idle cost is measured against: a window of the monitor's style and
// client size in the topmost band, with common controls 6, one label, two group boxes and ten
// circles painted by the window, re-raised every 100 ms by the monitor's own keep-on-top call.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

namespace {

// With neither WS_THICKFRAME nor WS_MAXIMIZEBOX, the user cannot resize the window, so the fixed
// coordinates below keep fitting.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kClientWidth = 350;  // at 96 DPI, as the monitor's
constexpr int kClientHeight = 82;
constexpr UINT_PTR kOnTopTimer = 1;

// The old brush is selected back before the new one is deleted, since a brush must not be deleted
// while a device context holds it.
void PaintCircles(HDC dc) {
  const HBRUSH brush = ::CreateSolidBrush(RGB(255, 255, 192));
  const HGDIOBJ old = ::SelectObject(dc, brush);
  for (int circle = 0; circle < 10; ++circle) {
    // Circles are 33 apart, with 8 more from the sixth on to step over the gap between the group
    // boxes: circle 4 spans 146 to 171, inside the box that ends at 177, and circle 5 starts at
    // 187, inside the one that starts at 176.
    const int left = 14 + circle * 33 + (circle >= 5 ? 8 : 0);
    ::Ellipse(dc, left, 40, left + 25, 65);
  }
  ::SelectObject(dc, old);
  ::DeleteObject(brush);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      // BeginPaint also validates the update region; without it Windows would keep sending
      // WM_PAINT.
      const HDC dc = ::BeginPaint(window, &paint);
      PaintCircles(dc);
      ::EndPaint(window, &paint);
      return 0;
    }
    // The window has a single timer, so its id is not checked. The flags make the zero position
    // and size ignored and leave the focus where it is.
    case WM_TIMER:
      ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      return 0;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

// `box` holds edges in the parent's client area, while CreateWindowExW wants a width and height:
// {104, 8, 246, 21} becomes 142 by 13.
HWND Child(const wchar_t* className, const wchar_t* text, DWORD style, RECT box, HWND parent) {
  return ::CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, box.left, box.top,
                           box.right - box.left, box.bottom - box.top, parent, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&controls);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"Kestrova.FloorWindow";
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  // A system colour passed as a class brush must be its index plus one.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  if (::RegisterClassExW(&windowClass) == 0) return 1;
  // Starts as the client area and is grown by the caption and borders, so that the client area
  // comes out at 350 by 82.
  RECT frame{0, 0, kClientWidth, kClientHeight};
  ::AdjustWindowRectEx(&frame, kStyle, FALSE, WS_EX_TOPMOST);
  const HWND window =
      ::CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"Floor window", kStyle,
                        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                        frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  const HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  const HWND children[] = {
      Child(L"STATIC", L"Profit:  N/A", SS_LEFT, {104, 8, 246, 21}, window),
      Child(L"BUTTON", L"EUR/USD", BS_GROUPBOX, {8, 24, 177, 73}, window),
      Child(L"BUTTON", L"GBP/USD", BS_GROUPBOX, {176, 24, 345, 73}, window),
  };
  for (const HWND child : children) {
    ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  ::SetTimer(window, kOnTopTimer, 100, nullptr);
  ::ShowWindow(window, showCommand);
  ::UpdateWindow(window);

  MSG message{};
  // GetMessageW returns 0 for WM_QUIT and -1 on an error; testing for more than 0 ends the loop on
  // both.
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}
