#pragma once

#include <string>

#include "core/monitor_view.h"

namespace kestrova::qt {

class MonitorWindow;

// Ends the program after a failure: stops the window's timers, so that neither the re-raise
// buries the message nor further ticks stack more messages, shows the message above all
// windows, and once it is dismissed makes the event loop end with a failure status.
class MessageBoxFailureHandler : public FailureHandler {
 public:
  explicit MessageBoxFailureHandler(MonitorWindow& window) : window_(window) {}

  void EndProgram(const std::string& message) override;
  // Whether a failure has ended the program; checked after start-up, before any event loop.
  bool HasEnded() const { return ended_; }

 private:
  MonitorWindow& window_;
  bool ended_ = false;
};

// The caption of the failure message.
inline constexpr const char* kFailureCaption = "Kestrova";

}  // namespace kestrova::qt
