// The random-number lab's undrawn steps ("Snel"): 10 000 (and 40 000) draws
// of 10 whole numbers with two formula lines, against a plain loop that draws
// the same numbers into an array, and against a hand-written loop that also
// computes the two lines' values and keeps them beside the numbers. Run them
// in one run and compare. And one drawn
// step of the window at 100 000 records: the draw and the grid repainted.
// The results picture at 100 000 records (histogram, curve, sliders) and a
// drag frame; "1000 X" against 1000 undrawn steps and one drawing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <vector>

#include "bench/benchhulp.h"
#include "bench/benchvenster.h"
#include "core/toeval.h"
#include "modules/generators/toevaldata.h"
#include "modules/generators/ui/toevalform.h"
#include "platform/drawgrid.h"

namespace {
void BM_LabSnel(benchmark::State& state)
{
    const tvastzaad vast(1);
    for (auto _ : state) {
        ttoevallab lab;
        ttoevalinstellingen in;
        in.pertrekking = 10;
        lab.aantalkeer = static_cast<int32_t>(state.range(0));
        std::string melding;
        if (lab.starten(in, {"s = Som(V)", "z = Tel(V = 6)"}, melding) != ttoevallab::tstart::gestart)
            state.SkipWithError("start");
        // Undrawn, as "1000 X" makes them: the run's last step brings the
        // summaries up to date.
        while (!lab.klaar())
            lab.volgendestap(false);
        benchmark::DoNotOptimize(lab.setup->personen->Count());
    }
}
BENCHMARK(BM_LabSnel)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_KaleLus(benchmark::State& state)
{
    const tvastzaad vast(1);
    for (auto _ : state) {
        std::vector<int32_t> a(static_cast<size_t>(state.range(0)) * 10);
        for (int32_t& x : a)
            x = 1 + static_cast<int32_t>(trekgeheel(6));
        benchmark::DoNotOptimize(a.data());
    }
}
BENCHMARK(BM_KaleLus)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// The lab's two lines written out by hand: per draw the ten numbers, their
// sum (s = Som(V)) and how many are 6 (z = Tel(V = 6)), in the lab's reals,
// stored in fresh arrays.
void BM_HandLusMetFormules(benchmark::State& state)
{
    const tvastzaad vast(1);
    const auto keer = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        std::vector<int32_t> getallen(keer * 10);
        std::vector<ext> formules(keer * 2);
        for (size_t t = 0; t < keer; ++t) {
            ext som = 0, zessen = 0;
            for (size_t k = 0; k < 10; ++k) {
                const int32_t x = 1 + static_cast<int32_t>(trekgeheel(6));
                getallen[t * 10 + k] = x;
                som += x;
                zessen += x == 6 ? 1 : 0;
            }
            formules[t * 2] = som;
            formules[t * 2 + 1] = zessen;
        }
        benchmark::DoNotOptimize(getallen.data());
        benchmark::DoNotOptimize(formules.data());
    }
}
BENCHMARK(BM_HandLusMetFormules)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_GetekendeStapBij100000(benchmark::State& state)
{
    const tvastzaad vast(1);
    Ttoevalform f;
    benchopen(f);
    f.Aantalkeertrekken->setValue(10);
    f.Memo1->setPlainText(QStringLiteral("s = Som(V)\nz = Tel(V = 6)"));
    f.LMDSpinEdit4->setValue(1000000);
    while (!f.lab->setup || f.lab->setup->personen->Count() < 100000)
        f.Button3Click();
    QApplication::processEvents();
    for (auto _ : state) {
        f.volgendestap(true);
        f.DrawGrid1->repaint();
    }
    state.counters["records"] = f.lab->setup->personen->Count();
    f.close();
}
BENCHMARK(BM_GetekendeStapBij100000)->Unit(benchmark::kMillisecond);

// A lab window with `records` normal draws, the curve and both sliders on.
struct bmresultaat {
    Ttoevalform f;
    explicit bmresultaat(int records)
    {
        benchopen(f);
        f.ComboBox1->setCurrentIndex(5);
        f.CheckBox3->setChecked(true);
        f.CheckBox1->setChecked(true);
        f.LMDSpinEdit4->setValue(records);
        while (f.loper.bezig() || !f.lab->setup)
            f.Button3Click();
        f.CheckBox1Click();
        QApplication::processEvents();
    }
};

void BM_ResultatenBij100000(benchmark::State& state)
{
    const tvastzaad vast(2);
    bmresultaat b(100000);
    for (auto _ : state)
        b.f.tekenresultaten(false);
    state.counters["records"] = b.f.lab->setup->personen->Count();
}
BENCHMARK(BM_ResultatenBij100000)->Unit(benchmark::kMillisecond);

void BM_SleepFrame(benchmark::State& state)
{
    const tvastzaad vast(3);
    bmresultaat b(100000);
    b.f.PaintBox1MouseDown(b.f.linkerschuif->pixelpositie);
    int stap = 1;
    for (auto _ : state) {
        b.f.PaintBox1MouseMove(b.f.linkerschuif->pixelpositie + stap);
        stap = -stap;
    }
    b.f.PaintBox1MouseUp();
}
BENCHMARK(BM_SleepFrame)->Unit(benchmark::kMillisecond);

// "1000 X" from a stopped window with 5000 asked for, each iteration;
// `vooraf` readies the window untimed, `stap` is what is timed.
template <class V, class S>
void duizendvanaf(benchmark::State& state, V vooraf, S stap)
{
    const tvastzaad vast(4);
    Ttoevalform f;
    // Left maximised, as these two have always been measured.
    f.resize(1366, 740);
    f.prepareform();
    f.show();
    for (auto _ : state) {
        state.PauseTiming();
        f.stopsimuleren();
        f.LMDSpinEdit4->setValue(5000);
        vooraf(f);
        state.ResumeTiming();
        stap(f);
        if (!f.lab->setup || f.lab->setup->personen->Count() != 1000)
            state.SkipWithError("not 1000 records");
    }
}

void BM_DuizendKeer(benchmark::State& state)
{
    duizendvanaf(state, [](Ttoevalform&) {}, [](Ttoevalform& f) { f.Button3Click(); });
}
BENCHMARK(BM_DuizendKeer)->Unit(benchmark::kMillisecond);

void BM_DuizendOngetekendEnEenTekening(benchmark::State& state)
{
    duizendvanaf(
        state, [](Ttoevalform& f) { f.loper.SpeedButton0Click(0); },
        [](Ttoevalform& f) {
            f.startsimuleren();
            for (int i = 0; i < 999; ++i)
                f.volgendestap(false);
            f.tekenresultaten(false);
        });
}
BENCHMARK(BM_DuizendOngetekendEnEenTekening)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    benchoffscreen();
    return benchmain<QApplication>(argc, argv);
}
