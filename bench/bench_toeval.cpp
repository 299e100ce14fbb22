// The random-number lab's undrawn steps ("Snel"): 10 000 draws of 10 whole
// numbers with two formula lines, against a plain loop that draws the same
// numbers into an array. Run both in one run and compare.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/toeval.h"
#include "modules/generators/toevaldata.h"

namespace {
void BM_LabSnel(benchmark::State& state)
{
    const tvastzaad vast(1);
    for (auto _ : state) {
        ttoevallab lab;
        lab.meld = [](const std::string&) {};
        ttoevalinstellingen in;
        in.pertrekking = 10;
        lab.aantalkeer = 10000;
        std::string melding;
        if (lab.starten(in, {"s = Som(V)", "z = Tel(V = 6)"}, melding) != ttoevallab::tstart::gestart)
            state.SkipWithError("start");
        while (!lab.klaar())
            lab.volgendestap();
        benchmark::DoNotOptimize(lab.setup->personen->Count());
    }
}
BENCHMARK(BM_LabSnel)->Unit(benchmark::kMillisecond);

void BM_KaleLus(benchmark::State& state)
{
    const tvastzaad vast(1);
    for (auto _ : state) {
        std::vector<int32_t> a(100000);
        for (int32_t& x : a)
            x = 1 + static_cast<int32_t>(trekgeheel(6));
        benchmark::DoNotOptimize(a.data());
    }
}
BENCHMARK(BM_KaleLus)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
