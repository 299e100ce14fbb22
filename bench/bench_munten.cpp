// The chance simulation windows at "Snel", maximised on a 1366 x 768 screen:
// - one coin experiment of 100 000 throws with every point drawn into the
//   line chart, beside a plain loop drawing as many numbers and counting
//   heads (the experiment is due every 100 ms);
// - one experiment of 4000 throws of three dice with its bars drawn;
// - the airline's flight of 1000 tickets into the grid and labels, and its
//   loss chart drawn anew after a setting;
// - the snack bar's minute with its labels, bars and clock;
// these three against the 16 ms of a screen frame;
// - one smoking experiment (100 persons per group) and one randomized-
//   response experiment of 1000 respondents, each tick with its drawing and
//   the window painted (due every 100 ms; a tick should stay within one
//   16 ms frame).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSpinBox>
#include <QButtonGroup>
#include <QAbstractButton>

#include "core/toeval.h"
#include "modules/simulations/ui/dobbelform.h"
#include "modules/simulations/ui/muntenform.h"
#include "modules/simulations/ui/reserveringenform.h"
#include "modules/simulations/ui/rokenform.h"
#include "modules/simulations/ui/rrform.h"
#include "modules/simulations/ui/snackbarform.h"
#include "bench/benchhulp.h"
#include "bench/benchvenster.h"

namespace {

void BM_SnelMuntExperiment(benchmark::State& state)
{
    tbenchvenster<Tmuntenform> v;
    v.f.SpinEdit1->setValue(100000);
    tikbijsnel(state, v, v.f.run.loper, [&] { benchmark::DoNotOptimize(v.f.model.som()); });
    state.counters["experimenten"] = v.f.model.klaar();
    v.f.stopsimuleren();
}

void BM_KopTellenInLus(benchmark::State& state)
{
    randseed = 12345;
    for (auto _ : state) {
        int32_t kop = 0;
        for (int32_t i = 0; i < 100000; ++i)
            kop += 0.5L > trekuniform();
        benchmark::DoNotOptimize(kop);
    }
}

void BM_SnelDrieDobbelstenen(benchmark::State& state)
{
    tbenchvenster<Tdobbelenform> v;
    v.f.RadioGroup1->button(2)->click();
    v.f.LMDSpinEdit1->setValue(4000);
    tikbijsnel(state, v, v.f.run.loper, [&] { benchmark::DoNotOptimize(v.f.model.klaar()); });
    v.f.stopsimuleren();
}

void BM_SnelVlucht1000Kaartjes(benchmark::State& state)
{
    tbenchvenster<Tshownoshowform> v;
    v.f.LMDSpinEdit5->setValue(900);
    v.f.LMDSpinEdit1->setValue(100);
    tikbijsnel(state, v, v.f.loper, [&] { v.f.repaint(); });
    state.counters["vluchten"] = v.f.model.aantal();
    v.f.afsluitensimuleren();
}

void BM_VerliesgrafiekNaInstelling(benchmark::State& state)
{
    tbenchvenster<Tshownoshowform> v;
    int e = 0;
    for (auto _ : state) {
        v.f.LMDSpinEdit1->setValue(++e % 50);
        v.f.repaint();
    }
}

void BM_SnelSnackbarMinuut(benchmark::State& state)
{
    tbenchvenster<Tshowsnackform> v;
    tikbijsnel(state, v, v.f.loper, [&] { v.f.repaint(); });
    state.counters["minuten"] = v.f.model.tijd();
    v.f.stopsimuleren();
}

void BM_SnelRokenExperiment(benchmark::State& state)
{
    const tvastzaad vast(2026);
    tbenchvenster<Tsigaretform> v;
    tikbijsnel(state, v, v.f.loper, [&] {
        v.f.repaint();
        benchmark::DoNotOptimize(v.f.model.klaar());
    });
    state.counters["experimenten"] = v.f.model.klaar();
    v.f.stopsimuleren();
}

void BM_SnelRRExperiment(benchmark::State& state)
{
    const tvastzaad vast(2026);
    tbenchvenster<Trrform> v;
    v.f.SpinEdit1->setValue(1000);
    tikbijsnel(state, v, v.f.loper, [&] {
        v.f.repaint();
        benchmark::DoNotOptimize(v.f.model.aantal());
    });
    state.counters["experimenten"] = v.f.model.aantal();
    v.f.stopsimuleren();
}

} // namespace

BENCHMARK(BM_SnelMuntExperiment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KopTellenInLus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnelDrieDobbelstenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnelVlucht1000Kaartjes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerliesgrafiekNaInstelling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnelSnackbarMinuut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnelRokenExperiment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnelRRExperiment)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchmain<QApplication>(argc, argv);
}
