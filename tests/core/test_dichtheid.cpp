#include "core/dichtheid.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/toeval.h"
#include "core/vars.h"
#include "core/verdeling.h"
#include "tests/core/verdelingbouwer.h"

namespace {

// A plot from (50, 100) to (450, 300): base line at row 300, 200 rows high.
t_assen maakassen(ext xmin, ext xmax, ext ymax)
{
    t_assen a;
    a.xas.minimum = xmin;
    a.xas.maximum = xmax;
    a.xas.x1 = 50;
    a.xas.x2 = 450;
    a.xas.y1 = a.xas.y2 = 300;
    a.yas.minimum = 0;
    a.yas.maximum = ymax;
    a.yas.x1 = a.yas.x2 = 50;
    a.yas.y1 = 100;
    a.yas.y2 = 300;
    return a;
}

bool binnenpixelbereik(const tkrommepunten& k)
{
    for (const auto& stuk : k)
        for (const QPoint& p : stuk)
            if (std::abs(p.x()) > 16000 || std::abs(p.y()) > 16000)
                return false;
    return true;
}

} // namespace

TEST(Dichtheidskromme, StandardNormalFitsTheVerticalAxis)
{
    const t_assen a = maakassen(-4, 4, 0.4L);
    const tkrommepunten k = berekenkromme(a, maakverdeling(verdelingNormaal, 0, 0, 0, 0, 1));
    ASSERT_EQ(k.size(), 1u);
    ASSERT_EQ(k[0].size(), 201u);
    // Row = round(300 - 500 dnorm(x)); dnorm from R: dnorm(c(-4, -2, -1, 0, 1)).
    struct geval {
        int i, x, y;
    };
    for (const geval g : {geval{0, 50, 300}, geval{50, 150, 273}, geval{75, 200, 179}, geval{100, 250, 101},
                          geval{125, 300, 179}, geval{200, 450, 300}}) {
        SCOPED_TRACE(g.i);
        EXPECT_EQ(k[0][size_t(g.i)], QPoint(g.x, g.y));
    }
}

TEST(Dichtheidskromme, ChiSquareStartsAtZeroOnTheBase)
{
    t_assen a = maakassen(-2, 10, 1);
    const tkrommepunten k = berekenverdelingskromme(a, maakverdeling(verdelingChikwadraat, 3, 0, 0, 0, 0));
    // The peak at the mode 1: dchisq(1, 3) in R.
    EXPECT_NEAR(double(a.yas.maximum), 0.241970724519143365, 1e-12);
    ASSERT_EQ(k.size(), 1u);
    ASSERT_EQ(k[0].size(), 202u);
    // Column of 0: 50 + 2/12 * 400 = 116.67.
    EXPECT_EQ(k[0][0], QPoint(117, 300));
    EXPECT_EQ(k[0][1], QPoint(117, 300));
    // x = 2.5 and 10: rows 300 - 200 dchisq(x, 3) / dchisq(1, 3).
    EXPECT_EQ(k[0][51], QPoint(200, 151));
    EXPECT_EQ(k[0][201], QPoint(450, 293));
}

TEST(Dichtheidskromme, PeakScaleCarriesOverToALaterCurve)
{
    t_assen a = maakassen(-4, 4, 1);
    // Normal(0, 2) peaks at 1 / (2 sqrt(2 pi)) = 0.19947114020071635.
    berekenverdelingskromme(a, maakverdeling(verdelingNormaal, 0, 0, 0, 0, 2));
    EXPECT_NEAR(double(a.yas.maximum), 0.19947114020071635, 1e-12);
    // The standard normal is twice as high: its top lies 400 rows above the base.
    const tkrommepunten k = berekenkromme(a, maakverdeling(verdelingNormaal, 0, 0, 0, 0, 1));
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0][100], QPoint(250, -100));
}

TEST(Dichtheidskromme, KindsWithoutAPeakTakeTheHighestValueInRange)
{
    t_assen a = maakassen(0, 10, 1);
    berekenverdelingskromme(a, maakverdeling(verdelingBinomiaal, 10, 0, 0, 0.5L, 0));
    // dbinom(5, 10, 0.5) in R.
    EXPECT_NEAR(double(a.yas.maximum), 0.24609375, 1e-12);
}

TEST(Dichtheidskromme, NoScaleOrNoDensityDrawsNothing)
{
    const ext nan = std::numeric_limits<ext>::quiet_NaN();
    const ext inf = std::numeric_limits<ext>::infinity();
    const tverdeling normaal = maakverdeling(verdelingNormaal, 0, 0, 0, 0, 1);
    struct geval {
        const char* naam;
        ext xmin, xmax, ymax;
    };
    for (const geval g : {geval{"ymax 0", -4, 4, 0}, geval{"ymax negatief", -4, 4, -1},
                          geval{"ymax ontbrekend", -4, 4, ontbrekend}, geval{"ymax nan", -4, 4, nan},
                          geval{"x zonder breedte", 2, 2, 0.4L}, geval{"x ontbrekend", ontbrekend, 4, 0.4L},
                          geval{"x oneindig", -inf, 4, 0.4L}}) {
        SCOPED_TRACE(g.naam);
        EXPECT_TRUE(berekenkromme(maakassen(g.xmin, g.xmax, g.ymax), normaal).empty());
    }
    // A normal without spread has no density and no peak: the axis stays.
    t_assen a = maakassen(-4, 4, 0.7L);
    EXPECT_TRUE(berekenverdelingskromme(a, maakverdeling(verdelingNormaal, 0, 0, 0, 0, 0)).empty());
    EXPECT_EQ(a.yas.maximum, 0.7L);
}

TEST(Dichtheidskromme, SteepCurvesStayInsideThePlot)
{
    // Chi-square(1) and F(1, 5) rise without bound at 0.
    for (const tverdeling& v :
         {maakverdeling(verdelingChikwadraat, 1, 0, 0, 0, 0), maakverdeling(verdelingF, 1, 5, 0, 0, 0)}) {
        SCOPED_TRACE(v.soort);
        TBitmap b(500, 400);
        t_assen a = maakassen(-1, 6, 1);
        a.canvas = &b.Canvas();
        b.Canvas().Pen.Color = clGreen;
        const tkrommepunten k = berekenverdelingskromme(a, v);
        ASSERT_FALSE(k.empty());
        EXPECT_TRUE(binnenpixelbereik(k));
        tekenverdelingskromme(a, v, clRed);
        EXPECT_EQ(b.Canvas().Pen.Color, clRed);
        EXPECT_FALSE(b.Canvas().ClipRect().has_value());
        const QImage beeld = b.Image();
        int inkt = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                if (beeld.pixel(x, y) != qRgb(255, 255, 255)) {
                    ++inkt;
                    EXPECT_TRUE(x >= 50 && x <= 450 && y >= 99 && y <= 301) << x << "," << y;
                }
        EXPECT_GT(inkt, 100);
    }
}

TEST(Dichtheidskromme, DrawingRestoresThePenColour)
{
    TBitmap b(500, 400);
    t_assen a = maakassen(-4, 4, 0.4L);
    a.canvas = &b.Canvas();
    b.Canvas().Pen.Color = clGreen;
    tekenkromme(a, maakverdeling(verdelingNormaal, 0, 0, 0, 0, 1), clBlue);
    EXPECT_EQ(b.Canvas().Pen.Color, clGreen);
    EXPECT_EQ(b.Image().pixelColor(250, 101), kleurvanbgr(clBlue));
}

// ---- Normal draws ----

TEST(Randomnormaal, NoSpreadGivesMissingAndClearsOk)
{
    const uint32_t zaad = randseed;
    for (const ext sigma : {ext(0), ext(-1), ontbrekend, std::numeric_limits<ext>::quiet_NaN()}) {
        bool ok = true;
        EXPECT_EQ(randomnormaal(5, sigma, ok), ontbrekend);
        EXPECT_FALSE(ok);
    }
    bool ok = true;
    EXPECT_EQ(randomnormaal(ontbrekend, 1, ok), ontbrekend);
    EXPECT_FALSE(ok);
    EXPECT_EQ(randseed, zaad);  // nothing drawn
}

TEST(Randomnormaal, BoxMullerOnTheProgramGenerator)
{
    // From seed 12345 the generator gives u1, u2, u3, u4; computed in Python:
    // 10 + 2 cos(2 pi u2) sqrt(-2 ln u1), and the same for u3, u4.
    randseed = 12345;
    bool ok = false;
    EXPECT_NEAR(double(randomnormaal(10, 2, ok)), 9.32396810623241, 1e-12);
    EXPECT_FALSE(ok);  // success leaves ok alone
    EXPECT_NEAR(double(randomnormaal(10, 2, ok)), 5.754735290941321, 1e-12);
    EXPECT_EQ(randseed, 2377737157u);  // two draws per call

    // Seed 649090867 steps to 0: u1 = 0 stands in as 2^-33, u2 from seed 0.
    randseed = 649090867u;
    ok = true;
    const ext x = randomnormaal(3, 0.5L, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(double(x), 6.381852817500947, 1e-12);
}

TEST(Randomnormaal, MeanSpreadAndShapeOverManyDraws)
{
    constexpr int n = 200000;
    constexpr ext mu = 10, sigma = 2;
    randseed = 20240601u;
    std::vector<double> z(n);
    bool ok = true;
    long double som = 0, kwadraten = 0;
    for (int i = 0; i < n; ++i) {
        const ext x = randomnormaal(mu, sigma, ok);
        som += x;
        z[size_t(i)] = double((x - mu) / sigma);
    }
    ASSERT_TRUE(ok);
    const long double gem = som / n;
    for (const double v : z)
        kwadraten += (v * sigma + mu - gem) * (v * sigma + mu - gem);
    const long double s2 = kwadraten / (n - 1);

    // Each test at the 0.1% level. z-test of the mean: qnorm(0.9995) in R.
    EXPECT_LT(fabsl(gem - mu) / (sigma / sqrtl(n)), 3.290526731);
    // Chi-square test of the variance: qchisq(c(0.0005, 0.9995), 199999) in R.
    const long double chi = (n - 1) * s2 / (sigma * sigma);
    EXPECT_GT(chi, 197924.442856);
    EXPECT_LT(chi, 202086.660545);
    // Kolmogorov-Smirnov against the standard normal: sqrt(n) D below
    // scipy.stats.kstwobign.ppf(0.999).
    std::sort(z.begin(), z.end());
    double d = 0;
    for (int i = 0; i < n; ++i) {
        const double f = 0.5 * std::erfc(-z[size_t(i)] / std::sqrt(2.0));
        d = std::max({d, f - double(i) / n, double(i + 1) / n - f});
    }
    EXPECT_LT(std::sqrt(double(n)) * d, 1.949474603504375);
}
