#pragma once

#include <string>

#include "core/monitor_view.h"
#include "window/failure_text.h"

class QWidget;

namespace kestrova::qt {

class MonitorWindow;

// Ends the program after a failure: stops the window's timers, so that neither the re-raise
// buries the message nor further ticks stack more messages, shows the message above all
// windows, and once it is dismissed makes the event loop end with a failure status.
class MessageBoxFailureHandler : public FailureHandler {
 public:
  explicit MessageBoxFailureHandler(MonitorWindow& window) : window_(window) {}

  void EndProgram(const std::string& message, FailedAt at) override;
  // Whether a failure has ended the program; checked after start-up, before any event loop.
  bool HasEnded() const { return ended_; }

 private:
  MonitorWindow& window_;
  bool ended_ = false;
};

// The failure message: FailureText(`message`, `at`) under kFailureCaption (window/failure_text.h),
// above all windows, owned by `owner` when there is one, and `message` on standard error
// (TellTerminal). The box shows the whole text, in lines that fit its screen (a path too long
// for one line is broken after a separator), unless the text is taller than the screen: then
// its first and last lines. It shows without activating, so keys typed into another program go
// on arriving there, and asks for attention (the taskbar entry flashes); a click gives it the
// keyboard. Returns once the box is dismissed.
void ShowFailureMessage(const std::string& message, QWidget* owner,
                        FailedAt at = FailedAt::StartUp);

}  // namespace kestrova::qt
