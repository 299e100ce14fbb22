// The Bayes window's two mouse paths: one painted point on "Discreet" (the
// posterior and the whole picture again) and one step of a slider drag on
// "Proportie" (three beta curves and the slider texts), each on a picture the
// size of a maximised window. Both must stay well inside a frame (16 ms).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "core/toeval.h"
#include "modules/bayes/bayesdiscreet.h"
#include "modules/bayes/bayesdist.h"
#include "modules/bayes/bayesproportie.h"

static void BM_DiscreetPuntSchilderen(benchmark::State& state)
{
    const tvastzaad vast(1);
    tbayesdist d;
    d.vulgmat(vormnormaal);
    d.vulgmat2(vormnormaal);
    TBitmap bitmap(1180, 690);
    bitmap.Canvas().Font = TFont{"Arial", 10};
    t_schuif links, rechts;
    links.waarde = 5;
    rechts.waarde = 35;
    t_schuif* actief = nullptr;
    tdiscreetbeeld b = tekendiscreet(bitmap, d, discreetprior, true, rechts, links, actief);
    int k = 0;
    for (auto _ : state) {
        const int y = b.grafiekboven + (k * 7) % (b.grafiekonder - b.grafiekboven);
        d.verfprior(k % 81, b.waarde(y, true));
        b = tekendiscreet(bitmap, d, discreetprior, true, rechts, links, actief);
        benchmark::DoNotOptimize(bitmap.Image().constBits());
        ++k;
    }
}
BENCHMARK(BM_DiscreetPuntSchilderen)->Unit(benchmark::kMillisecond);

static void BM_ProportieSchuifSlepen(benchmark::State& state)
{
    TBitmap bitmap(1180, 690);
    bitmap.Canvas().Font = TFont{"Arial", 10};
    t_schuif links, rechts;
    links.waarde = 0.05L;
    rechts.waarde = 0.95L;
    t_schuif* actief = &links;
    tproportieinvoer in;
    in.toonlikelihood = true;
    in.schuiven = true;
    tproportiebeeld b = tekenproportie(bitmap, in, rechts, links, actief);
    int x = 0;
    for (auto _ : state) {
        sleepbayesschuif(*actief, b.as.askolom + x % 1000, b.as);
        b = tekenproportie(bitmap, in, rechts, links, actief);
        benchmark::DoNotOptimize(bitmap.Image().constBits());
        x += 13;
    }
}
BENCHMARK(BM_ProportieSchuifSlepen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
