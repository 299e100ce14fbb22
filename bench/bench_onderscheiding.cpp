// One drag step in the power window (p1 moved on the power curve at
// n = 1000, two-sided: both charts redrawn and painted) and in the
// two-alternatives window (the boundary moved at n = 1000), at 1366 x 768.
// Run under X, where the windows get the sizes a user sees:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" ./bench_onderscheiding
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include "charts/ui/grafiekvlak.h"
#include "modules/distributions/ui/alternativform.h"
#include "modules/distributions/ui/betaform.h"
#include "platform/rvspinedit.h"
#include "bench/benchhulp.h"

namespace {

constexpr int bosbreedte = 1366, boshoogte = 768;

void bosmuis(QWidget* w, QEvent::Type type, QPoint p)
{
    const Qt::MouseButton knop = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons knoppen = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), knop, knoppen, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A drag on `vlak` at height `y`, grabbed at `x0`: each iteration moves to
// `a` or `b` in turn and redraws through `herteken`; let go at `a`.
template <class R>
void bossleep(benchmark::State& st, QWidget* vlak, int x0, int a, int b, int y, R herteken)
{
    bosmuis(vlak, QEvent::MouseButtonPress, {x0, y});
    bool heen = true;
    for (auto _ : st) {
        bosmuis(vlak, QEvent::MouseMove, {heen ? a : b, y});
        herteken();
        heen = !heen;
    }
    bosmuis(vlak, QEvent::MouseButtonRelease, {a, y});
}

template <class T>
void bosopen(T& v)
{
    v.setWindowState(Qt::WindowNoState);
    v.prepareform();
    v.show();
    v.resize(bosbreedte, boshoogte);
    QApplication::processEvents();
}

void BM_OnderscheidingSleepP1(benchmark::State& st)
{
    Tbetaform v;
    bosopen(v);
    v.LMDSpinEdit1->setValue(1000);
    v.Edit2->setText("0.52");
    QApplication::processEvents();
    const int y = (v.beeld().onder.boven + v.beeld().onder.onder) / 2;
    const int a = v.beeld().onder.x(0.51L), b = v.beeld().onder.x(0.53L);
    bossleep(st, v.PaintBox2, v.beeld().sleeppositie, a, b, y, [&] {
        v.PaintBox1->repaint();
        v.PaintBox2->repaint();
    });
    if (v.model().p1 == 0.52L)
        st.SkipWithError("p1 did not move");
}
BENCHMARK(BM_OnderscheidingSleepP1)->Unit(benchmark::kMillisecond);

void BM_AlternatievenSleepGrens(benchmark::State& st)
{
    Talternativform v;
    bosopen(v);
    v.SpinEdit2->setValue(1000);
    v.SpinEdit1->setValue(520);
    QApplication::processEvents();
    const ttweebinindeling& d = v.beeld().indeling;
    const int y = (d.boven + d.onder) / 2;
    const int a = d.x(510), b = d.x(530);
    bossleep(st, v.PaintBox1, v.beeld().grenspositie, a, b, y, [&] {
        v.PaintBox1->repaint();
        v.DrawGrid1->repaint();
    });
    if (v.model().grens == 520)
        st.SkipWithError("the boundary did not move");
}
BENCHMARK(BM_AlternatievenSleepGrens)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchmain<QApplication>(argc, argv);
}
