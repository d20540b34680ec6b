#include "window/win32/message_box_failure_handler.h"

#include "core/win32_text.h"
#include "window/failure_text.h"
#include "window/win32/monitor_window.h"

namespace kestrova::win32 {

void MessageBoxFailureHandler::EndProgram(const std::string& message) {
  // A failure of the window's own handling may follow the cycle's: one message is enough.
  if (ended_) return;
  ended_ = true;
  window_.StopTimers();
  const HWND shown = window_.Window();
  ShowFailureMessage(message, shown != nullptr && ::IsWindowVisible(shown) ? shown : nullptr);
  window_.Close(kFailureExitStatus);
}

void ShowFailureMessage(const std::string& message, HWND owner) {
  ::MessageBoxW(owner, WideFromUtf8(FailureText(message)).c_str(),
                WideFromUtf8(kFailureCaption).c_str(), MB_OK | MB_ICONERROR | MB_TOPMOST);
}

}  // namespace kestrova::win32
