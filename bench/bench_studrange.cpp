// One tukeykans call, and the Tukey-Kramer table of ten groups (45 pairs) that
// the one-way analysis prints, which must stay well under a frame: on one
// thread, and spread over the processors as the analysis computes it.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/base/draden.h"
#include "core/studrange.h"

namespace {

void BM_TukeykansEen(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tukeykans(3.5L, 20, 4));
}
BENCHMARK(BM_TukeykansEen)->Unit(benchmark::kMicrosecond);

void BM_PrtrngEen(benchmark::State& state)
{
    for (auto _ : state) {
        int32_t fout;
        ext kans;
        prtrng(fout, kans, 3.5L, 20, 4);
        benchmark::DoNotOptimize(kans);
    }
}
BENCHMARK(BM_PrtrngEen)->Unit(benchmark::kMicrosecond);

// 45 pairs of ten groups with 60 degrees of freedom within, q spread over the
// range a table shows (most pairs not significant, a few far in the tail).
void BM_TukeyTabel45(benchmark::State& state)
{
    for (auto _ : state) {
        ext som = 0;
        for (int i = 0; i < 45; ++i)
            som += tukeykans(0.2L + 0.18L * i, 60, 10);
        benchmark::DoNotOptimize(som);
    }
}
BENCHMARK(BM_TukeyTabel45)->Unit(benchmark::kMillisecond);

// The same spread of q over the k (k - 1) / 2 pairs of k groups, the pairs
// shared among the threads.
void BM_TukeyTabelVerdeeld(benchmark::State& state)
{
    const auto k = static_cast<size_t>(state.range(0));
    const size_t paren = k * (k - 1) / 2;
    std::vector<ext> kansen(paren);
    for (auto _ : state) {
        verdeelwerk(paren, true, [&](size_t i) {
            kansen[i] = tukeykans(0.2L + 8.1L * static_cast<ext>(i) / static_cast<ext>(paren), 60, static_cast<ext>(k));
        });
        benchmark::DoNotOptimize(kansen.data());
    }
    state.counters["draden"] = rekendraden();
}
BENCHMARK(BM_TukeyTabelVerdeeld)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
