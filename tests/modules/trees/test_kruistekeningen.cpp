// The pictures of a cross table drawn off-screen: the probability trees
// (percentages against R's prop.table, layout, drawing), the bar diagram
// and the mosaic plot.
#include <gtest/gtest.h>

#include "core/tekenhulp.h"
#include "modules/trees/kruisboom.h"
#include "modules/trees/kruisdiagram.h"
#include "modules/trees/kruistabeldoc.h"
#include "modules/trees/mozaiek.h"
#include "tests/modules/trees/kruistabelhulp.h"

using namespace kruistabelhulp;

namespace {

TBitmap& tekenbitmap()
{
    static TBitmap b;
    b.Canvas().Font = TFont{"Arial", 10};
    return b;
}

TColor pixel(TBitmap& b, int x, int y) { return b.Canvas().Pixel(x, y) & 0xFFFFFF; }

} // namespace

// Transition and result percentages, referenced as prop.table(m, 2),
// prop.table(m, 1) and prop.table(m) of R give them (computed with numpy,
// times 100, "%.2f"); the first level's shares are colSums(m) / sum(m) and
// rowSums(m) / sum(m).
TEST(Kruisboom, PercentagesOfBothTreesOfThreeTables)
{
    const tpuntteken punt;
    const auto& [voorbeeld, dv, vv] = tdrietabellen();
    struct geval {
        const tvulmat* t;
        uint8_t orientatie;
        int k, m;  // first-level node and its child, from 1
        const char* eersteovergang, *tweedeovergang, *resultaat;
    };
    const geval gevallen[] = {
        {voorbeeld.get(), 0, 1, 1, " 31.58 %", " 66.67 %", "21.05 %"},
        {voorbeeld.get(), 0, 1, 2, " 31.58 %", " 33.33 %", "10.53 %"},
        {voorbeeld.get(), 0, 2, 1, " 68.42 %", " 38.46 %", "26.32 %"},
        {voorbeeld.get(), 0, 2, 2, " 68.42 %", " 61.54 %", "42.11 %"},
        {voorbeeld.get(), 1, 1, 2, " 47.37 %", " 55.56 %", "26.32 %"},
        {voorbeeld.get(), 1, 2, 1, " 52.63 %", " 20.00 %", "10.53 %"},
        {dv.get(), 0, 3, 2, " 21.05 %", " 87.50 %", "18.42 %"},
        {dv.get(), 0, 4, 3, " 25.00 %", " 52.63 %", "13.16 %"},
        {dv.get(), 1, 2, 3, " 35.53 %", " 51.85 %", "18.42 %"},
        {dv.get(), 1, 1, 3, " 32.89 %", " 0.00 %", "0.00 %"},
        {vv.get(), 0, 5, 4, " 31.48 %", " 52.94 %", "16.67 %"},
        {vv.get(), 0, 1, 3, " 22.22 %", " 0.00 %", "0.00 %"},
        {vv.get(), 1, 5, 3, " 20.37 %", " 54.55 %", "11.11 %"},
        // The empty row: no share of nothing.
        {vv.get(), 1, 3, 2, " 0.00 %", "", "0.00 %"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.t->R) + "x" + std::to_string(g.t->C) + " orientatie " +
                     std::to_string(g.orientatie) + " " + std::to_string(g.k) + "." + std::to_string(g.m));
        tboomtabel b(g.orientatie);
        b.maakboom(*g.t);
        const tmybranch& eerste = *b.wortel->kinderen[g.k - 1];
        const tmybranch& kind = *eerste.kinderen[g.m - 1];
        EXPECT_EQ(overgangstekst(*b.wortel, eerste), g.eersteovergang);
        EXPECT_EQ(overgangstekst(eerste, kind), g.tweedeovergang);
        EXPECT_EQ(resultaattekst(kind, b.wortel->waarde), g.resultaat);
    }
}

TEST(Kruisboom, NodesOfTheExampleInBothOrientations)
{
    auto t = tvulmat::Createvoorbeeld();
    tboomtabel kolomeerst(0), rijeerst(1);
    kolomeerst.maakboom(*t);
    rijeerst.maakboom(*t);
    auto namen = [](const tmybranch& w) {
        std::vector<std::string> uit;
        for (const auto& k : w.kinderen) {
            uit.push_back(k->naam + " " + std::to_string(int(k->waarde)));
            for (const auto& e : k->kinderen)
                uit.push_back(" " + e->naam + " " + std::to_string(int(e->waarde)));
        }
        return uit;
    };
    EXPECT_EQ(kolomeerst.wortel->naam, "Totaal");
    EXPECT_EQ(kolomeerst.wortel->waarde, 950);
    EXPECT_EQ(namen(*kolomeerst.wortel), (std::vector<std::string>{"VWO 300", " Meisje 200", " Jongen 100",
                                                                    "HAVO 650", " Meisje 250", " Jongen 400"}));
    EXPECT_EQ(namen(*rijeerst.wortel), (std::vector<std::string>{"Meisje 450", " VWO 200", " HAVO 250",
                                                                  "Jongen 500", " VWO 100", " HAVO 400"}));
    // A changed count and name fill the same shape.
    t->aantallen[1][1] = 5;
    t->kolomnamen[1] = "vwo";
    t->berekentotalen();
    kolomeerst.vulboom(*t);
    EXPECT_EQ(kolomeerst.wortel->kinderen[0]->naam, "vwo");
    EXPECT_EQ(kolomeerst.wortel->kinderen[0]->waarde, 105);
    EXPECT_EQ(kolomeerst.wortel->waarde, 755);
}

TEST(Kruisboom, EmptyTableShowsDotsAndNoTransitions)
{
    auto t = tabel({{0, 0}, {0, 0}});
    tboomtabel b(0);
    b.maakboom(*t);
    for (const auto& k : b.wortel->kinderen) {
        EXPECT_EQ(overgangstekst(*b.wortel, *k), "");
        for (const auto& e : k->kinderen)
            EXPECT_EQ(resultaattekst(*e, b.wortel->waarde), "...");
    }
}

TEST(Kruisboom, EndNodesSpreadOverTheContainerOrScroll)
{
    TBitmap& bm = tekenbitmap();
    TCanvas& c = bm.Canvas();
    auto vv = tabel(vijfvijf);
    tboomtabel b(0);
    b.maakboom(*vv);
    const tboomopmaak o = b.opmaak(c, *vv);
    tboommaten m;

    // Too narrow: no gap, wider than the container.
    QSize maat = legboomuit(*b.wortel, c, o, 300, 200, &m);
    const int stap = o.eindbreedte + m.ww;
    EXPECT_EQ(m.tussenruimte, 0);
    EXPECT_EQ(maat.width(), stap * 25);
    EXPECT_EQ(maat.height(), 7 * m.L);
    std::vector<int> xs;
    for (const auto& k : b.wortel->kinderen) {
        EXPECT_EQ(k->y, 2 * m.L);
        int som = 0;
        for (const auto& e : k->kinderen) {
            EXPECT_EQ(e->y, 4 * m.L);
            xs.push_back(e->x);
            som += e->x;
        }
        EXPECT_EQ(k->x, som / 5);  // the step is whole, so the mean is too
    }
    ASSERT_EQ(xs.size(), 25u);
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_EQ(xs[i] - xs[i - 1], stap);
    EXPECT_EQ(b.wortel->x, maat.width() / 2);
    EXPECT_EQ(b.wortel->y, m.H);

    // Wide: the gap is at most five "ww", the picture the container's width less 20.
    maat = legboomuit(*b.wortel, c, o, 20000, 900, &m);
    EXPECT_EQ(m.tussenruimte, 5 * m.ww);
    EXPECT_EQ(maat, QSize(20000 - 20, 900));

    // Between: the gap fills the room.
    const int breedte = 25 * (stap + 7) + 20;
    legboomuit(*b.wortel, c, o, breedte, 900, &m);
    EXPECT_EQ(m.tussenruimte, 7);
}

TEST(Kruisboom, NodesAreGreyRoundedBoxesAndResultsBlue)
{
    TBitmap& bm = tekenbitmap();
    auto t = tvulmat::Createvoorbeeld();
    tboomtabel b(0);
    b.maakboom(*t);
    b.teken(bm, *t, 800, 500);
    const tboomopmaak o = b.opmaak(bm.Canvas(), *t);
    const int ww = bm.Canvas().TextWidth("ww"), H = bm.Canvas().TextHeight("H"), L = 7 * H / 2;
    const tmybranch& eind = *b.wortel->kinderen[1]->kinderen[0];
    const int bw = o.naambreedte[2] + 2 * ww;
    const int links = eind.x - bw / 2;
    EXPECT_EQ(pixel(bm, links + 3, eind.y + L / 2), clGray);
    EXPECT_EQ(pixel(bm, links, eind.y), clWhite);  // the corner is cut away
    EXPECT_EQ(pixel(bm, links + 10, eind.y), clBlack);
    auto blauwe = [&] {
        int n = 0;
        for (int y = 0; y < bm.Height(); ++y)
            for (int x = 0; x < bm.Width(); ++x)
                n += pixel(bm, x, y) == clBlue;
        return n;
    };
    EXPECT_EQ(blauwe(), 0);
    b.resultaatpercentages = true;
    b.teken(bm, *t, 800, 500);
    EXPECT_GT(blauwe(), 0);
}

namespace {

struct diagram_beeld {
    TBitmap b;
    tstaafdiagram d;
    tstaafplaats plaats;
    diagram_beeld(const tvulmat& t, bool volgorde, bool procenten, bool gestapeld)
    {
        b.Canvas().Font = TFont{"Arial", 10};
        wisbitmap(700, 420, b);
        d = maakkruisdiagram(t, volgorde, procenten, gestapeld, b.Canvas().TextHeight("h"));
        plaats = tekenstaafdiagram(b.Canvas(), b.Width(), b.Height(), d);
    }
    // The height of the bar of that colour in column x, outline included.
    int hoogte(int x, TColor kleur)
    {
        int n = 0;
        for (int y = d.asboven; y < b.Height(); ++y)
            n += pixel(b, x, y) == kleur;
        return n + 2;
    }
    // The middle columns of whatever stands at row y, left to right.
    std::vector<int> kolommen(int y)
    {
        return middens(plaats.asx + 1, y, [](TColor c) { return c != clWhite; });
    }
    // The middle columns of every bar of that colour below the legend.
    std::vector<int> staven(TColor kleur)
    {
        return middens(0, b.Height() - 5 * d.regelhoogte - 2, [kleur](TColor c) { return c == kleur; });
    }
    // The middle columns of the runs of row y from x = van on whose pixels `in` takes.
    template <class F>
    std::vector<int> middens(int van, int y, F in)
    {
        std::vector<int> uit;
        int begin = -1;
        for (int x = van; x <= b.Width(); ++x) {
            const bool binnen = x < b.Width() && in(pixel(b, x, y));
            if (binnen && begin < 0)
                begin = x;
            if (!binnen && begin >= 0) {
                uit.push_back((begin + x - 1) / 2);
                begin = -1;
            }
        }
        return uit;
    }
};

} // namespace

TEST(Kruisdiagram, ExampleInTheLeftPaneAtStart)
{
    auto t = tvulmat::Createvoorbeeld();
    diagram_beeld p(*t, t->diagramvolgorde1, false, false);
    EXPECT_EQ(p.d.groepnamen, (std::vector<std::string>{"VWO", "HAVO"}));
    EXPECT_EQ(p.d.staafnamen, (std::vector<std::string>{"Meisje", "Jongen"}));
    EXPECT_EQ(p.d.staafkleuren, (std::vector<TColor>{0xC0DCC0, 0x808000}));
    EXPECT_EQ(p.d.grootste, 400);
    const std::vector<int> meisjes = p.staven(0xC0DCC0), jongens = p.staven(0x808000);
    ASSERT_EQ(meisjes.size(), 2u);
    ASSERT_EQ(jongens.size(), 2u);
    EXPECT_LT(meisjes[0], jongens[0]);
    EXPECT_LT(jongens[0], meisjes[1]);
    // 200 : 100 : 250 : 400 on one scale.
    const int h400 = p.hoogte(jongens[1], 0x808000), h200 = p.hoogte(meisjes[0], 0xC0DCC0);
    EXPECT_NEAR(h200 * 2, h400, 2);
    EXPECT_NEAR(p.hoogte(jongens[0], 0x808000) * 4, h400, 4);
    EXPECT_NEAR(p.hoogte(meisjes[1], 0xC0DCC0) * 8, h400 * 5, 8);
    EXPECT_EQ(p.plaats.asmaximum, 450);
    EXPECT_NEAR(h400, (p.plaats.onder - p.d.asboven) * 400.0 / 450, 1);
}

TEST(Kruisdiagram, StackedPercentagesReachTheHundredLine)
{
    auto dv = tabel(drievier);
    for (bool volgorde : {false, true}) {
        SCOPED_TRACE(volgorde);
        diagram_beeld p(*dv, volgorde, true, true);
        EXPECT_TRUE(p.d.vastehonderd);
        const std::vector<int> kolommen = p.kolommen(p.d.asboven + 2);
        ASSERT_EQ(static_cast<int>(kolommen.size()), volgorde ? 3 : 4);
        for (int x : kolommen) {
            // The top outline of the column on the axis top, colour just below it.
            EXPECT_EQ(pixel(p.b, x, p.d.asboven), clBlack);
            EXPECT_NE(pixel(p.b, x, p.d.asboven + 2), clWhite);
            EXPECT_EQ(pixel(p.b, x, p.d.asboven - 2), clWhite);
        }
    }
}

TEST(Kruisdiagram, AnEmptyTableDrawsAnAxisWithoutBars)
{
    auto nul = tabel({{0, 0, 0}, {0, 0, 0}});
    for (bool procenten : {false, true})
        for (bool gestapeld : {false, true}) {
            diagram_beeld p(*nul, false, procenten, gestapeld);
            // Counts have no range of their own: the axis runs 0 to 1.
            EXPECT_EQ(p.plaats.asmaximum, procenten && gestapeld ? 100 : 1);
            for (int k = 1; k <= 2; ++k)
                EXPECT_TRUE(p.staven(staafkleur(k)).empty());
        }
    // Too narrow for the slots: bars without width, and no failure.
    TBitmap smal;
    wisbitmap(60, 300, smal);
    auto t = tvulmat::Createvoorbeeld();
    tekenstaafdiagram(smal.Canvas(), 60, 300, maakkruisdiagram(*t, false, false, false, 12));
}

namespace {

// The tile of (i, j) by the plot's rules, worked out here on its own:
// columns of the second variable (or strips of the first) as wide (high) as
// their share, tiles as high (wide) as their share of it.
QRect mozaiek_tegel(const std::vector<std::vector<int>>& n, int i, int j, bool stroken, int W, int H)
{
    const int S = std::min(H - 60, W - 60);
    const double links = W - S - (W - S) / 2, boven = (H - S - 60) / 2 + 40;
    const size_t I = n.size(), J = n[0].size();
    double totaal = 0;
    std::vector<double> rij(I, 0), kolom(J, 0);
    for (size_t a = 0; a < I; ++a)
        for (size_t b = 0; b < J; ++b) {
            rij[a] += n[a][b];
            kolom[b] += n[a][b];
            totaal += n[a][b];
        }
    double x = links, y = boven, w = 0, h = 0;
    if (stroken) {
        for (int a = 0; a < i; ++a)
            y += S * rij[a] / totaal;
        h = S * rij[i] / totaal;
        for (int b = 0; b < j; ++b)
            x += S * n[i][b] / rij[i];
        w = S * n[i][j] / rij[i];
    } else {
        for (int b = 0; b < j; ++b)
            x += S * kolom[b] / totaal;
        w = S * kolom[j] / totaal;
        for (int a = 0; a < i; ++a)
            y += S * n[a][j] / kolom[j];
        h = S * n[i][j] / kolom[j];
    }
    return QRect(int(x), int(y), int(w), int(h));
}

} // namespace

TEST(Mozaiek, TilesTakeTheirCellsColoursForTwoToFiveCategories)
{
    const int W = 460, H = 420;
    for (int k = 2; k <= 5; ++k)
        for (bool gewisseld : {false, true})
            for (bool stroken : {false, true}) {
                SCOPED_TRACE(std::to_string(k) + (gewisseld ? " gewisseld" : "") + (stroken ? " stroken" : ""));
                // k rows and one column more (four beside five), so the two variables differ.
                const int kolommen = k < 5 ? k + 1 : 4;
                std::vector<std::vector<ext>> cellen(k, std::vector<ext>(kolommen));
                for (int i = 0; i < k; ++i)
                    for (int j = 0; j < kolommen; ++j)
                        cellen[i][j] = 3 + (i * 7 + j * 5) % 11;
                auto t = tabel(cellen);
                t->gewisseld = gewisseld;
                TBitmap b;
                wisbitmap(W, H, b);
                tekenmozaiek(b.Canvas(), W, H, maakkruismozaiek(*t), stroken);
                // The first variable is the row variable, the column variable when swapped.
                std::vector<std::vector<int>> n;
                const int I = gewisseld ? kolommen : k, J = gewisseld ? k : kolommen;
                for (int a = 0; a < I; ++a) {
                    n.emplace_back();
                    for (int c = 0; c < J; ++c)
                        n.back().push_back(int(gewisseld ? cellen[c][a] : cellen[a][c]));
                }
                for (int a = 0; a < I; ++a)
                    for (int c = 0; c < J; ++c) {
                        const QRect r = mozaiek_tegel(n, a, c, stroken, W, H);
                        const int rij = gewisseld ? c + 1 : a + 1, kolom = gewisseld ? a + 1 : c + 1;
                        EXPECT_EQ(pixel(b, r.center().x(), r.center().y()), t->geefkleur(rij, kolom, false))
                            << "cel " << rij << "," << kolom;
                    }
            }
}

TEST(Mozaiek, AnEmptyTableLeavesThePictureWhite)
{
    auto nul = tabel({{0, 0}, {0, 0}});
    TBitmap b;
    wisbitmap(300, 300, b);
    tekenmozaiek(b.Canvas(), 300, 300, maakkruismozaiek(*nul), false);
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 300; x += 3)
            ASSERT_EQ(pixel(b, x, y), clWhite);
}

// The pieces of a 3 x 2 mosaic in an 80 x 80 square at (10, 20), worked out
// by hand: counts {1, 3}, {0, 0}, {2, 2}, so the second first category has
// no strip (and no name) and only zero-high tiles in the columns.
TEST(Mozaiek, PiecesTheirPlacesAndOrder)
{
    tmozaiek m;
    m.eerstenamen = {"e1", "e2", "e3"};
    m.tweedenamen = {"t1", "t2"};
    m.aantallen = {{1, 3}, {0, 0}, {2, 2}};
    m.eerstetotalen = {4, 0, 4};
    m.tweedetotalen = {3, 5};
    m.totaal = 8;
    using S = tmozaiekstuk;
    const ext d = 20 + 80.0L / 3;  // where the first column's first tile ends
    struct geval {
        bool stroken, namen;
        std::vector<S> stukken;
    };
    const std::vector<geval> gevallen = {
        {true, true,
         {{S::tegel, 10, 20, 30, 60, 0, 0}, {S::naamboven, 10, 0, 30, 0, 0, 0}, {S::tegel, 30, 20, 90, 60, 0, 1},
          {S::naamboven, 30, 0, 90, 0, 0, 1}, {S::naamlinks, 20, 0, 60, 0, 0, 0}, {S::tegel, 10, 60, 50, 100, 2, 0},
          {S::tegel, 50, 60, 90, 100, 2, 1}, {S::naamlinks, 60, 0, 100, 0, 2, 0}}},
        {true, false,
         {{S::tegel, 10, 20, 30, 60, 0, 0}, {S::tegel, 30, 20, 90, 60, 0, 1}, {S::tegel, 10, 60, 50, 100, 2, 0},
          {S::tegel, 50, 60, 90, 100, 2, 1}}},
        {false, true,
         {{S::tegel, 10, 20, 40, d, 0, 0}, {S::naamlinks, 20, 0, d, 0, 0, 0}, {S::tegel, 10, d, 40, d, 1, 0},
          {S::naamlinks, d, 0, d, 0, 1, 0}, {S::tegel, 10, d, 40, 100, 2, 0}, {S::naamlinks, d, 0, 100, 0, 2, 0},
          {S::naamboven, 10, 0, 40, 0, 0, 0}, {S::tegel, 40, 20, 90, 68, 0, 1}, {S::tegel, 40, 68, 90, 68, 1, 1},
          {S::tegel, 40, 68, 90, 100, 2, 1}, {S::naamboven, 40, 0, 90, 0, 0, 1}}},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.stroken ? "stroken" : "kolommen") + (g.namen ? " met namen" : ""));
        const auto stukken = berekenmozaiekstukken({10, 20, 90, 100}, m, g.stroken, g.namen, g.namen);
        ASSERT_EQ(stukken.size(), g.stukken.size());
        for (size_t k = 0; k < stukken.size(); ++k) {
            const S &a = stukken[k], &b = g.stukken[k];
            SCOPED_TRACE(k);
            EXPECT_EQ(a.soort, b.soort);
            EXPECT_NEAR(double(a.x1), double(b.x1), 1e-9);
            EXPECT_NEAR(double(a.x2), double(b.x2), 1e-9);
            if (a.soort == S::tegel) {
                EXPECT_NEAR(double(a.y1), double(b.y1), 1e-9);
                EXPECT_NEAR(double(a.y2), double(b.y2), 1e-9);
            }
            EXPECT_EQ(a.eerste, b.eerste);
            EXPECT_EQ(a.tweede, b.tweede);
        }
    }
    tmozaiek leeg;
    EXPECT_TRUE(berekenmozaiekstukken({0, 0, 80, 80}, leeg, true, true, true).empty());
}

// Where a transition percentage stands, by hand: a quarter of the way from
// the child to the parent, less half its width, (3 kx + ox - 2 w) / 4
// truncated; under the root 5L/4 below its top, else 3L/2 (L = 35: 43, 52).
TEST(Kruisboom, TransitionPercentagePlaces)
{
    struct geval {
        int ox, oy, kx, breedte, niveau;
        int links, boven;
    };
    const geval gevallen[] = {
        {300, 100, 140, 40, 0, 160, 143},
        {300, 100, 140, 40, 1, 160, 152},
        {1, 0, 10, 0, 2, 7, 52},      // 31 / 4
        {0, 0, 0, 50, 0, -25, 43},    // left of the picture's edge as it stands
    };
    for (const geval& g : gevallen) {
        tmybranch ouder, kind;
        ouder.x = g.ox;
        ouder.y = g.oy;
        kind.x = g.kx;
        const auto [links, boven] = overgangsplaats(ouder, kind, g.breedte, g.niveau, 35);
        EXPECT_EQ(links, g.links) << g.ox << " " << g.kx;
        EXPECT_EQ(boven, g.boven) << g.niveau;
    }
}
