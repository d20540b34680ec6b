// One poll tick with every pair ready, that is one RefreshIndicators: every status file read
// from real files, every light and the profit line handed to a view that does nothing. The same
// on files held in memory shows what the reading and converting cost without the system calls.

#include <benchmark/benchmark.h>

#include "core/monitor_cycle.h"
#include "fakes/counting_view.h"
#include "fakes/fake_platform.h"
#include "fakes/live_status_folder.h"
#include "fakes/pair_records.h"

namespace {

using kestrova::MonitorCycle;

// The first pair's record and every other pair's.
const kestrova::testing::PairRecords kRecords{"1,0,-1,1,250.75\r\n", "-1,1,1,1,-35.2\r\n"};

void Ticks(benchmark::State& state, const kestrova::Platform& platform) {
  kestrova::testing::CountingView view;
  MonitorCycle cycle(platform, view, view);
  cycle.StartMonitor();
  for (auto _ : state) cycle.CheckStatusTick();
  if (!view.failure.empty() || view.profitTexts != static_cast<long long>(state.iterations())) {
    state.SkipWithError(("no refresh: " + view.failure).c_str());
  }
}

void BM_RefreshIndicators(benchmark::State& state) {
  const kestrova::testing::LiveStatusFolder folder("kestrova-bench-refresh");
  folder.WriteInPlace(kRecords);
  Ticks(state, folder.ProgramPlatform());
}

void BM_RefreshIndicatorsInMemory(benchmark::State& state) {
  kestrova::testing::FakePlatform platform;
  platform.Write("/opt/kestrova/Path.txt", "/data/\r\n");
  kestrova::testing::WriteStatusFiles(platform, kRecords);
  Ticks(state, platform);
}

BENCHMARK(BM_RefreshIndicators);
BENCHMARK(BM_RefreshIndicatorsInMemory);

}  // namespace
