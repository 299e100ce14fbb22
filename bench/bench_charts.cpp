// The charts the program paints itself, from the data set to the picture:
// a dot plot of 2 000 values (its limit) laid out, stacked and painted into
// an image, its redraw while a slider is dragged, a stem-and-leaf display
// of 100 000 values built, measured and painted (whole, and as far as a
// window shows it), and the Lorenz curve of the same number of values.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "charts/dotplot.h"
#include "charts/lorenz.h"
#include "charts/steelblad.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/variabele.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "bench/benchhulp.h"

namespace {

constexpr int benchdotpunten = 2000;
constexpr int benchsteelwaarden = 100000;
constexpr int benchbreedte = 1200;
constexpr int benchhoogte = 700;

// Sums of uniform draws: bell-shaped values with many ties, as measured data have.
std::unique_ptr<tsetup> benchdataset(int n, uint16_t soort, ext midden, ext breedte, tvariabele*& v)
{
    auto d = std::make_unique<tsetup>();
    v = d->variabelen->voegtoe("Waarde", soort);
    v->decimalen = soort == soortreal ? 1 : 0;
    d->maaklegerecord();
    randseed = 12345;
    const int o = v->positie - 1;
    for (int i = 0; i < n; ++i) {
        ext s = 0;
        for (int k = 0; k < 6; ++k)
            s += trekuniform();
        const ext w = midden + breedte * (s - 3) / 3;
        tpersoon* r = d->voegrecordtoe();
        if (soort == soortreal)
            r->zetreal(o, nearbyintl(w * 10) / 10);
        else
            r->zetint(o, int32_t(nearbyintl(std::max<ext>(0, w))));
    }
    return d;
}

template <class F>
void benchteken(QImage& beeld, F&& teken)
{
    QPainter painter(&beeld);
    TCanvas c(painter);
    teken(c);
    painter.end();
    benchmark::DoNotOptimize(beeld.constBits());
}

// Each iteration builds chart `m` afresh and paints it whole into `beeld`:
// laid out for the picture's size, then drawn by `teken`.
template <class M, class T>
void benchmaakenteken(benchmark::State& state, QImage& beeld, M& m, T teken)
{
    for (auto _ : state) {
        m.maakuitvoer();
        benchteken(beeld, [&](TCanvas& c) {
            m.prepareform(c, benchbreedte, benchhoogte);
            teken(c);
        });
    }
}

// A dot plot of the limit's number of lengths, with its sliders shown.
struct benchdotplot {
    tvariabele* v = nullptr;
    std::unique_ptr<tsetup> d = benchdataset(benchdotpunten, soortreal, 170, 25, v);
    QImage beeld{benchbreedte, benchhoogte, QImage::Format_RGB32};
    tdotplot p;
    benchdotplot()
    {
        p.setup = d.get();
        p.variabele = v;
        p.schuivenzichtbaar = true;
    }
};

void BM_DotplotLayoutEnTekenen(benchmark::State& state)
{
    benchdotplot b;
    tdotplot& p = b.p;
    QImage& beeld = b.beeld;
    p.boxplotzichtbaar = true;
    benchmaakenteken(state, beeld, p, [&](TCanvas& c) { p.drawdotplot(c, clWhite); });
}

// Dragging a slider redraws without placing the dots again.
void BM_DotplotSchuifSlepen(benchmark::State& state)
{
    benchdotplot b;
    tdotplot& p = b.p;
    QImage& beeld = b.beeld;
    p.maakuitvoer();
    TCanvas meten;
    p.prepareform(meten, benchbreedte, benchhoogte);
    (void)p.berekenbeeld(meten);
    const tdotvak& vak = p.layout().vakken[0];
    int x = vak.x1;
    p.muisdruk(p.schuiven()[0]->pixelpositie, vak.asy - 3, false);
    for (auto _ : state) {
        bool hand = false;
        x = x >= vak.x2 ? vak.x1 : x + 7;
        p.muisbeweging(x, vak.asy - 3, true, hand);
        benchteken(beeld, [&](TCanvas& c) { p.drawdotplot(c, clWhite); });
    }
}

// A stem-and-leaf display of 100 000 whole values around 100.
struct steelbladbench {
    tvariabele* v = nullptr;
    std::unique_ptr<tsetup> d = benchdataset(benchsteelwaarden, soortgeheel, 100, 100, v);
    tsteelbladmodel m;

    steelbladbench()
    {
        m.setup = d.get();
        m.variabele = v;
    }

    // Built afresh and measured for a window of the benchmark's size.
    tsteelbladplaatsing maakenmeet()
    {
        m.maakuitvoer();
        TCanvas meten;
        return m.naarcanvas(meten, benchbreedte, benchhoogte, benchbreedte, benchhoogte);
    }
};

void BM_SteelbladMakenEnTekenen(benchmark::State& state)
{
    steelbladbench s;
    int breedte = 0, hoogte = 0;
    for (auto _ : state) {
        const tsteelbladplaatsing plaats = s.maakenmeet();
        QImage beeld(plaats.breedte, plaats.hoogte, QImage::Format_RGB32);
        benchteken(beeld, [&](TCanvas& c) { s.m.teken(c, plaats); });
        breedte = beeld.width();
        hoogte = beeld.height();
    }
    state.counters["beeldbreedte"] = breedte;
    state.counters["beeldhoogte"] = hoogte;
}

// The same display as the screen shows it: built, measured, and painted
// into the visible part of the scroll box only (the picture above is wider
// than 90 000 pixels, one leaf per value on the middle stems).
void BM_SteelbladZichtbaarTekenen(benchmark::State& state)
{
    steelbladbench s;
    QImage beeld(benchbreedte, benchhoogte, QImage::Format_RGB32);
    for (auto _ : state) {
        const tsteelbladplaatsing plaats = s.maakenmeet();
        benchteken(beeld, [&](TCanvas& c) { s.m.teken(c, {benchbreedte, benchhoogte, plaats.x, plaats.y, false, false}); });
    }
}

void BM_LorenzTekenen(benchmark::State& state)
{
    tvariabele* v = nullptr;
    auto d = benchdataset(benchsteelwaarden, soortreal, 100, 90, v);
    QImage beeld(benchbreedte, benchhoogte, QImage::Format_RGB32);
    tlorenz l;
    l.setup = d.get();
    l.variabele = v;
    benchmaakenteken(state, beeld, l, [&](TCanvas& c) { l.tekenlorentz(c, clWhite); });
}

} // namespace

BENCHMARK(BM_DotplotLayoutEnTekenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DotplotSchuifSlepen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteelbladMakenEnTekenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteelbladZichtbaarTekenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LorenzTekenen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchoffscreen();
    return benchmain<QGuiApplication>(argc, argv, installeerlettertypen);
}
