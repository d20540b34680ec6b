#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/light_colour.h"
#include "core/monitor_cycle.h"
#include "core/monitor_view.h"
#include "fakes/fake_platform.h"

namespace kestrova::testing {

// Records every call of the monitor cycle, in order, as text, and the failure if any.
class RecordingView final : public MonitorView, public FailureHandler {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> failures;
  // The pauses asked of the retry timer, and whether its tick is still to come.
  std::vector<std::chrono::milliseconds> retryPauses;
  bool retryPending = false;
  // The last write time told for each pair, by the pair's index in kPairs.
  std::array<std::optional<WriteTime>, kPairs.size()> writeTimes;
  // The last mark told for each pair, by the pair's index in kPairs.
  std::array<PairMark, kPairs.size()> marks;
  // The Path.txt that start-up read, as it last told.
  std::string pathFile;
  // What the window system delivers inside ProcessPendingEvents, if anything.
  std::function<void()> duringEvents;

  void SetLightColour(PairCode pair, int index, LightColour colour) override {
    calls.push_back(std::string(PairName(pair)) + " " + std::to_string(index) + " " +
                    ColourName(colour));
  }
  void SetProfitText(const std::string& text) override { calls.push_back(text); }
  void RepaintProfit() override { calls.push_back("repaint"); }
  void ProcessPendingEvents() override {
    calls.push_back("events");
    if (duringEvents) duringEvents();
  }
  void EnablePollTimer() override { calls.push_back("poll on"); }
  void ShowStarted() override { calls.push_back("shown"); }
  void StartRetryTimer(std::chrono::milliseconds pause) override {
    retryPauses.push_back(pause);
    retryPending = true;
  }
  void SetWriteTime(PairCode pair, WriteTime written) override {
    calls.push_back("written " + std::string(PairName(pair)));
    writeTimes[PairIndex(pair)] = written;
  }
  void SetPathFile(const std::string& path) override { pathFile = path; }
  void SetPairMark(PairCode pair, const PairMark& mark) override { marks[PairIndex(pair)] = mark; }
  void EndProgram(const std::string& message, FailedAt /*at*/) override {
    failures.push_back(message);
  }

  // Delivers the retry timer's ticks, as the window would, until no try is left to come: the
  // platform's clock moves on by each pause. Gives up after a bound that a second's tries never
  // reach, as a cycle whose tries never end would.
  void RunRetries(MonitorCycle& cycle, FakePlatform& platform) {
    for (int tick = 0; tick < 1000 && std::exchange(retryPending, false); ++tick) {
      platform.now += retryPauses.back();
      cycle.RetryTick();
    }
  }

  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

}  // namespace kestrova::testing
