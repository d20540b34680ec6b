#include "app/check/check_tool.h"

#include <sstream>
#include <thread>

#include "app/check/text_view.h"
#include "core/monitor_cycle.h"

namespace kestrova {
namespace {

// The system's platform with Path.txt looked up in another folder.
class FolderOverride final : public Platform {
 public:
  FolderOverride(const Platform& system, EncodedText folder)
      : system_(system), folder_(std::move(folder)) {}

  EncodedText ExecutableFolder() const override { return folder_; }
  char PathSeparator() const override { return system_.PathSeparator(); }
  std::unique_ptr<InputFile> OpenForReading(const EncodedText& path) const override {
    return system_.OpenForReading(path);
  }
  RegionalSeparators Separators() const override { return system_.Separators(); }
  std::string TextForMessage(const EncodedText& text) const override {
    return system_.TextForMessage(text);
  }

 private:
  const Platform& system_;
  EncodedText folder_;
};

class RecordedFailure final : public FailureHandler {
 public:
  void EndProgram(const std::string& message) override {
    if (!message_) message_ = message;
  }
  const std::optional<std::string>& Message() const { return message_; }

 private:
  std::optional<std::string> message_;
};

// Runs the cycle's tries again as the window's retry timer would, waiting out each pause.
void RunRetries(MonitorCycle& cycle, TextView& view) {
  while (const std::optional<std::chrono::milliseconds> pause = view.TakeRetryPause()) {
    std::this_thread::sleep_for(*pause);
    cycle.RetryTick();
  }
}

}  // namespace

int RunCheckTool(const Platform& platform, const std::optional<EncodedText>& folder,
                 std::ostream& out, std::ostream& err) {
  const std::optional<FolderOverride> override =
      folder ? std::optional<FolderOverride>(std::in_place, platform, *folder) : std::nullopt;
  const Platform& used = override ? static_cast<const Platform&>(*override) : platform;

  TextView view;
  RecordedFailure failure;
  MonitorCycle cycle(used, view, failure);
  cycle.StartMonitor();
  RunRetries(cycle, view);
  if (!failure.Message()) {
    cycle.CheckStatusTick();
    RunRetries(cycle, view);
  }
  if (failure.Message()) {
    err << "error: " << *failure.Message() << '\n';
    return kCheckFailed;
  }

  std::ostringstream shown;
  for (PairCode pair : kPairs) {
    shown << PairName(pair) << ": " << (cycle.IsPairReady(pair) ? "ready" : "not ready") << '\n';
  }
  if (view.Refreshed()) view.PrintDisplay(shown);
  out << shown.str();
  return view.Refreshed() ? kCheckRefreshed : kCheckNotReady;
}

}  // namespace kestrova
