// The tree diagrams: the neat layout and a full redraw of a free tree at the
// new-tree dialog's leaf limit against a plain walk over its nodes, a redraw
// of its visible part, a redraw of a 243-leaf regular tree with its table,
// and the option tree of 198 recombining layers: a typed change redrawn
// (price, layout, visible part) against the pricing alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "modules/trees/kansboom.h"
#include "modules/trees/optieboom.h"
#include "modules/trees/vrijeboom.h"
#include "bench/benchhulp.h"

namespace {

// Four branches on six stages: 4096 leaves.
std::unique_ptr<tfreeboom> grotevrijeboom()
{
    auto b = std::make_unique<tfreeboom>();
    b->maakstandaard(2, 2);
    auto cellen = legenieuweboomcellen();
    for (int s = 0; s < 6; ++s)
        for (int r = 0; r < 4; ++r) {
            cellen[r][2 * s] = std::string(1, static_cast<char>('a' + r)) + std::to_string(s);
            cellen[r][2 * s + 1] = "1/4";
        }
    std::string melding;
    bouwnieuweboom(*b, cellen, 6, 1000, melding);
    b->toonaantallen = b->toonkansen = b->toontabel = true;
    b->geenkansen = false;
    b->maaknetteboom();
    b->plaatsboom();
    b->inbeeld();
    return b;
}

void BM_KaleWandeling(benchmark::State& st)
{
    auto b = grotevrijeboom();
    for (auto _ : st) {
        int64_t som = 0;
        for (const tfreetak* t : b->knopen())
            som += t->x + t->y + static_cast<int64_t>(t->naam.size());
        benchmark::DoNotOptimize(som);
    }
}

void BM_NetteIndeling(benchmark::State& st)
{
    auto b = grotevrijeboom();
    for (auto _ : st) {
        b->maaknetteboom();
        b->plaatsboom();
    }
}

// The whole tree drawn on one picture of its full size, or only the
// window's visible part (1366 x 768) with the scroll offsets.
void BM_VrijeBoomTekenen(benchmark::State& st)
{
    auto b = grotevrijeboom();
    const bool zichtbaar = st.range(0) == 1;
    QImage beeld(zichtbaar ? 1366 : std::min(b->tekenvlakbreedte, 4000), zichtbaar ? 768 : std::min(b->tekenvlakhoogte, 30000),
                 QImage::Format_RGB32);
    QPainter p(&beeld);
    TCanvas c(p);
    b->canvas = &c;
    for (auto _ : st)
        b->teken(0, zichtbaar ? b->tekenvlakhoogte / 2 : 0);
}

void BM_RegelmatigeBoomMetTabel(benchmark::State& st)
{
    tboom b;
    b.stappen = 5;
    b.aantaltakken = 3;
    b.bouw();
    b.toontabel = true;
    b.geenkansen = false;
    QImage beeld(1366, 768, QImage::Format_RGB32);
    QPainter p(&beeld);
    TCanvas c(p);
    b.canvas = &c;
    b.beschikbarebreedte = 1300;
    b.beschikbarehoogte = 700;
    b.herbereken();
    for (auto _ : st) {
        b.schermindeling();
        b.teken(0, 0);
    }
}

toption grooteoptie()
{
    toption o;
    o.lagen = 198;
    o.maakboom();
    o.toonS = o.toonScontant = o.toonV = o.toonVcontant = o.toonportefeuille = true;
    return o;
}

void BM_OptiePrijs(benchmark::State& st)
{
    toption o = grooteoptie();
    for (auto _ : st) {
        o.bereken();
        benchmark::DoNotOptimize(o.prijs());
    }
}

// What the window does at every typed change, in a 1366 x 575 scroll box
// scrolled to the middle of the tree.
void BM_OptieHertekenen(benchmark::State& st)
{
    toption o = grooteoptie();
    TBitmap beeld(1366, 575);
    beeld.Canvas().Font = TFont{"Arial", 10};
    o.vensterbreedte = 1366;
    o.vensterhoogte = 575;
    o.schikboom(0, 0, beeld.Canvas());
    const int32_t h = o.totalebreedte / 2, v = o.totalehoogte / 2;
    for (auto _ : st) {
        o.bereken();
        o.schikboom(h, v, beeld.Canvas());
        o.teken(beeld.Canvas());
    }
}

} // namespace

BENCHMARK(BM_OptiePrijs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptieHertekenen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleWandeling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetteIndeling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VrijeBoomTekenen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegelmatigeBoomMetTabel)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchoffscreen();
    return benchmain<QGuiApplication>(argc, argv);
}
