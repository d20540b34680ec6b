// One poll tick with both pairs ready, that is one RefreshIndicators: both status files read
// from real files, ten lights and the profit line handed to a view that does nothing. The same
// on files held in memory shows what the reading and converting cost without the system calls.

#include <benchmark/benchmark.h>

#include "core/monitor_cycle.h"
#include "fakes/counting_view.h"
#include "fakes/fake_platform.h"
#include "fakes/live_status_folder.h"

namespace {

using kestrova::MonitorCycle;
using kestrova::PairCode;

constexpr const char* kEur = "1,0,-1,1,250.75\r\n";
constexpr const char* kGbp = "-1,1,1,1,-35.2\r\n";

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
  folder.WriteInPlace(PairCode::EUR, kEur);
  folder.WriteInPlace(PairCode::GBP, kGbp);
  Ticks(state, folder.ProgramPlatform());
}

void BM_RefreshIndicatorsInMemory(benchmark::State& state) {
  kestrova::testing::FakePlatform platform;
  platform.Write("/opt/kestrova/Path.txt", "/data/\r\n");
  platform.Write("/data/StatusEURUSD.csv", kEur);
  platform.Write("/data/StatusGBPUSD.csv", kGbp);
  Ticks(state, platform);
}

BENCHMARK(BM_RefreshIndicators);
BENCHMARK(BM_RefreshIndicatorsInMemory);

}  // namespace
