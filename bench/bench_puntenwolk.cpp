// The scatter plot: `calculate` and the four least-squares fits over
// 100 000 and 1 000 000 records against one pass that reads X and Y of
// every record with geefgetal; the first drawing of 100 000 points against the same
// ellipses in a plain loop; the nearest of 1 000 000 drawn points to a press.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>

#include "core/setup.h"
#include "core/toeval.h"
#include "modules/regression/puntenwolk.h"
#include "platform/fonts.h"
#include "bench/benchhulp.h"

namespace {

// A synthetic cloud of records is generated once per size and shared by all benchmarks.
// Wolkgegevens fills the document, gegevens keeps the two sizes, and getekendewolk puts a computed
// tpuntenwolk on top of them. Drawing that cloud leaves the screen positions in schermx and
// schermy, which BM_KaleEllipsen copies, so it must draw before it reads them. The sizes 1000000
// and 100000 are matched literally in the helpers.
constexpr int breedte = 1200, hoogte = 800;

struct Wolkgegevens {
    tsetup d;
    tvariabele *x, *y;

    explicit Wolkgegevens(int records)
    {
        // The variables are added before the empty record and the persons are made, and their
        // positie gives the slot that is filled below.
        x = d.variabelen->voegtoe("x", soortreal);
        y = d.variabelen->voegtoe("y", soortreal);
        d.maaklegerecord();
        d.personen->reserve(records);
        randseed = 314159;
        for (int r = 0; r < records; ++r) {
            tpersoon* p = d.voegrecordtoe();
            // u runs from 1 to 10 and is drawn before the noise, in its own statement, which fixes
            // the order of the two draws per record.
            const ext u = 1 + 9 * trekuniform();
            p->zetreal(x->positie - 1, u);
            // A quadratic curve with 20 percent noise either way: u = 4 gives a Y between 8.4 and
            // 11.6. X and Y stay positive, so their logarithms exist for the power model.
            p->zetreal(y->positie - 1, 2 + 0.5L * u * u * (0.8L + 0.4L * trekuniform()));
        }
    }
};

Wolkgegevens& gegevens(int records)
{
    // Both sets are built at the first call, whichever size is asked for, and live until the
    // program ends. Any count other than a million gets the smaller set.
    static Wolkgegevens miljoen(1000000);
    static Wolkgegevens honderdduizend(100000);
    return records == 1000000 ? miljoen : honderdduizend;
}

void BM_LeesXY(benchmark::State& st)
{
    Wolkgegevens& g = gegevens(int(st.range(0)));
    for (auto _ : st) {
        ext som = 0;
        for (const auto& p : g.d.personen->items()) {
            ext a = 0, b = 0;
            // A record counts only when it is included and both values can be read.
            if (p->meetellen && g.d.geefgetal(*g.x, p.get(), a) && g.d.geefgetal(*g.y, p.get(), b))
                som += a + b;
        }
        benchmark::DoNotOptimize(som);
    }
}

void BM_CalculateEnVierModellen(benchmark::State& st)
{
    Wolkgegevens& g = gegevens(int(st.range(0)));
    tpuntenwolk w;
    w.setup = &g.d;
    w.X = g.x;
    w.Y = g.y;
    for (auto _ : st) {
        w.berekenalles();
        // Guards against timing a calculation that gave up early: two of the fits must be
        // available and all records used.
        if (!w.geheel.beschikbaar(modelkwadratisch) || !w.geheel.beschikbaar(modelmacht) || w.geheel.n != st.range(0))
            st.SkipWithError("niet berekend");
        benchmark::DoNotOptimize(w.geheel.c_q);
    }
}

tpuntenwolk& getekendewolk(int records)
{
    static std::unique_ptr<tpuntenwolk> wolken[2];
    // A reference to the slot, so the assignment below fills the static array and later calls
    // return the same cloud.
    std::unique_ptr<tpuntenwolk>& w = wolken[records == 1000000 ? 1 : 0];
    if (!w) {
        Wolkgegevens& g = gegevens(records);
        w = std::make_unique<tpuntenwolk>();
        w->setup = &g.d;
        w->X = g.x;
        w->Y = g.y;
        w->bepaalextremen();
        w->berekenalles();
    }
    return *w;
}

// The whole chart: layout, axes, grid, the points and the line.
void BM_EersteTekening(benchmark::State& st)
{
    tpuntenwolk& w = getekendewolk(100000);
    for (auto _ : st) {
        TBitmap bm;
        if (!w.tekenregressie(bm, breedte, hoogte, clWhite))
            st.SkipWithError("niet getekend");
        benchmark::DoNotOptimize(bm.Image().constBits());
    }
}

// The same ellipses at the same places in a plain loop.
void BM_KaleEllipsen(benchmark::State& st)
{
    tpuntenwolk& w = getekendewolk(100000);
    TBitmap voorbeeld;
    // Drawn untimed at the same size as in BM_EersteTekening, so that the copied places are the
    // same.
    w.tekenregressie(voorbeeld, breedte, hoogte, clWhite);
    std::vector<QPoint> plekken;
    for (size_t i = 0; i < w.schermx.size(); ++i)
        plekken.emplace_back(w.schermx[i], w.schermy[i]);
    for (auto _ : st) {
        // A new bitmap each time, as in BM_EersteTekening, so both timings include its allocation.
        TBitmap bm(breedte, hoogte);
        TCanvas& c = bm.Canvas();
        c.Brush = {clPurple, bsSolid};
        for (const QPoint& p : plekken)
            c.Ellipse(p.x() - 5, p.y() - 5, p.x() + 5, p.y() + 5);
        benchmark::DoNotOptimize(bm.Image().constBits());
    }
}

void BM_DichtstePunt(benchmark::State& st)
{
    tpuntenwolk& w = getekendewolk(1000000);
    // The library may call this function several times while it looks for an iteration count; the
    // flag keeps the million points from being drawn again each time.
    static bool getekend = false;
    if (!getekend) {
        TBitmap bm;
        w.tekenregressie(bm, breedte, hoogte, clWhite);
        getekend = true;
    }
    int x = 17;
    for (auto _ : st) {
        // Scatters the presses over the width without touching the shared generator: 17 gives 640,
        // then 891.
        x = (x * 37 + 11) % breedte;
        benchmark::DoNotOptimize(w.dichtstbijzijnde(x, hoogte / 2));
    }
}

} // namespace

BENCHMARK(BM_LeesXY)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateEnVierModellen)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EersteTekening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KaleEllipsen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DichtstePunt)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchoffscreen();
    // The font installer is passed as a function, not called here, where no application object
    // exists yet.
    return benchmain<QGuiApplication>(argc, argv, installeerlettertypen);
}
