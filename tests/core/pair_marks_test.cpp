// The marks of the monitor cycle: a pair whose file is not rewritten goes stale, by the steady
// clock, and with --keep-going a pair whose file fails is faulty while the watch goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/monitor_cycle.h"
#include "core/pair_mark.h"
#include "fakes/fake_platform.h"
#include "fakes/pair_records.h"
#include "fakes/recording_view.h"

namespace kestrova {
namespace {

using std::chrono::hours;
using std::chrono::seconds;
using testing::StatusPath;
using testing::WriteStatusFiles;

const std::string kEur = StatusPath(PairCode::EUR);
const std::string kGbp = StatusPath(PairCode::GBP);
const WriteTime kSystemStart{seconds(1'800'000'000)};
constexpr seconds kPoll = std::chrono::duration_cast<seconds>(kPollInterval);

PairMark Live() {
  return {};
}
PairMark Stale(seconds age) {
  return {PairCondition::Stale, age, {}};
}
PairMark Faulty(const std::string& failure) {
  return {PairCondition::Faulty, {}, failure};
}

class PairMarksTest : public ::testing::Test {
 protected:
  PairMarksTest() {
    platform.Write("/opt/kestrova/Path.txt", "/data/\r\n");
    platform.systemNow = kSystemStart;
  }

  const PairMark& Mark(PairCode pair) const { return view.marks[PairIndex(pair)]; }
  // The profit line of the last refresh.
  std::string ProfitShown() const {
    for (auto call = view.calls.rbegin(); call != view.calls.rend(); ++call) {
      if (call->starts_with("Profit:")) return *call;
    }
    return "none";
  }
  // One poll interval on both clocks, then the poll.
  void Poll() {
    platform.now += kPollInterval;
    *platform.systemNow += kPollInterval;
    cycle.CheckStatusTick();
  }

  testing::FakePlatform platform;
  testing::RecordingView view;
  MonitorCycle cycle{platform, view, view};
};

// At start-up a file's write time against the system clock gives its age: 3 h old is stale at
// the first refresh. A rewrite, seen as a new write time or a new size, brings the live look
// back at that poll; a file left alone goes stale after the limit, by the steady clock.
TEST_F(PairMarksTest, AFileNotRewrittenGoesStaleAndARewriteMakesItLive) {
  platform.Write(kEur, "1,1,1,1,5", kSystemStart);
  platform.Write(kGbp, "1,1,1,1,-3", kSystemStart - hours(3));
  cycle.StartMonitor();
  Poll();
  EXPECT_EQ(Mark(PairCode::EUR), Live());
  EXPECT_EQ(Mark(PairCode::GBP), Stale(hours(3) + kPoll));
  EXPECT_EQ(ProfitShown(), "Profit: ($3) \u00b7 old");

  platform.Write(kGbp, "1,1,1,1,-3", kSystemStart + seconds(10));
  Poll();
  EXPECT_EQ(Mark(PairCode::GBP), Live());
  EXPECT_EQ(ProfitShown(), "Profit: ($3)");

  // Only the size tells this rewrite: a file system whose times are coarse.
  platform.Write(kGbp, "1,1,1,1,-30", kSystemStart + seconds(10));
  for (int tick = 0; tick < 4; ++tick) Poll();
  EXPECT_EQ(Mark(PairCode::GBP), Live());
  EXPECT_EQ(Mark(PairCode::EUR), Live()) << "EUR/USD is 60 s old: not yet longer than the limit";
  Poll();
  EXPECT_EQ(Mark(PairCode::EUR), Stale(seconds(70)));
  EXPECT_EQ(Mark(PairCode::GBP), Live());
  for (int tick = 0; tick < 3; ++tick) Poll();
  EXPECT_EQ(Mark(PairCode::GBP), Stale(seconds(70)));
  EXPECT_TRUE(view.failures.empty());
}

// Neither a write time in the future nor a system clock that jumps moves an age: from the
// first read on only the steady clock counts.
TEST_F(PairMarksTest, ClocksThatJumpNeverMakeALiveFileStaleOrAStaleOneLive) {
  platform.Write(kEur, "1,1,1,1,5", kSystemStart + hours(24));  // a share whose clock is ahead
  platform.Write(kGbp, "1,1,1,1,5", kSystemStart - hours(2));
  cycle.StartMonitor();
  Poll();
  EXPECT_EQ(Mark(PairCode::EUR), Live());
  EXPECT_EQ(Mark(PairCode::GBP), Stale(hours(2) + kPoll));

  for (const hours jump : {hours(24), hours(-48)}) {
    *platform.systemNow += jump;
    // EUR/USD rewritten at each poll, by a writer that stamps it with its own skewed clock.
    platform.Write(kEur, "1,1,1,1,5", kSystemStart + hours(24) + jump);
    Poll();
    EXPECT_EQ(Mark(PairCode::EUR), Live()) << jump.count();
    EXPECT_EQ(Mark(PairCode::GBP).condition, PairCondition::Stale) << jump.count();
  }
  EXPECT_EQ(Mark(PairCode::GBP), Stale(hours(2) + 3 * kPoll));

  // The future write time never rewritten: stale after the limit, as any other.
  for (int tick = 0; tick < 7; ++tick) Poll();
  EXPECT_EQ(Mark(PairCode::EUR), Stale(seconds(70)));
}

// The limit comes from the options; 0 turns the mark off. A pair not ready keeps the first look,
// whatever its age, and so does the other pair while one is not ready.
TEST_F(PairMarksTest, TheLimitIsAnOptionAndPairsNotReadyAreNeverMarked) {
  WriteStatusFiles(platform, {"1,1,1,1,5", "1,1,1,1,5"}, kSystemStart - seconds(20));
  for (const auto& [limit, condition] :
       {std::pair{seconds(0), PairCondition::Live}, std::pair{seconds(29), PairCondition::Stale},
        std::pair{seconds(30), PairCondition::Live}}) {
    testing::RecordingView limited;
    MonitorCycle withLimit(platform, limited, limited, {limit, false});
    withLimit.StartMonitor();
    platform.now += kPollInterval;
    withLimit.CheckStatusTick();
    for (const PairMark& mark : limited.marks)
      EXPECT_EQ(mark.condition, condition) << limit.count();
  }

  platform.Write(kGbp, "\n", kSystemStart - hours(5));
  cycle.StartMonitor();
  view.TakeCalls();
  for (int tick = 0; tick < 10; ++tick) Poll();
  for (const std::string& call : view.calls) EXPECT_TRUE(call.starts_with("written ")) << call;
  for (const PairMark& mark : view.marks) EXPECT_EQ(mark, Live());
}

// With --keep-going a failure that stays through the tries marks its pair faulty: its last
// good lights stay, the other pair's are set, the profit line keeps the pair's last good profit
// and is marked; the next good read brings the live look back. Without a good record yet, the
// profit of the other pair alone is shown. A start-up failure still ends the program.
TEST_F(PairMarksTest, KeepGoingMarksAFailingPairAndTheWatchGoesOn) {
  MonitorCycle going(platform, view, view, {kDefaultStaleAfter, true});
  WriteStatusFiles(platform, {"1,1,1,1,5", "-1,-1,-1,-1,-3"}, kSystemStart);
  going.StartMonitor();
  platform.now += kPollInterval;
  going.CheckStatusTick();
  EXPECT_EQ(ProfitShown(), "Profit: ($3)");

  const std::string bad = kGbp + ": field 2 (A signal) is not a number: \"x\"";
  platform.Write(kGbp, "1,x,1,1,-40", kSystemStart + seconds(10));
  platform.Write(kEur, "0,0,0,0,5", kSystemStart + seconds(10));
  view.TakeCalls();
  platform.now += kPollInterval;
  going.CheckStatusTick();
  view.RunRetries(going, platform);
  EXPECT_TRUE(view.failures.empty());
  EXPECT_EQ(Mark(PairCode::GBP), Faulty(bad));
  EXPECT_EQ(Mark(PairCode::EUR), Live());
  EXPECT_EQ(view.calls.back(), "events");
  EXPECT_EQ(view.calls[view.calls.size() - 3], "Profit: ($3) \u00b7 bad record");
  for (const std::string& call : view.calls) EXPECT_FALSE(call.starts_with("GBP/USD")) << call;

  // A file that never gives its fields fails at once, without tries, and is marked too.
  platform.Write(kGbp, std::string(70000, ' '), kSystemStart + seconds(20));
  platform.now += kPollInterval;
  const int opensBefore = platform.opens;
  going.CheckStatusTick();
  EXPECT_EQ(platform.opens - opensBefore, static_cast<int>(kPairs.size())) << "each file once";
  EXPECT_FALSE(view.retryPending);
  EXPECT_EQ(Mark(PairCode::GBP).condition, PairCondition::Faulty);
  EXPECT_TRUE(view.failures.empty());

  platform.Write(kGbp, "1,1,1,1,-7", kSystemStart + seconds(30));
  view.TakeCalls();
  platform.now += kPollInterval;
  going.CheckStatusTick();
  EXPECT_EQ(Mark(PairCode::GBP), Live());
  EXPECT_EQ(ProfitShown(), "Profit: ($7)");

  testing::RecordingView fresh;
  MonitorCycle failingFirst(platform, fresh, fresh, {kDefaultStaleAfter, true});
  platform.Write(kGbp, "1,1,1,1,", kSystemStart + seconds(40));
  failingFirst.StartMonitor();
  platform.now += kPollInterval;
  failingFirst.CheckStatusTick();
  fresh.RunRetries(failingFirst, platform);
  EXPECT_EQ(fresh.marks[PairIndex(PairCode::GBP)].condition, PairCondition::Faulty);
  EXPECT_EQ(fresh.calls[fresh.calls.size() - 3], "Profit: $5 \u00b7 bad record");

  platform.Remove("/opt/kestrova/Path.txt");
  testing::RecordingView unstarted;
  MonitorCycle noPath(platform, unstarted, unstarted, {kDefaultStaleAfter, true});
  noPath.StartMonitor();
  unstarted.RunRetries(noPath, platform);
  EXPECT_EQ(unstarted.failures.size(), 1u);
}

TEST(PairMarkTexts, CaptionDescriptionAndProfitLine) {
  EXPECT_EQ(MarkedCaption("EUR/USD", Live()), "EUR/USD");
  EXPECT_EQ(MarkedCaption("EUR/USD", {PairCondition::Waiting, {}, {}}), "EUR/USD");
  EXPECT_EQ(MarkedCaption("EUR/USD", Stale(seconds(200))), "EUR/USD \u00b7 3 min old");
  EXPECT_EQ(MarkedCaption("GBP/USD", Stale(hours(49))), "GBP/USD \u00b7 2 days old");
  EXPECT_EQ(MarkedCaption("GBP/USD", Faulty("x")), "GBP/USD \u00b7 bad record");
  const std::string written = "StatusEURUSD.csv written 14:02:11, 3 min ago";
  EXPECT_EQ(DescribeMarked(Live(), written), written);
  EXPECT_EQ(DescribeMarked(Live(), ""), "");
  EXPECT_EQ(DescribeMarked({PairCondition::Waiting, {}, {}}, ""), "waiting for the first reading");
  EXPECT_EQ(DescribeMarked({PairCondition::Waiting, {}, {}}, written),
            "waiting for the first reading; " + written);
  EXPECT_EQ(DescribeMarked(Stale(seconds(61)), written), "stale, 1 min old; " + written);
  EXPECT_EQ(DescribeMarked(Stale(seconds(61)), ""), "stale, 1 min old");
  EXPECT_EQ(DescribeMarked(Faulty("/data/x: file not found"), written),
            "bad record: /data/x: file not found; " + written);
  EXPECT_EQ(MarkedProfitLine("Profit: $5", PairCondition::Live), "Profit: $5");
  EXPECT_EQ(MarkedProfitLine("Profit: $5", PairCondition::Stale), "Profit: $5 \u00b7 old");
  EXPECT_EQ(MarkedProfitLine("Profit: $5", PairCondition::Faulty), "Profit: $5 \u00b7 bad record");
}

}  // namespace
}  // namespace kestrova
