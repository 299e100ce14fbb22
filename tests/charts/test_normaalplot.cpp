// The normal probability plot: normal scores on the plotting positions
// k / (n + 1) against R, the symmetric score axis, the fitted line and its
// clipping, and plots of no values, one value or values beyond the division.
#include <gtest/gtest.h>

#include "charts/normaalplot.h"
#include "core/indeling.h"
#include "core/quantiles.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "platform/canvas.h"
#include "tests/charts/test_diagramgegevens.h"
#include "tests/charts/test_diagramhulp.h"

using namespace diagramtest;

namespace {

// A plot of the values of one variable, with its statistics block and its
// prepared division, as the histogram window hands them over.
struct plotvan {
    tsetup d;
    tvariabele* x = nullptr;
    tbesstatlijst blokken;
    std::vector<tsort> lijst;
    std::unique_ptr<tindeling> deling;
    tnormaalplot plot;
    explicit plotvan(const std::vector<ext>& waarden)
    {
        x = bouwer::voegtoe(d, "x", soortreal);
        x->decimalen = 1;
        voegreals(d, x, waarden);
        d.bepaalextremen(*x);
        ext lo, hi;
        d.maakbesstatlijst(blokken, {x}, x, lo, hi, lijst);
        deling = tindeling::Createkopie(*x->indeling);
        deling->variabele = x;
        deling->maaktitels();
        plot.statistiek = blokken.front().blok.get();
        plot.waarden = blokken.front().blok->items.get();
        plot.indeling = deling.get();
    }
};

} // namespace

class Normaalplot : public ::testing::Test {
protected:
    Profiel profiel;
    tvastemaat maat{96};
};

// R: qnorm((1:n) / (n + 1)), i.e. qqnorm's scores with ppoints(n, a = 0);
// the rational approximation is good to 4.5e-4.
TEST_F(Normaalplot, NormalScoresAgainstR)
{
    struct geval {
        int n;
        std::vector<double> z;
    } const gevallen[] = {
        {1, {0}},
        {4, {-0.8416212336, -0.2533471031, 0.2533471031, 0.8416212336}},
        {5, {-0.9674215661, -0.4307272993, 0, 0.4307272993, 0.9674215661}},
        {9, {-1.2815515655, -0.8416212336, -0.5244005127, -0.2533471031, 0, 0.2533471031, 0.5244005127,
             0.8416212336, 1.2815515655}},
        {50, {-2.06191650081, -1.75986102793, -1.56472647136, -1.41570209380, -1.29280522920}},
    };
    for (const geval& g : gevallen)
        for (size_t k = 0; k < g.z.size(); ++k)
            EXPECT_NEAR(double(normaalscore(int64_t(k) + 1, g.n)), g.z[k], 4.5e-4) << g.n << " " << k;
    EXPECT_EQ(normaalscore(3, 5), 0);  // the median position scores 0 exactly
    EXPECT_EQ(normaalscore(0, 5), ontbrekend);
    EXPECT_EQ(normaalscore(6, 5), ontbrekend);
}

// The score axis covers ZET1(1 / (n + 1)) to its negative, widening with n.
TEST_F(Normaalplot, ScoreAxisIsSymmetricAndWidens)
{
    struct geval {
        int n;
        ext lo, hi;
        int intervallen;
    } const gevallen[] = {{4, -1, 1, 2}, {9, -2, 2, 4}, {150, -3, 3, 6}, {1, -1, 1, 2}, {0, -2, 2, 4}};
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.n);
        std::vector<ext> w;
        for (int i = 0; i < g.n; ++i)
            w.push_back(i);
        plotvan p(w);
        const tnormaalplotbeeld b = maaknormaalplotbeeld(p.plot, maat, 652, 426);
        EXPECT_EQ(b.xas.minimum, g.lo);
        EXPECT_EQ(b.xas.maximum, g.hi);
        EXPECT_EQ(b.xas.aantalstrepen, g.intervallen);
        EXPECT_EQ(b.punten.size(), size_t(g.n));
    }
}

TEST_F(Normaalplot, LayoutFromTheFont)
{
    plotvan p(std::vector<ext>(irislengte.begin(), irislengte.begin() + 50));
    maat.font = normaalplotfont();
    const int lh = maat.regelhoogte();
    const tnormaalplotbeeld b = maaknormaalplotbeeld(p.plot, maat, 652, 426);
    EXPECT_EQ(b.regelhoogte, lh);
    EXPECT_EQ(b.yas.y1, 10);
    EXPECT_EQ(b.yas.y2, 426 - 3 * lh);
    EXPECT_EQ(b.xas.x1, b.yas.x1);
    EXPECT_EQ(b.xas.y1, b.yas.y2);
    EXPECT_EQ(b.ytitel, "x");
    EXPECT_EQ(p.plot.caption(), "Normaliteitsplot voor variabele  x");
    // The values span the division (4.3 .. 5.8 in classes of the variable).
    EXPECT_LE(b.yas.minimum, 4.3L);
    EXPECT_GE(b.yas.maximum, 5.8L);
    // Points from the largest value down, each once.
    ASSERT_FALSE(b.punten.empty());
    EXPECT_LT(b.punten.front().y(), b.punten.back().y());
    EXPECT_GT(b.punten.front().x(), b.punten.back().x());
}

// A value equal to m + z s for its own score lies on the fitted line.
TEST_F(Normaalplot, PointsOnTheFittedLine)
{
    const ext m = 10, s = 2;
    const int n = 25;
    std::vector<ext> w;
    for (int k = 1; k <= n; ++k)
        w.push_back(m + s * ZET1(ext(k) / (n + 1)));
    plotvan p(w);
    tbesstat& stat = *p.blokken.front().blok;
    stat.gemiddelde = m;
    stat.sdkeuze = s;
    p.plot.bestelijn = true;
    const tnormaalplotbeeld b = maaknormaalplotbeeld(p.plot, maat, 652, 426);
    ASSERT_TRUE(b.metlijn);
    ASSERT_EQ(b.punten.size(), size_t(n));
    const double dx = b.lijneind.x() - b.lijnbegin.x(), dy = b.lijneind.y() - b.lijnbegin.y();
    for (const QPoint& q : b.punten)
        EXPECT_NEAR(q.y(), b.lijnbegin.y() + dy * (q.x() - b.lijnbegin.x()) / dx, 1.5);
}

// Values beyond the division's bounds still lie inside the plot, and the
// fitted line of a wide spread leaves no mark above or below it.
TEST_F(Normaalplot, PlotHoldsAllValuesAndClipsTheLine)
{
    plotvan p({1, 2, 3, 4, 15});
    p.deling->keuze = 1;
    p.deling->vrij->Add("0");
    p.deling->vrij->Add("10");
    p.deling->maaktitels();
    p.plot.bestelijn = true;
    p.blokken.front().blok->sdkeuze = 50;  // steeper than the plot is high
    TBitmap bitmap(652, 426);
    tnormaalplotbeeld b;
    ASSERT_TRUE(tekennormaalplot(bitmap.Canvas(), p.plot, 652, 426, &b));
    EXPECT_GE(b.yas.maximum, 15);
    for (const QPoint& q : b.punten) {
        EXPECT_GE(q.y(), b.yas.y1);
        EXPECT_LE(q.y(), b.yas.y2);
    }
    const QImage& beeld = bitmap.Image();
    const QRect boven(b.xas.x1 + 2, 0, b.xas.x2 - b.xas.x1 - 4, b.yas.y1 - 1);
    EXPECT_EQ(telkleur(beeld, qRgb(0, 0, 0), boven), 0);
    EXPECT_GT(telkleur(beeld, qRgb(0, 0, 0), QRect(b.xas.x1 + 2, b.yas.y1 + 2, b.xas.x2 - b.xas.x1 - 4,
                                                   b.yas.y2 - b.yas.y1 - 4)), 50);
}

TEST_F(Normaalplot, PaintedPicture)
{
    plotvan p(std::vector<ext>(irislengte.begin(), irislengte.begin() + 50));
    p.x->naam = "kelkbladlengte";
    p.plot.bestelijn = true;
    TBitmap bitmap(652, 426);
    tnormaalplotbeeld b;
    ASSERT_TRUE(tekennormaalplot(bitmap.Canvas(), p.plot, 652, 426, &b));
    const QImage& beeld = bitmap.Image();
    bewaarplaatje(beeld, "diagram-normaalplot.png");
    // The white plot area with black points in it, the window colour around.
    EXPECT_GT(telkleur(beeld, qRgb(255, 255, 255)), 100000);
    EXPECT_GT(telkleur(beeld, qRgb(240, 240, 240)), 20000);
    EXPECT_EQ(beeld.pixel(b.punten[0]) & 0xFFFFFF, 0u);
}
