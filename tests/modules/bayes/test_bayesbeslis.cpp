// The paint-factory numbers: posterior grids, the expected-loss tables, the
// running loss and the two-sided boundaries with their levels and
// conclusions. Reference values from numpy/scipy 1.10 with the same grid
// sums (expon.pdf, and norm.pdf set to 0 beyond 5 standard deviations as the
// program's normal density is; boundaries by the same linear interpolation on
// the table, levels by norm.cdf / norm.sf).
#include <gtest/gtest.h>

#include <cmath>

#include "core/vars.h"
#include "modules/bayes/bayesbeslis.h"

namespace {
void verwachtbijna(ext waarde, double ref)
{
    EXPECT_NEAR(static_cast<double>(waarde), ref, 1e-9 * (std::fabs(ref) + 1));
}
}  // namespace

TEST(BayesBeslis, EenzijdigTabelEnCumulatief)
{
    struct geval {
        ext m, sigma;
        int n;
        ext a, xbar;
        double el0, el50, el137, el200, cum, bijxbar, post0, post33;
    };
    const geval gevallen[] = {
        // the first opening's settings; xbar between two table points
        {0.1L, 0.1L, 6, 500, 0.05L, -0.59484132815, -2.71236572505, -18.6623831636, -40.9709662497,
         -1.62349251092, -1.62366750847, 8.77312353411, 11.3205301443},
        // xbar at the end of the table takes its last value
        {2, 0.3L, 20, 80, 0.3L, -0.347324612429, -0.881355662033, -3.66755274862, -7.33218533254,
         -2.60844891034, -7.33218533254, 0.000317093268577, 0.00638812420888},
        // n = 1 and xbar = 0 (the first value)
        {0.05L, 0.025L, 1, 1000, 0, -0.410538247261, -4.55645771744, -37.8741027354, -83.2814242434, -0.410538247261,
         -0.410538247261, 44.1250559887, 2.3090306031},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.m << " " << g.sigma << " " << g.n << " " << g.a << " " << g.xbar);
        tbeslisenkel b;
        b.priorgemiddelde = g.m;
        b.sigma = g.sigma;
        b.n = g.n;
        b.a = g.a;
        b.tabelberekenen();
        EXPECT_FALSE(b.herberekenen);
        verwachtbijna(b.verwachtverlies[0], g.el0);
        verwachtbijna(b.verwachtverlies[50], g.el50);
        verwachtbijna(b.verwachtverlies[137], g.el137);
        verwachtbijna(b.verwachtverlies[200], g.el200);
        verwachtbijna(b.verliesbij(g.xbar), g.bijxbar);
        b.posteriorberekenen(g.xbar);
        verwachtbijna(b.post[0], g.post0);
        verwachtbijna(b.post[33], g.post33);
        std::array<ext, tbeslisenkel::tabel> cum{};
        verwachtbijna(b.cumulatiefverlies(&cum), g.cum);
        EXPECT_EQ(cum[0], 0);
        EXPECT_EQ(cum[200], b.cumulatiefverlies());
    }
}

TEST(BayesBeslis, EenzijdigOnderloopGeeftNul)
{
    // The likelihood of a mean far off the grid underflows everywhere: the
    // posterior is all zero rather than not a number.
    tbeslisenkel b;
    b.sigma = 0.001L;
    b.n = 1000;
    b.posteriorberekenen(1000);
    for (ext p : b.post)
        ASSERT_EQ(p, 0);
    EXPECT_EQ(b.kwadratischverlies(), 0);
}

TEST(BayesBeslis, TweezijdigGrenzenEnNiveaus)
{
    constexpr double geen = 1e100;
    struct geval {
        ext m1, m2, sigma;
        int n;
        ext a, b, c, xbar;
        double el0, el100, el200, kl, kr, al, ar, cum;
        bool stoppen;
    };
    const geval gevallen[] = {
        // the first opening's settings: both boundaries
        {0.1L, 0.08L, 0.1L, 6, 50, 500, 5, 0.05L, -14.1666846892, -0.973640047074, -39.8004550797,
         -0.11638635830509728, 0.11190419493970277, 0.002179976469966728, 0.0030618632141664226, -1.3933412066,
         false},
        // stopping is cheaper than going on at xbar = 0
        {0.1L, 0.08L, 0.1L, 6, 50, 500, 0.2L, 0, -14.1666846892, -0.973640047074, -39.8004550797, geen, geen,
         geen, geen, -0.973640047074, true},
        // a cheap surplus: no crossing on the left
        {0.2L, 0.05L, 0.2L, 10, 3, 500, 2, -0.1L, -0.840001657383, -0.374990239208, -26.2029945621, geen,
         0.09837394801882648, geen, 0.05992200272976394, -0.2804105285, false},
        // a symmetric prior
        {0.1L, 0.1L, 0.1L, 6, 50, 500, 5, 0, -14.1666846892, -0.982770136054, -40.9722890682,
         -0.11640086103297295, 0.10775663219944798, 0.002177542262126203, 0.004151572388016969, -0.982770136054,
         false},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.m1 << " " << g.m2 << " " << g.c << " " << g.xbar);
        tbeslistweezijdig t;
        t.m1 = g.m1;
        t.m2 = g.m2;
        t.sigma = g.sigma;
        t.n = g.n;
        t.a = g.a;
        t.b = g.b;
        t.c = g.c;
        t.tabelberekenen();
        verwachtbijna(t.verwachtverlies[0], g.el0);
        verwachtbijna(t.verwachtverlies[100], g.el100);
        verwachtbijna(t.verwachtverlies[200], g.el200);
        EXPECT_EQ(t.stoppenbijnul(), g.stoppen);
        for (auto [w, r] : {std::pair{t.kritiekelinks, g.kl}, {t.kritiekerechts, g.kr}, {t.alfalinks, g.al},
                            {t.alfarechts, g.ar}}) {
            if (r == geen)
                EXPECT_EQ(w, ontbrekend);
            else
                verwachtbijna(w, r);
        }
        t.tweezijdigeposterior(g.xbar);
        verwachtbijna(t.cumulatiefverlies(), g.cum);
    }
}

TEST(BayesBeslis, TweezijdigConclusie)
{
    tbeslistweezijdig t;
    t.tabelberekenen();
    const ext kl = t.kritiekelinks, kr = t.kritiekerechts;
    struct geval {
        ext xbar;
        bool verworpen;
    };
    for (const geval& g : {geval{0, false}, geval{kl, true}, geval{kr, true}, geval{kl + 1e-6L, false},
                           geval{kr - 1e-6L, false}, geval{-0.3L, true}, geval{0.3L, true}}) {
        SCOPED_TRACE(static_cast<double>(g.xbar));
        EXPECT_EQ(t.verworpen(g.xbar), g.verworpen);
    }

    // Without a left boundary nothing to the left rejects.
    t.m1 = 0.2L, t.m2 = 0.05L, t.sigma = 0.2L, t.n = 10, t.a = 3, t.c = 2;
    t.tabelberekenen();
    ASSERT_EQ(t.kritiekelinks, ontbrekend);
    EXPECT_FALSE(t.verworpen(-0.3L));
    EXPECT_TRUE(t.verworpen(0.3L));

    // Stopping better at 0: everything rejects.
    t.c = 0.2L;
    t.tabelberekenen();
    ASSERT_TRUE(t.stoppenbijnul());
    EXPECT_TRUE(t.verworpen(0));
    EXPECT_TRUE(t.verworpen(-0.3L));
}

TEST(BayesBeslis, TweezijdigPriorSymmetrisch)
{
    // With m1 = m2 both halves of the posterior at mu = 0 meet, and for an
    // xbar of 0 the posterior is symmetric.
    tbeslistweezijdig t;
    t.m1 = t.m2 = 0.1L;
    t.tweezijdigeposterior(0);
    for (int i = 0; i <= 200; ++i)
        ASSERT_NEAR(static_cast<double>(t.postbij(100 - i)), static_cast<double>(t.postbij(100 + i)), 1e-12);
}
