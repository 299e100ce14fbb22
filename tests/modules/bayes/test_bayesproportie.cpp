// The picture of page "Proportie" and the interval sliders: the vertical
// scale, the mean markers, the four slider texts, the legend alone for a
// parameter of 0, clipping of unbounded densities, and the sliders' pick-up,
// clamping and exchange. Reference values from scipy 1.10 (beta.pdf at the
// mean, beta.cdf and beta.sf).
#include <gtest/gtest.h>

#include <cmath>

#include "modules/bayes/bayesproportie.h"

struct BayesProportie : ::testing::Test {
    TBitmap bitmap{900, 500};
    t_schuif links, rechts;
    t_schuif* actief = nullptr;
    void SetUp() override
    {
        bitmap.Canvas().Font = TFont{"Arial", 10};
        links.waarde = 0.05L;
        rechts.waarde = 0.95L;
    }
    tproportiebeeld teken(ext a, ext b, ext x, ext m, bool schuiven = true, bool likelihood = false)
    {
        tproportieinvoer in;
        in.a = a;
        in.b = b;
        in.x = x;
        in.m = m;
        in.schuiven = schuiven;
        in.toonlikelihood = likelihood;
        return tekenproportie(bitmap, in, rechts, links, actief);
    }
    int h() { return bitmap.Canvas().TextHeight("h"); }
    // Rounded half to even, as every pixel.
    int kolom(ext p) { return static_cast<int>(std::nearbyint((900 - 7 * h()) * p + 4 * h())); }
};

TEST_F(BayesProportie, SchaalMarkeringenEnSchuifteksten)
{
    struct geval {
        ext a, b, x, m, links, rechts, top;
        const char *priorlinks, *postlinks, *priorrechts, *postrechts;
    };
    // 1.2 * max(beta.pdf(a/(a+b), a, b), beta.pdf at the posterior mean);
    // 100 * beta.cdf(links), 100 * beta.sf(rechts) for prior and posterior
    const geval gevallen[] = {
        {3, 5, 4, 2, 0.05L, 0.95L, 3.5191406250L, "0.38%", "0.00%", "0.00%", "0.00%"},
        {1, 1, 0, 5, 0.05L, 0.95L, 3.3311834355L, "5.00%", "26.49%", "5.00%", "0.00%"},
        {0.5L, 0.5L, 3, 3, 0.3L, 0.6L, 2.4446199259L, "36.90%", "14.31%", "43.59%", "30.30%"},
        {10, 2, 7, 1, 0.25L, 0.8L, 5.8278935076L, "0.00%", "0.00%", "67.79%", "76.31%"},
        {2, 8, 0, 1, 0.1L, 0.5L, 3.9432985606L, "22.52%", "26.39%", "1.95%", "1.07%"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.a << " " << g.b << " " << g.x << " " << g.m);
        links.waarde = g.links;
        rechts.waarde = g.rechts;
        const tproportiebeeld b = teken(g.a, g.b, g.x, g.m);
        ASSERT_FALSE(b.leeg);
        EXPECT_NEAR(b.verticaalmax, g.top, 1e-8);
        const ext n = g.x + g.m;
        EXPECT_EQ(b.priorx, kolom(g.a / (g.a + g.b)));
        EXPECT_EQ(b.posteriorx, kolom((g.a + g.x) / (g.a + g.b + n)));
        EXPECT_EQ(b.waargenomenx, kolom(g.x / n));
        ASSERT_TRUE(b.metschuiven);
        EXPECT_EQ(b.schuiven.teksten[1].tekst, g.priorlinks);
        EXPECT_EQ(b.schuiven.teksten[2].tekst, g.postlinks);
        EXPECT_EQ(b.schuiven.teksten[4].tekst, g.priorrechts);
        EXPECT_EQ(b.schuiven.teksten[5].tekst, g.postrechts);
        EXPECT_EQ(b.schuiven.teksten[1].kleur, clRed);
        EXPECT_EQ(b.schuiven.teksten[2].kleur, clBlue);
    }
}

TEST_F(BayesProportie, BeginwaardenEnLabels)
{
    const tproportiebeeld b = teken(3, 5, 4, 2, true);
    EXPECT_EQ(b.n, "6");
    EXPECT_EQ(b.posteriora, "7.00");
    EXPECT_EQ(b.posteriorb, "7.00");
    EXPECT_EQ(b.schuiven.teksten[0].tekst, "<=0.05");
    EXPECT_EQ(b.schuiven.teksten[3].tekst, ">=0.95");
    // The observed proportion's marker is lime, on the axis at 4/6.
    EXPECT_EQ(bitmap.Canvas().Pixel(b.waargenomenx, b.rij - 8), clLime);
}

// A prior with a or b at 0 is no distribution, but with data in the
// posterior is: the posterior is drawn with its marker, the prior's curve,
// marker and slider texts are left out, and the picture says why. Tops by
// exact fractions: Beta(4, 7) at 4/11 is 840 (4/11)^3 (7/11)^6, Beta(7, 2)
// at 7/9 is 56 (7/9)^6 (2/9); times 1.2.
TEST_F(BayesProportie, PriorZonderVerdelingToontDePosterior)
{
    struct geval {
        ext a, b, postgemiddelde, top;
        const char* posteriora;
        const char* waarom;
    };
    const geval gevallen[] = {
        {0, 5, 4.0L / 11, 3.2188043513302858L, "4.00", "(a = 0)"},
        {3, 0, 7.0L / 9, 3.305901752656143L, "7.00", "(b = 0)"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.a << " " << g.b);
        const tproportiebeeld p = teken(g.a, g.b, 4, 2);
        ASSERT_FALSE(p.leeg);
        EXPECT_FALSE(p.metprior);
        EXPECT_EQ(p.posteriora, g.posteriora);
        EXPECT_NEAR(p.verticaalmax, g.top, 1e-8);
        EXPECT_EQ(p.posteriorx, kolom(g.postgemiddelde));
        EXPECT_NE(p.melding.find("De prior is geen kansverdeling"), std::string::npos) << p.melding;
        EXPECT_NE(p.melding.find(g.waarom), std::string::npos) << p.melding;
        ASSERT_TRUE(p.metschuiven);
        EXPECT_EQ(p.schuiven.teksten[1].tekst, "-");
        EXPECT_EQ(p.schuiven.teksten[4].tekst, "-");
        EXPECT_NE(p.schuiven.teksten[2].tekst, "-");
        // No red prior curve in the plot (the legend and the message are above it).
        for (int y = 3 * h(); y < p.rij - 2; y += 3)
            for (int x = 4 * h() + 2; x < 900 - 3 * h(); x += 3)
                ASSERT_NE(bitmap.Canvas().Pixel(x, y), clRed) << x << "," << y;
    }
    // With a = 0 and no successes the posterior is no distribution either:
    // the legend and the message alone.
    const tproportiebeeld leeg = teken(0, 5, 0, 2);
    EXPECT_TRUE(leeg.leeg);
    EXPECT_FALSE(leeg.metschuiven);
    EXPECT_NE(leeg.melding.find("Prior en posterior zijn geen kansverdeling"), std::string::npos) << leeg.melding;
    for (int y = 4 * h(); y < 500; y += 7)
        for (int x = 0; x < 900; x += 11)
            ASSERT_EQ(bitmap.Canvas().Pixel(x, y), clWhite) << x << "," << y;
    EXPECT_TRUE(teken(3, 5, 4, 2).melding.empty());
}

TEST_F(BayesProportie, NulSuccessenEnLikelihoodOpEigenSchaal)
{
    const tproportiebeeld zonder = teken(3, 5, 0, 4, false, false);
    EXPECT_EQ(zonder.waargenomenx, 4 * h());
    const tproportiebeeld met = teken(3, 5, 0, 4, false, true);
    // The likelihood leaves the scale of the other curves alone.
    EXPECT_EQ(met.verticaalmax, zonder.verticaalmax);
    // Beta(1, 5) peaks at p = 0: the lime curve starts high at the left end.
    // Its top is 1.2 * its density at the mean, so at p = 0 it reaches
    // 5 / (1.2 * 5 * (5/6)^4) of the plot height (scipy: beta.pdf(1/6, 1, 5)).
    const int boven = 2 * h();
    const ext fractie = 5.0L / (1.2L * 5 * std::pow(5.0L / 6, 4));
    ASSERT_GT(fractie, 1);  // above the plot: clipped at its top
    bool limoen = false;
    for (int y = boven - 2; y <= boven + 3 && !limoen; ++y)
        for (int x = 4 * h() + 1; x < 4 * h() + 8; ++x)
            limoen = limoen || bitmap.Canvas().Pixel(x, y) == clLime;
    EXPECT_TRUE(limoen);
}

TEST_F(BayesProportie, OnbegrensdeDichtheidBlijftBinnenHetPlaatje)
{
    // Beta(0.5, 0.3) grows without bound at both ends; its curve is cut off
    // at the top of the plot, and nothing is drawn above it.
    const tproportiebeeld b = teken(0.5L, 0.3L, 2, 1, false);
    ASSERT_FALSE(b.leeg);
    EXPECT_TRUE(std::isfinite(b.verticaalmax));
    const int boven = 2 * h();
    for (int y = 0; y < boven - 3; ++y)
        for (int x = 4 * h(); x < 900 / 2; ++x)
            ASSERT_EQ(bitmap.Canvas().Pixel(x, y), clWhite) << x << "," << y;
}

TEST_F(BayesProportie, UitersteWaardenBlijvenTekenbaar)
{
    // Values as they can stand while being typed, before the field clamps them.
    struct geval {
        ext a, b, x, m;
    };
    for (const geval& g : {geval{1e9L, 1e9L, 0, 1}, geval{1e-300L, 1, 0, 1}, geval{1000, 1000, 1000, 1000},
                           geval{3, 5, 1e12L, 2}, geval{3, 5, -4, 2}, geval{3, 5, 4, 0}}) {
        SCOPED_TRACE(testing::Message() << g.a << " " << g.b << " " << g.x << " " << g.m);
        tproportiebeeld b;
        ASSERT_NO_THROW(b = teken(g.a, g.b, g.x, g.m, true, true));
        if (!b.leeg) {
            EXPECT_TRUE(std::isfinite(b.verticaalmax));
            EXPECT_GT(b.verticaalmax, 0);
        }
        for (const tbayesschuiftekst& t : b.schuiven.teksten)
            EXPECT_EQ(t.tekst.find("nan"), std::string::npos);
    }
}

TEST_F(BayesProportie, SchuivenOppakkenKlemmenEnWisselen)
{
    teken(3, 5, 4, 2);
    const int p = links.pixelpositie, q = rechts.pixelpositie;
    EXPECT_EQ(p, kolom(0.05L));
    EXPECT_EQ(pakbayesschuif(p + 4, links, rechts), &links);
    EXPECT_EQ(pakbayesschuif(p - 4, links, rechts), &links);
    EXPECT_EQ(pakbayesschuif(p + 5, links, rechts), nullptr);
    EXPECT_EQ(pakbayesschuif(q - 4, links, rechts), &rechts);
    EXPECT_FALSE(bijbayesschuif(q + 5, links, rechts));

    // Dragged past the end: clamped to the axis, and the text says so.
    tproportiebeeld b = teken(3, 5, 4, 2);
    actief = &rechts;
    ASSERT_TRUE(sleepbayesschuif(rechts, 5000, b.as));
    b = teken(3, 5, 4, 2);
    EXPECT_EQ(rechts.waarde, 1);
    EXPECT_EQ(b.schuiven.teksten[3].tekst, ">=1.00");
    EXPECT_FALSE(sleepbayesschuif(rechts, rechts.pixelpositie, b.as));
    actief = &links;
    sleepbayesschuif(links, -300, b.as);
    b = teken(3, 5, 4, 2);
    EXPECT_EQ(links.waarde, 0);
    EXPECT_EQ(b.schuiven.teksten[0].tekst, "<=0.00");

    // The left one dragged past the right one: they exchange, and the one
    // under the mouse is now the right slider.
    rechts.waarde = 0.5L;
    links.waarde = 0.2L;
    actief = &links;
    sleepbayesschuif(links, kolom(0.7L), b.as);
    b = teken(3, 5, 4, 2);
    EXPECT_EQ(actief, &rechts);
    EXPECT_NEAR(rechts.waarde, 0.7, 0.01);
    EXPECT_NEAR(links.waarde, 0.5, 1e-15);
    EXPECT_EQ(b.schuiven.teksten[0].tekst, "<=0.50");
    EXPECT_LT(b.schuiven.teksten[0].x, b.schuiven.links);
    EXPECT_GT(b.schuiven.teksten[3].x, b.schuiven.links);

    // Both at one value: the texts stay on their own sides.
    links.waarde = rechts.waarde = 0.5L;
    b = teken(3, 5, 4, 2);
    EXPECT_LE(b.schuiven.teksten[1].x + bitmap.Canvas().TextWidth(b.schuiven.teksten[1].tekst), b.schuiven.links);
    EXPECT_GE(b.schuiven.teksten[4].x, b.schuiven.rechts);
}
