/*
 * Runs a MonitorCycle's start-up and, unless that fails, one poll tick against a TextView, then
 * turns what the view kept into text. No timer runs here, so the pauses the cycle asks for are
 * slept out between its steps. A failure leaves `out` empty and puts its message on `err`.
 * Otherwise the readiness lines come first, and the display follows if the view was refreshed.
 */
#include "app/check/check_tool.h"

#include <sstream>
#include <thread>

#include "app/check/text_view.h"
#include "core/message_text.h"
#include "core/monitor_cycle.h"
#include "core/platform_with_folder.h"
#include "core/setup_hints.h"
#include "core/status_file_error.h"

namespace kestrova {
namespace {

// EndProgram returns to the cycle instead of ending anything, so RunCheckTool has to look at
// Message() after each step. The first message stays; later ones are dropped.
class RecordedFailure final : public FailureHandler {
 public:
  void EndProgram(const std::string& message, FailedAt /*at*/) override {
    if (!message_) message_ = message;
  }
  const std::optional<std::string>& Message() const { return message_; }

 private:
  std::optional<std::string> message_;
};

// Runs the cycle's tries again as the window's retry timer would, waiting out each pause.
void RunRetries(MonitorCycle& cycle, TextView& view) {
  // Taking the pause also clears it, so the loop ends once a RetryTick asks for no further one.
  while (const std::optional<std::chrono::milliseconds> pause = view.TakeRetryPause()) {
    std::this_thread::sleep_for(*pause);
    cycle.RetryTick();
  }
}

}  // namespace

int RunCheckTool(const Platform& platform, const std::optional<EncodedText>& folder, bool verbose,
                 std::ostream& out, std::ostream& err, std::chrono::seconds staleAfter) {
  // Has to outlive `cycle`, which is handed `used`, a reference into it when a folder is given.
  const std::optional<PlatformWithFolder> withFolder =
      folder ? std::optional<PlatformWithFolder>(std::in_place, platform, *folder) : std::nullopt;
  const Platform& used = withFolder ? static_cast<const Platform&>(*withFolder) : platform;

  TextView view;
  RecordedFailure failure;
  MonitorCycle cycle(used, view, failure, {.staleAfter = staleAfter, .keepGoing = false});
  cycle.StartMonitor();
  RunRetries(cycle, view);
  if (!failure.Message()) {
    cycle.CheckStatusTick();
    RunRetries(cycle, view);
  }
  view.PrintDetails(err, std::chrono::system_clock::now(), verbose);
  if (failure.Message()) {
    std::string message = *failure.Message();
    if (folder) {
      if (const std::string hint = StatusFolderGivenHint(used, *folder); !hint.empty()) {
        message += "; " + hint;
      }
    }
    err << "error: " << message << '\n';
    return kExitFailed;
  }

  std::ostringstream shown;
  for (const PairRow& pair : kPairs) {
    const bool ready = cycle.IsPairReady(pair.code);
    shown << pair.name << ": " << (ready ? "ready" : "not ready") << '\n';
    if (!ready) {
      err << pair.name << " is not ready: the first field of "
          << ForMessage(used.TextForMessage(cycle.StatusFile(pair.code)),
                        FileError::kLongestPathShown)
          << " is blank\n";
    }
  }
  // Display and exit status follow the view, not the `ready` values above: without a profit text,
  // `out` holds the readiness lines alone.
  if (view.Refreshed()) view.PrintDisplay(shown);
  out << shown.str();
  return view.Refreshed() ? kExitSucceeded : kExitNotReady;
}

}  // namespace kestrova
