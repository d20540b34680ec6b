#pragma once

#include <chrono>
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

// A writer that empties a status file and writes it again, or holds it open without sharing,
// makes a read fail for a moment. A step whose read fails runs again after `pause`, up to
// `tries` times in all, before the failure policy applies: at most 0.8 s from the first try.
struct ReadRetries {
  std::chrono::milliseconds pause;
  int tries;
};
inline constexpr ReadRetries kReadRetries{std::chrono::milliseconds(100), 9};

// The monitor's state and its start-up and poll sequences. Every failure inside them is handed
// to the failure handler; nothing escapes to the caller.
class MonitorCycle {
 public:
  MonitorCycle(const Platform& platform, MonitorView& view, FailureHandler& failureHandler);

  // Once, before the window is first shown: reads Path.txt, tests both pairs, enables the poll.
  void StartMonitor();
  // On every tick of the poll timer. A tick that comes while a poll runs or waits to be tried
  // again is dropped; the next regular one runs.
  void CheckStatusTick();
  // On the tick of the retry timer: the start-up or poll whose read failed runs again.
  void RetryTick();

  bool IsPairReady(PairCode code) const;

 private:
  enum class Step { StartUp, Poll };

  // Runs a step under the failure policy; a step whose read fails is tried again later.
  void Run(Step step);
  void RunStartUp();
  void RunPoll();
  void RefreshIndicators();
  void ShowRecord(PairCode code, const StatusRecord& record);
  template <typename Action>
  void UnderFailurePolicy(Action action);

  const Platform& platform_;
  MonitorView& view_;
  FailureHandler& failureHandler_;

  EncodedText strStatusFolder;
  bool blnEURReady = false;
  bool blnGBPReady = false;

  bool running_ = false;
  std::optional<Step> retryStep_;
  int failedTries_ = 0;
};

}  // namespace kestrova
