#include "charts/lorenz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/setup.h"
#include "core/toeval.h"
#include "core/variabele.h"
#include "tests/charts/test_dotplothulp.h"
#include "tests/core/datasetbouwer.h"

using bouwer::o;

namespace {

void lorenzverwacht(const std::vector<tlorenzpunt>& p, const std::vector<std::pair<double, double>>& verwacht)
{
    ASSERT_EQ(p.size(), verwacht.size());
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(double(p[i].x), verwacht[i].first, 1e-12) << i;
        EXPECT_NEAR(double(p[i].y), verwacht[i].second, 1e-12) << i;
    }
}

} // namespace

class Lorenzkaart : public Kaarttest {};

TEST(Lorenz, PointsOfFixturesComputedByHand)
{
    std::vector<tlorenzpunt> p;
    // 1, 2, 3, 4: total 10; the smallest k hold 1, 3, 6 and 10 of it.
    EXPECT_EQ(berekenlorenzpunten({1, 2, 3, 4}, p), tlorenzstaat::goed);
    lorenzverwacht(p, {{0, 0}, {25, 10}, {50, 30}, {75, 60}, {100, 100}});
    // Two zeros first: the curve runs along the axis, then rises.
    EXPECT_EQ(berekenlorenzpunten({0, 0, 5, 5}, p), tlorenzstaat::goed);
    lorenzverwacht(p, {{0, 0}, {25, 0}, {50, 0}, {75, 50}, {100, 100}});
    // One value: a single segment.
    EXPECT_EQ(berekenlorenzpunten({7}, p), tlorenzstaat::goed);
    lorenzverwacht(p, {{0, 0}, {100, 100}});
    // Equal values give the diagonal, also for a value that is no binary fraction.
    EXPECT_EQ(berekenlorenzpunten(std::vector<ext>(7, 0.1L), p), tlorenzstaat::goed);
    ASSERT_EQ(p.size(), 8u);
    for (const tlorenzpunt& q : p)
        EXPECT_NEAR(double(q.x), double(q.y), 1e-12);
    EXPECT_EQ(p.back().y, 100);

    // No curve without values, with a zero total or with negative values.
    EXPECT_EQ(berekenlorenzpunten({}, p), tlorenzstaat::leeg);
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(berekenlorenzpunten({0, 0, 0}, p), tlorenzstaat::somnul);
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(berekenlorenzpunten({-1, 3}, p), tlorenzstaat::negatief);
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(lorenzmelding(tlorenzstaat::somnul), "Alle waarden zijn 0: geen Lorenz kromme");
    EXPECT_EQ(lorenzmelding(tlorenzstaat::leeg), "Geen waarden");
}

TEST_F(Lorenzkaart, EveryGroupGetsItsPanelAndOnlyFinitePixels)
{
    tsetup d;
    tvariabele* v = bouwer::voegtoe(d, "Inkomen", soortreal);
    tvariabele* regio = bouwer::categorie(d, "Regio", {"Noord", "Oost", "Zuid", "West"});
    // Noord 4, 2, 3, 1 (out of order); Oost three times 5; Zuid only zeros; West none.
    const std::vector<std::pair<double, int>> data{{4, 1}, {5, 2}, {0, 3}, {2, 1}, {5, 2},
                                                   {3, 1}, {0, 3}, {5, 2}, {1, 1}};
    for (const auto& [w, g] : data) {
        tpersoon* r = d.voegrecordtoe();
        r->zetreal(o(v), w);
        r->zetint(o(regio), g);
    }
    bouwer::splits(d, regio);
    tlorenz l;
    l.setup = &d;
    l.variabele = v;
    l.titel = "Inkomens";
    l.maakuitvoer();
    ASSERT_EQ(l.aantalgroepen(), 4);
    TCanvas meten;
    l.prepareform(meten, 900, 700);
    const auto& panelen = l.panelen();
    ASSERT_EQ(panelen.size(), 4u);
    EXPECT_EQ(l.assen().kolommen, 2);
    EXPECT_EQ(panelen[0].naam, "Noord");
    EXPECT_EQ(panelen[0].paneel, 0);
    lorenzverwacht(panelen[0].punten, {{0, 0}, {25, 10}, {50, 30}, {75, 60}, {100, 100}});
    EXPECT_EQ(panelen[1].staat, tlorenzstaat::goed);
    EXPECT_EQ(panelen[2].staat, tlorenzstaat::somnul);
    EXPECT_TRUE(panelen[2].lijn.empty());
    EXPECT_EQ(panelen[3].staat, tlorenzstaat::leeg);

    // Pixels: shares truncated towards the panel's origin.
    t_assen a = l.assen();
    for (const tlorenzpaneel& p : panelen) {
        a.plaatsassen(p.paneel);
        const int lx = a.xas.x2 - a.xas.x1, ly = a.yas.y2 - a.yas.y1;
        ASSERT_GT(lx, 0);
        ASSERT_GT(ly, 0);
        EXPECT_GE(p.meldingx, 0);
        ASSERT_EQ(p.lijn.size(), p.punten.size());
        for (size_t k = 0; k < p.lijn.size(); ++k) {
            const QPoint q = p.lijn[k];
            EXPECT_EQ(q.x() - a.xas.x1, int(std::floor(double(p.punten[k].x) / 100 * lx + 1e-9)));
            EXPECT_EQ(a.yas.y2 - q.y(), int(std::floor(double(p.punten[k].y) / 100 * ly + 1e-9)));
        }
        if (p.groep == 1) {
            // Equal values: every point on the panel's diagonal.
            for (const QPoint& q : p.lijn)
                EXPECT_LE(std::abs(double(q.x() - a.xas.x1) / lx - double(a.yas.y2 - q.y()) / ly),
                          1.0 / std::min(lx, ly));
        }
    }
    a.plaatsassen(0);
    EXPECT_EQ(panelen[0].lijn.front(), QPoint(a.xas.x1, a.yas.y2));

    const QImage beeld = tekenkaart(900, 700, [&](TCanvas& c) { l.tekenlorentz(c, clWhite); });
    bewaarkaart(beeld, "lorenz-gesplitst.png");
}

TEST_F(Lorenzkaart, OneVariableWithoutSplit)
{
    randseed = 99;
    tsetup d;
    tvariabele* v = bouwer::voegtoe(d, "Vermogen", soortreal);
    for (int i = 0; i < 400; ++i) {
        const ext u = trekuniform();
        d.voegrecordtoe()->zetreal(o(v), std::floor(double(1000 * expl(3 * u))));
    }
    tlorenz l;
    l.setup = &d;
    l.variabele = v;
    l.maakuitvoer();
    TCanvas meten;
    l.prepareform(meten, 800, 600);
    ASSERT_EQ(l.panelen().size(), 1u);
    const tlorenzpaneel& p = l.panelen()[0];
    EXPECT_EQ(p.paneel, -1);
    ASSERT_EQ(p.punten.size(), 401u);
    // Ascending values keep the curve under the diagonal and rising.
    for (size_t k = 1; k < p.punten.size(); ++k) {
        EXPECT_LE(p.punten[k].y, p.punten[k].x + 1e-12L);
        EXPECT_GE(p.punten[k].y, p.punten[k - 1].y);
    }
    const QImage beeld = tekenkaart(800, 600, [&](TCanvas& c) { l.tekenlorentz(c, clWhite); });
    bewaarkaart(beeld, "lorenz-een.png");

    // Equal values, drawn: the curve is the diagonal of a square plot.
    tsetup gelijk;
    tvariabele* w = bouwer::voegtoe(gelijk, "Loon", soortreal);
    for (int i = 0; i < 9; ++i)
        gelijk.voegrecordtoe()->zetreal(o(w), 2500);
    tlorenz g;
    g.setup = &gelijk;
    g.variabele = w;
    g.titel = "Gelijke lonen";
    g.maakuitvoer();
    g.prepareform(meten, 600, 600);
    t_assen a = g.assen();
    a.plaatsassen(-1);
    for (const QPoint& q : g.panelen()[0].lijn) {
        const double fx = double(q.x() - a.xas.x1) / (a.xas.x2 - a.xas.x1);
        const double fy = double(a.yas.y2 - q.y()) / (a.yas.y2 - a.yas.y1);
        EXPECT_NEAR(fx, fy, 1.0 / 300);
    }
    bewaarkaart(tekenkaart(600, 600, [&](TCanvas& c) { g.tekenlorentz(c, clWhite); }), "lorenz-gelijk.png");
}

// Thirty thousand values on a grid of tenths, so many share a value and
// many points a pixel: the values come sorted, every point in its pixel,
// and the line as drawn covers the pixels of the whole curve.
TEST_F(Lorenzkaart, ManyValuesDrawTheWholeCurve)
{
    randseed = 4711;
    tsetup d;
    tvariabele* v = bouwer::voegtoe(d, "Inkomen", soortreal);
    std::vector<ext> invoer;
    for (int i = 0; i < 30000; ++i) {
        const ext w = std::round(double(100 * expl(3 * trekuniform()))) / 10;
        invoer.push_back(w);
        d.voegrecordtoe()->zetreal(o(v), w);
    }
    tlorenz l;
    l.setup = &d;
    l.variabele = v;
    l.maakuitvoer();
    std::sort(invoer.begin(), invoer.end());
    EXPECT_EQ(l.waarden(0), invoer);

    TCanvas meten;
    l.prepareform(meten, 700, 500);
    ASSERT_EQ(l.panelen().size(), 1u);
    const tlorenzpaneel& p = l.panelen()[0];
    t_assen a = l.assen();
    a.plaatsassen(-1);
    const int lx = a.xas.x2 - a.xas.x1, ly = a.yas.y2 - a.yas.y1;
    ASSERT_EQ(p.lijn.size(), 30001u);
    for (size_t k = 0; k < p.lijn.size(); k += 7) {
        EXPECT_EQ(p.lijn[k].x() - a.xas.x1, int(std::floor(double(p.punten[k].x) / 100 * lx + 1e-9))) << k;
        EXPECT_EQ(a.yas.y2 - p.lijn[k].y(), int(std::floor(double(p.punten[k].y) / 100 * ly + 1e-9))) << k;
    }
    EXPECT_LT(p.tekenlijn.size(), p.lijn.size() / 4);
    auto lijnbeeld = [](const std::vector<QPoint>& lijn) {
        return tekenkaart(700, 500, [&](TCanvas& c) {
            c.Pen = {clBlack, 1, psSolid};
            c.Polyline(lijn);
        });
    };
    EXPECT_TRUE(lijnbeeld(p.tekenlijn) == lijnbeeld(p.lijn));
    // One point many times over still draws its dot.
    const std::vector<QPoint> stip(50, QPoint(10, 10));
    EXPECT_TRUE(lijnbeeld({QPoint(10, 10), QPoint(10, 10)}) == lijnbeeld(stip));
}
