#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/light_colour.h"
#include "core/pair_code.h"
#include "core/pair_mark.h"
#include "core/status_record.h"
#include "core/write_time.h"

namespace kestrova {

// Each pair has five lights, by index: M, A, V5 and V3, each showing its own signal, then T,
// the combined light.
inline constexpr std::size_t kLightsPerPair = 5;
inline constexpr int kCombinedLightIndex = 4;
static_assert(kCombinedLightIndex == kLightsPerPair - 1);

// The letter on each light, by index, as the window and the check tool show it.
inline constexpr std::array<std::string_view, kLightsPerPair> kLightLetters{"M", "A", "V5", "V3",
                                                                            "T"};

// Each pair's profit, by the pair's index in kPairs; none for a pair without a good record yet.
using PairProfits = std::array<std::optional<double>, kPairs.size()>;

// The colour of every light from the window's creation until the monitor cycle first sets it.
inline constexpr LightColour kInitialLightColour = kLightYellow;

// What the monitor cycle needs from the window. The window carries these out; tests record them.
class MonitorView {
 public:
  virtual ~MonitorView() = default;

  // Sets the fill of light `index` (0 to kLightsPerPair - 1) of `pair`.
  virtual void SetLightColour(PairCode pair, int index, LightColour colour) = 0;
  // A signal without a colour came for light `index` of `pair`, which keeps the colour it has.
  // Changes nothing that the window shows.
  virtual void KeepLightColour(PairCode /*pair*/, int /*index*/, Signal /*signal*/) {}
  // Replaces the text of the profit line.
  virtual void SetProfitText(const std::string& text) = 0;
  // Repaints the profit line at once, not at the next idle moment.
  virtual void RepaintProfit() = 0;
  // Lets the window system handle every waiting event, then returns.
  virtual void ProcessPendingEvents() = 0;
  // Starts the poll timer; its first tick comes one interval later.
  virtual void EnablePollTimer() = 0;
  // The start-up sequence has finished: shows the window for the first time. A start-up that
  // fails never comes here, so its window is never shown.
  virtual void ShowStarted() = 0;
  // Starts the one-shot retry timer: one tick, `pause` from now, runs the cycle's RetryTick.
  virtual void StartRetryTimer(std::chrono::milliseconds pause) = 0;
  // The full path of the Path.txt that start-up read. Changes nothing that the window shows.
  virtual void SetPathFile(const std::string& /*path*/) {}
  // The last-write time of the pair's status file, as its latest read found it. Changes
  // nothing that the window shows; the window tells it (DescribeWriteTime) when asked.
  virtual void SetWriteTime(PairCode /*pair*/, WriteTime /*written*/) {}
  // Whether the pair's lights are live, stale or faulty, at the end of each poll: its group's
  // caption, its lights' look and its description show it (MarkedCaption, DescribeMarked). A
  // window shows a live pair exactly as it shows a pair before any mark.
  virtual void SetPairMark(PairCode /*pair*/, const PairMark& /*mark*/) {}
  // Each pair's own profit, before the profit line that shows the lower, grouped with
  // `thousands` where told; the window tells them when asked (DescribeProfits).
  virtual void SetPairProfits(const PairProfits& /*profits*/, const std::string& /*thousands*/) {}
};

// When a failure came: one at a poll, not at start-up, --keep-going would have outlived.
enum class FailedAt { StartUp, Poll };

// Where every failure ends up: shows `message` and makes the program end with a non-zero
// status. Called at most once; the cycle does nothing further after it.
class FailureHandler {
 public:
  virtual ~FailureHandler() = default;
  virtual void EndProgram(const std::string& message, FailedAt at) = 0;
};

}  // namespace kestrova
