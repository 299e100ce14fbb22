// The normal-model grids, their running sums and the exact marginals.
// Reference values from numpy (the grid formulas evaluated directly) and
// scipy 1.10 (t.cdf for the visible probability of mu, t.pdf scaled by
// S / sqrt(n) for the mu marginal, chi2.pdf by the change of variables
// q = nu S^2 / sigma^2 for the sigma marginal).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "modules/bayes/bayesnormaal.h"
#include "modules/bayes/bayesnormaalbeeld.h"

namespace {
tnormaalinvoer normaal_invoer(bool informatief, bool logas)
{
    tnormaalinvoer in;
    in.informatief = informatief;
    in.logas = logas;
    return in;
}

void relatief(ext waarde, double ref, double tol = 1e-10)
{
    EXPECT_NEAR(static_cast<double>(waarde) / ref, 1.0, tol) << static_cast<double>(waarde) << " " << ref;
}
}  // namespace

TEST(BayesNormaal, RoosterwaardenOpProefpunten)
{
    struct geval {
        tnormaalsoort soort;
        bool informatief, logas;
        double w[5];
    };
    const int punten[5][2] = {{60, 30}, {75, 40}, {90, 60}, {150, 150}, {40, 20}};
    // n = 6, xbar = 38, S = 4; prior n0 = 6, m = 40, s = 6
    const geval gevallen[] = {
        {normaalprior, true, false,
         {2.148590831367e-18, 1.090130317090e-10, 3.800126073427e-07, 3.605949401731e-07, 1.303441987394e-48}},
        {normaallikelihood, false, true,
         {1.013089477117e-24, 1.622102105255e-11, 2.657650244257e-05, 2.001196247872e-09, 1.415421305777e-66}},
        {normaalposterior, false, false,
         {9.076989117834e-09, 2.168008572944e-06, 5.109149979467e-06, 4.147829116816e-08, 2.570071514321e-21}},
        {normaalposterior, false, true,
         {1.040654859711e-24, 1.191243919554e-11, 9.975795278408e-06, 3.665318782151e-11, 2.033672631944e-66}},
        {normaalposterior, true, true,
         {2.400989124123e-88, 9.847926954754e-40, 1.085112552123e-13, 3.986022133525e-18, 2.108991645273e-224}},
        {normaalposterior, true, false,
         {3.795834444664e-26, 6.186111614099e-16, 7.687982744640e-12, 1.495686192226e-13, 4.271734451346e-69}},
    };
    auto r = std::make_unique<tnormaalrooster>();
    for (const geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.soort << " " << g.informatief << " " << g.logas);
        const tnormaalbereik b = tnormaalroosters::vulrooster(g.soort, normaal_invoer(g.informatief, g.logas), *r);
        for (int k = 0; k < 5; ++k)
            relatief((*r)[punten[k][0]][punten[k][1]], g.w[k], 1e-9);
        EXPECT_NEAR(static_cast<double>(b.h), 1.0 / 149, 1e-18);
        if (!g.logas) {
            // sigma = 0 on the bottom row
            for (int i = 1; i <= normaalpunten; ++i)
                ASSERT_EQ((*r)[i][1], 0);
            EXPECT_EQ(b.laag, 0);
        }
    }
}

TEST(BayesNormaal, TopVanDePosterior)
{
    // The mode of sigma^-(n+1) exp(-(n-1) S^2 / (2 sigma^2)) at mu = xbar is
    // S sqrt((n-1)/(n+1)) = 3.38; with the factor sigma on the ln sigma axis
    // it is S sqrt((n-1)/n) = 3.65.
    auto rs = std::make_unique<tnormaalroosters>();
    for (bool logas : {false, true}) {
        rs->vulalles(normaal_invoer(false, logas));
        int bi = 1, bj = 1;
        for (int i = 1; i <= normaalpunten; ++i)
            for (int j = 1; j <= normaalpunten; ++j)
                if (rs->posteriorrooster[i][j] > rs->posteriorrooster[bi][bj])
                    bi = i, bj = j;
        const ext y = tnormaalroosters::y(bj, logas);
        const double sigma = static_cast<double>(logas ? std::exp(y) : y);
        EXPECT_NEAR(static_cast<double>(tnormaalroosters::mu(bi)), 38, 10.0 / 149);
        EXPECT_NEAR(sigma, logas ? 3.6515 : 3.3806, logas ? 0.06 : 10.0 / 149);
    }
}

TEST(BayesNormaal, CumulatieveTabellen)
{
    struct geval {
        int n;
        ext xbar, s;
        bool informatief;
        double kans;  // what the mu columns carry together
    };
    const geval gevallen[] = {
        // scipy: t.cdf((42 - xbar)/se, n - 1) - t.cdf((32 - xbar)/se, n - 1)
        {6, 38, 4, false, 0.963823748320227},
        {20, 35, 2, false, 0.999998968694112},
        {3, 41, 5, false, 0.574301436572269},
        {6, 38, 4, true, 1},
        // no degrees of freedom: normalised by the sum
        {1, 38, 4, false, 1},
    };
    auto rs = std::make_unique<tnormaalroosters>();
    for (const geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.n << " " << g.xbar << " " << g.s << " " << g.informatief);
        tnormaalinvoer in = normaal_invoer(g.informatief, false);
        in.n = g.n;
        in.xbar = g.xbar;
        in.s = g.s;
        rs->vulalles(in);
        ext mu = 0, sigma = 0;
        for (int k = 1; k <= normaalpunten; ++k) {
            mu += rs->cummu[k][normaalpunten];
            sigma += rs->cumsigma[normaalpunten][k];
            ASSERT_EQ(rs->cummu[k][0], 0);
            ASSERT_EQ(rs->cumsigma[0][k], 0);
        }
        EXPECT_NEAR(static_cast<double>(mu), g.kans, 1e-12);
        EXPECT_NEAR(static_cast<double>(sigma), 1, 1e-12);
        // running sums rise
        for (int j = 2; j <= normaalpunten; ++j)
            ASSERT_GE(rs->cummu[75][j], rs->cummu[75][j - 1]);
    }
}

TEST(BayesNormaal, SteekproefBuitenHetVlak)
{
    auto rs = std::make_unique<tnormaalroosters>();
    tnormaalinvoer in = normaal_invoer(false, false);
    in.xbar = 1000;
    const tnormaalbereik b = rs->vulalles(in);
    EXPECT_EQ(rs->totaal, 0);
    EXPECT_EQ(b.hoog, 0);
    for (int k = 1; k <= normaalpunten; ++k) {
        ASSERT_EQ(rs->cummu[k][normaalpunten], 0);
        ASSERT_EQ(rs->cumsigma[normaalpunten][k], 0);
    }
    // a flat grid gets no level curves
    std::array<ext, 4> niveaus{};
    EXPECT_EQ(normaalniveaus(b, niveaus), 0);
}

TEST(BayesNormaal, Niveaus)
{
    std::array<ext, 4> l{};
    ASSERT_EQ(normaalniveaus({0, 10, 1.0L / 149}, l), 4);
    EXPECT_EQ(l[0], 2);
    EXPECT_EQ(l[3], 8);
    EXPECT_EQ(normaalniveaus({3, 3, 1.0L / 149}, l), 0);
}

TEST(BayesNormaal, Marginalen)
{
    struct mugeval {
        ext mu, xbar, s;
        int nu;
        double d;
    };
    for (const mugeval& g : {mugeval{38, 38, 4, 5, 2.324606732530189e-01}, mugeval{36.2L, 38, 4, 5, 1.210420039978868e-01},
                             mugeval{40, 35, 2, 19, 1.407973189271735e-09}, mugeval{33, 41, 5, 2, 1.150211186506001e-02}}) {
        SCOPED_TRACE(static_cast<double>(g.mu));
        relatief(normaalmarginaalmu(g.mu, g.xbar, g.s, g.nu), g.d);
    }
    struct sigmageval {
        ext x, s;
        int nu;
        bool logas;
        double d;
    };
    for (const sigmageval& g :
         {sigmageval{3.5L, 4, 5, false, 3.162503955945536e-01}, sigmageval{6, 4, 5, false, 1.074204203779551e-01},
          sigmageval{1.2L, 4, 5, true, 1.001946706172290e+00}, sigmageval{2.5L, 2, 19, true, 3.105815476176738e-11},
          sigmageval{0.8L, 5, 1, false, 2.053127840868576e-08}, sigmageval{-0.5L, 5, 2, true, 4.167681549183111e-28}}) {
        SCOPED_TRACE(static_cast<double>(g.x));
        relatief(normaalmarginaalsigma(g.x, g.s, g.nu, g.logas), g.d);
    }
    // The largest n a field can give: nu + 1 does not wrap (mpmath: 4621.841067885166).
    EXPECT_NEAR(static_cast<double>(normaalmarginaalmu(38, 38, 4, 2147483647)), 4621.841067885166, 1e-5);
    // nu = 0 (n = 1) and sigma = 0 draw nothing rather than fail
    EXPECT_EQ(normaalmarginaalmu(38, 38, 4, 0), 0);
    EXPECT_EQ(normaalmarginaalsigma(2, 4, 0, false), 0);
    EXPECT_EQ(normaalmarginaalsigma(0, 4, 5, false), 0);
    EXPECT_TRUE(std::isfinite(normaalmarginaalsigma(-1, 1000, 999, true)));
}

#include "modules/bayes/bayesnormaalbeeld.h"

TEST(BayesNormaalBeeld, StandaardEnRandgevallen)
{
    TBitmap bitmap{1000, 700};
    bitmap.Canvas().Font = TFont{"Arial", 10};
    auto rs = std::make_unique<tnormaalroosters>();
    tnormaalinvoer in;
    tbayesnormaalkeuze keuze;
    tbayesnormaalbeeld b = tekennormaalbeeld(bitmap, *rs, in, keuze);
    EXPECT_EQ(b.krommen, 4);
    EXPECT_TRUE(b.marginalen);
    EXPECT_EQ(b.datax, -10);  // no markers with the posterior alone
    EXPECT_EQ(b.priorx, -10);
    // the mapping and its inverse
    ext mu = 0, y = 0;
    ASSERT_TRUE(normaal_waardebijpixel(b, static_cast<int>(std::lround(b.kx * 38 + b.bx)),
                                       static_cast<int>(std::lround(b.ky * 4 + b.by)), mu, y));
    EXPECT_NEAR(static_cast<double>(mu), 38, 0.02);
    EXPECT_NEAR(static_cast<double>(y), 4, 0.05);
    EXPECT_FALSE(normaal_waardebijpixel(b, b.plot.links, b.plot.onder - 5, mu, y));
    for (int k : {1, 74, 148}) {
        tekennormaalextra(bitmap.Canvas(), b, *rs, k, true);
        tekennormaalextra(bitmap.Canvas(), b, *rs, k, false);
    }

    // informative with likelihood on the ln sigma axis: both markers, no marginals
    in.informatief = true;
    in.logas = true;
    keuze.prior = keuze.likelihood = true;
    b = tekennormaalbeeld(bitmap, *rs, in, keuze);
    EXPECT_EQ(b.krommen, 12);
    EXPECT_FALSE(b.marginalen);
    EXPECT_EQ(b.datax, std::lround(b.kx * 38 + b.bx));
    EXPECT_EQ(b.datay, std::lround(b.ky * std::log(4.0L) + b.by));

    // n = 1: the joint plot, no marginal curves, a fixed scale
    in = tnormaalinvoer{};
    in.n = 1;
    b = tekennormaalbeeld(bitmap, *rs, in, keuze);
    EXPECT_FALSE(b.marginalen);
    EXPECT_GT(b.mumarge.ymax, 0);
    // a sample far off the plane: a flat posterior, no curves
    in.n = 6;
    in.xbar = 1000;
    keuze = tbayesnormaalkeuze{};
    b = tekennormaalbeeld(bitmap, *rs, in, keuze);
    EXPECT_EQ(b.krommen, 0);
}

TEST(BayesNormaal, MarginaleSchaalVanMu)
{
    // By hand: the peak 0.4 sqrt(n - 1) / S in steps of 2, 3, 5, 10 or 20
    // units of a tenth of its decade, as many as reach past the peak.
    struct geval {
        int32_t n;
        double s, top;
        int stappen;
    };
    const geval gevallen[] = {
        {4, 1, 0.7, 7},      // 0.692820: steps of 0.1
        {16, 3, 0.6, 6},     // 0.516398: steps of 0.1
        {2, 0.3, 1.4, 7},    // 1.333333: steps of 0.2
        {100, 0.5, 8, 8},    // 7.959899: steps of 1
    };
    for (const geval& g : gevallen) {
        int stappen = 0;
        EXPECT_NEAR(double(normaalmargetop(g.n, g.s, stappen)), g.top, 1e-12) << g.n;
        EXPECT_EQ(stappen, g.stappen) << g.n;
    }
}
