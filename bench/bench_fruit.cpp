// The fruit machine at "Snel", maximised on a 1366 x 768 screen:
// - one game with the machine, the clock, the tables and the labels
//   repainted (a game is due every 10 ms);
// - the model's game alone, beside a plain loop drawing the same three reel
//   numbers from the generator.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/toeval.h"
#include "modules/simulations/fruitautomaat.h"
#include "modules/simulations/ui/fruitspeelform.h"
#include "bench/benchhulp.h"
#include "bench/benchvenster.h"

namespace {

void BM_FruitSpelMetTekenen(benchmark::State& state)
{
    tbenchvenster<Tspeelfruitform> v;
    tikbijsnel(state, v, v.f.loper, [&] {
        v.f.repaint();
        benchmark::DoNotOptimize(v.f.model.spellen());
    });
    state.counters["spellen"] = v.f.model.spellen();
    v.f.stopsimuleren();
}

void BM_FruitModelSpel(benchmark::State& state)
{
    randseed = 12345;
    tfruitautomaat m;
    m.start();
    for (auto _ : state)
        benchmark::DoNotOptimize(m.gooien());
}

void BM_DrieRolgetallenInLus(benchmark::State& state)
{
    randseed = 12345;
    for (auto _ : state) {
        const uint32_t a = trekgeheel(22), b = trekgeheel(22), c = trekgeheel(22);
        benchmark::DoNotOptimize(a + b + c);
    }
}

} // namespace

BENCHMARK(BM_FruitSpelMetTekenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FruitModelSpel);
BENCHMARK(BM_DrieRolgetallenInLus);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchmain<QApplication>(argc, argv);
}
