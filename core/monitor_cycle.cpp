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
  return a > 0 && v5 > 0 && v3 > 0 ? kGreen : kRed;
}

MonitorCycle::MonitorCycle(const Platform& platform, MonitorView& view,
                           FailureHandler& failureHandler)
    : platform_(platform), view_(view), failureHandler_(failureHandler) {}

// The one failure policy: whatever fails ends the program with a message naming the failure.
template <typename Action>
void MonitorCycle::UnderFailurePolicy(Action action) {
  try {
    action();
  } catch (const std::exception& failure) {
    failureHandler_.EndProgram(failure.what());
  } catch (...) {
    failureHandler_.EndProgram("unexpected failure");
  }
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
  const Step step = *std::exchange(retryStep_, std::nullopt);
  Run(step);
}

void MonitorCycle::Run(Step step) {
  running_ = true;
  UnderFailurePolicy([this, step] {
    try {
      if (step == Step::StartUp) {
        RunStartUp();
      } else {
        RunPoll();
      }
      failedTries_ = 0;
    } catch (const StatusFileError&) {
      const std::chrono::steady_clock::time_point now = platform_.Now();
      if (failedTries_ == 0) firstFailure_ = now;
      const std::size_t pauseIndex = std::min(failedTries_++, kRetryPauses.size() - 1);
      // The last try's failure is the one the policy shows.
      if (now - firstFailure_ >= kRetryTime && failedTries_ >= kFewestTries) throw;
      retryStep_ = step;
      view_.StartRetryTimer(kRetryPauses[pauseIndex]);
    }
  });
  running_ = false;
}

void MonitorCycle::RunStartUp() {
  PathFileRead pathFile = ReadPathFile(platform_);
  statusFolder_ = std::move(pathFile.statusFolder);
  view_.SetPathFile(pathFile.path);
  for (const PairRow& pair : kPairs) ready_[PairIndex(pair.code)] = TestReady(pair.code);
  view_.EnablePollTimer();
  view_.ShowStarted();
}

void MonitorCycle::RunPoll() {
  for (const PairRow& pair : kPairs) {
    bool& ready = ready_[PairIndex(pair.code)];
    if (!ready) ready = TestReady(pair.code);
  }
  if (std::ranges::all_of(ready_, std::identity())) RefreshIndicators();
}

bool MonitorCycle::TestReady(PairCode code) {
  const ReadyTest test = IsStatusReady(platform_, statusFolder_, code);
  TellWriteTime(code, test.written);
  return test.ready;
}

void MonitorCycle::TellWriteTime(PairCode code, const std::optional<WriteTime>& written) {
  if (written) view_.SetWriteTime(code, *written);
}

EncodedText MonitorCycle::StatusFile(PairCode code) const {
  return StatusFilePath(statusFolder_, code);
}

bool MonitorCycle::IsPairReady(PairCode code) const {
  return ready_[PairIndex(code)];
}

void MonitorCycle::RefreshIndicators() {
  const RegionalSeparators separators = platform_.Separators();
  std::optional<double> lowestProfit;
  for (const PairRow& pair : kPairs) {
    const auto [record, written] =
        ReadStatusRecord(platform_, statusFolder_, pair.code, separators);
    TellWriteTime(pair.code, written);
    ShowRecord(pair.code, record);
    if (!lowestProfit || record.profit < *lowestProfit) lowestProfit = record.profit;
  }

  view_.SetProfitText(ProfitLine(*lowestProfit, separators.thousands));
  view_.RepaintProfit();
  view_.ProcessPendingEvents();
}

void MonitorCycle::ShowRecord(PairCode code, const StatusRecord& record) {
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
