// Test-only: the program the trader types into beside the monitor. A window captioned
// "Typing target" with one edit box takes the foreground and the keyboard focus at start-up.
// After each change of its text, and once more when it is closed, it rewrites FILE (UTF-8) with
//   text<TAB>the edit box's text
//   deactivated<TAB>how often the window lost the activation since it first had it
//   foreground<TAB>the caption of the foreground window, as Windows has it at that moment
//   typing_target FILE
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/win32/text.h"

namespace {

constexpr wchar_t kClassName[] = L"Kestrova.TypingTarget";
constexpr int kEditId = 1;

struct Target {
  std::wstring file;
  HWND edit = nullptr;
  bool activated = false;
  int deactivated = 0;
};
Target target;

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

void Report() {
  const HWND foreground = ::GetForegroundWindow();
  const std::string report =
      "text\t" + kestrova::win32::Utf8FromWide(WindowText(target.edit)) + "\ndeactivated\t" +
      std::to_string(target.deactivated) + "\nforeground\t" +
      (foreground != nullptr ? kestrova::win32::Utf8FromWide(WindowText(foreground)) : "") + "\n";
  // Written whole under another name, then renamed over the report, so that no reader sees half.
  const std::wstring partial = target.file + L".part";
  FILE* out = ::_wfopen(partial.c_str(), L"wb");
  if (out == nullptr) return;
  std::fwrite(report.data(), 1, report.size(), out);
  std::fclose(out);
  ::MoveFileExW(partial.c_str(), target.file.c_str(), MOVEFILE_REPLACE_EXISTING);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (target.activated) ++target.deactivated;
      } else {
        target.activated = true;
        ::SetFocus(target.edit);
      }
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kEditId && HIWORD(wParam) == EN_CHANGE) Report();
      return 0;
    case WM_CLOSE:
      Report();
      ::DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: typing_target FILE\n", stderr);
    return 2;
  }
  target.file = argv[1];
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  if (::RegisterClassExW(&windowClass) == 0) return 1;
  const HWND window = ::CreateWindowExW(0, kClassName, L"Typing target", WS_OVERLAPPEDWINDOW, 400,
                                        300, 420, 100, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  target.edit = ::CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 380, 24,
      window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), instance, nullptr);
  if (target.edit == nullptr) return 1;
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::SetForegroundWindow(window);
  ::SetFocus(target.edit);
  Report();

  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}
