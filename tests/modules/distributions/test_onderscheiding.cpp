// The power of the binomial test and the test between two alternatives,
// headless: critical regions, display ranges, tallest bars, power and the
// error table against scipy, the refusals, and what the charts colour.
#include <gtest/gtest.h>

#include <QPoint>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/vars.h"
#include "core/numbertext.h"
#include "modules/distributions/alternatieven.h"
#include "modules/distributions/binomiaal.h"
#include "modules/distributions/onderscheiding.h"
#include "modules/distributions/tweebinomiaal.h"
#include "platform/canvas.h"

namespace {

// With a point as the decimal sign, whatever the machine's.
class odpunt {
public:
    odpunt() { systeemdecimaalteken = '.'; }
    ~odpunt() { systeemdecimaalteken = oud_; }

private:
    char oud_ = systeemdecimaalteken;
};

std::string odtekst(ext v) { return vastetekst(10, v); }

} // namespace

TEST(Onderscheiding, CasesAgainstScipy)
{
    const odpunt punt;
    // scipy.stats.binom: the critical values as the smallest k with sf(k - 1)
    // <= level and the largest with cdf(k) <= level (level / 2 each side for a
    // two-sided test); maxkans as max pmf over p0, p1 and, two-sided, 2 p0 - p1
    // when inside (0.0001, 0.9999); power = sf(boven - 1) + cdf(onder) at p1.
    // The range is trunc(n p -+ 4 sqrt(n p (1 - p))) over the same, clipped.
    struct geval {
        int32_t n;
        ext p0, alfa;
        int zijde;
        ext p1;
        int32_t onder, boven;
        tkbereik bereik;
        ext maxkans, vermogen;
        const char* gebied;
    };
    const geval gevallen[] = {
        {100, 0.5L, 0.05L, 2, 0.6L, 39, 61, {20, 79}, 0.0812191450L, 0.4620933823L, "k<=39 of k>=61"},
        {100, 0.5L, 0.05L, 1, 0.6L, -1, 59, {30, 79}, 0.0812191450L, 0.6225326761L, "k>=59"},
        {100, 0.5L, 0.05L, 0, 0.6L, 41, 101, {30, 79}, 0.0812191450L, 0.0000960821L, "k<=41"},
        {2, 0.5L, 0.05L, 2, 0.3L, -1, 3, {0, 2}, 0.5L, 0, ""},
        {21, 0.3L, 0.1L, 1, 0.5L, -1, 10, {0, 19}, 0.1878062031L, 0.6681880951L, "k>=10"},
        {1000, 0.5L, 0.05L, 2, 0.52L, 468, 532, {416, 583}, 0.0252452090L, 0.2339653612L, "k<=468 of k>=532"},
        // The mirrored alternative 0.05 widens the range and has the tallest bar.
        {100, 0.5L, 0.05L, 2, 0.95L, 39, 61, {0, 100}, 0.1800178273L, 1.0L, "k<=39 of k>=61"},
        {50, 0.2L, 0.01L, 0, 0.1L, 3, 51, {0, 21}, 0.1849246009L, 0.2502939060L, "k<=3"},
        {20, 0.5L, 0.05L, 2, 0.7L, 5, 15, {0, 20}, 0.1916389828L, 0.4164137695L, "k<=5 of k>=15"},
        {30, 0.9L, 0.2L, 2, 0.8L, 24, 30, {15, 30}, 0.2360879322L, 0.5737255024L, "k<=24 of k>=30"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.n) + " " + odtekst(g.p0) + " " + odtekst(g.p1) + " " + std::to_string(g.zijde));
        tonderscheiding m;
        m.n = g.n;
        m.p0 = g.p0;
        m.alfa = g.alfa;
        m.zijde = g.zijde;
        m.p1 = g.p1;
        m.maakallegrenzen();
        EXPECT_EQ(m.kritiek, (tbinomiaalkritiek{g.onder, g.boven}));
        EXPECT_EQ(m.kritiektekst(), g.gebied);
        EXPECT_EQ(m.bereik, g.bereik);
        EXPECT_NEAR(double(m.maxkans), double(g.maxkans), 1e-9);
        EXPECT_NEAR(double(m.getoond(g.p1, false)), double(g.vermogen), 1e-9);
        EXPECT_NEAR(double(m.getoond(g.p1, true)), double(1 - g.vermogen), 1e-9);
        // The scale keeps room above the tallest bar.
        EXPECT_GE(m.schaal.maximum, 1.2L * m.maxkans - 1e-12L);
    }
}

TEST(Onderscheiding, StartingValuesAndTheLabelWithInverseBeta)
{
    const odpunt punt;
    const tonderscheiding m;
    EXPECT_EQ(m.kritiektekst(), "k<=39 of k>=61");
    EXPECT_EQ(m.bereik, (tkbereik{20, 79}));
    EXPECT_EQ(m.vermogentekst(false), "Onderscheidingsvermogen 0.4621");
    EXPECT_EQ(m.vermogentekst(true), "Onderscheidingsvermogen 0.5379");
    // At p0 a two-sided test rejects with at most alpha: 1 - power near 1 - alpha.
    EXPECT_GT(m.getoond(0.5L, true), 0.95L);
    EXPECT_LT(m.getoond(0.5L, true), 0.97L);  // 1 - 2 binom.cdf(39, 100, .5) = 0.9648
}

TEST(Onderscheiding, RefusedInputsLeaveEverythingAsItWas)
{
    const odpunt punt;
    tonderscheiding m;
    const auto gelijk = [](const tonderscheiding& a, const tonderscheiding& b) {
        return a.n == b.n && a.p0 == b.p0 && a.alfa == b.alfa && a.p1 == b.p1 && a.zijde == b.zijde &&
               a.bereik == b.bereik && a.kritiek == b.kritiek && a.maxkans == b.maxkans;
    };
    const tonderscheiding voor = m;
    for (const char* t : {"0", "1", "-0.2", "1.5", "", "abc", "0.5.5"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(m.zetp0(t));
        EXPECT_FALSE(m.zetp1(t));
    }
    for (const char* t : {"0", "0.9", "0.95", "x", ""}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(m.zetalfa(t));
    }
    for (const int32_t n : {-5, 0, 1, 1001, 100000})
        EXPECT_FALSE(m.zetn(n));
    EXPECT_FALSE(m.zetzijde(3));
    EXPECT_TRUE(gelijk(m, voor));

    // A decimal comma and blanks are taken.
    EXPECT_TRUE(m.zetp0(" 0,4 "));
    EXPECT_EQ(m.p0, 0.4L);
    EXPECT_TRUE(m.zetalfa("0.89"));
    EXPECT_TRUE(m.zetn(1000));
    EXPECT_TRUE(m.zetn(2));
}

TEST(Onderscheiding, DraggingP1KeepsTheRangeUntilAnotherChange)
{
    const odpunt punt;
    tonderscheiding m;
    m.grenzenopnieuw = false;  // as a drag does
    ASSERT_TRUE(m.zetp1("0.70000"));
    EXPECT_EQ(m.bereik, (tkbereik{20, 79}));
    EXPECT_TRUE(m.grenzenopnieuw);
    // A typed p1 recomputes: 0.7 gives 51..88 and the mirrored 0.3 gives 11..48.
    ASSERT_TRUE(m.zetp1("0.7"));
    EXPECT_EQ(m.bereik, (tkbereik{11, 88}));
}

TEST(Onderscheiding, CurvePointsRunFromStartThroughP0ToEnd)
{
    const std::vector<ext> p = krommepunten(0.5L, 0.2L, 0.8L);
    ASSERT_EQ(p.size(), 101u);
    EXPECT_NEAR(double(p.front()), 0.2, 1e-15);
    EXPECT_EQ(p[50], 0.5L);
    EXPECT_NEAR(double(p.back()), 0.8, 1e-15);
    for (size_t i = 1; i < p.size(); ++i)
        EXPECT_GT(p[i], p[i - 1]);
    // Closer together near p0.
    EXPECT_LT(p[51] - p[50], p[100] - p[99]);
}

// The charts as the window draws them.
class Onderscheidingtekening : public ::testing::Test {
protected:
    TBitmap boven{1000, 300}, onder{1000, 300};
    t_assen bassen, oassen;

    tonderscheidingbeeld teken(const tonderscheiding& m, bool invers = false)
    {
        boven.Canvas().Brush = {clWhite, bsSolid};
        boven.Canvas().FillRect({0, 0, 1000, 300});
        onder.Canvas().Brush = {clWhite, bsSolid};
        onder.Canvas().FillRect({0, 0, 1000, 300});
        return tekenonderscheiding(boven.Canvas(), 1000, 300, bassen, onder.Canvas(), 300, oassen, m, invers, 60);
    }
    // The colour just above the base line in the middle of a bar.
    TColor kleur(TBitmap& b, int x, int onderrij) { return b.Canvas().Pixel(x, onderrij - 2); }
};

TEST_F(Onderscheidingtekening, BarsInTheCriticalRegionAreRedAndDarkGreen)
{
    tonderscheiding m;
    const tonderscheidingbeeld b = teken(m);
    const ttweebinindeling& d = b.boven;
    // Slots of whole pixels: 60 values across the plot.
    EXPECT_EQ((d.rechts - d.links) % 60, 0);
    const auto nulbalk = [&](int32_t k) { return d.x(k - 0.5L) + 1; };
    const auto altbalk = [&](int32_t k) { return d.x(k + 0.5L) - 3; };
    EXPECT_EQ(kleur(boven, nulbalk(39), d.onder), clRed);
    EXPECT_EQ(kleur(boven, nulbalk(40), d.onder), clBlue);
    EXPECT_EQ(kleur(boven, nulbalk(61), d.onder), clRed);
    EXPECT_EQ(kleur(boven, altbalk(61), d.onder), clGreen);
    EXPECT_EQ(kleur(boven, altbalk(60), d.onder), clLime);
    // The marker stands at p1 in the lower chart, under k = 60 above.
    EXPECT_NEAR(b.sleeppositie, d.x(60), 1);
    EXPECT_EQ(onder.Canvas().Pixel(b.sleeppositie, (b.onder.boven + b.onder.onder) / 2), clBlack);
    EXPECT_NEAR(double(b.onder.waarde(b.sleeppositie)), 0.6, 0.002);
}

TEST_F(Onderscheidingtekening, WithoutACriticalRegionTheBarsAreBlueAndLimeAndTheCurveFlat)
{
    tonderscheiding m;
    ASSERT_TRUE(m.zetn(2));
    EXPECT_EQ(m.kritiektekst(), "");
    const tonderscheidingbeeld b = teken(m);
    const ttweebinindeling& d = b.boven;
    EXPECT_EQ(kleur(boven, d.x(1 - 0.5L) + 1, d.onder), clBlue);
    EXPECT_EQ(kleur(boven, d.x(1 + 0.5L) - 3, d.onder), clLime);
    for (const ext p : {0.01L, 0.3L, 0.99L})
        EXPECT_EQ(m.getoond(p, false), 0);
}

TEST(Alternatieven, ErrorTableAgainstScipyAndTheBarsSumToIt)
{
    const odpunt punt;
    // scipy.stats.binom: q = sf(c - 1) under each proportion; the cells as
    // the table gives them for p1 > p0 and for p1 <= p0.
    struct geval {
        int32_t n;
        ext p0, p1;
        int32_t c;
        tfoutentabel t;
    };
    const geval gevallen[] = {
        {100, 0.5L, 0.6L, 58, {0.9333946904L, 0.0666053096L, 0.3032601298L, 0.6967398702L}},
        {100, 0.6L, 0.5L, 55, {0.8689095474L, 0.1310904526L, 0.1841008087L, 0.8158991913L}},
        {100, 0.5L, 0.5L, 50, {0.5397946187L, 0.4602053813L, 0.5397946187L, 0.4602053813L}},
        {30, 0.2L, 0.35L, 8, {0.7607906187L, 0.2392093813L, 0.1237677686L, 0.8762322314L}},
        {1000, 0.3L, 0.28L, 290, {0.7649625486L, 0.2350374514L, 0.2508213775L, 0.7491786225L}},
        {10, 0.7L, 0.2L, 4, {0.9894079216L, 0.0105920784L, 0.1208738816L, 0.8791261184L}},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.n) + " " + odtekst(g.p0) + " " + odtekst(g.p1));
        talternatief m;
        ASSERT_TRUE(m.neem(g.n, g.p0, true, g.p1, true));
        m.grens = g.c;
        const tfoutentabel t = m.foutentabel();
        EXPECT_NEAR(double(t.ok0), double(g.t.ok0), 1e-9);
        EXPECT_NEAR(double(t.fout1), double(g.t.fout1), 1e-9);
        EXPECT_NEAR(double(t.fout2), double(g.t.fout2), 1e-9);
        EXPECT_NEAR(double(t.ok1), double(g.t.ok1), 1e-9);
        // The red p0 bars add up to the error of the first kind and the
        // orange p1 bars to that of the second, k = c included.
        ext rood = 0, oranje = 0;
        for (int32_t k = 0; k <= g.n; ++k) {
            if (m.kleurp0(k) == clRed)
                rood += binompunt(g.n, g.p0, k);
            else
                EXPECT_EQ(m.kleurp0(k), clBlue);
            if (m.kleurp1(k) == tweebinoranje)
                oranje += binompunt(g.n, g.p1, k);
            else
                EXPECT_EQ(m.kleurp1(k), clOlive);
        }
        EXPECT_NEAR(double(rood), double(t.fout1), 1e-12);
        EXPECT_NEAR(double(oranje), double(t.fout2), 1e-12);
    }
}

TEST(Alternatieven, StartingValuesTextsAndTheStrip)
{
    const odpunt punt;
    talternatief m;
    EXPECT_EQ(m.bereik, (tkbereik{30, 79}));
    EXPECT_EQ(foutcelwaarde(m, 1, 1), "0.93339");
    EXPECT_EQ(foutcelwaarde(m, 1, 2), "0.06661");
    EXPECT_EQ(foutcelwaarde(m, 2, 1), "0.30326");
    EXPECT_EQ(foutcelwaarde(m, 2, 2), "0.69674");
    EXPECT_EQ(std::string(foutceltitel(1, 2)), "Fout eerste soort");
    EXPECT_EQ(std::string(foutceltitel(2, 1)), "Fout tweede soort");
    EXPECT_EQ(foutcelwaarde(m, 0, 1), "");
    EXPECT_EQ(std::string(m.linkerzijde().gebied), "Aannamegebied");
    EXPECT_EQ(m.linkerzijde().kleur, tweebinoranje);
    EXPECT_EQ(std::string(m.rechterzijde().gebied), "Verwerpingsgebied");

    ASSERT_TRUE(m.neem(100, 0.6L, true, 0.5L, true));
    EXPECT_EQ(std::string(m.linkerzijde().gebied), "Verwerpingsgebied");
    EXPECT_EQ(m.linkerzijde().kleur, clRed);
    EXPECT_EQ(std::string(m.rechterzijde().gebied), "Aannamegebied");
    ASSERT_TRUE(m.neem(100, 0.5L, true, 0.5L, true));
    EXPECT_EQ(std::string(m.linkerzijde().gebied), "Verwerpingsgebied");
    EXPECT_EQ(std::string(m.rechterzijde().gebied), "Verwerpingsgebied");
}

TEST(Alternatieven, RefusalsBoundaryAndCheckBoxes)
{
    talternatief m;
    for (const auto& [n, p0, g0, p1, g1] : {std::tuple{1, 0.5L, true, 0.6L, true}, {1001, 0.5L, true, 0.6L, true},
                                            {100, 1.0L, true, 0.6L, true}, {100, 0.5L, true, 0.0L, true},
                                            {100, 0.5L, false, 0.6L, true}, {100, 0.5L, true, 0.6L, false}})
        EXPECT_FALSE(m.neem(n, p0, g0, p1, g1));
    EXPECT_EQ(m.n, 100);
    EXPECT_EQ(m.p0, 0.5L);
    EXPECT_EQ(m.p1, 0.6L);

    // A boundary far outside moves to the middle of 30..79.
    m.grens = 500;
    EXPECT_TRUE(m.houdgrensinbeeld());
    EXPECT_EQ(m.grens, 54);
    EXPECT_FALSE(m.houdgrensinbeeld());

    m.zetvakjes(false, true, true, true);
    EXPECT_FALSE(m.fouten || m.strook || m.tabel);
    EXPECT_EQ(m.kleurp0(70), clBlue);
    EXPECT_EQ(m.kleurp1(40), clOlive);
    m.zetvakjes(true, false, true, false);
    EXPECT_TRUE(m.grenslijn && m.strook);
    EXPECT_FALSE(m.fouten || m.tabel);
}

TEST(Alternatieven, ChartFollowsTheTableAtTheBoundaryWhenP1IsBelowP0)
{
    talternatief m;
    ASSERT_TRUE(m.neem(100, 0.6L, true, 0.5L, true));
    m.grens = 55;
    TBitmap b(1000, 400);
    t_assen assen;
    const talternatiefbeeld u = tekenalternatief(b.Canvas(), 1000, 400, assen, m, 60);
    ASSERT_TRUE(u.getekend);
    const ttweebinindeling& d = u.indeling;
    const auto p0balk = [&](int32_t k) { return d.x(k - 0.5L) + 1; };
    const auto p1balk = [&](int32_t k) { return d.x(k + 0.5L) - 3; };
    const int rij = d.onder - 2;
    EXPECT_EQ(b.Canvas().Pixel(p0balk(54), rij), clRed);
    EXPECT_EQ(b.Canvas().Pixel(p0balk(55), rij), clBlue);  // c keeps p0
    EXPECT_EQ(b.Canvas().Pixel(p1balk(55), rij), tweebinoranje);
    EXPECT_EQ(b.Canvas().Pixel(p1balk(54), rij), clOlive);
    // The boundary line through the middle of the slot of c.
    EXPECT_EQ(u.grenspositie, d.x(55));
    EXPECT_EQ(b.Canvas().Pixel(u.grenspositie, (d.boven + d.onder) / 2), clBlack);
    // The strip under the axis: red arrow to the left, orange to the right.
    const int ym = d.onder + (5 * assen.xas.regelhoogte) / 2;
    EXPECT_EQ(b.Canvas().Pixel(d.links + 20, ym), clRed);
    EXPECT_EQ(b.Canvas().Pixel(d.rechts - 20, ym), tweebinoranje);
}

TEST(Onderscheiding, BarSlotsRunFromEdgeToEachHalfStep)
{
    // x(v) = sx v + ox rounded: each slot ends at x(k + 0.5), the next
    // starts there, the first at the plot's left edge.
    struct geval {
        ext sx, ox;
        tkbereik bereik;
        std::vector<tkvak> vakken;
    };
    const geval gevallen[] = {
        // 20 (k + 0.5) + 20: 30, 50, 70, 90.
        {20, 20, {0, 3}, {{0, 10, 30}, {1, 30, 50}, {2, 50, 70}, {3, 70, 90}}},
        // 7.5 (k + 0.5) + 13.6: 32.35, 39.85, 47.35.
        {7.5L, 13.6L, {2, 4}, {{2, 10, 32}, {3, 32, 40}, {4, 40, 47}}},
        // One k only.
        {10, 0, {5, 5}, {{5, 10, 55}}},
    };
    for (const geval& g : gevallen) {
        ttweebinindeling d;
        d.links = 10;
        d.sx = g.sx;
        d.ox = g.ox;
        EXPECT_EQ(tweebinvakken(d, g.bereik), g.vakken) << g.bereik.links;
    }
}

TEST(Onderscheiding, PicturePlacesBarsCurveAndMarker)
{
    // Bars, by hand: slots of x(v) = round(7 v + 13.2) from column 10, so k
    // ends at 7 k + 17; the null bar runs from L to (2 R + L) / 3, the
    // alternative's from (2 L + R) / 3 to R - 1. Heights from Bin(10, 0.5)
    // and Bin(10, 0.6); the two-sided 5% region of n = 10 is k <= 1 or k >= 9.
    tonderscheiding m;
    ASSERT_TRUE(m.zetn(10));
    ttweebinindeling d;
    d.links = 10;
    d.sx = 7;
    d.ox = 13.2L;
    const std::vector<tonderscheidingstaaf> staven = onderscheidingstaven(d, m);
    ASSERT_EQ(staven.size(), 22u);
    const tonderscheidingstaaf verwacht[] = {
        {0, 10, 14, 0.0009765625L, clRed},  {0, 12, 16, 0.0001048576L, clGreen},
        {1, 17, 21, 0.009765625L, clRed},   {1, 19, 23, 0.001572864L, clGreen},
        {2, 24, 28, 0.0439453125L, clBlue}, {2, 26, 30, 0.010616832L, clLime},
        {9, 73, 77, 0.009765625L, clRed},   {9, 75, 79, 0.040310784L, clGreen},
        {10, 80, 84, 0.0009765625L, clRed}, {10, 82, 86, 0.0060466176L, clGreen},
    };
    for (const tonderscheidingstaaf& v : verwacht) {
        const tonderscheidingstaaf& s = staven[size_t(2 * v.k + (v.kleur == clGreen || v.kleur == clLime))];
        EXPECT_EQ(std::tie(s.k, s.links, s.rechts, s.kleur), std::tie(v.k, v.links, v.rechts, v.kleur)) << v.k;
        EXPECT_NEAR(double(s.kans), double(v.kans), 1e-12) << v.k;
    }

    // The lower chart under an upper one from column 60 to 961, top row 10,
    // base at 250. Default n = 100: k 20..79, so the axis runs from 0.195 to
    // 0.795. Curve point i lies at p0 + (end - p0) ((i - 50) / 50)^2; its
    // power (or 1 - power) from the binomial sums of Python's exact fractions.
    struct punt {
        size_t i;
        int x, y, yinvers;
    };
    struct geval {
        int32_t n;
        const char* p1;
        ext sx, ox;
        int plek;
        std::vector<punt> punten;
    };
    const geval gevallen[] = {
        // 901 / 0.6 and 60 - 0.195 sx; p = 0.195, 0.42375, 0.5, 0.57375, 0.795
        // with power 0.999998, 0.281752, 0.035200, 0.264978, 0.999993.
        {100, "0.6", 1501.666666667L, -232.825L, 668,
         {{0, 60, 10, 250}, {25, 404, 182, 78}, {50, 518, 242, 18}, {75, 629, 186, 74}, {100, 961, 10, 250}}},
        // n = 2: the axis from -0.25 to 1.25, the curve only over 0..1, and
        // no critical region, so no power anywhere.
        {2, "0.3", 600.666666667L, 210.166666667L, 390, {{0, 210, 250, 10}, {100, 811, 250, 10}}},
    };
    ttweebinindeling boven;
    boven.links = 60;
    boven.rechts = 961;
    boven.boven = 10;
    for (const geval& g : gevallen) {
        tonderscheiding o;
        ASSERT_TRUE(o.zetn(g.n));
        ASSERT_TRUE(o.zetp1(g.p1));
        const ttweebinindeling od = onderscheidingonderindeling(boven, 250, o);
        EXPECT_EQ(std::make_tuple(od.links, od.rechts, od.boven, od.onder), std::make_tuple(60, 961, 10, 250));
        EXPECT_NEAR(double(od.sx), double(g.sx), 1e-6);
        EXPECT_NEAR(double(od.ox), double(g.ox), 1e-6);
        EXPECT_EQ(od.sy, -240);
        EXPECT_EQ(od.oy, 250);
        const tonderscheidingkromme k = onderscheidingkromme(od, o, false), ki = onderscheidingkromme(od, o, true);
        ASSERT_EQ(k.lijn.size(), 101u);
        EXPECT_EQ(k.plek, g.plek);
        EXPECT_EQ(ki.plek, g.plek);
        for (const punt& p : g.punten) {
            EXPECT_EQ(k.lijn[p.i], QPoint(p.x, p.y)) << g.n << " " << p.i;
            EXPECT_EQ(ki.lijn[p.i], QPoint(p.x, p.yinvers)) << g.n << " " << p.i;
        }
    }
}
