#include "window/win32/message_box_failure_handler.h"

#include <cwchar>

#include "core/win32/text.h"
#include "window/failure_text.h"
#include "window/win32/monitor_window.h"

namespace kestrova::win32 {

namespace {

// The failure box shows above the other windows without taking the foreground, so that keys
// typed into another program go on arriving there, and it flashes its taskbar entry. Once the
// trader clicks it, it is activated as any box is, and Return or Escape dismisses it.
class QuietBox {
 public:
  explicit QuietBox(HWND owner) : owner_(owner) {
    shown_ = this;
    const DWORD thread = ::GetCurrentThreadId();
    cbt_ = ::SetWindowsHookExW(WH_CBT, &QuietBox::Cbt, nullptr, thread);
    mouse_ = ::SetWindowsHookExW(WH_MOUSE, &QuietBox::Mouse, nullptr, thread);
    flashTimer_ = ::SetTimer(nullptr, 0, 0, &QuietBox::Flash);
  }
  ~QuietBox() {
    if (flashTimer_ != 0) ::KillTimer(nullptr, flashTimer_);
    if (mouse_ != nullptr) ::UnhookWindowsHookEx(mouse_);
    if (cbt_ != nullptr) ::UnhookWindowsHookEx(cbt_);
    shown_ = nullptr;
  }
  QuietBox(const QuietBox&) = delete;
  QuietBox& operator=(const QuietBox&) = delete;

 private:
  // The box is the first top-level dialog window created with the box's owner; it is refused
  // the activation until it is clicked.
  static LRESULT CALLBACK Cbt(int code, WPARAM wParam, LPARAM lParam) {
    QuietBox& self = *shown_;
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && self.box_ == nullptr) {
      const CREATESTRUCTW& created = *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
      wchar_t name[8]{};
      if (created.hwndParent == self.owner_ && (created.style & WS_CHILD) == 0 &&
          ::GetClassNameW(window, name, 8) != 0 && std::wcscmp(name, L"#32770") == 0) {
        self.box_ = window;
        self.boxProcedure_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
            window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&QuietBox::BoxProcedure)));
      }
    } else if (code == HCBT_ACTIVATE && window == self.box_ && window != nullptr &&
               !self.clicked_) {
      return 1;  // not activated
    }
    return ::CallNextHookEx(self.cbt_, code, wParam, lParam);
  }

  // A button pressed over the box: the trader's click, which activates it from then on.
  static LRESULT CALLBACK Mouse(int code, WPARAM wParam, LPARAM lParam) {
    QuietBox& self = *shown_;
    if (code >= 0 && self.box_ != nullptr) {
      switch (wParam) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN: {
          const HWND pointed = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->hwnd;
          if (::GetAncestor(pointed, GA_ROOT) == self.box_) self.clicked_ = true;
          break;
        }
        default:
          break;
      }
    }
    return ::CallNextHookEx(self.mouse_, code, wParam, lParam);
  }

  static LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    QuietBox& self = *shown_;
    if (!self.clicked_) {
      // Asked also when the X window manager under Wine offers the box the focus.
      if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
      // Showing the box and placing it on top would each take the foreground first, even where
      // the activation is then refused, and the keys typed meanwhile would reach no window.
      if (message == WM_WINDOWPOSCHANGING) {
        reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOACTIVATE;
      }
    }
    return ::CallWindowProcW(self.boxProcedure_, box, message, wParam, lParam);
  }

  // Runs in the box's own message loop, once the box is shown.
  static void CALLBACK Flash(HWND, UINT, UINT_PTR timer, DWORD) {
    QuietBox& self = *shown_;
    if (self.box_ == nullptr || !::IsWindowVisible(self.box_)) return;
    ::KillTimer(nullptr, timer);
    self.flashTimer_ = 0;
    // The box's own entry, or the owner's, which carries the program's entry then.
    for (HWND window : {self.box_, self.owner_}) {
      if (window == nullptr) continue;
      FLASHWINFO flash{sizeof flash, window, FLASHW_ALL | FLASHW_TIMERNOFG, 0, 0};
      ::FlashWindowEx(&flash);
    }
  }

  static QuietBox* shown_;  // the one box the GUI thread shows
  HWND owner_;
  HWND box_ = nullptr;
  WNDPROC boxProcedure_ = nullptr;
  bool clicked_ = false;
  HHOOK cbt_ = nullptr;
  HHOOK mouse_ = nullptr;
  UINT_PTR flashTimer_ = 0;
};

QuietBox* QuietBox::shown_ = nullptr;

}  // namespace

void MessageBoxFailureHandler::EndProgram(const std::string& message, FailedAt at) {
  // A failure of the window's own handling may follow the cycle's: one message is enough.
  if (ended_) return;
  ended_ = true;
  window_.StopTimers();
  const HWND shown = window_.Window();
  ShowFailureMessage(message, shown != nullptr && ::IsWindowVisible(shown) ? shown : nullptr, at);
  window_.Close(kExitFailed);
}

void ShowFailureMessage(const std::string& message, HWND owner, FailedAt at) {
  const QuietBox quiet(owner);
  ::MessageBoxW(owner, WideFromUtf8(FailureText(message, at)).c_str(),
                WideFromUtf8(kFailureCaption).c_str(), MB_OK | MB_ICONERROR | MB_TOPMOST);
}

}  // namespace kestrova::win32
