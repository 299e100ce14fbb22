// The board-visit window at "Snel":
// - 1000 undrawn throws of the model beside a plain loop of the same dice
//   moving a token and counting visits (the aim is at most twice its time),
//   and 100 000 of each, to show how the cost grows;
// - one full board redraw at the size of a maximised window on a 1366 x 768
//   screen (the aim is at most 16 ms), and one tick of the window with its
//   catch-up and redraw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>

#include <array>
#include <cstdint>

#include "bench/benchvenster.h"
#include "core/toeval.h"
#include "modules/simulations/monopoly.h"
#include "modules/simulations/monopolybord.h"
#include "modules/simulations/ui/monopolyform.h"

namespace {

void BM_MonopolyWorpen(benchmark::State& state)
{
    randseed = 12345;
    tmonopoly m;
    m.init();
    m.start();
    const int64_t n = state.range(0);
    for (auto _ : state) {
        for (int64_t i = 0; i < n; ++i)
            m.volgendestap(false);
        benchmark::DoNotOptimize(m.posities);
    }
}

void BM_DobbelLus(benchmark::State& state)
{
    randseed = 12345;
    std::array<int32_t, 40> bezoeken{};
    int32_t positie = 0;
    const int64_t n = state.range(0);
    for (auto _ : state) {
        for (int64_t i = 0; i < n; ++i) {
            const int32_t d1 = 1 + static_cast<int32_t>(trekgeheel(6));
            const int32_t d2 = 1 + static_cast<int32_t>(trekgeheel(6));
            positie = (positie + d1 + d2) % 40;
            ++bezoeken[positie];
        }
        benchmark::DoNotOptimize(bezoeken.data());
    }
}

void BM_MonopolyBordTekenen(benchmark::State& state)
{
    randseed = 12345;
    tmonopoly m;
    m.init();
    for (int i = 0; i < 100000; ++i)
        m.volgendestap(false);
    tmonopolybeeld b;
    const bool percentages = state.range(0) != 0;
    for (auto _ : state) {
        b.tekenbord(1358, 700, m, percentages);
        benchmark::DoNotOptimize(b.werk.Image().constBits());
    }
}

void BM_MonopolySnelTik(benchmark::State& state)
{
    tbenchvenster<Tmonopolyform> v;
    v.f.SpeedButton3->click();
    v.f.loper.SpeedButton0Click(2);
    v.f.loper.StartbuttonClick();
    for (auto _ : state) {
        v.timer->tik();
        QApplication::processEvents();
    }
    state.counters["worpen"] = v.f.model.worpen;
    v.f.loper.StopbuttonClick();
}

} // namespace

BENCHMARK(BM_MonopolyWorpen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DobbelLus)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonopolyBordTekenen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonopolySnelTik)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
