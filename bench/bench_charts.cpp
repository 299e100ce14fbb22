// The charts the program paints itself, from the data set to the picture:
// a dot plot of 2 000 values (its limit) laid out, stacked and painted into
// an image, its redraw while a slider is dragged, and a stem-and-leaf
// display of 100 000 values built, measured and painted.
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

void BM_DotplotLayoutEnTekenen(benchmark::State& state)
{
    tvariabele* v = nullptr;
    auto d = benchdataset(benchdotpunten, soortreal, 170, 25, v);
    QImage beeld(benchbreedte, benchhoogte, QImage::Format_RGB32);
    tdotplot p;
    p.setup = d.get();
    p.variabele = v;
    p.boxplotzichtbaar = true;
    p.schuivenzichtbaar = true;
    for (auto _ : state) {
        p.maakuitvoer();
        QPainter painter(&beeld);
        TCanvas c(painter);
        p.prepareform(c, benchbreedte, benchhoogte);
        p.drawdotplot(c, clWhite);
        painter.end();
        benchmark::DoNotOptimize(beeld.constBits());
    }
}

// Dragging a slider redraws without placing the dots again.
void BM_DotplotSchuifSlepen(benchmark::State& state)
{
    tvariabele* v = nullptr;
    auto d = benchdataset(benchdotpunten, soortreal, 170, 25, v);
    QImage beeld(benchbreedte, benchhoogte, QImage::Format_RGB32);
    tdotplot p;
    p.setup = d.get();
    p.variabele = v;
    p.schuivenzichtbaar = true;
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
        QPainter painter(&beeld);
        TCanvas c(painter);
        p.drawdotplot(c, clWhite);
        painter.end();
        benchmark::DoNotOptimize(beeld.constBits());
    }
}

void BM_SteelbladMakenEnTekenen(benchmark::State& state)
{
    tvariabele* v = nullptr;
    auto d = benchdataset(benchsteelwaarden, soortgeheel, 100, 100, v);
    tsteelbladmodel m;
    m.setup = d.get();
    m.variabele = v;
    int breedte = 0, hoogte = 0;
    for (auto _ : state) {
        m.maakuitvoer();
        TCanvas meten;
        const tsteelbladplaatsing plaats = m.naarcanvas(meten, benchbreedte, benchhoogte, benchbreedte, benchhoogte);
        QImage beeld(plaats.breedte, plaats.hoogte, QImage::Format_RGB32);
        QPainter painter(&beeld);
        TCanvas c(painter);
        m.teken(c, plaats);
        painter.end();
        breedte = beeld.width();
        hoogte = beeld.height();
        benchmark::DoNotOptimize(beeld.constBits());
    }
    state.counters["beeldbreedte"] = breedte;
    state.counters["beeldhoogte"] = hoogte;
}

void BM_LorenzTekenen(benchmark::State& state)
{
    tvariabele* v = nullptr;
    auto d = benchdataset(benchsteelwaarden, soortreal, 100, 90, v);
    QImage beeld(benchbreedte, benchhoogte, QImage::Format_RGB32);
    tlorenz l;
    l.setup = d.get();
    l.variabele = v;
    for (auto _ : state) {
        l.maakuitvoer();
        QPainter painter(&beeld);
        TCanvas c(painter);
        l.prepareform(c, benchbreedte, benchhoogte);
        l.tekenlorentz(c, clWhite);
        painter.end();
        benchmark::DoNotOptimize(beeld.constBits());
    }
}

} // namespace

BENCHMARK(BM_DotplotLayoutEnTekenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DotplotSchuifSlepen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteelbladMakenEnTekenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LorenzTekenen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installeerlettertypen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
