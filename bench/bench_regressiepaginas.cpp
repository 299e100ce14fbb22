// The regression-lines lesson's simulation pages while they run:
// - 10 000 and 40 000 steps of the linear model as the window takes them (six normal
//   draws, the fit, the table row kept as numbers, the grey line kept; the
//   kept lines into the picture and the model line back on top once, as
//   a paint does) beside a
//   plain loop that draws the same 60 000 normal numbers, and the steps
//   without the picture; the grid formats a row's texts only when it
//   paints that row, which the on-screen step below includes;
// - one step on the screen at "Snel" once 10 000 lines are in the picture
//   (the window on a maximised 1366 x 768 screen, the dirty parts painted);
// - the exposed part of the bar strip on a 3840-pixel screen, drawn and
//   copied, as a scroll of the strip does;
// - one scroll-bar step on the residual page, the plots drawn and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include "core/dichtheid.h"
#include "core/toeval.h"
#include "modules/regression/regressiegemiddelde.h"
#include "modules/regression/regressiesimulatie.h"
#include "modules/regression/ui/regresptform.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "bench/benchhulp.h"

namespace {

// The simulation's paint box in a maximised window on a 1366 x 768 screen.
constexpr int benchsimbreedte = 1133, benchsimhoogte = 610;
constexpr int benchstappen = 10000;

void benchkopieer(QImage& scherm, const QImage& beeld, int x = 0)
{
    QPainter p(&scherm);
    p.drawImage(x, 0, beeld);
    p.end();
    benchmark::DoNotOptimize(scherm.constBits());
}

tlijnensimulatie benchsimulatie()
{
    tlijnensimulatie sim;
    sim.vlak.zetafmeting(benchsimbreedte, benchsimhoogte, 96, 96);
    return sim;
}

void benchstap(tlijnensimulatie& sim, tgrijzelijnen* getekend = nullptr)
{
    const tlijn& l = sim.trekmonster();
    benchmark::DoNotOptimize(&l);
    if (getekend)
        getekend->bewaar(sim, l);
}

void BM_SimulatieStappen(benchmark::State& state)
{
    randseed = 12345;
    tlijnensimulatie sim = benchsimulatie();
    TBitmap bitmap(benchsimbreedte, benchsimhoogte);
    tgrijzelijnen getekend;
    for (auto _ : state) {
        sim.wis();
        getekend.wis();
        for (int i = 0; i < state.range(0); ++i)
            benchstap(sim, &getekend);
        getekend.tekenbewaarde(bitmap.Canvas(), sim);
        tekenmodellijn(bitmap.Canvas(), sim);
        benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
}

void BM_SimulatieStappenZonderLijn(benchmark::State& state)
{
    randseed = 12345;
    tlijnensimulatie sim = benchsimulatie();
    for (auto _ : state) {
        sim.wis();
        for (int i = 0; i < state.range(0); ++i)
            benchstap(sim);
    }
}

// The same normal numbers, kept in a plain array.
void BM_AlleenTrekkingen(benchmark::State& state)
{
    randseed = 12345;
    const tlijnensimulatie sim = benchsimulatie();
    std::vector<ext> y(sim.xwaarden.size());
    bool ok = true;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            for (size_t j = 0; j < y.size(); ++j)
                y[j] = randomnormaal(sim.beta0 + sim.beta1 * sim.xwaarden[j], sim.sigma, ok);
            benchmark::DoNotOptimize(y.data());
        }
    }
}

std::unique_ptr<TregresptForm> benchvenster(int pagina)
{
    auto v = std::make_unique<TregresptForm>();
    v->setAttribute(Qt::WA_DeleteOnClose, false);
    v->setWindowState(Qt::WindowNoState);
    v->resize(1366, 740);
    v->prepareform();
    v->show();
    v->zetpagina(pagina);
    QApplication::processEvents();
    return v;
}

void BM_SchermStapSnel(benchmark::State& state)
{
    randseed = 12345;
    auto v = benchvenster(paginasimulatie);
    v->loper->SpeedButton0Click(2);
    v->loper->StartbuttonClick();
    // 10 000 lines in the picture; the timer stays out of it.
    v->loper->onderbrbuttonClick();
    while (v->simulatie.lijnen.size() < benchstappen)
        v->volgendestap();
    QApplication::processEvents();
    for (auto _ : state) {
        v->volgendestap();
        QApplication::processEvents();
    }
    v->loper->StopbuttonClick();
}

void BM_StripHerteken3840(benchmark::State& state)
{
    randseed = 12345;
    tregressiegemiddelde klas;
    klas.regressiegemiddelde(tklasmodel{});
    const tstripkeuze keuze{1, true, true, true};
    constexpr int breedte = 3800, hoogte = 400;
    const int64_t W = stripbreedte(3840);
    TBitmap bitmap(breedte, hoogte);
    QImage scherm(breedte, hoogte, QImage::Format_RGB32);
    int64_t stap = 0;
    for (auto _ : state) {
        const int64_t xvan = W / 2 + 37 * (stap++ % 100);
        tekengemiddelde(bitmap.Canvas(), klas, keuze, W, hoogte, xvan, breedte);
        benchkopieer(scherm, bitmap.Image());
    }
}

void BM_ResiduSchuifStap(benchmark::State& state)
{
    randseed = 12345;
    auto v = benchvenster(paginaresiduen);
    int stap = 0;
    for (auto _ : state) {
        v->ScrollBar4->setValue(++stap % 101);
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_SimulatieStappen)->Arg(benchstappen)->Arg(4 * benchstappen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulatieStappenZonderLijn)->Arg(benchstappen)->Arg(4 * benchstappen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlleenTrekkingen)->Arg(benchstappen)->Arg(4 * benchstappen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchermStapSnel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripHerteken3840)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResiduSchuifStap)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchoffscreen();
    return benchmain<QApplication>(argc, argv, installeerlettertypen);
}
