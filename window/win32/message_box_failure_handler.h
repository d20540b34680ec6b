#pragma once

#include <windows.h>

#include <string>

#include "core/exit_status.h"
#include "core/monitor_view.h"
#include "window/failure_text.h"

namespace kestrova::win32 {

class MonitorWindow;

// Ends the program after a failure: stops the window's timers, so that neither the re-raise
// buries the message nor further ticks stack more messages, shows the message above all
// windows, and once it is dismissed closes the window, so that the event loop ends with
// kExitFailed.
class MessageBoxFailureHandler : public FailureHandler {
 public:
  explicit MessageBoxFailureHandler(MonitorWindow& window) : window_(window) {}

  void EndProgram(const std::string& message, FailedAt at) override;

 private:
  MonitorWindow& window_;
  bool ended_ = false;
};

// The error message that ends the program, FailureText(`message`, `at`) under kFailureCaption
// (window/failure_text.h): modal, above every other window, owned by `owner` (nullptr while the
// monitor window has not been shown). It shows without taking the foreground from the program
// the trader types into, and flashes its taskbar entry; a click activates it, and from then on
// the keyboard dismisses it too. Returns once it is dismissed.
void ShowFailureMessage(const std::string& message, HWND owner, FailedAt at = FailedAt::StartUp);

}  // namespace kestrova::win32
