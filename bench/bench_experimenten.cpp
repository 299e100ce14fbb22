// The two frames the timing experiments redraw while they run: one
// pendulum frame of the metronome (the static metronome copied back, the
// pendulum turned and the prompt) and one disc frame of the reaction-time
// stage, at 1366 x 768.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "modules/generators/metronoom.h"
#include "modules/generators/reactie.h"
#include "platform/canvas.h"
#include "bench/benchhulp.h"

namespace {

void BM_Slingerframe(benchmark::State& state)
{
    const int w = 1366, h = 768;
    const tmetronoommaten m(w, h);
    TBitmap beeld(w, h), vast(w / 2, h);
    tekenmuziekachtergrond(beeld.Canvas(), w, h);
    tekenmetronoomkast(beeld.Canvas(), m, 60, 24);
    vast.Canvas().Draw(0, 0, beeld.Image().copy(0, 0, w / 2, h));
    int64_t t = 0;
    bool kant = false;
    for (auto _ : state) {
        TCanvas& c = beeld.Canvas();
        c.Draw(0, 0, vast.Image());
        tekenslingerarm(c, m, 96, metronoomhoek(t, 96), kant);
        tekenprompt(c, w, "Beginnen: druk op spatiebalk", false);
        benchmark::DoNotOptimize(beeld.Image().constBits());
        t = (t + 25) % 625;
        kant = t == 0 ? !kant : kant;
    }
}
BENCHMARK(BM_Slingerframe)->Unit(benchmark::kMillisecond);

void BM_Schijfframe(benchmark::State& state)
{
    const int w = 1366, h = 768;
    QImage beeld(w, h, QImage::Format_ARGB32_Premultiplied);
    int32_t x = 600, y = 300, r = 8;
    ext s = 0;
    for (auto _ : state) {
        reactieschijf(s, w, h, x, y, r);
        QPainter p(&beeld);
        TCanvas c(p);
        tekenreactievlak(c, w, h, true, x, y, r);
        p.end();
        benchmark::DoNotOptimize(beeld.constBits());
        s += 0.015L;
        if (s > 60)
            s = 0;
    }
}
BENCHMARK(BM_Schijfframe)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchmain<QGuiApplication>(argc, argv);
}
