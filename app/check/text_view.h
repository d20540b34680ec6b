#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/monitor_view.h"

namespace kestrova {

// A MonitorView that keeps what the window would show, to print it.
class TextView final : public MonitorView {
 public:
  TextView();

  void SetLightColour(PairCode pair, int index, LightColour colour) override;
  void KeepLightColour(PairCode pair, int index, Signal signal) override;
  void SetProfitText(const std::string& text) override;
  void RepaintProfit() override {}
  void ProcessPendingEvents() override {}
  void EnablePollTimer() override {}
  void ShowStarted() override {}
  void StartRetryTimer(std::chrono::milliseconds pause) override { retryPause_ = pause; }
  void SetPathFile(const std::string& path) override { pathFile_ = path; }
  void SetWriteTime(PairCode pair, WriteTime written) override {
    writeTimes_[PairIndex(pair)] = written;
  }
  void SetPairMark(PairCode pair, const PairMark& mark) override { marks_[PairIndex(pair)] = mark; }

  // The pause before the try the cycle asked for, if it asked; each request is handed out once.
  std::optional<std::chrono::milliseconds> TakeRetryPause() {
    return std::exchange(retryPause_, {});
  }

  bool Refreshed() const { return refreshed_; }
  // "EUR/USD lights: M green, A light-yellow, V5 red, V3 green, T red", each pair, then
  // "Profit: ($35)".
  void PrintDisplay(std::ostream& out) const;
  // What the cycle told besides the display, a line each, as of `now`. With `all`, "Path.txt: "
  // and the Path.txt read, then the write time of each status file read (DescribeWriteTime);
  // without it, only those of pairs marked stale or faulty. Those begin with "note: " and the
  // mark, as the window's tooltip tells it (DescribeMarked), as does each signal that left its
  // light as it was: "note: StatusEURUSD.csv field 1 (M signal) is 2, which has no colour: the
  // EUR/USD M light keeps its colour".
  void PrintDetails(std::ostream& out, WriteTime now, bool all) const;

 private:
  // By the pair's index in kPairs, then by the light's index.
  std::array<std::array<LightColour, kLightsPerPair>, kPairs.size()> lights_{};
  // Likewise: the signal of the latest record that left the light as it was, if any.
  std::array<std::array<std::optional<Signal>, kLightsPerPair>, kPairs.size()> keptSignals_{};
  std::string profitText_;
  bool refreshed_ = false;
  std::optional<std::chrono::milliseconds> retryPause_;
  std::optional<std::string> pathFile_;
  // By the pair's index in kPairs: the latest write time told, if any.
  std::array<std::optional<WriteTime>, kPairs.size()> writeTimes_{};
  std::array<PairMark, kPairs.size()> marks_{};  // the latest told, by the pair's index
};

}  // namespace kestrova
