// Test-only: another program's windows over kestrova.exe's frmMain, and what Wine's z-order
// tells of them from this process. Prints its findings as "NAME<TAB>VALUE" lines:
//   on_top_rival plain
//     a topmost window over the monitor, shown once: back_on_top_ms, how long until the
//     monitor is above it again
//   on_top_rival raise INTERVAL_MS SECONDS
//     a topmost window over the monitor that raises itself again every INTERVAL_MS for SECONDS,
//     then stops: back_on_top_ms, from the last raise
//   on_top_rival popups
//     a drop-down list, then a menu (TrackPopupMenu), each opened over the monitor for 2 s:
//     dropdown_samples and dropdown_covered, menu_samples and menu_covered, how often the
//     monitor was found above the open list or menu
// Exits 1 when there is no monitor, or what it opens does not open.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr wchar_t kClassName[] = L"Kestrova.OnTopRival";
constexpr auto kPopupTime = std::chrono::seconds(2);
constexpr auto kBackOnTopPatience = std::chrono::seconds(10);
constexpr UINT_PTR kSampleTimer = 1;
constexpr int kComboId = 1;

// Whether `upper` lies above `lower` in the z-order.
bool IsAbove(HWND upper, HWND lower) {
  for (HWND below = ::GetWindow(upper, GW_HWNDNEXT); below != nullptr;
       below = ::GetWindow(below, GW_HWNDNEXT)) {
    if (below == lower) return true;
  }
  return false;
}

void Print(const char* name, long long value) {
  std::printf("%s\t%lld\n", name, value);
  std::fflush(stdout);
}

// Lets the window system deliver what waits for this thread's windows.
void Pump() {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

// How long until `monitor` is above `rival`, or -1 within kBackOnTopPatience.
long long BackOnTopMs(HWND monitor, HWND rival) {
  const auto since = Clock::now();
  while (Clock::now() - since < kBackOnTopPatience) {
    Pump();
    if (IsAbove(monitor, rival)) {
      return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return -1;
}

struct Sampling {
  HWND monitor = nullptr;
  const wchar_t* popupClass = nullptr;
  Clock::time_point until;
  int samples = 0;
  int covered = 0;
  bool menu = false;
};
Sampling sampling;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kSampleTimer && sampling.popupClass != nullptr) {
    const HWND popup = ::FindWindowW(sampling.popupClass, nullptr);
    if (popup != nullptr && ::IsWindowVisible(popup)) {
      ++sampling.samples;
      if (IsAbove(sampling.monitor, popup)) ++sampling.covered;
    }
    if (Clock::now() >= sampling.until) {
      ::KillTimer(window, kSampleTimer);
      sampling.popupClass = nullptr;
      if (sampling.menu) ::EndMenu();
    }
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateRival(DWORD extendedStyle, const RECT& place) {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  ::RegisterClassExW(&windowClass);
  return ::CreateWindowExW(extendedStyle, kClassName, L"Rival", WS_OVERLAPPEDWINDOW, place.left,
                           place.top, place.right - place.left, place.bottom - place.top, nullptr,
                           nullptr, instance, nullptr);
}

// Samples, every 10 ms for kPopupTime, whether the monitor is above the open `popupClass`;
// `open` opens it and returns once it is closed again, or at once for a window that stays.
template <typename Open>
void SamplePopup(HWND rival, HWND monitor, const wchar_t* popupClass, bool menu, Open open,
                 const char* samplesName, const char* coveredName) {
  sampling = Sampling{monitor, popupClass, Clock::now() + kPopupTime, 0, 0, menu};
  ::SetTimer(rival, kSampleTimer, 10, nullptr);
  open();
  while (sampling.popupClass != nullptr) {
    MSG message{};
    if (::GetMessageW(&message, nullptr, 0, 0) <= 0) break;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  Print(samplesName, sampling.samples);
  Print(coveredName, sampling.covered);
}

int Popups(HWND monitor, const RECT& frame) {
  // An ordinary window under the monitor, whose drop-down list and menu open over it.
  const HWND rival = CreateRival(0, {frame.left, frame.top, frame.left + 400, frame.top + 400});
  if (rival == nullptr) return 1;
  const HWND combo = ::CreateWindowExW(
      0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 0, 300, 300,
      rival, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId)), nullptr, nullptr);
  for (const wchar_t* item : {L"EURUSD", L"GBPUSD", L"USDJPY", L"AUDUSD", L"USDCHF", L"NZDUSD"}) {
    ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  ::ShowWindow(rival, SW_SHOWNORMAL);
  ::SetForegroundWindow(rival);
  Pump();
  ::SetFocus(combo);
  SamplePopup(
      rival, monitor, L"ComboLBox", false,
      [combo] { ::SendMessageW(combo, CB_SHOWDROPDOWN, 1, 0); }, "dropdown_samples",
      "dropdown_covered");
  ::SendMessageW(combo, CB_SHOWDROPDOWN, 0, 0);

  const HMENU menu = ::CreatePopupMenu();
  for (const wchar_t* item : {L"Buy", L"Sell", L"Close order", L"Modify order", L"Chart"}) {
    ::AppendMenuW(menu, MF_STRING, 1, item);
  }
  SamplePopup(
      rival, monitor, L"#32768", true,
      [&] {
        ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, frame.left + 20, frame.top + 10, 0,
                         rival, nullptr);
      },
      "menu_samples", "menu_covered");
  ::DestroyMenu(menu);
  ::DestroyWindow(rival);
  return 0;
}

int Cover(HWND monitor, const RECT& frame, int intervalMs, int seconds) {
  const HWND rival = CreateRival(WS_EX_TOPMOST, frame);
  if (rival == nullptr) return 1;
  ::ShowWindow(rival, SW_SHOWNOACTIVATE);
  const auto until = Clock::now() + std::chrono::seconds(seconds);
  while (intervalMs > 0 && Clock::now() < until) {
    ::SetWindowPos(rival, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
  }
  if (intervalMs > 0) Print("raised_for_s", seconds);
  Print("back_on_top_ms", BackOnTopMs(monitor, rival));
  ::DestroyWindow(rival);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring mode = argc > 1 ? argv[1] : L"";
  const HWND monitor = ::FindWindowW(L"Kestrova.frmMain", nullptr);
  RECT frame{};
  if (monitor == nullptr || !::GetWindowRect(monitor, &frame)) {
    std::fputs("no monitor window\n", stderr);
    return 1;
  }
  if (mode == L"plain" && argc == 2) return Cover(monitor, frame, 0, 0);
  if (mode == L"raise" && argc == 4) {
    return Cover(monitor, frame, std::wcstol(argv[2], nullptr, 10),
                 std::wcstol(argv[3], nullptr, 10));
  }
  if (mode == L"popups" && argc == 2) return Popups(monitor, frame);
  std::fputs("usage: on_top_rival plain | raise INTERVAL_MS SECONDS | popups\n", stderr);
  return 2;
}
