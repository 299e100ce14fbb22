// The fruit machine: the expected payout against a brute-force count of
// every stop, the editor's refusals, the first-match rule, the hour table,
// the clock minutes, the labels, a long seeded run, and the picture's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/toeval.h"
#include "core/vars.h"
#include "modules/simulations/fruitautomaat.h"
#include "modules/simulations/fruittekening.h"

namespace {

struct fruitpuntteken {
    char oud = systeemdecimaalteken;
    fruitpuntteken() { systeemdecimaalteken = '.'; }
    ~fruitpuntteken() { systeemdecimaalteken = oud; }
};

enum { ananas, bar, sinas, kers, bel, pruim, meloen };

std::vector<int64_t> fruitcombinaties(const tfruitautomaat& m)
{
    std::vector<int64_t> v;
    for (const auto& p : m.prijzen)
        v.push_back(p->combinaties);
    return v;
}

// Only cherries on every reel: every game stops on cherry, cherry, cherry.
void alleenkersen(tfruitautomaat& m)
{
    for (size_t i = 0; i < m.schijven.size(); ++i)
        for (int k = 0; k < 3; ++k)
            m.schijven[i]->aantal(k) = i == kers ? 1 : 0;
    ASSERT_TRUE(m.bereken());
}

}  // namespace

// Reference values: /usr/bin/python3, every stop of the three reels
// enumerated (itertools.product over the reels' position lists), the first
// prize in list order that matches paying; exact fractions.
TEST(Fruitautomaat, ExpectedPayoutAgainstEveryStop)
{
    struct geval {
        const char* naam;
        std::function<void(tfruitautomaat&)> wijzig;
        std::array<int64_t, 3> rollen;
        std::vector<int64_t> combinaties;
        double procent;
    };
    const geval gevallen[] = {
        {"default", [](tfruitautomaat&) {}, {22, 22, 22},
         {1, 8, 9, 28, 2, 30, 50, 42, 42, 20, 420, 882, 420, 30, 3, 5, 10, 4, 28}, 82.062359128474824},
        {"prune on reel 1 from 5 to 6", [](tfruitautomaat& m) { m.schijven[pruim]->aantal1 = 6; }, {23, 22, 22},
         {1, 8, 9, 28, 2, 30, 60, 42, 44, 20, 420, 924, 440, 30, 3, 6, 10, 4, 28}, 81.620553359683782},
        {"ananas prize 0", [](tfruitautomaat& m) { m.prijzen[0]->uitbetaling = 0; }, {22, 22, 22},
         {1, 8, 9, 28, 2, 30, 50, 42, 42, 20, 420, 882, 420, 30, 3, 5, 10, 4, 28}, 80.184072126220883},
        {"positions and amounts edited",
         [](tfruitautomaat& m) {
             m.schijven[bel]->aantal1 = 4;
             m.schijven[kers]->aantal2 = 5;
             m.schijven[meloen]->aantal3 = 3;
             m.schijven[ananas]->aantal2 = 0;
             m.prijzen[1]->uitbetaling = 150;
             m.prijzen[10]->uitbetaling = 3;
             m.prijzen[13]->uitbetaling = -4;
         },
         {16, 24, 24}, {0, 8, 27, 28, 5, 12, 50, 115, 75, 19, 437, 1725, 285, 12, 3, 5, 10, 4, 28},
         123.285590277777771},
        // Weighted enumeration over symbol triples: combinations beyond 32 bits.
        {"bell on reel 1 at 2^31 - 1", [](tfruitautomaat& m) { m.schijven[bel]->aantal1 = 2147483647; },
         {2147483659, 22, 22},
         {1, 8, 9, 28, 2, 6442450941, 50, 42, 4294967316, 20, 420, 90194313636, 42949673160, 6442450941, 3, 5, 10,
          4, 28},
         51.239669737252136},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tfruitautomaat m;
        g.wijzig(m);
        ASSERT_TRUE(m.bereken());
        EXPECT_EQ(m.uitkomst.rollen, g.rollen);
        EXPECT_EQ(fruitcombinaties(m), g.combinaties);
        EXPECT_NEAR(static_cast<double>(m.uitkomst.verwacht * 100), g.procent, 1e-9);
    }
    fruitpuntteken punt;
    tfruitautomaat m;
    EXPECT_EQ(m.verwachttekst(), "82.06");
    // Bounds are the positions up to and including each symbol.
    EXPECT_EQ(m.schijven[bar]->grens2, 9);
    EXPECT_EQ(m.schijven[meloen]->grens1, 22);
}

TEST(Fruitautomaat, EditsThatCannotBeComputedAreRefused)
{
    tfruitautomaat m;
    // Emptying reel 1 symbol by symbol: the last one is refused and keeps its count.
    for (size_t i = 0; i + 1 < m.schijven.size(); ++i)
        ASSERT_TRUE(fruitzetaantal(m.schijven, m.prijzen, i, 0, 0, m.uitkomst));
    EXPECT_FALSE(fruitzetaantal(m.schijven, m.prijzen, meloen, 0, 0, m.uitkomst));
    EXPECT_EQ(m.schijven[meloen]->aantal1, 3);
    EXPECT_EQ(m.uitkomst.rollen[0], 3);

    // Two reels of 2^31 positions and a third of 22 outgrow 64 bits.
    tfruitautomaat g;
    ASSERT_TRUE(fruitzetaantal(g.schijven, g.prijzen, bel, 0, std::numeric_limits<int32_t>::max(), g.uitkomst));
    EXPECT_FALSE(fruitzetaantal(g.schijven, g.prijzen, bar, 1, std::numeric_limits<int32_t>::max(), g.uitkomst));
    EXPECT_EQ(g.schijven[bar]->aantal2, 8);
    EXPECT_EQ(g.uitkomst.rollen[1], 22);
    EXPECT_NEAR(static_cast<double>(g.uitkomst.verwacht * 100), 51.239669737252136, 1e-9);

    EXPECT_FALSE(fruitzetaantal(g.schijven, g.prijzen, bar, 1, -1, g.uitkomst));
    EXPECT_FALSE(fruitzetaantal(g.schijven, g.prijzen, 7, 1, 1, g.uitkomst));
    EXPECT_FALSE(fruitzetaantal(g.schijven, g.prijzen, bar, 3, 1, g.uitkomst));

    // The direct computation leaves everything as it was.
    tfruitautomaat e;
    for (auto& s : e.schijven)
        s->aantal3 = 0;
    const auto voor = e.uitkomst.rollen;
    EXPECT_FALSE(e.bereken());
    EXPECT_EQ(e.uitkomst.rollen, voor);
    EXPECT_EQ(e.schijven[meloen]->grens3, 22);
}

TEST(Fruitautomaat, OnlyTheFirstMatchingPrizePays)
{
    const tvastzaad vast(12345);
    tfruitautomaat m;
    alleenkersen(m);
    m.start();
    for (int i = 0; i < 3; ++i) {
        const auto w = m.gooien();
        EXPECT_EQ(w.prijs, 4);  // cherry x 3, not also the 5s and 2s after it
    }
    EXPECT_EQ(m.gestopt(), (std::array<int, 3>{kers, kers, kers}));
    EXPECT_EQ(m.uitbetaald(), 60);
    EXPECT_EQ(m.prijzen[4]->aantalgewonnen, 3);
    for (size_t i = 5; i < m.prijzen.size(); ++i)
        EXPECT_EQ(m.prijzen[i]->aantalgewonnen, 0);
}

TEST(Fruitautomaat, HourTableAndClock)
{
    const tvastzaad vast(7);
    tfruitautomaat m;
    alleenkersen(m);
    m.zetspeelperuur(600);
    m.start();
    tfruitautomaat::tworp w;
    for (int i = 0; i < 600; ++i)
        w = m.gooien();
    EXPECT_EQ(w.uur, 1);
    EXPECT_EQ(w.minuten, 60);  // one o'clock
    EXPECT_EQ(m.uurwaarde(1), 600 * 20 - 600);
    EXPECT_EQ(m.uitbetaalduur(), 0);

    // One game an hour: the sixth hour outgrows the six entries, by five at once.
    m.zetspeelperuur(1);
    m.start();
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(m.gooien().tabelgegroeid);
    EXPECT_EQ(m.uurtabel().size(), 6u);
    EXPECT_TRUE(m.gooien().tabelgegroeid);
    EXPECT_EQ(m.uurtabel().size(), 11u);
    EXPECT_EQ(m.uurwaarde(6), 19);
    EXPECT_EQ(m.uurwaarde(7), 0);
    EXPECT_EQ(m.uurwaarde(99), 0);

    // Games per hour start at 1: 0 would divide by zero.
    m.zetspeelperuur(0);
    EXPECT_EQ(m.speelperuur(), 1);
    m.zetspeelperuur(20000);
    EXPECT_EQ(m.speelperuur(), 10000);
}

TEST(Fruitautomaat, MinutesRoundHalvesToEven)
{
    struct geval {
        int64_t spellen;
        int32_t peruur;
        int64_t minuten;
    } gevallen[] = {
        {600, 600, 60}, {1, 120, 0}, {3, 120, 2}, {5, 120, 2}, {7, 120, 4}, {1, 7, 9}, {0, 600, 0}, {1, 0, 60},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(fruitminuten(g.spellen, g.peruur), g.minuten) << g.spellen << " at " << g.peruur;
}

TEST(Fruitautomaat, LabelsFollowTheResult)
{
    fruitpuntteken punt;
    tfruitautomaat m;
    alleenkersen(m);
    m.start();
    const tfruitlabels leeg = m.labels();
    EXPECT_EQ(leeg.statistiek, "Statistiek van  0 spelletjes");
    EXPECT_EQ(leeg.resultaat, "Quitte");
    EXPECT_EQ(leeg.bedrag, "");
    EXPECT_EQ(leeg.waargenomen, "");
    EXPECT_EQ(leeg.kosten, "");

    struct geval {
        int32_t bedrag;
        const char *resultaat, *uitgekeerd, *bedragtekst, *waargenomen, *kosten;
        tfruitstand stand;
    } gevallen[] = {
        {20, "Totale winst ", " 40", " 38", " 2000.00 %", "  -11400.00", tfruitstand::winst},
        {1, "Quitte", " 2", "", " 100.00 %", "  0.00", tfruitstand::quitte},
        {0, "Totaal verlies ", " 0", " 2", " 0.00 %", "  600.00", tfruitstand::verlies},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.bedrag);
        m.prijzen[4]->uitbetaling = g.bedrag;
        m.start();
        m.gooien();
        m.gooien();
        const tfruitlabels l = m.labels();
        EXPECT_EQ(l.statistiek, "Statistiek van  2 spelletjes");
        EXPECT_EQ(l.uitgekeerd, g.uitgekeerd);
        EXPECT_EQ(l.resultaat, g.resultaat);
        EXPECT_EQ(l.bedrag, g.bedragtekst);
        EXPECT_EQ(l.waargenomen, g.waargenomen);
        EXPECT_EQ(l.kosten, g.kosten);
        EXPECT_EQ(l.stand, g.stand);
    }
}

TEST(Fruitautomaat, TableTexts)
{
    fruitpuntteken punt;
    tfruitautomaat m;
    EXPECT_EQ(m.haalcel(0, 0), "Aantallen");
    EXPECT_EQ(m.haalcel(4, 0), "Prijs");
    EXPECT_EQ(m.haalcel(1, 1), "ananas");
    EXPECT_EQ(m.haalcel(3, 8), "---");
    EXPECT_EQ(m.haalcel(2, 8), "cherry");
    EXPECT_EQ(m.haalcel(4, 14), "18");
    EXPECT_EQ(m.haalcel(0, 19), "0");
    EXPECT_EQ(m.haalcel(0, 20), "");
    EXPECT_EQ(m.haalcel(5, 1), "");
    EXPECT_EQ(m.uurcel(0, 0), "Hour");
    EXPECT_EQ(m.uurcel(1, 0), "Kosten");
    EXPECT_EQ(m.uurcel(0, 3), "3");
    EXPECT_EQ(m.uurcel(1, 3), "0.00");
}

// A million seeded games of the default machine.
// Reference: the payout's mean 4369/5324 = 0.820623591 and variance
// 19.313428912 over the 10648 stops (/usr/bin/python3, exact fractions);
// its standard error over 10^6 games is 0.0043947. The chi-square bound is
// scipy.stats.chi2.ppf(0.999, 19) = 43.820 over the 19 prizes and no win.
TEST(Fruitautomaat, LongRunMatchesTheCombinations)
{
    const tvastzaad vast(20261216);
    tfruitautomaat m;
    m.start();
    const int n = 1000000;
    for (int i = 0; i < n; ++i)
        m.gooien();
    const double totaal = 10648;
    double chi = 0;
    int64_t gewonnen = 0, combi = 0;
    for (const auto& p : m.prijzen) {
        const double verwacht = n * static_cast<double>(p->combinaties) / totaal;
        chi += std::pow(p->aantalgewonnen - verwacht, 2) / verwacht;
        gewonnen += p->aantalgewonnen;
        combi += p->combinaties;
    }
    const double geenwinst = n * (totaal - static_cast<double>(combi)) / totaal;
    chi += std::pow(static_cast<double>(n - gewonnen) - geenwinst, 2) / geenwinst;
    EXPECT_LT(chi, 43.820);
    const double gemiddeld = static_cast<double>(m.uitbetaald()) / n;
    EXPECT_NEAR(gemiddeld, 0.820623591, 3 * 0.0043947);
}

TEST(Fruitautomaat, ReelsOfMoreThan32BitsDrawUniformly)
{
    const tvastzaad vast(99);
    const int64_t n = int64_t(1) << 40;
    int64_t onder = 0;
    for (int i = 0; i < 20000; ++i) {
        const int64_t r = fruittrek(n);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, n);
        onder += r < n / 4;
    }
    // A quarter below n/4, within 4 binomial standard errors (sqrt(20000 x 0.25 x 0.75) = 61.2).
    EXPECT_NEAR(static_cast<double>(onder), 5000, 4 * 61.2);
    EXPECT_EQ(fruittrek(0), 0);
    EXPECT_EQ(fruittrek(1), 0);
}

TEST(FruitTekening, ScaleFitsAndCentres)
{
    const tfruitschaal hoog = fruitschaal(245, 600);  // too tall: width decides
    EXPECT_DOUBLE_EQ(hoog.s, 1);
    EXPECT_DOUBLE_EQ(hoog.dy, 150);
    const tfruitschaal breed = fruitschaal(1000, 600);  // too wide: height decides
    EXPECT_DOUBLE_EQ(breed.s, 2);
    EXPECT_DOUBLE_EQ(breed.dx, 255);
    // Reel windows at scale 2: x from 30 + 170 (5i + 1) / 15, y from 1060 / 7 to 1420 / 7.
    const auto v = fruitrolvensters(breed);
    EXPECT_EQ(v[0], (TRect{255 + 83, 303, 255 + 151, 406}));
    EXPECT_EQ(v[2].Right, 255 + 2 * 30 + 2 * 170 * 14 / 15);
    EXPECT_LT(v[0].Right, v[1].Left);
}

TEST(FruitTekening, LeverLeansFurtherAtEachStep)
{
    const tfruithendel recht = fruithendel(0);
    EXPECT_EQ(recht.hoeken[2], QPointF(229, 40));
    EXPECT_EQ(recht.hoeken[3], QPointF(237, 40));
    EXPECT_EQ(recht.knop, QPointF(233, 32));
    EXPECT_DOUBLE_EQ(recht.knopstraal, 8);
    tfruithendel vorig = recht;
    for (int hoek = 3; hoek <= 33; hoek += 3) {
        SCOPED_TRACE(hoek);
        const tfruithendel h = fruithendel(hoek);
        EXPECT_GT(h.knop.x(), vorig.knop.x());  // leans outward
        EXPECT_GT(h.knop.y(), vorig.knop.y());  // looks shorter
        EXPECT_GT(h.hoeken[2].y(), vorig.hoeken[2].y());
        // Still fixed to the cabinet's side.
        EXPECT_EQ(h.hoeken[0], QPointF(210, 100));
        EXPECT_EQ(h.hoeken[5], QPointF(210, 116));
        vorig = h;
    }
}

TEST(FruitTekening, DrawsSymbolsInTheReelWindows)
{
    TBitmap b(490, 600);
    QImage groen(55, 64, QImage::Format_RGB32);
    groen.fill(QColor(0, 255, 0));
    const auto v = tekenfruit(b.Canvas(), 490, 600, 10, {groen, QImage(), groen});
    const QImage& beeld = b.Image();
    auto midden = [&](const TRect& r) { return QColor(beeld.pixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)); };
    EXPECT_EQ(midden(v[0]), QColor(0, 255, 0));
    EXPECT_EQ(midden(v[1]), QColor(Qt::white));  // not stopped: an empty window
    EXPECT_EQ(midden(v[2]), QColor(0, 255, 0));
    // The red panel around them.
    EXPECT_EQ(QColor(beeld.pixel(v[0].Left - 10, v[0].Top)), QColor(255, 0, 0));
    tekenfruitflits(b.Canvas(), v[1]);
    EXPECT_EQ(QColor(b.Image().pixel((v[1].Left + v[1].Right) / 2, (v[1].Top + v[1].Bottom) / 2)),
              QColor(0, 255, 0));
}
