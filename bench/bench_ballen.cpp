// The balls window at "Snel":
// - 100 000 (and 25 000) samples of 10 balls from a box of 50 coloured balls (five
//   colours) into the result data set, as the window's steps make them,
//   beside a plain loop that does the same partial shuffles on the same
//   generator and keeps the colours in a fresh array;
// - one chart redraw (the bar chart of a ball column) once the result holds
//   100 000 records, the window maximised on a 1366 x 768 screen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/setup.h"
#include "core/toeval.h"
#include "modules/generators/ballenrun.h"
#include "modules/generators/ui/ballenform.h"
#include "bench/benchhulp.h"
#include "bench/benchvenster.h"

namespace {

constexpr int32_t benchsteekproeven = 100000;
constexpr int32_t benchperkeer = 10;

std::unique_ptr<tball> benchbak(int32_t keer = benchsteekproeven)
{
    auto d = std::make_unique<tball>();
    d->ballen = {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}};
    d->aantalperkeer = benchperkeer;
    d->aantalkeer = keer;
    d->metterugleggen = false;
    d->maakkleurtabellen();
    return d;
}

void BM_SteekproevenInResultaat(benchmark::State& state)
{
    auto d = benchbak(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        randseed = 12345;
        tballenrun run(*d);
        while (run.steekproef()) {
        }
        benchmark::DoNotOptimize(run.records());
    }
}

void BM_SteekproevenInRij(benchmark::State& state)
{
    const auto keer = static_cast<int32_t>(state.range(0));
    auto d = benchbak(keer);
    const int32_t n = 50;
    std::vector<int32_t> rij(n);
    for (auto _ : state) {
        randseed = 12345;
        // A fresh array each time, as the run makes a fresh data set.
        std::vector<int32_t> uitkomsten(static_cast<size_t>(keer) * benchperkeer);
        for (int32_t s = 0; s < keer; ++s) {
            std::iota(rij.begin(), rij.end(), 0);
            for (int32_t i = 0; i < benchperkeer; ++i) {
                std::swap(rij[i], rij[i + static_cast<int32_t>(trekgeheel(static_cast<uint32_t>(n - i)))]);
                uitkomsten[static_cast<size_t>(s) * benchperkeer + i] = d->zoekindex(rij[i]);
            }
        }
        benchmark::DoNotOptimize(uitkomsten.data());
    }
}

void BM_GrafiekVan100000(benchmark::State& state)
{
    baldata = benchbak();
    Tballenform f;
    benchopen(f);
    randseed = 12345;
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    while (f.run->steekproef()) {
    }
    f.stopsimuleren();
    for (auto _ : state) {
        f.tekensample();
        benchmark::DoNotOptimize(&f);
    }
    state.counters["records"] = f.grafiekrecords;
    state.counters["staven"] = f.laatstestaaf;
    f.close();
    baldata.reset();
}

} // namespace

BENCHMARK(BM_SteekproevenInResultaat)->Arg(25000)->Arg(benchsteekproeven)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteekproevenInRij)->Arg(25000)->Arg(benchsteekproeven)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrafiekVan100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchmain<QApplication>(argc, argv);
}
