#pragma once

#include <chrono>
#include <string>

#include "core/monitor_view.h"

namespace kestrova::testing {

// Counts the window operations and keeps the last profit text; remembers the first failure.
class CountingView final : public MonitorView, public FailureHandler {
 public:
  void SetLightColour(PairCode, int, LightColour) override { ++lightsSet; }
  void SetProfitText(const std::string& text) override {
    ++profitTexts;
    profitText = text;
  }
  void RepaintProfit() override {}
  void ProcessPendingEvents() override {}
  void EnablePollTimer() override {}
  void ShowStarted() override {}
  void StartRetryTimer(std::chrono::milliseconds) override {}
  void EndProgram(const std::string& message, FailedAt /*at*/) override {
    if (failure.empty()) failure = message;
  }

  long long lightsSet = 0;
  long long profitTexts = 0;
  std::string profitText;
  std::string failure;
};

}  // namespace kestrova::testing
