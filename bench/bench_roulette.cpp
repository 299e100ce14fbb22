// A roulette spin at "Snel" (due every 3 ms), the window maximised on a
// 1366 x 768 screen: the spin with its redraw of the table, the labels and
// the ten bars, beside the model's spin alone.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/toeval.h"
#include "modules/simulations/ui/rouletteform.h"
#include "bench/benchhulp.h"
#include "bench/benchvenster.h"

namespace {

// Capitals no run of the benchmark can use up.
void roulettebench_rijk(troulette& r)
{
    for (int32_t p = 1; p <= roulettespelers; ++p) {
        r.saldo[p] = 1'000'000'000;
        r.inzet[p] = 10;
    }
}

void BM_RouletteSpinMetTekenen(benchmark::State& state)
{
    zetvastzaad(5008);
    tbenchvenster<Tshowrouletteform> v;
    roulettebench_rijk(v.f.model);
    tikbijsnel(state, v, v.f.loper, [&] {
        v.f.repaint();
        benchmark::DoNotOptimize(v.f.model.worpen);
    });
    v.f.afsluitensimulatie();
    wisvastzaad();
}

void BM_RouletteSpinModel(benchmark::State& state)
{
    zetvastzaad(5008);
    troulette r;
    r.willekeurig();
    roulettebench_rijk(r);
    r.start();
    for (auto _ : state)
        benchmark::DoNotOptimize(r.draai());
    wisvastzaad();
}

} // namespace

BENCHMARK(BM_RouletteSpinMetTekenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RouletteSpinModel)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchmain<QApplication>(argc, argv);
}
