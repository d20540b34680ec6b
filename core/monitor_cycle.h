#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/freshness.h"
#include "core/light_colour.h"
#include "core/monitor_view.h"
#include "core/platform.h"
#include "core/status_record.h"

namespace kestrova {

// The colour a signal's own light takes, or nothing when the light keeps its colour.
std::optional<LightColour> SignalColour(Signal signal);
// The "T" light: green when A, V5 and V3 are all positive.
LightColour CombinedLight(Signal a, Signal v5, Signal v3);

// The poll timer's interval: CheckStatusTick comes this often, the first time one interval after
// StartMonitor enables the poll.
inline constexpr std::chrono::milliseconds kPollInterval{10000};

// A writer that empties a status file and writes it again, or holds it open without sharing,
// makes a read fail for a moment. A step whose read fails runs again after a pause, and again,
// until a try ends both kRetryTime or more after the step's first failure and as the
// kFewestTries-th try or a later one: that try's failure goes to the failure policy. So the
// tries end by the clock, however long each read takes, and a machine that stalls for a second
// between two tries (load, swapping, a debugger) still leaves a try after the stall.
inline constexpr std::chrono::milliseconds kRetryTime{1000};
inline constexpr std::size_t kFewestTries = 3;

// The pauses between the tries, in turn: the primes from 17 ms. Each is longer than Windows'
// clock tick (about 15.6 ms), on which Windows ends a timer, so no two tries fall in the same
// tick, and as many tries as that allows fit in the second for failures that come at once (a
// sharing violation). They grow, so that short moments are waited out quickly and longer ones
// still are, and none is a multiple of another, so that a writer that rewrites on a regular
// period does not meet every try at the same moment of its rewrite. Together they reach
// kRetryTime; the last pause repeats only for a timer that came early.
inline constexpr std::array<std::chrono::milliseconds, 19> kRetryPauses{
    std::chrono::milliseconds(17), std::chrono::milliseconds(19), std::chrono::milliseconds(23),
    std::chrono::milliseconds(29), std::chrono::milliseconds(31), std::chrono::milliseconds(37),
    std::chrono::milliseconds(41), std::chrono::milliseconds(43), std::chrono::milliseconds(47),
    std::chrono::milliseconds(53), std::chrono::milliseconds(59), std::chrono::milliseconds(61),
    std::chrono::milliseconds(67), std::chrono::milliseconds(71), std::chrono::milliseconds(73),
    std::chrono::milliseconds(79), std::chrono::milliseconds(83), std::chrono::milliseconds(89),
    std::chrono::milliseconds(97)};
// The tick of the Windows clock, unless a program asks the system for a finer one.
inline constexpr std::chrono::microseconds kWindowsClockTick{15625};
static_assert(
    [] {
      std::chrono::milliseconds sum{};
      std::chrono::microseconds before{};
      for (std::chrono::milliseconds pause : kRetryPauses) {
        if (pause <= kWindowsClockTick || pause <= before) return false;
        for (std::chrono::milliseconds other : kRetryPauses) {
          if (other != pause && other % pause == std::chrono::milliseconds::zero()) return false;
        }
        before = pause;
        sum += pause;
      }
      return sum >= kRetryTime && sum - kRetryPauses.back() < kRetryTime &&
             kRetryPauses.size() + 1 >= kFewestTries;
    }(),
    "the pauses are longer than a tick, grow, none is a multiple of another, and they reach "
    "kRetryTime with their last one");

// What the command line may change in the cycle.
struct MonitorOptions {
  // A pair whose file has not been rewritten for longer than this is marked stale; zero never.
  std::chrono::seconds staleAfter = kDefaultStaleAfter;
  // A poll whose failure stays after its tries marks the pair whose file failed as faulty, and
  // the poll goes on, instead of the program ending. Start-up failures end it still.
  bool keepGoing = false;
};

// The monitor's state and its start-up and poll sequences. Every failure inside them is handed
// to the failure handler; nothing escapes to the caller.
class MonitorCycle {
 public:
  MonitorCycle(const Platform& platform, MonitorView& view, FailureHandler& failureHandler,
               MonitorOptions options = {});

  // Once, before the window is first shown: reads Path.txt, tests every pair, enables the poll.
  void StartMonitor();
  // On every tick of the poll timer. A tick that comes while a poll runs or waits to be tried
  // again is dropped; the next regular one runs.
  void CheckStatusTick();
  // On the tick of the retry timer: the start-up or poll whose read failed runs again.
  void RetryTick();

  bool IsPairReady(PairCode code) const;
  // The pair's status file, in the status folder that start-up read.
  EncodedText StatusFile(PairCode code) const;

 private:
  enum class Step { StartUp, Poll };

  // Runs a step under the failure policy; a step whose read fails is tried again later.
  void Run(Step step);
  void RunStartUp();
  // With `keepGoing`, a pair whose read fails is marked faulty and the poll goes on.
  void RunPoll(bool keepGoing);
  void RefreshIndicators(bool keepGoing);
  // Runs `read`, the reading of one pair's file. A read that succeeds clears the pair's fault;
  // with `keepGoing`, one that fails sets it, and otherwise its failure goes on up.
  template <typename Read>
  void ReadPair(PairCode code, bool keepGoing, Read read);
  // The ready test of one pair, its file's write time told to the view.
  bool TestReady(PairCode code);
  // A read of the pair's file found its write time and size.
  void Saw(PairCode code, const FileStamp& stamp);
  // Tells the view each pair's mark; stale ones only while `showing` the records. Returns the
  // worst of them.
  PairCondition TellMarks(bool showing);
  void ShowRecord(PairCode code, const StatusRecord& record);
  template <typename Action>
  void UnderFailurePolicy(Step step, Action action);
  void EndProgram(Step step, const std::string& message);

  const Platform& platform_;
  MonitorView& view_;
  FailureHandler& failureHandler_;
  MonitorOptions options_;

  EncodedText statusFolder_;
  // By the pair's index in kPairs: whether its status file has shown a first field. A pair
  // once ready is never tested again.
  std::array<bool, kPairs.size()> ready_{};
  // By the pair's index: when its file was last rewritten; the failure of its last read, while
  // marked faulty; and its last good record's profit.
  std::array<Freshness, kPairs.size()> freshness_{};
  std::array<std::optional<std::string>, kPairs.size()> faults_{};
  PairProfits profits_{};

  bool running_ = false;
  std::optional<Step> retryStep_;
  // The failed tries of the step that waits to be tried again, and when the first one failed.
  std::size_t failedTries_ = 0;
  std::chrono::steady_clock::time_point firstFailure_;
};

}  // namespace kestrova
