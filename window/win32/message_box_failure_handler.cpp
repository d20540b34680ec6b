#include "window/win32/message_box_failure_handler.h"

#include "core/win32_text.h"
#include "window/failure_text.h"
#include "window/win32/monitor_window.h"

namespace kestrova::win32 {

void MessageBoxFailureHandler::EndProgram(const std::string& message) {
  End(message, FailedAt::StartUp);
}

void MessageBoxFailureHandler::EndPoll(const std::string& message) {
  End(message, FailedAt::Poll);
}

void MessageBoxFailureHandler::End(const std::string& message, FailedAt at) {
  // A failure of the window's own handling may follow the cycle's: one message is enough.
  if (ended_) return;
  ended_ = true;
  window_.StopTimers();
  const HWND shown = window_.Window();
  ShowFailureMessage(message, shown != nullptr && ::IsWindowVisible(shown) ? shown : nullptr, at);
  window_.Close(kFailureExitStatus);
}

void ShowFailureMessage(const std::string& message, HWND owner, FailedAt at) {
  ::MessageBoxW(owner, WideFromUtf8(FailureText(message, at)).c_str(),
                WideFromUtf8(kFailureCaption).c_str(), MB_OK | MB_ICONERROR | MB_TOPMOST);
}

}  // namespace kestrova::win32
