/*
 * Takes the place of both the view and the failure handler, so a test can compare a whole sequence
 * of calls as plain strings. View calls and failures go to separate lists, so their order relative
 * to each other is not kept.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/monitor_view.h"

namespace kestrova::testing {

// Records every call of the monitor cycle, in order, as text, and the failure if any.
class RecordingView final : public MonitorView, public FailureHandler {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> failures;

  void SetLightColour(PairCode pair, int index, LightColour colour) override {
    calls.push_back(std::string(PairName(pair)) + " " + std::to_string(index) + " " +
                    ColourWord(colour));
  }
  void SetProfitText(const std::string& text) override { calls.push_back(text); }
  void RepaintProfit() override { calls.push_back("repaint"); }
  void ProcessPendingEvents() override { calls.push_back("events"); }
  void EnablePollTimer() override { calls.push_back("poll on"); }
  void EndProgram(const std::string& message) override { failures.push_back(message); }

  // Empties the list as it returns it, so the next check sees later calls only; failures stay.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

 private:
  static std::string ColourWord(LightColour colour) {
    switch (colour) {
      case kRed:
        return "red";
      case kGreen:
        return "green";
      case kLightYellow:
        return "yellow";
      // Other colours show as their number.
      default:
        return std::to_string(colour);
    }
  }
};

}  // namespace kestrova::testing
