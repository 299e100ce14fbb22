// Many samples and the dancing samples: 10 000 samples of 100 records from
// a 1 000 000-record data set with mean and standard deviation of one
// variable, against a plain loop marking the same records on the same
// generator and summing; and one frame of the dancing samples' lower
// picture with 50 remembered samples.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <vector>

#include "core/setup.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "modules/resampling/dansmodel.h"
#include "modules/resampling/danstekening.h"
#include "modules/resampling/veelsteekproeven.h"
#include "bench/benchhulp.h"

namespace {

std::unique_ptr<tsetup> bench_populatie(int N)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* x = d->variabelen->voegtoe("x", soortreal);
    d->maaklegerecord();
    const tvastzaad vast(5);
    for (int i = 0; i < N; ++i)
        d->voegrecordtoe()->zetreal(x->positie - 1, trekuniform() * 100);
    return d;
}

tsetup& bench_miljoen()
{
    static auto d = bench_populatie(1'000'000);
    return *d;
}

void BM_VeelSteekproeven(benchmark::State& state)
{
    tsetup& d = bench_miljoen();
    tveelsteekproefvraag v;
    v.variabelen = {d.variabelen->Items(0)};
    v.keuzes[kenmerkgemiddelde] = v.keuzes[kenmerksd] = true;
    v.omvang = 100;
    v.aantal = 10000;
    for (auto _ : state) {
        const tvastzaad vast(1);
        auto uit = maakveelsteekproeven(d, v);
        benchmark::DoNotOptimize(uit.get());
    }
}
BENCHMARK(BM_VeelSteekproeven)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same marks on the same generator, summed by a plain loop.
void BM_VeelSteekproevenKaal(benchmark::State& state)
{
    tsetup& d = bench_miljoen();
    auto& recs = d.personen->items();
    const int32_t N = static_cast<int32_t>(recs.size());
    const int o = d.variabelen->Items(0)->positie - 1;
    for (auto _ : state) {
        const tvastzaad vast(1);
        ext totaal = 0;
        for (int s = 0; s < 10000; ++s) {
            for (int32_t j = 0; j < N; ++j)
                recs[static_cast<size_t>(j)]->meetellen = false;
            for (int k = 100; k > 0;) {
                tpersoon& p = *recs[trekgeheel(static_cast<uint32_t>(N))];
                if (!p.meetellen) {
                    p.meetellen = true;
                    --k;
                }
            }
            ext som = 0, kw = 0;
            for (int32_t j = 0; j < N; ++j)
                if (recs[static_cast<size_t>(j)]->meetellen) {
                    const ext x = recs[static_cast<size_t>(j)]->geefreal(o);
                    som += x;
                    kw += x * x;
                }
            totaal += som / 100 + std::sqrt((kw - som * som / 100) / 99);
        }
        benchmark::DoNotOptimize(totaal);
    }
}
BENCHMARK(BM_VeelSteekproevenKaal)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DansFrame(benchmark::State& state)
{
    auto d = bench_populatie(2000);
    tsetup* vorige = huidigesetup;
    huidigesetup = d.get();
    tdanssteekproeven m(50);
    m.setup = d.get();
    m.selectie.bewaar(d.get());
    m.kiesvariabele(d->variabelen->Items(0));
    m.berekenpopulatie();
    const tvastzaad vast(2);
    for (int i = 0; i < 50; ++i)
        m.volgendestap(100, true);
    TBitmap beeld(1300, 340);
    tdansgrafopties o;
    o.histogram = o.boxplot = o.dotplot = o.geheugen = true;
    o.omvang = 100;
    for (auto _ : state)
        tekendanssteekproef(beeld.Canvas(), 1300, 340, m, o, true);
    huidigesetup = vorige;
}
BENCHMARK(BM_DansFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchmain<QGuiApplication>(argc, argv);
}
