// The sampling-distribution window's run and pictures: a turbo of 1000
// samples of 1000 against a plain loop drawing the same numbers and taking
// their mean, and one frame of the sampling distribution as 1000 restacked
// dots and as a histogram of 100000 samples.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "core/dichtheid.h"
#include "core/toeval.h"
#include "modules/sampling/samplingrun.h"
#include "modules/sampling/samplingtekening.h"

namespace {

tsamplingrun bench_run(int32_t n)
{
    tsamplingrun r;
    r.populatie.vorm = vormnormaal;
    r.keuze.vorm = vormnormaal;
    r.begin(n);
    return r;
}

void BM_TurboDuizendMaalDuizend(benchmark::State& state)
{
    for (auto _ : state) {
        const tvastzaad vast(1);
        tsamplingrun r = bench_run(1000);
        r.voorraadaantal = 999;
        r.wachtrij = 1000;
        r.toonuitvoer(true, true);
        benchmark::DoNotOptimize(r.uitkomsten.kentallen.gemiddelde);
    }
}
BENCHMARK(BM_TurboDuizendMaalDuizend)->Unit(benchmark::kMillisecond);

// The same numbers drawn and only their mean taken.
void BM_KaleLusDuizendMaalDuizend(benchmark::State& state)
{
    for (auto _ : state) {
        const tvastzaad vast(1);
        ext totaal = 0;
        for (int s = 0; s < 1029; ++s) {
            ext som = 0;
            for (int i = 0; i < 1000; ++i) {
                bool ok = true;
                som += randomnormaal(0, 1, ok);
            }
            totaal += som / 1000;
        }
        benchmark::DoNotOptimize(totaal);
    }
}
BENCHMARK(BM_KaleLusDuizendMaalDuizend)->Unit(benchmark::kMillisecond);

void bench_frame(benchmark::State& state, int32_t aantal, bool histogram)
{
    const tvastzaad vast(2);
    tsamplingrun r = bench_run(25);
    r.wachtrij = aantal - 1;
    r.toonuitvoer(true, true);
    r.wachtrij = 1;
    r.toonuitvoer(true, true);
    TBitmap b;
    TCanvas meet;
    tsamplingindeling pop = maakindeling(880, 250, 7, 13);
    zetpopulatieschaal(pop, vormnormaal, -3, 3);
    tverdelingsbeeld v;
    v.run = &r;
    v.histogram = histogram;
    t_schuif a, c;
    for (auto _ : state) {
        tsamplingindeling ind;
        ind.hoogte = 250;
        t_schuif* links = &a;
        t_schuif* rechts = &c;
        tekenverdeling(b, pop, v, ind, links, rechts);
        benchmark::DoNotOptimize(b.Image().constBits());
    }
}

void BM_FrameDuizendStippen(benchmark::State& state) { bench_frame(state, 1000, false); }
BENCHMARK(BM_FrameDuizendStippen)->Unit(benchmark::kMillisecond);

void BM_FrameHistogramHonderdduizend(benchmark::State& state) { bench_frame(state, 100000, true); }
BENCHMARK(BM_FrameHistogramHonderdduizend)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
