/*
 * Runs the start-up and the polls one at a time, driven by the ticks of two timers. Start-up finds
 * the status folder and tests each pair before it enables the poll. A poll tests the pairs not yet
 * ready and, once all are, reads their records and updates lights, marks and profit line. A
 * StatusFileError that leaves a step reaches Run, which starts the retry timer or gives up; other
 * exceptions go straight to the failure handler. running_ and retryStep_ decide which ticks are
 * let in.
 */
#include "core/monitor_cycle.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <utility>

#include "core/profit_text.h"
#include "core/status_file_error.h"
#include "core/status_files.h"

namespace kestrova {

std::optional<LightColour> SignalColour(Signal signal) {
  switch (signal) {
    case -1:
      return kRed;
    case 0:
      return kLightYellow;
    case 1:
      return kGreen;
    default:
      return std::nullopt;
  }
}

LightColour CombinedLight(Signal a, Signal v5, Signal v3) {
  // Only the sign counts: A, V5 and V3 at 1, 1 and 0 give red, while 2, 1 and 1 give green
  // although a 2 has no colour of its own.
  return a > 0 && v5 > 0 && v3 > 0 ? kGreen : kRed;
}

MonitorCycle::MonitorCycle(const Platform& platform, MonitorView& view,
                           FailureHandler& failureHandler, MonitorOptions options)
    : platform_(platform), view_(view), failureHandler_(failureHandler), options_(options) {}

// The one failure policy: whatever fails ends the program with a message naming the failure.
template <typename Action>
void MonitorCycle::UnderFailurePolicy(Step step, Action action) {
  try {
    action();
  } catch (const std::exception& failure) {
    EndProgram(step, failure.what());
  } catch (...) {
    EndProgram(step, "unexpected failure");
  }
}

void MonitorCycle::EndProgram(Step step, const std::string& message) {
  failureHandler_.EndProgram(message, step == Step::Poll ? FailedAt::Poll : FailedAt::StartUp);
}

void MonitorCycle::StartMonitor() {
  Run(Step::StartUp);
}

void MonitorCycle::CheckStatusTick() {
  // Inside a poll only ProcessPendingEvents lets a tick in; a poll never nests.
  if (running_ || retryStep_) return;
  Run(Step::Poll);
}

void MonitorCycle::RetryTick() {
  if (running_ || !retryStep_) return;
  // Emptied before the step runs, so that a step that succeeds lets poll ticks in again and one
  // that fails can set it anew.
  const Step step = *std::exchange(retryStep_, std::nullopt);
  Run(step);
}

void MonitorCycle::Run(Step step) {
  running_ = true;
  UnderFailurePolicy(step, [this, step] {
    const bool keepsGoing = options_.keepGoing && step == Step::Poll;
    try {
      if (step == Step::StartUp) {
        RunStartUp();
      } else {
        RunPoll(false);
      }
      failedTries_ = 0;
    } catch (const StatusFileError&) {
      const std::chrono::steady_clock::time_point now = platform_.Now();
      if (failedTries_ == 0) firstFailure_ = now;
      // The index is the count before this failure: the first failure waits 17 ms, the 19th and
      // any later one 97 ms.
      const std::size_t pauseIndex = std::min(failedTries_++, kRetryPauses.size() - 1);
      // Either condition alone earns another try: a second failure after 1200 ms is tried again, a
      // third at that time is not.
      if (now - firstFailure_ < kRetryTime || failedTries_ < kFewestTries) {
        retryStep_ = step;
        view_.StartRetryTimer(kRetryPauses[pauseIndex]);
        // Leaves only the lambda, so running_ is still cleared below; otherwise RetryTick would
        // drop its tick.
        return;
      }
      failedTries_ = 0;
      // The last try's failure is the one the policy shows.
      if (!keepsGoing) throw;
      // The whole poll runs once more, now marking each pair whose read fails instead of stopping
      // at the first. What it still throws goes to the failure policy.
      RunPoll(true);
    }
  });
  running_ = false;
}

void MonitorCycle::RunStartUp() {
  PathFileRead pathFile = ReadPathFile(platform_);
  statusFolder_ = std::move(pathFile.statusFolder);
  view_.SetPathFile(pathFile.path);
  // A failed test leaves before the poll timer is enabled and the window shown; the retry then
  // starts again from Path.txt.
  for (const PairRow& pair : kPairs) ready_[PairIndex(pair.code)] = TestReady(pair.code);
  view_.EnablePollTimer();
  view_.ShowStarted();
}

void MonitorCycle::RunPoll(bool keepGoing) {
  for (const PairRow& pair : kPairs) {
    bool& ready = ready_[PairIndex(pair.code)];
    // A test that fails with its fault recorded leaves `ready` false, so this poll shows no
    // records and the next one tests the pair again.
    if (!ready) ReadPair(pair.code, keepGoing, [&] { ready = TestReady(pair.code); });
  }
  if (std::ranges::all_of(ready_, std::identity())) {
    RefreshIndicators(keepGoing);
  } else {
    TellMarks(false);
  }
}

template <typename Read>
void MonitorCycle::ReadPair(PairCode code, bool keepGoing, Read read) {
  std::optional<std::string>& fault = faults_[PairIndex(code)];
  try {
    read();
  } catch (const LastingFileError& failure) {
    // Never tried again: with --keep-going it marks the pair at once.
    if (!options_.keepGoing) throw;
    fault = failure.what();
    return;
  } catch (const FileError& failure) {
    if (!keepGoing) throw;
    fault = failure.what();
    return;
  }
  fault.reset();
}

bool MonitorCycle::TestReady(PairCode code) {
  const ReadyTest test = IsStatusReady(platform_, statusFolder_, code);
  Saw(code, test.stamp);
  return test.ready;
}

void MonitorCycle::Saw(PairCode code, const FileStamp& stamp) {
  // A stamp without a time leaves the view with the last one it was told.
  if (stamp.written) view_.SetWriteTime(code, *stamp.written);
  Freshness& freshness = freshness_[PairIndex(code)];
  // The system clock is asked only at a file's first read, the one time it counts.
  freshness.Saw(stamp, platform_.Now(), freshness.Seen() ? WriteTime() : platform_.SystemNow());
}

PairCondition MonitorCycle::TellMarks(bool showing) {
  const std::chrono::steady_clock::time_point now = platform_.Now();
  PairCondition worst = PairCondition::Live;
  for (const PairRow& pair : kPairs) {
    const std::size_t index = PairIndex(pair.code);
    PairMark mark;
    // A fault hides staleness. With a limit of 60 s, an age of 60 s is still live and 61 s is
    // stale.
    if (faults_[index]) {
      mark = {PairCondition::Faulty, {}, *faults_[index]};
    } else if (const std::chrono::seconds age = freshness_[index].Age(now);
               showing && IsStale(age, options_.staleAfter)) {
      mark = {PairCondition::Stale, age, {}};
    }
    worst = std::max(worst, mark.condition);
    view_.SetPairMark(pair.code, mark);
  }
  return worst;
}

EncodedText MonitorCycle::StatusFile(PairCode code) const {
  return StatusFilePath(statusFolder_, code);
}

bool MonitorCycle::IsPairReady(PairCode code) const {
  return ready_[PairIndex(code)];
}

void MonitorCycle::RefreshIndicators(bool keepGoing) {
  // Asked once, so that every record and the profit line of one poll use the same separators.
  const RegionalSeparators separators = platform_.Separators();
  for (const PairRow& pair : kPairs) {
    ReadPair(pair.code, keepGoing, [&] {
      const RecordRead read = ReadStatusRecord(platform_, statusFolder_, pair.code, separators);
      Saw(pair.code, read.stamp);
      ShowRecord(pair.code, read.record);
      // Reached only after a good read; a failed one leaves the pair's lights and profit as they
      // were.
      profits_[PairIndex(pair.code)] = read.record.profit;
    });
  }
  // A faulty pair's last good profit counts; one that never had a good record, none.
  std::optional<double> lowestProfit;
  for (const std::optional<double>& profit : profits_) {
    // Profits of 12.5 and -3 give -3; an empty entry is passed over, not taken as zero.
    if (profit && (!lowestProfit || *profit < *lowestProfit)) lowestProfit = profit;
  }

  const PairCondition worst = TellMarks(true);
  view_.SetPairProfits(profits_, separators.thousands);
  if (lowestProfit) {
    view_.SetProfitText(MarkedProfitLine(ProfitLine(*lowestProfit, separators.thousands), worst));
  }
  view_.RepaintProfit();
  // Comes last, when the view has been told everything. running_ is still set here, so a timer
  // tick handled inside returns at once.
  view_.ProcessPendingEvents();
}

void MonitorCycle::ShowRecord(PairCode code, const StatusRecord& record) {
  // In the order of the light indexes, 0 to 3, because the loop uses one index for both signal and
  // light.
  const std::array<Signal, kCombinedLightIndex> ownLights{record.m, record.a, record.v5, record.v3};
  for (int index = 0; index < kCombinedLightIndex; ++index) {
    if (const std::optional<LightColour> colour = SignalColour(ownLights[index])) {
      view_.SetLightColour(code, index, *colour);
    } else {
      view_.KeepLightColour(code, index, ownLights[index]);
    }
  }
  view_.SetLightColour(code, kCombinedLightIndex, CombinedLight(record.a, record.v5, record.v3));
}

}  // namespace kestrova
