// The sampling-distribution window's run and pictures: a turbo of 1000
// samples of 1000 against a plain loop drawing the same numbers and taking
// their mean, and one frame of the sampling distribution as 1000 restacked
// dots and as a histogram of 100000 samples; re-keying 100000 samples for a
// new hypothesis against a plain loop computing the same t values and one
// sort, and a frame of the test picture with 500 dots.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <QGuiApplication>

#include "core/dichtheid.h"
#include "core/toeval.h"
#include "modules/sampling/samplingrun.h"
#include "modules/sampling/samplingtekening.h"
#include "modules/sampling/samplingtoets.h"
#include "bench/benchhulp.h"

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

// One frame of the sampling distribution each round, the sliders at `a` and `c`.
void tekenelkeronde(benchmark::State& state, TBitmap& b, const tsamplingindeling& pop, const tverdelingsbeeld& v,
                    t_schuif& a, t_schuif& c)
{
    for (auto _ : state) {
        tsamplingindeling ind;
        ind.hoogte = 250;
        t_schuif* links = &a;
        t_schuif* rechts = &c;
        tekenverdeling(b, pop, v, ind, links, rechts);
        benchmark::DoNotOptimize(b.Image().constBits());
    }
}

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
    tekenelkeronde(state, b, pop, v, a, c);
}

void BM_FrameDuizendStippen(benchmark::State& state) { bench_frame(state, 1000, false); }
BENCHMARK(BM_FrameDuizendStippen)->Unit(benchmark::kMillisecond);

void BM_FrameHistogramHonderdduizend(benchmark::State& state) { bench_frame(state, 100000, true); }
BENCHMARK(BM_FrameHistogramHonderdduizend)->Unit(benchmark::kMillisecond);

tsamplingrun bench_toetsrun(int32_t aantal)
{
    const tvastzaad vast(3);
    tsamplingrun r = bench_run(10);
    r.keuze.toetspagina = true;
    r.keuze.toets = toetst;
    r.wachtrij = aantal;
    r.toonuitvoer(true, true);
    return r;
}

void BM_HerkeyHonderdduizend(benchmark::State& state)
{
    tsamplingrun r = bench_toetsrun(100000);
    for (auto _ : state) {
        r.toets.mu0t += 0.001L;
        r.toetsherkey(-3, 3, true);
        benchmark::DoNotOptimize(r.uitkomsten.kentallen.gemiddelde);
    }
}
BENCHMARK(BM_HerkeyHonderdduizend)->Unit(benchmark::kMillisecond);

// The same z, t and chi-square values in plain arrays, one sort of the t
// values and their mean.
void BM_KaleLusHerkey(benchmark::State& state)
{
    const tsamplingrun r = bench_toetsrun(100000);
    std::vector<ext> m, s;
    for (const auto& u : r.voorraad) {
        m.push_back(u->gemiddelde);
        s.push_back(u->standaardafwijking);
    }
    std::vector<ext> z(m.size()), t(m.size()), chi(m.size());
    ext mu0 = 0;
    for (auto _ : state) {
        mu0 += 0.001L;
        for (size_t i = 0; i < m.size(); ++i) {
            z[i] = m[i] / (1 / std::sqrt(10.0L));
            t[i] = (m[i] - mu0) / (s[i] / std::sqrt(10.0L));
            chi[i] = 9 * s[i] * s[i];
        }
        benchmark::DoNotOptimize(z.data());
        benchmark::DoNotOptimize(chi.data());
        std::sort(t.begin(), t.end());
        ext som = 0;
        for (ext x : t)
            som += x;
        benchmark::DoNotOptimize(som);
    }
}
BENCHMARK(BM_KaleLusHerkey)->Unit(benchmark::kMillisecond);

void BM_ToetsbeeldVijfhonderdStippen(benchmark::State& state)
{
    tsamplingrun r = bench_toetsrun(500);
    const tverdeling t = toetsverdelingvan(toetst, false, 10);
    TBitmap b;
    tsamplingindeling pop = maakindeling(880, 250, 7, 13);
    zetpopulatieschaal(pop, vormnormaal, -3, 3);
    tverdelingsbeeld v;
    v.run = &r;
    v.toetsverdeling = &t;
    v.ondergrens = -3;
    v.bovengrens = 3;
    v.schuiven = true;
    t_schuif a, c;
    a.waarde = -2.262L;
    c.waarde = 2.262L;
    a.schuifgeplaatst = c.schuifgeplaatst = true;
    tekenelkeronde(state, b, pop, v, a, c);
}
BENCHMARK(BM_ToetsbeeldVijfhonderdStippen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchmain<QGuiApplication>(argc, argv);
}
