// The two game lessons: one drag step as the window does it (the model
// recomputed and its pictures redrawn at screen size) against the model's
// recomputation alone. "Mixed games": the x arrow dragged, table and tree
// redrawn. "Cournot-duopolie": the price line's end b dragged, both pictures
// redrawn.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "modules/games/cournot/cournot.h"
#include "modules/games/mixed/mixedspel.h"
#include "bench/benchhulp.h"

namespace {

ext spellessen_stap(int i) { return static_cast<ext>(i % 997) / 997; }

void BM_MixedModel(benchmark::State& st)
{
    tmixed m;
    m.standaard();
    m.bereken();
    int i = 0;
    for (auto _ : st) {
        m.sleepkans(true, spellessen_stap(++i));
        m.berekenep();
        m.richtingen(m.x.waarde, m.y.waarde);
        benchmark::DoNotOptimize(m.epnu[0]);
    }
}

void BM_MixedSleepstap(benchmark::State& st)
{
    tmixed m;
    m.standaard();
    m.bereken();
    TBitmap tabel(560, 480), boom(560, 241);
    tabel.Canvas().Font = TFont{"Arial", 10};
    boom.Canvas().Font = TFont{"Arial", 12};
    int i = 0;
    for (auto _ : st) {
        m.sleepkans(true, spellessen_stap(++i));
        m.tekentabel(tabel.Canvas(), 560, 480, true);
        m.tekenboom(boom.Canvas(), 560, 241);
        benchmark::DoNotOptimize(tabel.Image().constBits());
        benchmark::DoNotOptimize(boom.Image().constBits());
    }
}

void BM_CournotModel(benchmark::State& st)
{
    tcournot m;
    int i = 0;
    for (auto _ : st) {
        m.qmax = 10 + ++i % 40;
        m.calculaties();
        benchmark::DoNotOptimize(m.breukxnash.waarde);
    }
}

void BM_CournotSleepstap(benchmark::State& st)
{
    tcournot m;
    TBitmap diagram(800, 470), prijs(780, 200);
    diagram.Canvas().Font = TFont{"Arial", 10, fsBold};
    prijs.Canvas().Font = TFont{"Arial", 10, fsBold};
    int i = 0;
    for (auto _ : st) {
        m.qmax = 10 + ++i % 40;
        m.calculaties();
        m.tekenaanbod(prijs.Canvas(), 780, 200);
        m.tekenen(diagram.Canvas(), 800, 470, true);
        benchmark::DoNotOptimize(diagram.Image().constBits());
        benchmark::DoNotOptimize(prijs.Image().constBits());
    }
}

} // namespace

BENCHMARK(BM_MixedModel);
BENCHMARK(BM_MixedSleepstap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CournotModel);
BENCHMARK(BM_CournotSleepstap)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Text is measured with the application's fonts.
    return benchmain<QGuiApplication>(argc, argv);
}
