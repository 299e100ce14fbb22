// The two-populations window's run and pictures: a turbo of 1000 pairs of
// samples of 100 and 100 against a plain loop drawing the same numbers and
// computing the pooled t, and one frame of the sampling distribution as 500
// restacked dots and as a density histogram over 100000 pairs.
#include <benchmark/benchmark.h>

#include <cmath>

#include <QGuiApplication>

#include "core/dichtheid.h"
#include "core/toeval.h"
#include "modules/sampling/tweepopulaties.h"
#include "modules/sampling/tweepopulatiestekening.h"
#include "bench/benchhulp.h"

namespace {

void BM_TurboDuizendParen(benchmark::State& state)
{
    for (auto _ : state) {
        const tvastzaad vast(1);
        ttweerun r;
        r.begin(100, 100, -3, 3);
        r.voorraadaantal = 1000;
        r.wachtrij = 1000;
        r.toonuitvoer(true);
        benchmark::DoNotOptimize(r.uitkomsten.kentallen.gemiddelde);
    }
}
BENCHMARK(BM_TurboDuizendParen)->Unit(benchmark::kMillisecond);

// The same normals drawn, and the pooled t of each pair from its sums.
void BM_KaleLusDuizendParen(benchmark::State& state)
{
    for (auto _ : state) {
        const tvastzaad vast(1);
        ext totaal = 0;
        for (int p = 0; p < 1000; ++p) {
            ext som[2] = {0, 0}, kwadraten[2] = {0, 0};
            for (int s = 0; s < 2; ++s)
                for (int i = 0; i < 100; ++i) {
                    bool ok = true;
                    const ext x = randomnormaal(0, 1, ok);
                    som[s] += x;
                    kwadraten[s] += x * x;
                }
            const ext m1 = som[0] / 100, m2 = som[1] / 100;
            const ext v1 = (kwadraten[0] - 100 * m1 * m1) / 99, v2 = (kwadraten[1] - 100 * m2 * m2) / 99;
            const ext sp = (99 * v1 + 99 * v2) / 198;
            totaal += (m1 - m2) / std::sqrt(sp * (2.0L / 100));
        }
        benchmark::DoNotOptimize(totaal);
    }
}
BENCHMARK(BM_KaleLusDuizendParen)->Unit(benchmark::kMillisecond);

void bench_frame(benchmark::State& state, int32_t aantal)
{
    const tvastzaad vast(2);
    ttweerun r;
    r.begin(6, 15, -3, 3);
    r.wachtrij = aantal;
    r.toonuitvoer(true);
    const tverdeling t = tweetoetsverdeling(r.keuze, 6, 15);
    ttweeverdelingsbeeld v;
    v.run = &r;
    v.toetsverdeling = &t;
    v.schuiven = true;
    v.toon.gemiddelde = v.toon.mediaan = true;
    t_schuif a, c;
    a.waarde = -1.96L;
    c.waarde = 1.96L;
    TBitmap b;
    for (auto _ : state) {
        tsamplingindeling ind;
        t_schuif* links = &a;
        t_schuif* rechts = &c;
        tekentweeverdeling(b, 880, 250, v, ind, links, rechts);
        benchmark::DoNotOptimize(b.Image().constBits());
    }
}

void BM_FrameVijfhonderdStippen(benchmark::State& state) { bench_frame(state, 500); }
BENCHMARK(BM_FrameVijfhonderdStippen)->Unit(benchmark::kMillisecond);

void BM_FrameHistogramHonderdduizend(benchmark::State& state) { bench_frame(state, 100000); }
BENCHMARK(BM_FrameHistogramHonderdduizend)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchmain<QGuiApplication>(argc, argv);
}
