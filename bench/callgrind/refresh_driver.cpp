// For callgrind to count the instructions of: the monitor's start-up and then N poll ticks with
// every pair ready (N refreshes), on real files or on files in memory; N record reads of a
// one-line status file, or of one with a 256 MiB tail; N calls of FormatProfit.
//   callgrind_refresh_driver MODE N

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/monitor_cycle.h"
#include "core/profit_text.h"
#include "core/status_files.h"
#include "fakes/counting_view.h"
#include "fakes/fake_platform.h"
#include "fakes/live_status_folder.h"
#include "fakes/pair_records.h"

namespace {

using kestrova::PairCode;

// The first pair's record and every other pair's.
const kestrova::testing::PairRecords kRecords{"1,0,-1,1,250.75\r\n", "-1,1,1,1,-35.2\r\n"};

int Refreshes(const kestrova::Platform& platform, long n) {
  kestrova::testing::CountingView view;
  kestrova::MonitorCycle cycle(platform, view, view);
  cycle.StartMonitor();
  for (long i = 0; i < n; ++i) cycle.CheckStatusTick();
  if (!view.failure.empty() || view.profitTexts != n) {
    std::fprintf(stderr, "no refresh: %s\n", view.failure.c_str());
    return 1;
  }
  return 0;
}

int RecordReads(PairCode code, long n) {
  const kestrova::testing::LiveStatusFolder folder("kestrova-callgrind");
  // The same line in every file; only GBP/USD's has a tail.
  folder.WriteInPlace({kRecords.first, kRecords.first});
  folder.ExtendTo(PairCode::GBP, std::uintmax_t{256} << 20);
  const kestrova::Platform& platform = folder.ProgramPlatform();
  const kestrova::EncodedText prefix = kestrova::ReadPathFile(platform).statusFolder;
  double sum = 0;
  for (long i = 0; i < n; ++i)
    sum += kestrova::ReadStatusRecord(platform, prefix, code, {}).record.profit;
  return sum == 0;
}

constexpr const char* kUsage =
    "usage: callgrind_refresh_driver refresh|refresh-in-memory|record-read-one-line|"
    "record-read-long-tail|format-profit N\n";

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  const long n = argc == 3 ? std::atol(argv[2]) : 0;
  if (mode == "refresh") {
    const kestrova::testing::LiveStatusFolder folder("kestrova-callgrind");
    folder.WriteInPlace(kRecords);
    return Refreshes(folder.ProgramPlatform(), n);
  }
  if (mode == "refresh-in-memory") {
    kestrova::testing::FakePlatform platform;
    platform.Write("/opt/kestrova/Path.txt", "/data/\r\n");
    kestrova::testing::WriteStatusFiles(platform, kRecords);
    return Refreshes(platform, n);
  }
  if (mode == "record-read-one-line") return RecordReads(PairCode::EUR, n);
  if (mode == "record-read-long-tail") return RecordReads(PairCode::GBP, n);
  if (mode == "format-profit") {
    std::size_t length = 0;
    volatile double shown = -35.2;  // the profit the refresh modes show
    for (long i = 0; i < n; ++i) length += kestrova::FormatProfit(shown).size();
    return length == 0;
  }
  std::fputs(kUsage, stderr);
  return 2;
}
