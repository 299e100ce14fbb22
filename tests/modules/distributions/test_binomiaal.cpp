// The binomial page's numbers: tails, point probabilities, peak, key
// figures, boxplot positions and zoom range against scipy, and its refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/vars.h"
#include "modules/distributions/binomiaal.h"
#include "modules/distributions/discretegrafiek.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace {

// The incomplete beta function is good to about 2e-11 at n = 4000; four
// decimals are shown.
void dichtbij(ext gevonden, double verwacht, const char* wat)
{
    const double marge = 5e-11;
    EXPECT_NEAR(double(gevonden), verwacht, marge) << wat;
}

struct tpunt {
    int32_t k;
    double boven, onder, punt;  // P(X >= k), P(X <= k), P(X = k)
};

struct tgeval {
    int32_t n;
    ext p;
    double top, sd;
    tboxplotposities box;
    int32_t zoomlo, zoomhi;  // with a chart 400 pixels high
    std::vector<tpunt> punten;
};

// scipy.stats.binom 1.10: sf(k - 1), cdf(k), pmf(k); the peak is pmf's
// maximum; a boxplot position is the least k with sf(k) below its level
// (0.9953, 0.75, 0.5, 0.25, 0.0047); the zoom keeps the k whose pmf reaches
// 1.2 * peak / 400.
const std::vector<tgeval>& gevallen()
{
    static const std::vector<tgeval> g = {
        {10, 0.5L, 0.24609375, 1.5811388300841898, {1, 4, 5, 6, 9}, 0, 10,
         {{0, 1, 0.0009765625, 0.0009765625}, {1, 0.9990234375, 0.0107421875, 0.009765625},
          {5, 0.623046875, 0.623046875, 0.24609375}, {10, 0.0009765625, 1, 0.0009765625}}},
        {2, 0.01L, 0.9801, 0.14071247279470289, {0, 0, 0, 0, 1}, 0, 1,
         {{1, 0.0199, 0.9999, 0.0198}, {2, 0.0001, 1, 0.0001}}},
        {30, 0.999L, 0.97043096726308575, 0.17311845655504218, {29, 30, 30, 30, 30}, 29, 30,
         {{29, 0.99957303835206734, 0.029569032736914282, 0.029142071088981598},
          {30, 0.97043096726308575, 1, 0.97043096726308575}}},
        {100, 0.03L, 0.22747412748216383, 1.7058722109231981, {0, 2, 3, 4, 8}, 0, 9,
         {{0, 1, 0.047552507925405753, 0.047552507925405628}, {3, 0.58022491701814571, 0.64724921046401951,
                                                              0.22747412748216383}}},
        {1000, 0.5L, 0.025225018178360804, 15.811388300841896, {459, 489, 500, 511, 541}, 447, 553,
         {{500, 0.5126125090891801, 0.5126125090891801, 0.025225018178360804}}},
        {4000, 0.0012L, 0.18210533052722663, 2.1895753012856169, {0, 3, 5, 6, 11}, 0, 13,
         {{0, 1, 0.0082060605513664293, 0.008206060551367125}, {4, 0.70593400627591063, 0.47617132425129072,
                                                                0.18210533052722663}}},
        {50, 0.97L, 0.33721449795990849, 1.2062338081814825, {45, 48, 49, 49, 50}, 44, 50,
         {{48, 0.81079807536972104, 0.44472012669268413, 0.25551820206240539},
          {50, 0.21806537534740728, 1, 0.2180653753474073}}},
        {4000, 0.5L, 0.012614874155835334, 31.622776601683793, {1918, 1979, 2000, 2021, 2082}, 1893, 2107,
         {{2000, 0.5063074370779177, 0.5063074370779177, 0.012614874155835334}}},
    };
    return g;
}

// The box-plot positions a tracker finds over the whole range of `b`, as the
// bars are drawn.
tboxplotposities boxplotover(const tbinomiaal& b, int32_t n)
{
    tboxplotvolger v(0, n);
    for (int32_t k = 0; k <= n; ++k)
        v.volgende(k, b.boven(k + 1));
    return v.posities();
}

} // namespace

TEST(Binomiaal, TailsPointsPeakAndKeyFiguresAgreeWithScipy)
{
    for (const tgeval& g : gevallen()) {
        SCOPED_TRACE(testing::Message() << "n=" << g.n << " p=" << double(g.p));
        const tbinomiaal b(g.n, g.p);
        for (const tpunt& q : g.punten) {
            dichtbij(b.boven(q.k), q.boven, "U");
            dichtbij(b.onder(q.k), q.onder, "L");
            dichtbij(b.punt(q.k), q.punt, "P");
            // The unit-level functions compute the same without the table.
            dichtbij(binompunt(g.n, g.p, q.k), q.punt, "binompunt");
        }
        dichtbij(b.top(), g.top, "top");
        dichtbij(binomtop(g.n, g.p), g.top, "binomtop");
        EXPECT_NEAR(double(b.verwachting()), double(g.n * g.p), 1e-12);
        dichtbij(b.standaardafwijking(), g.sd, "sd");
    }
}

TEST(Binomiaal, BoxplotPositionsAndZoomRange)
{
    for (const tgeval& g : gevallen()) {
        SCOPED_TRACE(testing::Message() << "n=" << g.n << " p=" << double(g.p));
        const tbinomiaal b(g.n, g.p);
        int32_t lo = -1, hi = -1;
        binomiaalbereik(b, true, 1.2L * b.top() / 400, lo, hi);
        EXPECT_EQ(lo, g.zoomlo);
        EXPECT_EQ(hi, g.zoomhi);
        binomiaalbereik(b, false, 1.2L * b.top() / 400, lo, hi);
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, g.n);
        EXPECT_EQ(boxplotover(b, g.n), g.box);
    }
}

// Tails of Bin(n, 1/2) that equal a level exactly: the position for c is k
// when T(k - 1) >= c > T(k), T(k) = P(X >= k + 1), by hand from the
// fractions: Bin(2): T = 3/4, 1/4, 0; Bin(3): T = 7/8, 1/2, 1/8, 0.
TEST(Binomiaal, BoxplotPositionsAtTailsEqualToTheirLevel)
{
    struct tgeval {
        int32_t n;
        tboxplotposities box;
    };
    for (const tgeval& g : {tgeval{2, {0, 1, 1, 2, 2}}, tgeval{3, {0, 1, 2, 2, 3}}}) {
        SCOPED_TRACE(g.n);
        EXPECT_EQ(boxplotover(tbinomiaal(g.n, 0.5L), g.n), g.box);
    }
}

TEST(Binomiaal, RefusalsInOrder)
{
    struct geval {
        ext n, p;
        const char* melding;
    };
    const geval gevallen[] = {
        {10, 0.5L, ""},
        {1, 0.5L, "Het tekenen is niet gelukt"},
        {0, 0.5L, "Het tekenen is niet gelukt"},
        {10, 0, "Het tekenen is niet gelukt"},
        {10, 1, "Het tekenen is niet gelukt"},
        {1, 1e-20L, "Het tekenen is niet gelukt"},  // n first, before p's margin
        {4001, 0.5L, "Kies het aantal n tussen 1 en 4000"},
        {10.6L, 0.5L, "Kies het aantal n tussen 1 en 4000"},  // rounded up above the field's value
        {4001, 1e-20L, "Kies het aantal n tussen 1 en 4000"},
        {10, 1e-15L, "Kies kans tussen 0 en 1"},
        {10, 0.999999999999999L, "Kies kans tussen 0 en 1"},
        {10, 2e-15L, ""},
        {NAN, 0.5L, "Het tekenen is niet gelukt"},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(binomiaalweigering(g.n, g.p), g.melding) << double(g.n) << " " << double(g.p);
}

TEST(Binomiaal, SelectedCellColoursItsEvent)
{
    tbinomiaalbeeld b;
    b.gekozen = 3;
    std::string rood;
    for (int kolom = 1; kolom <= 3; ++kolom) {
        b.kolom = kolom;
        rood.clear();
        for (int32_t k = 0; k <= 6; ++k)
            rood += binomiaalkleur(b, k) == clRed ? 'r' : '.';
        EXPECT_EQ(rood, kolom == 1 ? "rrrr..." : kolom == 2 ? "...r..." : "...rrrr");
    }
    b.cumulatief = true;
    EXPECT_EQ(binomiaalkleur(b, 3), clYellow);
}

TEST(Binomiaal, TableTexts)
{
    const tbinomiaal b(10, 0.5L);
    const char old = systeemdecimaalteken;
    systeemdecimaalteken = '.';
    EXPECT_EQ(binomiaalcel(b, 0, 7), "7");
    EXPECT_EQ(binomiaalcel(b, 1, 0), " 0.0010");
    EXPECT_EQ(binomiaalcel(b, 2, 5), " 0.2461");
    EXPECT_EQ(binomiaalcel(b, 3, 10), " 0.0010");
    systeemdecimaalteken = old;
    EXPECT_STREQ(binomiaalkop(1), "P( X <= k )");
}

TEST(Binomiaal, CumulativeScaleAndGeometry)
{
    TBitmap bm(800, 400);
    TCanvas& c = bm.Canvas();
    t_assen assen;
    const tbinomiaal b(10, 0.5L);
    tbinomiaalbeeld beeld;
    beeld.cumulatief = true;
    beeld.regelhoogte = 14;
    const tbinomiaaluitslag u = tekenbinomiaal(c, 800, 400, assen, b, beeld);
    // Ticks over [0, 1.008] in steps of 0.2; the axis reaches 1.2 * 1.008.
    EXPECT_NEAR(double(assen.yas.maximum), 1.2096, 1e-15);
    EXPECT_NEAR(double(assen.yas.stap), 0.2, 1e-15);
    EXPECT_EQ(assen.yas.y1, 10);
    EXPECT_EQ(assen.yas.y2, 400 - 3 * 14);
    EXPECT_EQ(assen.xas.minimum, 0);
    EXPECT_EQ(assen.xas.maximum, 11);
    // Value k at the left end of [k, k + 1).
    EXPECT_EQ(u.as.plek(0), assen.xas.x1);
    EXPECT_EQ(u.as.rechts(10), assen.xas.x2);

    beeld.cumulatief = false;
    beeld.boxplot = true;
    const tbinomiaaluitslag v = tekenbinomiaal(c, 800, 400, assen, b, beeld);
    EXPECT_EQ(assen.yas.y2, 400 - 11 * 14);
    EXPECT_EQ(assen.xas.minimum, -0.5L);
    EXPECT_NEAR(double(assen.yas.maximum), 1.44 * 0.24609375, 1e-15);
    EXPECT_EQ(v.boxplot, (tboxplotposities{1, 4, 5, 6, 9}));
    // The median's bar is drawn in the boxplot's red at its centre.
    const int x = v.as.midden(5);
    EXPECT_EQ(bm.Canvas().Pixel(x, assen.yas.y2 + 8 * 14 - 3 * 14), clRed);
}
