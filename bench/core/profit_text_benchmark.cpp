// FormatProfit on amounts of every size the profit line shows: a small loss (the one the refresh
// benchmarks show), a few dollars, a gain of thousands, a loss of millions, and an amount beyond
// 15 digits.

#include <benchmark/benchmark.h>

#include <array>

#include "core/profit_text.h"

namespace {

constexpr std::array<double, 5> kAmounts{-35.2, 250.75, 1234.5, -1234567.89, 1e20};

void BM_FormatProfit(benchmark::State& state) {
  const double amount = kAmounts[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) benchmark::DoNotOptimize(kestrova::FormatProfit(amount));
  state.SetLabel(kestrova::FormatProfit(amount));
}

BENCHMARK(BM_FormatProfit)->DenseRange(0, kAmounts.size() - 1);

}  // namespace
