#pragma once

#include <optional>

#include "core/light_colour.h"
#include "core/monitor_view.h"
#include "core/platform.h"
#include "core/status_record.h"

namespace kestrova {

// The colour a signal's own light takes, or nothing when the light keeps its colour.
std::optional<LightColour> SignalColour(Signal signal);
// The "T" light: green when A, V5 and V3 are all positive.
LightColour CombinedLight(Signal a, Signal v5, Signal v3);

// The monitor's state and its start-up and poll sequences. Every failure inside them is handed
// to the failure handler; nothing escapes to the caller.
class MonitorCycle {
 public:
  MonitorCycle(const Platform& platform, MonitorView& view, FailureHandler& failureHandler);

  // Once, before the window is first shown: reads Path.txt, tests both pairs, enables the poll.
  void StartMonitor();
  // On every tick of the poll timer.
  void CheckStatusTick();

  bool IsPairReady(PairCode code) const;

 private:
  void RefreshIndicators();
  void ShowRecord(PairCode code, const StatusRecord& record);
  template <typename Step>
  void UnderFailurePolicy(Step step);

  const Platform& platform_;
  MonitorView& view_;
  FailureHandler& failureHandler_;

  EncodedText strStatusFolder;
  bool blnEURReady = false;
  bool blnGBPReady = false;
};

}  // namespace kestrova
