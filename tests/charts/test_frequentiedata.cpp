// Statistics of frequency data, the normal approximation of a class table
// and the sequence plot's value range: numbers against R, and the data
// that must not reach a chart (a spread of 0, zero and negative counts).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

#include "charts/frekstat.h"
#include "charts/normaalbenadering.h"
#include "charts/volgorde.h"
#include "core/setup.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"

namespace {

// A class table: one record per class value with its count.
struct tklassentabel {
    tsetup d;
    tvariabele* waarde = nullptr;
    tvariabele* frek = nullptr;
    tklassentabel(const std::vector<ext>& waarden, const std::vector<ext>& frekwenties)
    {
        waarde = bouwer::voegtoe(d, "x", soortreal);
        waarde->decimalen = 1;
        frek = bouwer::voegtoe(d, "f", soortreal);
        frek->decimalen = 0;
        for (size_t i = 0; i < waarden.size(); ++i) {
            tpersoon* p = d.voegrecordtoe();
            p->zetreal(bouwer::o(waarde), waarden[i]);
            p->zetreal(bouwer::o(frek), frekwenties[i]);
        }
    }
};

} // namespace

TEST(Frekstat, WeightedAndUnweightedAgainstR)
{
    bouwer::Schakelaars n1(false, false);
    struct geval {
        std::vector<ext> x, f;
        bool gewogen;
        int n;
        double gemiddelde, mediaan, sd;
    };
    const geval gevallen[] = {
        // x <- rep(c(10,20,30,40), c(3,5,0,2)); mean(x); median(x); sd(x)
        {{10, 20, 30, 40}, {3, 5, 0, 2}, true, 10, 21, 20, 11.0050493461461},
        // x <- c(1.5, 2.5, 4); mean(x); median(x); sd(x)
        {{1.5, 2.5, 4}, {7, 7, 7}, false, 3, 2.66666666666667, 2.5, 1.25830573921179},
        // The record with a negative count is left out: the first case again.
        {{10, 20, 50, 30, 40}, {3, 5, -1, 0, 2}, true, 10, 21, 20, 11.0050493461461},
    };
    for (const geval& g : gevallen) {
        tklassentabel t(g.x, g.f);
        const tfrekstat s = berekenfrekstat(t.d, t.waarde, g.gewogen ? t.frek : nullptr);
        ASSERT_TRUE(s.getoond);
        EXPECT_EQ(s.aantal, g.n);
        verwachtBijna(s.gemiddelde, g.gemiddelde, 1e-12);
        verwachtBijna(s.mediaan, g.mediaan, 1e-12);
        verwachtBijna(s.sd, g.sd, 1e-12);
    }
    // With the n divisor: sd(x) * sqrt(9/10) in R.
    bouwer::Schakelaars nn(true, false);
    tklassentabel t({10, 20, 30, 40}, {3, 5, 0, 2});
    verwachtBijna(berekenfrekstat(t.d, t.waarde, t.frek).sd, 10.4403065089106, 1e-12);
}

TEST(Frekstat, NoCountsOrOnlyNegativeOnesShowNothing)
{
    for (const std::vector<ext>& f : {std::vector<ext>{0, 0, 0}, std::vector<ext>{-2, -1, -3}}) {
        tklassentabel t({1, 2, 3}, f);
        const tfrekstat s = berekenfrekstat(t.d, t.waarde, t.frek);
        EXPECT_FALSE(s.getoond);
        EXPECT_EQ(frekstatrooster(s)[2].waarde, "");
    }
    tklassentabel t({1, 2, 3}, {0, -1, 0});
    EXPECT_EQ(berekenfrekstat(t.d, t.waarde, t.frek).melding,
              "Negatieve frequenties zijn niet toegestaan bij Frequentie");
    // One observation has no spread: "-" in place of a number.
    tklassentabel een({5, 6}, {1, 0});
    const tfrekstat s = berekenfrekstat(een.d, een.waarde, een.frek);
    ASSERT_TRUE(s.getoond);
    EXPECT_EQ(frekstatrooster(s)[3].waarde, "-");
}

TEST(Normaalbenadering, ExpectedFrequenciesAgainstR)
{
    bouwer::Punt punt;
    struct geval {
        std::vector<ext> x, f;
        double gemiddelde, sd;
        std::vector<double> verwacht;
    };
    const geval gevallen[] = {
        // v <- 1:3; f <- c(1,2,1); xx <- rep(v,f); 4 * diff(pnorm(c(.5,1.5,2.5,3.5), mean(xx), sd(xx)))
        {{1, 2, 3}, {1, 2, 1}, 2, 0.816496580927726, {0.948197589770453, 1.83883450157032, 0.948197589770453}},
        // v <- 1:5; f <- c(2,5,8,4,1); 20 * diff(pnorm(seq(0.5, 5.5), mean(xx), sd(xx)))
        {{1, 2, 3, 4, 5},
         {2, 5, 8, 4, 1},
         2.85,
         1.03998987849326,
         {1.70412796700692, 5.42205821008302, 7.31570550478203, 4.19353350978607, 1.01782626537447}},
        // Classes out of order are sorted first: the same table.
        {{4, 1, 5, 3, 2},
         {4, 2, 1, 8, 5},
         2.85,
         1.03998987849326,
         {1.70412796700692, 5.42205821008302, 7.31570550478203, 4.19353350978607, 1.01782626537447}},
    };
    for (const geval& g : gevallen) {
        tklassentabel t(g.x, g.f);
        const tnormaalbenadering b = berekennormaalbenadering(t.d, t.waarde, t.frek);
        ASSERT_TRUE(b.geldig) << b.fout;
        verwachtBijna(b.gemiddelde, g.gemiddelde, 1e-12);
        verwachtBijna(b.standaarddeviatie, g.sd, 1e-12);
        ASSERT_EQ(b.gewicht.size(), g.verwacht.size());
        for (size_t i = 0; i < g.verwacht.size(); ++i)
            verwachtBijna(b.gewicht[i], g.verwacht[i], 1e-9);
    }
    tklassentabel t({1, 2, 3}, {1, 2, 1});
    EXPECT_EQ(berekennormaalbenadering(t.d, t.waarde, t.frek).intervallen, "0.50 - 1.50 - 2.50 - 3.50");
}

// Data that give no normal curve leave the table invalid and the data set as it was.
TEST(Normaalbenadering, NoSpreadZeroOrNegativeCountsAreRefused)
{
    struct geval {
        std::vector<ext> x, f;
        const char* fout;
    };
    const geval gevallen[] = {
        {{1, 2, 3}, {0, 5, 0}, ""},    // every observation in one class: sd 0
        {{1, 2, 3}, {0, 0, 0}, ""},    // no observations
        {{1, 2, 3}, {2, -1, 2}, "Negatieve frequenties zijn niet toegestaan bij Frequentie"},
        {{1, 2}, {3, 4}, "Te weinig klassen"},
    };
    for (const geval& g : gevallen) {
        tklassentabel t(g.x, g.f);
        const tnormaalbenadering b = berekennormaalbenadering(t.d, t.waarde, t.frek);
        EXPECT_FALSE(b.geldig);
        EXPECT_EQ(b.fout, g.fout);
        for (ext w : b.gewicht)
            EXPECT_TRUE(std::isfinite(static_cast<double>(w)));
        tvariabele* x = t.waarde;
        tvariabele* f = t.frek;
        EXPECT_FALSE(voegnormaalbenaderingtoe(t.d, x, f));
        EXPECT_EQ(t.d.variabelen->Count(), 2);
    }
}

TEST(Volgordeplot, EqualOrMissingExtremesStillGiveAScaleOrNone)
{
    struct geval {
        ext lo, hi;
        bool goed;
        double min, max;
    };
    const geval gevallen[] = {
        {0, 10, true, -1, 11},
        {5, 5, true, 4.5, 5.5},   // one value: a margin of a tenth of it
        {0, 0, true, -1, 1},      // all zero: a margin of 1
        {-4, -4, true, -4.4, -3.6},
        {ontbrekend, 3, false, 0, 0},
        {3, 1, false, 0, 0},
    };
    for (const geval& g : gevallen) {
        ext mn = 0, mx = 0;
        ASSERT_EQ(volgordebereik(g.lo, g.hi, mn, mx), g.goed);
        if (!g.goed)
            continue;
        verwachtBijna(mn, g.min, 1e-12, 1e-15);
        verwachtBijna(mx, g.max, 1e-12, 1e-15);
        EXPECT_GT(mx, mn);
    }
}

TEST(Volgordeplot, PagesOfAFixtureAndItsDrawing)
{
    EXPECT_EQ(volgordepuntenperpagina(680), 65);
    EXPECT_EQ(volgordepuntenperpagina(49), 0);
    const tvolgordeschuif kort = volgordeschuif(65, 680);
    EXPECT_FALSE(kort.zichtbaar);
    const tvolgordeschuif lang = volgordeschuif(100, 680);
    EXPECT_TRUE(lang.zichtbaar);
    EXPECT_EQ(lang.maximum, 36);

    // Equal values (a range of 0) and a variable without values both draw
    // without a fault; only the latter is a message alone.
    for (bool metwaarden : {true, false}) {
        tsetup d;
        tvariabele* v = bouwer::voegtoe(d, "gewicht", soortreal);
        for (int i = 0; i < 80; ++i)
            d.voegrecordtoe()->zetreal(bouwer::o(v), metwaarden ? 70 : ontbrekend);
        QImage beeld(680, 300, QImage::Format_RGB32);
        beeld.fill(Qt::black);
        {
            QPainter p(&beeld);
            TCanvas c(p);
            tekenvolgordeplot(c, 680, 300, d, *v, metwaarden ? 70 : ontbrekend, 10);
        }
        int zwart = 0, wit = 0;
        for (int y = 0; y < 300; y += 3)
            for (int x = 0; x < 680; x += 3) {
                zwart += beeld.pixel(x, y) == qRgb(0, 0, 0);
                wit += beeld.pixel(x, y) == qRgb(255, 255, 255);
            }
        EXPECT_GT(wit, 0);
        // The points, sticks and axes of a plot ink more than one line of text does.
        if (metwaarden) {
            EXPECT_GT(zwart, 150);
        } else {
            EXPECT_LT(zwart, 150);
        }
    }
}
