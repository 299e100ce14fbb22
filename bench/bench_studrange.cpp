// One tukeykans call, and the Tukey-Kramer table of ten groups (45 pairs) that
// the one-way analysis prints, which must stay well under a frame.
#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
