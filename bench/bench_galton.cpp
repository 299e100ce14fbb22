// The Galton board and the counting window:
// - "Snel": 100 000 balls (and 10 000, to see the cost grow) through 12
//   rows undrawn, as the catch-up steps drop them, beside a plain loop
//   making the same draws into the bins (aim: at most twice as long);
// - one drawn frame of the board at 12 rows with its bar chart and theory,
//   maximised on a 1366 x 768 screen (aim: within 16 ms);
// - one stepping redraw of the largest sequence tree below the limit of
//   1000 (11 colours, length 3 without repetition: 990 leaves, 1111
//   nodes), which must fit in the 100 ms of the held repeat.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <QSpinBox>

#include <array>

#include "core/toeval.h"
#include "modules/simulations/galton.h"
#include "modules/simulations/galtonloper.h"
#include "modules/simulations/ui/galtonbeeld.h"
#include "modules/simulations/ui/slimform.h"
#include "platform/canvas.h"
#include "bench/benchhulp.h"
#include "bench/benchvenster.h"

namespace {

constexpr int galtonbench_ballen = 100000;

// A timer that never ticks: the benchmark makes the steps itself.
class galtonbench_timer : public ttikbron {
public:
    void zetinterval(int32_t m) override { ms_ = m; }
    int32_t interval() const override { return ms_; }
    void zetaan(bool a) override { aan_ = a; }
    bool aan() const override { return aan_; }

private:
    int32_t ms_ = 0;
    bool aan_ = false;
};

void BM_GaltonSnelOngetekend(benchmark::State& state)
{
    const tvastzaad vast(1);
    tgalton bord;
    bord.zetbord(12, 0.5L);
    bord.N = static_cast<int32_t>(state.range(0));
    tbordloper run(bord, false, std::make_unique<galtonbench_timer>());
    run.loper.SpeedButton0Click(2);
    for (auto _ : state) {
        run.loper.startsimuleren();
        // The catch-up's undrawn steps; the last ball ends the run.
        while (run.loper.bezig())
            run.loper.volgendestap(false);
        benchmark::DoNotOptimize(bord.knoop(12, 6).aantal);
    }
}

void BM_GaltonValbal(benchmark::State& state)
{
    const tvastzaad vast(1);
    tgalton bord;
    bord.zetbord(12, 0.5L);
    bord.N = galtonbench_ballen;
    for (auto _ : state) {
        bord.wisaantallen();
        while (bord.valbal())
            ;
        benchmark::DoNotOptimize(bord.knoop(12, 6).aantal);
    }
}

void BM_GaltonKaleLus(benchmark::State& state)
{
    const tvastzaad vast(1);
    const ext p = 0.5L;
    const int64_t ballen = state.range(0);
    for (auto _ : state) {
        std::array<int32_t, 13> bakken{};
        for (int64_t b = 0; b < ballen; ++b) {
            int k = 0;
            for (int r = 0; r < 12; ++r)
                k += trekuniform() < p ? 0 : 1;
            ++bakken[size_t(k)];
        }
        benchmark::DoNotOptimize(bakken);
    }
}

void BM_GaltonBeeld12Rijen(benchmark::State& state)
{
    const tvastzaad vast(1);
    TBitmap beeld(1, 1);
    tgalton bord(galtonmaten(beeld.Canvas()));
    bord.zetbord(12, 0.5L);
    bord.N = 2000;
    bord.staafdiagram = true;
    bord.theorie = true;
    for (int i = 0; i < 1000; ++i)
        bord.valbal();
    bord.beschikbaarbreedte = 1170;
    bord.beschikbaarhoogte = 730;
    for (auto _ : state) {
        bord.schikbord();
        beeld.SetSize(bord.bitmapbreedte, bord.bitmaphoogte);
        tekengaltonbeeld(beeld.Canvas(), bord);
        benchmark::DoNotOptimize(beeld.Image().constBits());
    }
}

void BM_SlimStapBoom990(benchmark::State& state)
{
    Tslimform f;
    benchopen(f);
    f.RadioButton2->setChecked(true);
    f.LMDSpinEdit1->setValue(11);
    f.LMDSpinEdit2->setValue(3);
    f.startsimuleren();
    f.fastBtn8Click();
    for (auto _ : state) {
        // One step back and one forward: two redraws from scratch.
        f.stap(false);
        f.stap(true);
        f.loslaten();
        benchmark::DoNotOptimize(f.getekendebladeren);
    }
    state.counters["bladeren"] = f.getekendebladeren;
}

}  // namespace

BENCHMARK(BM_GaltonSnelOngetekend)->Arg(galtonbench_ballen)->Arg(galtonbench_ballen / 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GaltonValbal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GaltonKaleLus)->Arg(galtonbench_ballen)->Arg(galtonbench_ballen / 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GaltonBeeld12Rijen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlimStapBoom990)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchmain<QApplication>(argc, argv);
}
