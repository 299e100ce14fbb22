// The distributions window: the binomial page at n = 4000 (its upper tails
// and the whole chart) against the 4001 upper tails alone in a bare loop,
// and one drag step of the normal page (the value written, solved and the
// chart redrawn) at 1366 x 768; the central limit page at n = 200 drawn
// against the convolution alone, and a set of 14 distributions drawn.
// Run under X, where the pages get the widths a user sees (offscreen fonts
// measure otherwise and squeeze the charts):
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" ./bench_verdelingen
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "core/specfun.h"
#include "modules/distributions/binomiaal.h"
#include "modules/distributions/centralelimiet.h"
#include "modules/distributions/ui/verdelingsvenster.h"
#include "platform/canvas.h"
#include "platform/rvspinedit.h"
#include "bench/benchhulp.h"

namespace {
constexpr int32_t grootn = 4000;
constexpr ext halfkans = 0.5L;
constexpr int schermbreedte = 1366, schermhoogte = 768;
constexpr int grafiekhoogte = 600;

// The window at the screen's size on a page, shown.
void openop(Tverdelingsform& v, int pagina)
{
    v.setWindowState(Qt::WindowNoState);
    v.resize(schermbreedte, schermhoogte);
    v.prepareform();
    v.zetpagina(pagina);
    v.show();
    v.resize(schermbreedte, schermhoogte);
    QApplication::processEvents();
}

void BM_BinomiaalPagina(benchmark::State& st)
{
    TBitmap plaatje(schermbreedte - 300, grafiekhoogte);
    t_assen assen;
    tbinomiaalbeeld beeld;
    beeld.regelhoogte = 14;
    for (auto _ : st) {
        const tbinomiaal b(grootn, halfkans);
        plaatje.Canvas().Brush = {clWhite, bsSolid};
        plaatje.Canvas().FillRect({0, 0, plaatje.Width(), plaatje.Height()});
        const tbinomiaaluitslag u = tekenbinomiaal(plaatje.Canvas(), plaatje.Width(), plaatje.Height(), assen, b, beeld);
        benchmark::DoNotOptimize(u.boxplot.mediaan);
        benchmark::DoNotOptimize(plaatje.Image().constBits());
    }
}

void BM_BovenstaartenKaal(benchmark::State& st)
{
    for (auto _ : st) {
        ext som = 0;
        for (int32_t k = 1; k <= grootn; ++k)
            som += betai(halfkans, k, ext(grootn) - k + 1);
        benchmark::DoNotOptimize(som);
    }
}

void BM_NormaalSleepstap(benchmark::State& st)
{
    Tverdelingsform v;
    openop(v, normaalpagina);
    v.normaalbuttons();
    v.herberekennormaal();
    const int x = v.handvatten().mu;
    int i = 0;
    for (auto _ : st) {
        v.sleepnormaal(muhandvat, x + (i++ % 2 ? 30 : -30), false);
        benchmark::DoNotOptimize(v.plaatje().constBits());
    }
    st.counters["breedte"] = v.plaatje().width();
    st.counters["hoogte"] = v.plaatje().height();
}
void BM_CentraleLimietPagina(benchmark::State& st)
{
    Tverdelingsform v;
    openop(v, centralelimietpagina);
    v.spinedit13->setValue(clmaxworpen);
    v.button5->click();
    for (auto _ : st) {
        v.tekensom(clWhite, false);
        benchmark::DoNotOptimize(v.plaatje().constBits());
    }
    st.counters["breedte"] = v.plaatje().width();
}

void BM_ConvolutieKaal(benchmark::State& st)
{
    const tdobbelkansen p{0.81L, 0.1L, 0, 0, 0, 0.09L};
    for (auto _ : st) {
        double grootste = 0;
        const std::vector<double> v = somverdeling(clmaxworpen, p, grootste);
        benchmark::DoNotOptimize(v.data());
    }
}

void BM_VerdelingensetVeertien(benchmark::State& st)
{
    Tverdelingsform v;
    openop(v, verdelingenpagina);
    for (int i = 0; i < 14; ++i) {
        v.ComboBox1->setCurrentIndex(i % 9);
        v.Button1Click();
    }
    for (auto _ : st) {
        v.tekenverdelingen(clWhite);
        benchmark::DoNotOptimize(v.plaatje().constBits());
    }
    st.counters["verdelingen"] = v.verdelingen().Count();
    st.counters["breedte"] = v.plaatje().width();
    st.counters["hoogte"] = v.plaatje().height();
}
} // namespace

BENCHMARK(BM_CentraleLimietPagina)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvolutieKaal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerdelingensetVeertien)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinomiaalPagina)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BovenstaartenKaal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormaalSleepstap)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchmain<QApplication>(argc, argv);
}
