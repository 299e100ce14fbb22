// The counties window's "Simuleren" (new cases for every county and the
// summary with its two sorts) against a plain loop of the same binomial
// draws, at the opening chance of 0.014 % and at 10 %.
#include <benchmark/benchmark.h>

#include "core/toeval.h"
#include "formula/trekkingen.h"
#include "modules/simulations/county.h"

static void BM_countiessimuleren(benchmark::State& state)
{
    std::vector<tcounty> t = leescountyresource();
    tcounties m(t);
    const ext pct = state.range(0) / 1000.0L;
    zetvastzaad(1);
    for (auto _ : state) {
        m.vul(pct);
        m.bepaalmat(100);
        benchmark::DoNotOptimize(m.mat);
    }
}
BENCHMARK(BM_countiessimuleren)->Arg(14)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_countiesbinomiaal(benchmark::State& state)
{
    const std::vector<tcounty> t = leescountyresource();
    const ext q = state.range(0) / 1000.0L / 100;
    zetvastzaad(1);
    for (auto _ : state) {
        int64_t som = 0;
        for (const tcounty& r : t)
            som += binomiaalgetal(r.population, q);
        benchmark::DoNotOptimize(som);
    }
}
BENCHMARK(BM_countiesbinomiaal)->Arg(14)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_countiessorteren(benchmark::State& state)
{
    std::vector<tcounty> t = leescountyresource();
    tcounties m(t);
    zetvastzaad(1);
    m.vul(0.014L);
    for (auto _ : state) {
        m.sorteer(static_cast<int32_t>(state.range(0)), 0, countyaantal - 1);
        m.sorteer(0, 0, countyaantal - 1);
    }
}
BENCHMARK(BM_countiessorteren)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
