// The hypothesis-test window: one drag step of the observed value (the value
// written, the page redrawn and shown) at 1366 x 768 on the z, t and
// binomial pages, the binomial at n = 10 000; and the binomial test's chart
// at n = 10 000 with its distribution computed, against its 10 001 point
// probabilities in a bare loop.
// Run offscreen: QT_QPA_PLATFORM=offscreen ./bench_hypothese
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include "charts/ui/grafiekvlak.h"
#include "core/specfun.h"
#include "modules/distributions/binomiaaltoets.h"
#include "modules/distributions/ui/hypotheseform.h"
#include "platform/canvas.h"
#include "platform/rvspinedit.h"
#include "bench/benchhulp.h"

namespace {
constexpr int32_t bhgrootn = 10000;
constexpr ext bhkans = 0.3L;
constexpr int bhbreedte = 1366, bhhoogte = 768;

void bhmuis(QWidget* w, QEvent::Type type, QPoint p)
{
    const Qt::MouseButtons knoppen = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  knoppen, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Presses on the page's marker, then moves between two columns beside it:
// each move writes the value under the pointer and redraws the page.
void bhsleepstap(benchmark::State& st, int pagina, const std::function<void(Thypotheseform1&)>& zet)
{
    Thypotheseform1 v;
    v.setAttribute(Qt::WA_DeleteOnClose, false);
    v.setWindowState(Qt::WindowNoState);
    v.resize(bhbreedte, bhhoogte);
    v.prepareform();
    v.zetpagina(pagina);
    v.show();
    QApplication::processEvents();
    // Activation maximises the window; the benchmark wants the screen's size.
    v.setWindowState(Qt::WindowNoState);
    v.resize(bhbreedte, bhhoogte);
    QApplication::processEvents();
    if (zet)
        zet(v);
    v.tekenhuidig();
    tgrafiekvlak* grafieken[] = {v.PaintBox0, v.PaintBox1, v.PaintBox2, v.PaintBox3};
    tgrafiekvlak* g = grafieken[pagina];
    const int y = g->height() / 2, x = v.sleeppositie();
    bhmuis(g, QEvent::MouseButtonPress, QPoint(x, y));
    int i = 0;
    for (auto _ : st) {
        bhmuis(g, QEvent::MouseMove, QPoint(x + (i++ % 2 ? 6 : -6), y));
        g->repaint();
        benchmark::DoNotOptimize(v.grafiekbeeld(pagina).constBits());
    }
    bhmuis(g, QEvent::MouseButtonRelease, QPoint(x, y));
    st.counters["breedte"] = v.width();
    st.counters["hoogte"] = v.height();
}

void BM_ZSleepstap(benchmark::State& st) { bhsleepstap(st, ztoetspagina, {}); }
void BM_TSleepstap(benchmark::State& st) { bhsleepstap(st, ttoetspagina, [](Thypotheseform1& v) { v.Edit8->setText("5"); }); }
void BM_BinomiaalSleepstap(benchmark::State& st)
{
    bhsleepstap(st, binomiaaltoetspagina, [](Thypotheseform1& v) {
        v.Edit1->setText("0.3");
        v.LMDSpinEdit1->setValue(bhgrootn);
        v.LMDSpinEdit2->setValue(2950);
    });
}

// The whole chart at n = 10 000: the distribution's tails, the bars, the
// critical region and the marker.
void BM_BinomiaaltoetsGrafiek(benchmark::State& st)
{
    TBitmap plaatje(bhbreedte, bhhoogte - 300);
    t_assen assen;
    tbintoetsbeeld beeld;
    beeld.k = 2950;
    beeld.zijde = zijdetwee;
    beeld.kleuring = kleurkritiek;
    beeld.kritiek = binomiaalkritiek(bhgrootn, bhkans, 0.05L, zijdetwee);
    for (auto _ : st) {
        const tbinomiaal b(bhgrootn, bhkans);
        plaatje.Canvas().Brush = {clWhite, bsSolid};
        plaatje.Canvas().FillRect({0, 0, plaatje.Width(), plaatje.Height()});
        const tbintoetsuitslag u = tekenbinomiaaltoets(plaatje.Canvas(), plaatje.Width(), plaatje.Height(), assen, b, beeld);
        benchmark::DoNotOptimize(u.sleeppositie);
        benchmark::DoNotOptimize(plaatje.Image().constBits());
    }
}

// The 10 001 point probabilities as differences of consecutive upper tails.
void BM_PuntkansenKaal(benchmark::State& st)
{
    for (auto _ : st) {
        ext som = 0, vorige = 1;
        for (int32_t j = 1; j <= bhgrootn + 1; ++j) {
            const ext staart = j > bhgrootn ? 0 : betai(bhkans, j, ext(bhgrootn) - j + 1);
            som += vorige - staart;
            vorige = staart;
        }
        benchmark::DoNotOptimize(som);
    }
}
} // namespace

BENCHMARK(BM_ZSleepstap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TSleepstap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinomiaalSleepstap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BinomiaaltoetsGrafiek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PuntkansenKaal)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return benchmain<QApplication>(argc, argv);
}
