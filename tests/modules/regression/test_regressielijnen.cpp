// The lines, labels, mapping and drawing shared by the pages of the
// regression-lines lesson.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/vars.h"
#include "modules/regression/regressielijnen.h"

namespace {

std::vector<tpunt> puntenvan(const std::vector<double>& x, const std::vector<double>& y)
{
    std::vector<tpunt> p(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        p[i].x = x[i];
        p[i].y = y[i];
    }
    return p;
}

// The Dutch decimal sign for the label texts.
class Kommateken {
public:
    Kommateken() : oud_(systeemdecimaalteken) { systeemdecimaalteken = ','; }
    ~Kommateken() { systeemdecimaalteken = oud_; }

private:
    char oud_;
};

struct tlijnengeval {
    const char* naam;
    std::vector<double> x, y;
    bool ok;
    double a = 0, b = 0, r = 0, c = 0, d = 0, ac = 0, bc = 0;
};

} // namespace

// Reference values from scipy.stats.linregress of y on x and of x on y
// (c = -intercept/slope, d = 1/slope of the second), numpy.corrcoef for r,
// and std(y, ddof=1)/std(x, ddof=1) with the sign of r for the central line.
TEST(Regressielijnen, CalculatelijnAgainstLeastSquares)
{
    const std::vector<tlijnengeval> gevallen = {
        {"one point", {1}, {2}, false},
        {"two points", {0, 2}, {0, 1}, true, 0, 0.5, 1, 0, 0.5, 0, 0.5},
        {"two points falling", {-1, 1}, {1, -2}, true, -0.5, -1.5, -1, -0.5, -1.5, -0.5, -1.5},
        {"vertical", {1.1, 1.1, 1.1}, {0, 1, 2.5}, false},
        // Here the raw sums leave a spread in x of about 1.7e-18 and a slope of -0.25.
        {"vertical, inexact sums", std::vector<double>(11, 0.37),
         {0.0, 1.3, -0.3, 1.0, -0.6, 0.7, -0.9, 0.4, -1.2, 0.1, 1.4}, false},
        {"horizontal", {-1, 0.3, 2}, {0.7, 0.7, 0.7}, false},
        {"zero covariance", {-1, 1, 0, 0}, {0, 0, 1, -1}, false},
        {"rising", {-2, -1, 0.5, 1, 2.5}, {-1.2, 0.3, 0.1, 1.1, 1.4}, true, 0.235772357723577, 0.521138211382114,
         0.899135856918384, 0.211076443057722, 0.644617784711389, 0.224080207151739, 0.579598964241305},
        {"falling", {-2.2, -1.5, -0.3, 0.4, 1.1, 2.0}, {1.3, 0.2, 0.9, -0.4, -0.2, -1.1}, true, 0.0770153231179214,
         -0.475816122584943, -0.855612127529189, 0.0625035004200504, -0.649957994959395, 0.0703240047606822,
         -0.556111942871814},
        {"eight points", {0.25, -1.75, 2.1, -0.6, 1.3, -2.3, 0.9, -0.1},
         {-0.35, 0.8, -1.05, 0.15, 0.45, 0.6, -0.7, 0.05}, true, -0.0145574410452517, -0.33229764181007,
         -0.76736777614939, -0.0203578278590266, -0.564313114361065, -0.0170758924904796, -0.433035699619186},
    };
    for (const tlijnengeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::vector<tpunt> p = puntenvan(g.x, g.y);
        const tregressielijnen l = calculatelijn(p);
        ASSERT_EQ(l.ok, g.ok);
        EXPECT_EQ(l.n, static_cast<int32_t>(p.size()));
        if (!g.ok)
            continue;
        const double tol = 1e-12;
        EXPECT_NEAR(double(l.a), g.a, tol);
        EXPECT_NEAR(double(l.b), g.b, tol);
        EXPECT_NEAR(double(l.r), g.r, tol);
        EXPECT_NEAR(double(l.c), g.c, tol);
        EXPECT_NEAR(double(l.d), g.d, tol);
        EXPECT_NEAR(double(l.ac), g.ac, tol);
        EXPECT_NEAR(double(l.bc), g.bc, tol);
    }
    EXPECT_FALSE(calculatelijn({}).ok);
}

TEST(Regressielijnen, LabelTextsCarryABlankAfterTheMinusSign)
{
    const Kommateken komma;
    EXPECT_EQ(vergelijkingyopx(-0.5L, -1.2L), "y = - 0,5000 x - 1,2000");
    EXPECT_EQ(vergelijkingyopx(0.5L, 1.2L), "y = 0,5000 x + 1,2000");
    EXPECT_EQ(vergelijkingyopx(0, 0), "y = 0,0000 x + 0,0000");
    EXPECT_EQ(vergelijkingyopx(-2.25L, 0), "y = - 2,2500 x + 0,0000");
    // x on y: y = c + d x read as x = (1/d) y - c/d.
    EXPECT_EQ(vergelijkingxopy(1, 2), "x = 0,5000 y - 0,5000");
    EXPECT_EQ(vergelijkingxopy(1, -2), "x = - 0,5000 y + 0,5000");
    EXPECT_EQ(vergelijkingxopy(0, 4), "x = 0,2500 y + 0,0000");
    EXPECT_EQ(vergelijkingxopy(1, 0), "");
    EXPECT_EQ(getalminspatie(4, -0.89913586L), "- 0,8991");
    EXPECT_EQ(getalminspatie(4, 0.25L), "0,2500");
}

TEST(Regressielijnen, PlaneMappingAndItsInverse)
{
    tvlak v;
    v.breedte = 6;
    v.hoogte = 3;
    v.zetafmeting(600, 300);
    EXPECT_EQ(v.pixelx(0), 300);
    EXPECT_EQ(v.pixely(0), 150);
    EXPECT_EQ(v.pixelx(-3), 0);
    EXPECT_EQ(v.pixely(1.5L), 0);
    EXPECT_EQ(v.pixelx(1), 400);
    EXPECT_EQ(v.pixely(1), 50);
    const tpunt p = v.puntop(450, 75);
    EXPECT_NEAR(double(p.x), 1.5, 1e-15);
    EXPECT_NEAR(double(p.y), 0.75, 1e-15);
    tvlak leeg;
    leeg.zetafmeting(0, 0);
    EXPECT_FALSE(leeg.bruikbaar());
    EXPECT_EQ(leeg.wereldx(10), 0);
    EXPECT_EQ(leeg.wereldy(10), 0);
}

TEST(Regressielijnen, ResidualSquaresLieBetweenPointAndLine)
{
    tvlak v;
    v.breedte = 6;
    v.hoogte = 6;
    v.zetafmeting(600, 600); // 100 pixels a unit both ways
    std::vector<tpunt> p = puntenvan({0, 1}, {1, -0.5});
    for (tpunt& q : p)
        v.plaats(q);
    // Rising line y = x: the point above it gets its square down and left,
    // the one below it up and right.
    const ext s = berekenkwadraten(p, v, 1, 0);
    EXPECT_NEAR(double(s), 1 + 2.25, 1e-15);
    EXPECT_EQ(p[0].hoekx, p[0].pixelx - 100);
    EXPECT_EQ(p[0].hoeky, p[0].pixely + 100);
    EXPECT_EQ(p[1].hoekx, p[1].pixelx + 150);
    EXPECT_EQ(p[1].hoeky, p[1].pixely - 150);
    // Falling line y = -x: above it the square goes down and right.
    berekenkwadraten(p, v, -1, 0);
    EXPECT_EQ(p[0].hoekx, p[0].pixelx + 100);
    EXPECT_EQ(p[0].hoeky, p[0].pixely + 100);
}

TEST(Regressielijnen, TicksAtWholeCoordinatesInsideThePaintBox)
{
    EXPECT_EQ(hoogstestreepje(200, 600), 2); // a tick at 3 would lie on the edge
    EXPECT_EQ(hoogstestreepje(199.9L, 600), 3);
    EXPECT_EQ(hoogstestreepje(227, 314), 1);
    EXPECT_EQ(hoogstestreepje(400, 300), 0);
    EXPECT_EQ(hoogstestreepje(0, 300), 0);
    EXPECT_EQ(hoogstestreepje(0.001L, 300), 50);
}

TEST(Regressielijnen, ASteepLineIsCutBeforeItIsRounded)
{
    tvlak v;
    v.breedte = 6;
    v.hoogte = 3;
    v.zetafmeting(600, 300);
    TBitmap b(600, 300);
    TCanvas& c = b.Canvas();
    c.Pen = TPen{clBlack, 1, psSolid};
    // y = 1e7 (x - 1): crosses the x axis at x = 1, pixel 400, and is
    // nearly vertical; rounding its ends first would move it.
    tekenlijnoverhetvlak(c, v, 1e7L, -1e7L);
    const QImage& beeld = b.Image();
    EXPECT_EQ(beeld.pixelColor(400, 150), QColor(Qt::black));
    EXPECT_EQ(beeld.pixelColor(400, 10), QColor(Qt::black));
    EXPECT_EQ(beeld.pixelColor(300, 150), QColor(Qt::white));
    // A line that is not a number draws nothing.
    TBitmap leeg(600, 300);
    tekenlijnoverhetvlak(leeg.Canvas(), v, NAN, 0);
    tekenlijnoverhetvlak(leeg.Canvas(), v, 1, INFINITY);
    const QImage& wit = leeg.Image();
    for (int x = 0; x < 600; x += 7)
        for (int y = 0; y < 300; y += 7)
            ASSERT_EQ(wit.pixelColor(x, y), QColor(Qt::white));
}
