// The monitor cycle over a long run: a million poll ticks (or the number given) against real
// status files that are rewritten every so often, in place or by replacing them. Every tick
// must show the profit of the files as they stand, and the process must stay the same size:
// resident memory and heap in use at the end may exceed their level at a tenth of the run only
// by a small bound, and the number of open descriptors must never change.

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/monitor_cycle.h"
#include "fakes/counting_view.h"
#include "fakes/live_status_folder.h"
#include "fakes/utf16_bytes.h"

#if defined(__SANITIZE_ADDRESS__)
#define KESTROVA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROVA_SANITIZED 1
#endif
#endif

namespace kestrova::proof {
namespace {

using testing::CountingView;
using testing::LiveStatusFolder;

constexpr long long kTicksBetweenRewrites = 1000;
constexpr long long kResidentGrowthAllowed = 512 * 1024;
constexpr long long kHeapGrowthAllowed = 16 * 1024;

// What the trading side writes in turn, and the profit line each set of files makes.
struct Contents {
  testing::PairRecords records;
  std::string profitLine;
};

std::array<Contents, 4> Rotation() {
  return {{
      {{"1,0,-1,1,250.75\r\n", "-1,1,1,1,-35.2\r\n"}, "Profit: ($35)"},
      {{"1\n1\n1\n1\n1234567\n", "\"1\",\"1\",\"1\",\"1\",\"999.5\",x\n"}, "Profit: $1,000"},
      {{"2,2,2,2,-10\n" + std::string(64 * 1024, '#'), "1,1,1,1,5\n"}, "Profit: ($10)"},
      {{"1,1,1,1,0\n", testing::Utf16(u"0,0,0,0,-1234.5\r\n", "\xFF\xFE")}, "Profit: ($1,235)"},
  }};
}

struct Sample {
  long long tick;
  long long residentBytes;
  long long heapInUse;
  int descriptors;
};

long long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count - 1;  // the iterator's own
}

Sample Measure(long long tick) {
  return {tick, ResidentBytes(), static_cast<long long>(::mallinfo2().uordblks), OpenDescriptors()};
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "core soak: FAIL: %s\n", why.c_str());
  return 1;
}

int Soak(long long ticks) {
  const LiveStatusFolder folder("kestrova-soak");
  const std::array<Contents, 4> rotation = Rotation();
  std::size_t shown = 0;
  // Every other pair is not ready until the first rewrite.
  folder.WriteInPlace({rotation[0].records.first, "\n"});

  CountingView view;
  MonitorCycle cycle(folder.ProgramPlatform(), view, view);
  cycle.StartMonitor();

  std::vector<Sample> samples;
  samples.reserve(10);  // so that the samples themselves do not show as growth
  std::string expectedLine;
  long long refreshes = 0;
  for (long long tick = 1; tick <= ticks; ++tick) {
    if (tick % kTicksBetweenRewrites == 0) {
      shown = (shown + 1) % rotation.size();
      const bool replace = (tick / kTicksBetweenRewrites) % 2 == 0;
      for (const PairRow& pair : kPairs) {
        const std::string& content = rotation[shown].records.Of(pair.code);
        replace ? folder.Replace(pair.code, content) : folder.WriteInPlace(pair.code, content);
      }
      expectedLine = rotation[shown].profitLine;
    }
    const long long textsBefore = view.profitTexts;
    cycle.CheckStatusTick();
    if (!view.failure.empty()) return Fail("tick " + std::to_string(tick) + ": " + view.failure);
    if (view.profitTexts != textsBefore) {
      ++refreshes;
      if (view.profitText != expectedLine) {
        return Fail("tick " + std::to_string(tick) + " shows \"" + view.profitText + "\", want \"" +
                    expectedLine + "\"");
      }
    }
    if (tick % (ticks / 10) == 0) samples.push_back(Measure(tick));
  }

  std::printf(
      "core soak: %lld ticks, %lld refreshes, %lld lights set, files rewritten every %lld ticks\n",
      ticks, refreshes, view.lightsSet, kTicksBetweenRewrites);
  std::printf("%12s %14s %14s %12s\n", "tick", "resident KiB", "heap in use", "descriptors");
  for (const Sample& s : samples) {
    std::printf("%12lld %14lld %14lld %12d\n", s.tick, s.residentBytes / 1024, s.heapInUse,
                s.descriptors);
  }
  const Sample& first = samples.front();
  const Sample& last = samples.back();
  std::printf("growth from a tenth to the end: resident %+lld bytes, heap %+lld bytes\n",
              last.residentBytes - first.residentBytes, last.heapInUse - first.heapInUse);

  const long long expectedRefreshes = ticks - (kTicksBetweenRewrites - 1);
  if (refreshes != expectedRefreshes) {
    return Fail(std::to_string(refreshes) + " refreshes, want " +
                std::to_string(expectedRefreshes));
  }
  for (const Sample& s : samples) {
    if (s.descriptors != first.descriptors) {
      return Fail("open descriptors changed at tick " + std::to_string(s.tick));
    }
  }
#ifndef KESTROVA_SANITIZED  // the sanitizer's allocator keeps freed memory in quarantine
  if (last.residentBytes - first.residentBytes > kResidentGrowthAllowed) {
    return Fail("resident memory grew beyond " + std::to_string(kResidentGrowthAllowed) + " bytes");
  }
  if (last.heapInUse - first.heapInUse > kHeapGrowthAllowed) {
    return Fail("heap in use grew beyond " + std::to_string(kHeapGrowthAllowed) + " bytes");
  }
#endif
  std::printf("core soak: passed\n");
  return 0;
}

}  // namespace
}  // namespace kestrova::proof

int main(int argc, char** argv) {
  const long long ticks = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
  if (ticks < 10 * kestrova::proof::kTicksBetweenRewrites) {
    std::fprintf(stderr, "usage: proof_core_soak [TICKS, at least %lld]\n",
                 10 * kestrova::proof::kTicksBetweenRewrites);
    return 2;
  }
  try {
    return kestrova::proof::Soak(ticks);
  } catch (const std::exception& failure) {
    return kestrova::proof::Fail(failure.what());
  }
}
