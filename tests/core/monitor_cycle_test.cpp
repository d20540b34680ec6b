#include "core/monitor_cycle.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "fakes/fake_platform.h"
#include "fakes/pair_records.h"
#include "fakes/recording_view.h"

namespace kestrova {
namespace {

using Calls = std::vector<std::string>;
using testing::StatusPath;
using testing::WriteStatusFiles;

const std::string kEur = StatusPath(PairCode::EUR);
const std::string kGbp = StatusPath(PairCode::GBP);

// Each light's colour as the view records it, by index; nullptr for a light left as it was.
using Lights = std::array<const char*, kLightsPerPair>;

void AddLightCalls(Calls& calls, PairCode pair, const Lights& lights) {
  for (std::size_t index = 0; index < kLightsPerPair; ++index) {
    if (lights[index] != nullptr) {
      calls.push_back(std::string(PairName(pair)) + " " + std::to_string(index) + " " +
                      lights[index]);
    }
  }
}

// The calls of one whole refresh: the first pair's lights, then every other pair's, the profit
// line, its repaint and the pending events.
Calls WholeRefresh(const Lights& first, const Lights& others, const std::string& profit) {
  Calls calls;
  for (const PairRow& pair : kPairs) {
    AddLightCalls(calls, pair.code, pair.code == kPairs.front().code ? first : others);
  }
  calls.insert(calls.end(), {profit, "repaint", "events"});
  return calls;
}

// The profit line of one whole refresh: every light of every pair set, then the profit line, its
// repaint and the pending events. Anything else is reported as not a whole refresh.
std::string ProfitLineOfWholeRefresh(const Calls& calls) {
  const std::size_t profit = kPairs.size() * kLightsPerPair;  // where the profit line stands
  if (calls.size() == profit + 3 && calls[profit + 1] == "repaint" &&
      calls[profit + 2] == "events") {
    return calls[profit];
  }
  std::string all = "not a whole refresh:";
  for (const std::string& call : calls) all += "\n  " + call;
  return all;
}

class MonitorCycleTest : public ::testing::Test {
 protected:
  MonitorCycleTest() {
    platform.Write("/opt/kestrova/Path.txt", "/data/\r\n");
    // The system clock at the write times the tests give, so that no file is stale.
    platform.systemNow = WriteTime(std::chrono::seconds(1'800'000'000));
  }

  testing::FakePlatform platform;
  testing::RecordingView view;
  MonitorCycle cycle{platform, view, view};
};

TEST(LightRules, SignalColourAndCombinedLight) {
  EXPECT_EQ(SignalColour(-1), kRed);
  EXPECT_EQ(SignalColour(0), kLightYellow);
  EXPECT_EQ(SignalColour(1), kGreen);
  for (Signal other : {2, -2, 32767, -32768}) EXPECT_EQ(SignalColour(other), std::nullopt);

  // A, V5, V3 and the "T" light: zero is not positive, whichever signal holds it.
  const std::tuple<Signal, Signal, Signal, LightColour> combined[] = {
      {1, 1, 1, kGreen}, {2, 32767, 1, kGreen}, {1, 1, 0, kRed},  {1, 0, 1, kRed},
      {0, 1, 1, kRed},   {-2, 1, 1, kRed},      {1, -1, 1, kRed}, {1, 1, -32768, kRed},
  };
  for (const auto& [a, v5, v3, light] : combined) {
    EXPECT_EQ(CombinedLight(a, v5, v3), light) << a << ' ' << v5 << ' ' << v3;
  }
}

TEST_F(MonitorCycleTest, BothReadyAtStartUpFirstRefreshAtTheFirstTick) {
  WriteStatusFiles(platform, {"-1,1,1,1,120.4", "1,1,1,0,-35.2"});
  cycle.StartMonitor();
  EXPECT_EQ(view.TakeCalls(), Calls({"poll on", "shown"}));
  EXPECT_EQ(view.pathFile, "/opt/kestrova/Path.txt");
  for (const PairRow& pair : kPairs) EXPECT_TRUE(cycle.IsPairReady(pair.code)) << pair.name;

  cycle.CheckStatusTick();
  EXPECT_EQ(view.TakeCalls(),
            WholeRefresh({"red", "green", "green", "green", "green"},
                         {"green", "green", "green", "light-yellow", "red"}, "Profit: ($35)"));
  EXPECT_TRUE(view.failures.empty());
  EXPECT_EQ(platform.openFiles, 0);
}

// After each read of a status file that succeeds, ready or not, the window is told when that
// file was last written; a read that fails tells nothing.
TEST_F(MonitorCycleTest, EachReadTellsTheWindowWhenItsFileWasWritten) {
  const WriteTime eurWritten{std::chrono::seconds(1'800'000'000)};
  const WriteTime gbpWritten{std::chrono::seconds(1'800'000'060)};
  const auto written = [](const PairRow& pair) { return "written " + std::string(pair.name); };
  WriteStatusFiles(platform, {"1,1,1,1,5", "\n"}, gbpWritten);
  platform.Write(kEur, "1,1,1,1,5", eurWritten);
  cycle.StartMonitor();
  Calls startUp;
  for (const PairRow& pair : kPairs) startUp.push_back(written(pair));
  startUp.insert(startUp.end(), {"poll on", "shown"});
  EXPECT_EQ(view.TakeCalls(), startUp);

  WriteStatusFiles(platform, {"1,1,1,1,5", "-1,1,1,1,7"}, gbpWritten + std::chrono::seconds(10));
  platform.Write(kEur, "1,1,1,1,5", eurWritten);
  cycle.CheckStatusTick();
  // The ready tests of the pairs not ready, then each pair's read and its lights.
  Calls poll;
  for (const PairRow& pair : kPairs) {
    if (pair.code != PairCode::EUR) poll.push_back(written(pair));
  }
  for (const PairRow& pair : kPairs) {
    poll.push_back(written(pair));
    AddLightCalls(poll, pair.code,
                  pair.code == PairCode::EUR ? Lights{"green", "green", "green", "green", "green"}
                                             : Lights{"red", "green", "green", "green", "green"});
  }
  poll.insert(poll.end(), {"Profit: $5", "repaint", "events"});
  EXPECT_EQ(view.TakeCalls(), poll);
  EXPECT_EQ(view.writeTimes[PairIndex(PairCode::EUR)], eurWritten);
  EXPECT_EQ(view.writeTimes[PairIndex(PairCode::GBP)], gbpWritten + std::chrono::seconds(10));

  platform.Write(kGbp, "1,1,1,1", gbpWritten + std::chrono::seconds(20));
  cycle.CheckStatusTick();
  view.RunRetries(cycle, platform);
  EXPECT_EQ(view.writeTimes[PairIndex(PairCode::GBP)], gbpWritten + std::chrono::seconds(10));
  EXPECT_EQ(view.failures.size(), 1u);
}

TEST_F(MonitorCycleTest, OneNotReadyPairIsRetestedAloneAndNothingIsShown) {
  WriteStatusFiles(platform, {"1,1,1,1,5", "1,1,1,1,5"});
  platform.Write(kGbp, "\n");
  cycle.StartMonitor();
  view.TakeCalls();
  for (int tick = 0; tick < 3; ++tick) {
    platform.opens = 0;
    cycle.CheckStatusTick();
    EXPECT_EQ(platform.opens, 1);  // GBP/USD only; the others are ready and their records unread
  }
  EXPECT_TRUE(view.calls.empty());
  EXPECT_FALSE(cycle.IsPairReady(PairCode::GBP));
}

TEST_F(MonitorCycleTest, PairReadyAtTheFifthTickRefreshesAtThatTick) {
  WriteStatusFiles(platform, {"1,1,1,1,5", "1,1,1,1,5"});
  platform.Write(kGbp, "  ,1,1,1,1");
  cycle.StartMonitor();
  view.TakeCalls();
  for (int tick = 1; tick <= 4; ++tick) cycle.CheckStatusTick();
  EXPECT_TRUE(view.calls.empty());

  platform.Write(kGbp, "0,0,0,0,7");
  cycle.CheckStatusTick();
  EXPECT_TRUE(cycle.IsPairReady(PairCode::GBP));
  EXPECT_EQ(ProfitLineOfWholeRefresh(view.calls), "Profit: $5");

  // Ready is never tested again: a blank first field now fails the refresh on the M signal.
  platform.Write(kEur, "\n1,1,1,1,5");
  view.TakeCalls();
  cycle.CheckStatusTick();
  view.RunRetries(cycle, platform);
  EXPECT_EQ(view.failures,
            Calls{"/data/StatusEURUSD.csv: field 1 (M signal) is not a number: \"\""});
  EXPECT_TRUE(view.calls.empty());  // EUR/USD failed before anything was set
}

TEST_F(MonitorCycleTest, OtherSignalValuesKeepTheirLightsButCountForTheCombinedLight) {
  WriteStatusFiles(platform, {"2,2,1,1,0", "-2,-2,1,1,0"});
  cycle.StartMonitor();
  view.TakeCalls();
  cycle.CheckStatusTick();
  EXPECT_EQ(view.TakeCalls(),
            WholeRefresh({nullptr, nullptr, "green", "green", "green"},
                         {nullptr, nullptr, "green", "green", "red"}, "Profit: $"));
}

TEST_F(MonitorCycleTest, ShowsTheLowerProfit) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"120.4", "-35.2", "Profit: ($35)"},
      {"-10", "5", "Profit: ($10)"},
      {"7", "7", "Profit: $7"},
      {"1234567", "2e6", "Profit: $1,234,567"},
  };
  WriteStatusFiles(platform, {"1,1,1,1,0", "1,1,1,1,0"});
  cycle.StartMonitor();
  for (const auto& [eurProfit, gbpProfit, line] : cases) {
    WriteStatusFiles(platform,
                     {std::string("1,1,1,1,") + eurProfit, std::string("1,1,1,1,") + gbpProfit});
    view.TakeCalls();
    cycle.CheckStatusTick();
    EXPECT_EQ(ProfitLineOfWholeRefresh(view.calls), line);
  }
}

TEST_F(MonitorCycleTest, RegionalSeparatorsReadAndGroupNumbers) {
  platform.separators = {",", "."};
  WriteStatusFiles(platform, {"1,0,-1,1,\"1234,5\"", "1,0,-1,1,2000000.25"});
  cycle.StartMonitor();
  view.TakeCalls();
  cycle.CheckStatusTick();
  EXPECT_EQ(ProfitLineOfWholeRefresh(view.calls), "Profit: $1.235");
}

TEST_F(MonitorCycleTest, RegionWithoutThousandsSeparatorShowsTheDigitsUngrouped) {
  platform.separators = {",", ""};
  WriteStatusFiles(platform, {"1,0,-1,1,\"1234,5\"", "1,0,-1,1,2000000.25"});
  cycle.StartMonitor();
  view.TakeCalls();
  cycle.CheckStatusTick();
  EXPECT_EQ(ProfitLineOfWholeRefresh(view.calls), "Profit: $1235");

  platform.Write(kEur, "1,0,-1,1,\"-1234567,89\"");
  view.TakeCalls();
  cycle.CheckStatusTick();
  EXPECT_EQ(ProfitLineOfWholeRefresh(view.calls), "Profit: ($1234568)");
}

TEST_F(MonitorCycleTest, GbpFailureComesAfterEveryEurLightIsSet) {
  WriteStatusFiles(platform, {"1,1,1,1,5", "1,1,1,1,5"});
  cycle.StartMonitor();
  platform.Write(kGbp, "1,1,1,1");
  view.TakeCalls();
  cycle.CheckStatusTick();
  EXPECT_EQ(view.calls.size(), kLightsPerPair);
  view.RunRetries(cycle, platform);
  EXPECT_EQ(view.failures, Calls{"/data/StatusGBPUSD.csv: the file ended before field 5 (profit)"});
}

TEST_F(MonitorCycleTest, StartUpFailuresEndBeforeThePollIsEnabled) {
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { platform.Remove("/opt/kestrova/Path.txt"); },
       "/opt/kestrova/Path.txt: file not found"},
      {[&] { platform.Write(kGbp, "1"); }, "/data/StatusEURUSD.csv: file not found"},
      {[&] { platform.Write(kEur, ""); },
       "/data/StatusEURUSD.csv: the file ended before field 1 (M signal)"},
  };
  for (const auto& [arrange, failure] : cases) {
    testing::FakePlatform fresh;
    fresh.Write("/opt/kestrova/Path.txt", "/data/");
    platform = fresh;
    arrange();
    testing::RecordingView freshView;
    MonitorCycle freshCycle(platform, freshView, freshView);
    freshCycle.StartMonitor();
    freshView.RunRetries(freshCycle, platform);
    EXPECT_EQ(freshView.failures, Calls{failure});
    EXPECT_TRUE(freshView.calls.empty());
    EXPECT_EQ(platform.openFiles, 0);
  }
}

TEST_F(MonitorCycleTest, ATickFailsWhenAStatusFileDisappears) {
  WriteStatusFiles(platform, {"\n", "\n"});
  cycle.StartMonitor();
  platform.Remove(kEur);
  cycle.CheckStatusTick();
  view.RunRetries(cycle, platform);
  EXPECT_EQ(view.failures, Calls{"/data/StatusEURUSD.csv: file not found"});
}

// A writer that empties a file and writes it again, or holds it for a moment, is waited for.
TEST_F(MonitorCycleTest, AReadThatFailsForAMomentIsTriedAgainAfterAPause) {
  WriteStatusFiles(platform, {"", "1,1,1,1,5"});  // the first emptied by its writer at start-up
  cycle.StartMonitor();
  EXPECT_TRUE(view.calls.empty());  // no poll yet
  EXPECT_EQ(view.retryPauses, std::vector{kRetryPauses[0]});

  platform.Write(kEur, "-1,1,1,1,120.4");
  view.RunRetries(cycle, platform);
  EXPECT_EQ(view.TakeCalls(), Calls({"poll on", "shown"}));

  // A poll whose second read fails reads both records again, so each shown is whole.
  platform.Write(kGbp, "1,1,1,1,-3");
  platform.Write(kEur, "1,1,1,1,7");
  platform.Remove(kGbp);
  cycle.CheckStatusTick();
  EXPECT_EQ(view.calls.size(), kLightsPerPair);  // EUR/USD's lights, then GBP/USD failed
  WriteStatusFiles(platform, {"0,1,1,1,8", "1,1,1,0,-3"});
  view.TakeCalls();
  view.RunRetries(cycle, platform);
  EXPECT_EQ(view.TakeCalls(),
            WholeRefresh({"light-yellow", "green", "green", "green", "green"},
                         {"green", "green", "green", "light-yellow", "red"}, "Profit: ($3)"));
  EXPECT_TRUE(view.failures.empty());
  EXPECT_EQ(platform.openFiles, 0);
}

TEST_F(MonitorCycleTest, AFaultThatStaysEndsTheProgramAfterTheLastTry) {
  WriteStatusFiles(platform, {"1,1,1,1,5", "1,1,1,1,5"});
  cycle.StartMonitor();
  platform.Write(kGbp, "1,x,1,1,5");
  platform.opens = 0;
  const std::chrono::steady_clock::time_point tick = platform.now;
  cycle.CheckStatusTick();
  view.RunRetries(cycle, platform);
  EXPECT_EQ(view.failures,
            Calls{"/data/StatusGBPUSD.csv: field 2 (A signal) is not a number: \"x\""});
  const int tries = static_cast<int>(kRetryPauses.size()) + 1;
  // Every file up to GBP/USD's, at every try.
  EXPECT_EQ(platform.opens, static_cast<int>(PairIndex(PairCode::GBP) + 1) * tries);
  EXPECT_EQ(view.retryPauses, std::vector(kRetryPauses.begin(), kRetryPauses.end()));
  EXPECT_GE(platform.now - tick, kRetryTime);

  // A later poll that fails waits from the first pause again.
  view.failures.clear();
  view.retryPauses.clear();
  platform.Write(kGbp, "1,1,1,1,5");
  platform.Remove(kEur);
  MonitorCycle another(platform, view, view);
  another.StartMonitor();
  platform.Write(kEur, "1,1,1,1,5");
  view.RunRetries(another, platform);
  platform.Remove(kEur);
  another.CheckStatusTick();
  EXPECT_EQ(view.retryPauses, (std::vector{kRetryPauses[0], kRetryPauses[0]}));
}

TEST_F(MonitorCycleTest, APollTickWhileAPollRunsOrWaitsToBeTriedAgainIsDropped) {
  WriteStatusFiles(platform, {"1,1,1,1,5", "1,1,1,1,5"});
  cycle.StartMonitor();

  int nestedOpens = -1;
  view.duringEvents = [&] {
    const int before = platform.opens;
    cycle.CheckStatusTick();  // the next poll's tick, waiting when this one ends
    nestedOpens = platform.opens - before;
  };
  cycle.CheckStatusTick();
  EXPECT_EQ(nestedOpens, 0);
  view.duringEvents = nullptr;

  // While a failed poll waits for its next try, a tick runs nothing: no read, no new pause.
  platform.Remove(kEur);
  platform.eachOpenTakes = std::chrono::milliseconds(1);
  cycle.CheckStatusTick();
  const std::chrono::steady_clock::time_point waiting = platform.now;
  cycle.CheckStatusTick();
  cycle.CheckStatusTick();
  EXPECT_EQ(platform.now, waiting);  // no file was even looked for
  EXPECT_EQ(view.retryPauses, std::vector{kRetryPauses[0]});
  EXPECT_TRUE(view.failures.empty());
}

// However long a read takes, the tries end with the first one that ends kRetryTime or more
// after the first failure and is at least the kFewestTries-th: the pauses alone when reads fail
// at once, three tries of reads that take two seconds (the last failure within 7 s of the poll),
// not every pause's try.
TEST_F(MonitorCycleTest, TheTriesEndByTheClockWhateverTheReadsTake) {
  const std::chrono::milliseconds readTimes[] = {
      std::chrono::milliseconds(0), std::chrono::milliseconds(40), std::chrono::milliseconds(300),
      kRetryTime - kRetryPauses[0],  // the second try ends just at kRetryTime
      std::chrono::seconds(2)};
  WriteStatusFiles(platform, {"1,1,1,1,5", "1,1,1,1,5"});
  for (const std::chrono::milliseconds readTime : readTimes) {
    SCOPED_TRACE(readTime.count());
    platform.Write(kEur, "1,1,1,1,5");
    MonitorCycle polled(platform, view, view);
    polled.StartMonitor();
    view.retryPauses.clear();
    view.failures.clear();
    platform.Remove(kEur);  // each try of a poll is one read, of StatusEURUSD.csv, that fails
    platform.eachOpenTakes = readTime;
    const std::chrono::steady_clock::time_point polledAt = platform.now;
    polled.CheckStatusTick();
    view.RunRetries(polled, platform);
    platform.eachOpenTakes = {};
    EXPECT_EQ(view.failures, Calls{"/data/StatusEURUSD.csv: file not found"});

    // From the end of the first try to the end of each later one.
    std::vector<std::chrono::milliseconds> sinceFirstFailure;
    std::chrono::milliseconds since{};
    for (const std::chrono::milliseconds pause : view.retryPauses) {
      since += pause + readTime;
      sinceFirstFailure.push_back(since);
    }
    const std::size_t tries = view.retryPauses.size() + 1;
    ASSERT_GE(tries, kFewestTries);
    EXPECT_GE(sinceFirstFailure.back(), kRetryTime);
    if (tries > kFewestTries) {
      EXPECT_LT(sinceFirstFailure.end()[-2], kRetryTime);
    }
    if (readTime >= kRetryTime - kRetryPauses[0]) {
      EXPECT_EQ(tries, kFewestTries);
      EXPECT_LT(platform.now - polledAt, std::chrono::seconds(7));
    }
  }
}

// A stall of the machine before the second try (load, swapping, a debugger) leaves a try after
// it: the step goes on when that try succeeds, and ends with the third one's failure.
TEST_F(MonitorCycleTest, AStallBeforeTheSecondTryLeavesAThirdTry) {
  const struct {
    std::string thirdTry;  // the status file at the third try, or "-" for none
    Calls failures;
  } cases[] = {
      {"1,1,1,1,5", {}},
      {"-", {"/data/StatusEURUSD.csv: file not found"}},
  };
  for (const auto& [thirdTry, failures] : cases) {
    SCOPED_TRACE(thirdTry);
    WriteStatusFiles(platform, {"1,1,1,1,5", "1,1,1,1,5"});
    MonitorCycle polled(platform, view, view);
    polled.StartMonitor();
    view.retryPauses.clear();
    view.failures.clear();
    platform.Remove(kEur);
    polled.CheckStatusTick();
    platform.now += std::chrono::milliseconds(1500);  // the pause, and the stall after it
    polled.RetryTick();
    ASSERT_TRUE(view.failures.empty()) << "the second try ended the step";
    if (thirdTry != "-") platform.Write(kEur, thirdTry);
    view.RunRetries(polled, platform);
    EXPECT_EQ(view.failures, failures);
    EXPECT_EQ(view.retryPauses, (std::vector{kRetryPauses[0], kRetryPauses[1]}));
  }
}

// A retry timer that comes before its pause is over: the tries go on, the last pause again,
// until the clock says a second has passed.
TEST_F(MonitorCycleTest, TriesThatComeEarlyGoOnUntilTheClockEndsThem) {
  platform.Write(kGbp, "1,1,1,1,5");
  cycle.StartMonitor();  // StatusEURUSD.csv is missing
  const std::size_t tries = 2 * kRetryPauses.size();
  for (std::size_t early = 1; early < tries; ++early) cycle.RetryTick();  // the clock stands
  ASSERT_EQ(view.retryPauses.size(), tries);
  EXPECT_EQ(view.retryPauses.back(), kRetryPauses.back());
  EXPECT_TRUE(view.failures.empty());

  platform.now += kRetryTime;
  cycle.RetryTick();
  EXPECT_EQ(view.failures, Calls{"/data/StatusEURUSD.csv: file not found"});
  EXPECT_EQ(view.retryPauses.size(), tries);
}

}  // namespace
}  // namespace kestrova
