// "Kies de verdeling": one batch of 1000 values on the number page with
// the 100 simulated samples of each list growing by a draw per value,
// against a plain loop that draws the same numbers from the same generator
// into the same counts (aim: within 2x); and one frame of the animation
// with 1000 values shown on each page (aim: well inside 16 ms).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <vector>

#include "core/toeval.h"
#include "modules/bayes/gokspel.h"
#include "modules/bayes/gokteken.h"
#include "bench/benchhulp.h"

static void BM_GokBatch1000(benchmark::State& state)
{
    const tvastzaad vast(1);
    tgok g;
    tgokspel s(g);
    std::string fout;
    s.startsimuleren(fout);
    for (auto _ : state) {
        s.opvoorraad(1000);
        state.PauseTiming();
        s.startsimuleren(fout);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GokBatch1000)->Unit(benchmark::kMillisecond);

static void BM_GewoneLus1000(benchmark::State& state)
{
    const tvastzaad vast(1);
    tgok g;
    g.leeslijsten();
    g.maaktabel();
    const std::vector<int32_t>& i1 = g.waardeindex1;
    const std::vector<int32_t>& i2 = g.waardeindex2;
    const uint32_t n1 = static_cast<uint32_t>(g.aantal1), n2 = static_cast<uint32_t>(g.aantal2);
    std::vector<int32_t> getrokken(6), sim1(100 * 6), sim2(100 * 6);
    for (auto _ : state) {
        for (int t = 0; t < 1000; ++t) {
            ++getrokken[i2[trekgeheel(n2)]];
            for (int k = 0; k < 100; ++k) {
                ++sim1[k * 6 + i1[trekgeheel(n1)]];
                ++sim2[k * 6 + i2[trekgeheel(n2)]];
            }
        }
        benchmark::DoNotOptimize(sim1.data());
        benchmark::DoNotOptimize(sim2.data());
    }
}
BENCHMARK(BM_GewoneLus1000)->Unit(benchmark::kMillisecond);

static void BM_GokFrame1000(benchmark::State& state)
{
    const tvastzaad vast(1);
    tgok g;
    tgokspel s(g);
    s.soort = static_cast<tgoksoort>(state.range(0));
    TBitmap krommen, beeld;
    const tgokkrommeas k = tekengokkrommen(krommen, 1300, 280, g);
    std::string fout;
    s.startsimuleren(fout);
    tekengoksample(beeld, 640, 430, s, 0, false, k);
    s.volgendestap(1000, 0);
    s.animatiestap(3000);
    for (auto _ : state) {
        // A value landed: the picture again, then the falling ball over it.
        tekengoksample(beeld, 640, 430, s, 1000, false, k);
        const tgokanimatie a = s.animatiestap(3000);
        tekengokbal(beeld.Canvas(), a.balx, a.baly);
        benchmark::DoNotOptimize(beeld.Image().constBits());
    }
}
BENCHMARK(BM_GokFrame1000)->Arg(gokbak)->Arg(gokproportie)->Arg(goknormaal)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchoffscreen();
    return benchmain<QGuiApplication>(argc, argv);
}
