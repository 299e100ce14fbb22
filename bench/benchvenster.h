#pragma once
// What the benchmarks of simulation windows share: a timer the benchmark
// ticks itself, the window opened at the size of a maximised window on a
// 1366 x 768 screen, and the run at "Snel" one tick an iteration.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdint>
#include <memory>

#include "core/loper.h"

// A timer that ticks only when the benchmark says so.
class benchtimer : public ttikbron {
public:
    int32_t ms = 0;
    bool loopt = false;
    void zetinterval(int32_t m) override { ms = m; }
    int32_t interval() const override { return ms; }
    void zetaan(bool a) override { loopt = a; }
    bool aan() const override { return loopt; }
    void tik()
    {
        if (loopt && bijtik)
            bijtik();
    }
};

template <class F>
void benchopen(F& f)
{
    f.setWindowState(Qt::WindowNoState);
    f.resize(1366, 740);
    f.prepareform();
    f.show();
    QApplication::processEvents();
}

// A window of kind F on its own benchmark timer, opened.
template <class F>
struct tbenchvenster {
    benchtimer* timer = new benchtimer;
    F f{nullptr, std::unique_ptr<ttikbron>(timer)};
    tbenchvenster() { benchopen(f); }
};

// Starts the window at "Snel" through its runner `loper`; each iteration
// is one tick followed by `nativk`.
template <class F, class L, class N>
void tikbijsnel(benchmark::State& state, tbenchvenster<F>& v, L& loper, N nativk)
{
    loper.SpeedButton0Click(2);
    v.f.startsimuleren();
    for (auto _ : state) {
        v.timer->tik();
        nativk();
    }
}
