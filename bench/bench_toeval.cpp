// The random-number lab's undrawn steps ("Snel"): 10 000 draws of 10 whole
// numbers with two formula lines, against a plain loop that draws the same
// numbers into an array. Run both in one run and compare. And one drawn
// step of the window at 100 000 records: the draw and the grid repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <vector>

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
        lab.meld = [](const std::string&) {};
        ttoevalinstellingen in;
        in.pertrekking = 10;
        lab.aantalkeer = 10000;
        std::string melding;
        if (lab.starten(in, {"s = Som(V)", "z = Tel(V = 6)"}, melding) != ttoevallab::tstart::gestart)
            state.SkipWithError("start");
        while (!lab.klaar())
            lab.volgendestap();
        benchmark::DoNotOptimize(lab.setup->personen->Count());
    }
}
BENCHMARK(BM_LabSnel)->Unit(benchmark::kMillisecond);

void BM_KaleLus(benchmark::State& state)
{
    const tvastzaad vast(1);
    for (auto _ : state) {
        std::vector<int32_t> a(100000);
        for (int32_t& x : a)
            x = 1 + static_cast<int32_t>(trekgeheel(6));
        benchmark::DoNotOptimize(a.data());
    }
}
BENCHMARK(BM_KaleLus)->Unit(benchmark::kMillisecond);

void BM_GetekendeStapBij100000(benchmark::State& state)
{
    const tvastzaad vast(1);
    Ttoevalform f;
    f.setWindowState(Qt::WindowNoState);
    f.resize(1366, 740);
    f.prepareform();
    f.show();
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
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
