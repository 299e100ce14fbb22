// The regression-lines lesson while the pupil works: one drag step among
// 1 000 points (the sums over all points again, the picture redrawn at the
// size of a maximised 1366 x 768 window and copied in one step), and one
// scroll-bar step on the best-line search, a new search exercise; beside
// them the bare white fill and copy of a picture of that size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/toeval.h"
#include "modules/regression/regressielijnenpunten.h"
#include "modules/regression/regressielijnenzoeken.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "bench/benchhulp.h"

namespace {

// The paint boxes of a maximised window on a 1366 x 768 screen.
constexpr int benchpuntenbreedte = 1366, benchpuntenhoogte = 610;
constexpr int benchzoekbreedte = 1270, benchzoekhoogte = 610;
constexpr int benchpunten = 1000;

void kopieer(QImage& scherm, const QImage& beeld)
{
    QPainter p(&scherm);
    p.drawImage(0, 0, beeld);
    p.end();
    benchmark::DoNotOptimize(scherm.constBits());
}

void BM_PuntSlepen(benchmark::State& state)
{
    tpuntenpagina pagina;
    pagina.prepareer(1366, 768);
    randseed = 12345;
    pagina.punten.clear();
    for (int i = 0; i < benchpunten; ++i) {
        tpunt p;
        p.x = (trekuniform() - 0.5L) * 0.8L * pagina.xbereik;
        p.y = (trekuniform() - 0.5L) * 0.8L * pagina.ybereik;
        pagina.punten.push_back(p);
    }
    TBitmap bitmap(benchpuntenbreedte, benchpuntenhoogte);
    QImage scherm(benchpuntenbreedte, benchpuntenhoogte, QImage::Format_RGB32);
    pagina.zetafmeting(benchpuntenbreedte, benchpuntenhoogte, puntstraal(bitmap.Canvas()));
    pagina.berekenlijn();
    const tpuntentoon toon{true, true, true, true};
    int stap = 0;
    for (auto _ : state) {
        ++stap;
        pagina.versleep(0, 300 + stap % 400, 200 + stap % 200);
        pagina.teken(bitmap.Canvas(), 0, toon);
        kopieer(scherm, bitmap.Image());
    }
}

void BM_ZoekSchuifStap(benchmark::State& state)
{
    randseed = 12345;
    tzoekoefening zoek;
    int32_t s1 = 0, s2 = 0;
    zoek.preparezoek(benchzoekbreedte, benchzoekhoogte, s1, s2);
    TBitmap bitmap(benchzoekbreedte, benchzoekhoogte);
    QImage scherm(benchzoekbreedte, benchzoekhoogte, QImage::Format_RGB32);
    int stap = 0;
    for (auto _ : state) {
        ++stap;
        zoek.bepaalzoeklijn(stap % 101, s2);
        zoek.zoekteken(bitmap.Canvas(), true, true);
        kopieer(scherm, bitmap.Image());
    }
}

// A new exercise on a full paint box and on the lowest one that still
// gets an exercise, where most draws fall outside the band.
void BM_NieuweOefening(benchmark::State& state)
{
    const int32_t h = static_cast<int32_t>(state.range(0));
    uint32_t zaad = 1;
    for (auto _ : state) {
        randseed = zaad++;
        tzoekoefening zoek;
        int32_t s1 = 0, s2 = 0;
        benchmark::DoNotOptimize(zoek.preparezoek(benchzoekbreedte, h, s1, s2));
    }
}

void BM_AlleenWitEnKopie(benchmark::State& state)
{
    TBitmap bitmap(benchpuntenbreedte, benchpuntenhoogte);
    QImage scherm(benchpuntenbreedte, benchpuntenhoogte, QImage::Format_RGB32);
    for (auto _ : state) {
        TCanvas& c = bitmap.Canvas();
        c.Brush = TBrush{clWhite, bsSolid};
        c.Rectangle(-1, -1, benchpuntenbreedte, benchpuntenhoogte);
        kopieer(scherm, bitmap.Image());
    }
}

} // namespace

BENCHMARK(BM_PuntSlepen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoekSchuifStap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NieuweOefening)->Arg(benchzoekhoogte)->Arg(106)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlleenWitEnKopie)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchoffscreen();
    return benchmain<QGuiApplication>(argc, argv, installeerlettertypen);
}
