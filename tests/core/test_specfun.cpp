// Reference values from scipy 1.10 (/usr/bin/python3) and R 4.x; the
// expression that gave each is written beside it.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "core/base/errors.h"
#include "core/specfun.h"
#include "core/vars.h"
#include "tests/core/numeriekhulp.h"

TEST(Gammln, AgainstScipyAndPoles)
{
    // Negative arguments between the poles expect the logarithm of the absolute value: gamma(-2.5)
    // is about -0.945, and ln 0.945 is about -0.056.
    struct {
        ext x;
        double ref; // scipy.special.gammaln(x)
    } const gevallen[] = {
        {0.5L, 0.5723649429247},           {3, 0.6931471805599453},
        {-2.5L, -0.05624371649767401},     {-40.3L, -110.07548100733776},
        {1e-10L, 23.025850929882733},      {-0.5L, 1.2655121234846454},
        {12.9L, 19.735015850713005},       {13, 19.987214495661885},
        {500.5L, 2608.2229044109863},      {1500, 9467.092964530666},
        {1e9L, 19723265827.503716},
    };
    for (const auto& g : gevallen)
        verwachtBijna(gammln(g.x), g.ref, 1e-15, 1e-16);
    // Gamma is 1 at both 1 and 2, so the logarithm has to be exactly 0 here, without rounding
    // residue.
    EXPECT_EQ(gammln(1), 0);
    EXPECT_EQ(gammln(2), 0);
    for (ext pool : {0.0L, -2.0L, -50.0L, -1e30L})
        EXPECT_EQ(gammln(pool), ontbrekend) << static_cast<double>(pool);
    // Beyond the extended range and non-finite arguments: missing, not inf.
    EXPECT_EQ(gammln(1e4929L), ontbrekend);
    // The 1e4929 above still fits the extended type, but its result, roughly x * (ln x - 1), does
    // not; infinity and NaN end in the same missing mark.
    EXPECT_EQ(gammln(INFINITY), ontbrekend);
    EXPECT_EQ(gammln(NAN), ontbrekend);

    EXPECT_EQ(lnfaculteit(1), 0);
    // Below 1 the result is set to 0 and not taken from the gamma function, which would give about
    // -0.12 for 0.5.
    EXPECT_EQ(lnfaculteit(0.5L), 0);
    verwachtBijna(lnfaculteit(5), std::log(120.0), 1e-16);
}

TEST(Macht, PowerAndItsGuards)
{
    verwachtBijna(macht(2, 10), 1024, 1e-17);
    EXPECT_EQ(macht(0, 2), 0);
    // A negative base gives 0, even where a real root exists: the cube root of -8 is not returned
    // as -2.
    EXPECT_EQ(macht(-8, 1.0L / 3), 0);
    // 10 to the power 5000 lies beyond the extended maximum of about 1.2e4932, and that raises an
    // error where gammln would return the missing mark.
    EXPECT_EQ(foutTekst<OverflowError>([] { macht(10, 5000); }), "Getal te groot (overloop)");
    EXPECT_EQ(kleinste(3, -2), -2);
}

TEST(Normal, TailAgainstScipy)
{
    struct {
        ext x;
        double ref; // scipy.stats.norm.sf(x)
    } const gevallen[] = {
        {0.5L, 0.3085375387259869},      {-1.5L, 0.9331927987311419},
        {1.959964L, 0.024999999096442398}, {-1.959964L, 0.9750000009035577},
        {2.9L, 0.0018658133003840375},   {3, 0.0013498980316300933},
        {3.0001L, 0.0013494549132607172}, {4.5L, 3.3976731247300535e-06},
        {5, 2.866515718791933e-07},      {-5, 0.9999997133484281},
        {12, 1.776482112077653e-33},
    };
    // The fractions stop when two estimates agree within 1e-10.
    for (const auto& g : gevallen) {
        verwachtBijna(normoverschrijding(g.x), g.ref, 2e-9, 1e-13);
        // The lower tail is checked against the complement of the same reference, so the two
        // functions have to add up to 1.
        verwachtBijna(normverdeling(g.x), 1 - g.ref, 2e-9, 1e-13);
    }
    EXPECT_EQ(normoverschrijding(0), 0.5L);
    // The density is cut at five standard deviations, so the tails are exact.
    EXPECT_EQ(normoverschrijding(6), 0);
    // The cut lies above 5: the table still expects 2.87e-07 at 5 itself, while 6 gives exactly 0
    // although the true tail is about 1e-9.
    EXPECT_EQ(normoverschrijding(-6), 1);
    EXPECT_EQ(normoverschrijding(13.5L), 0);
    EXPECT_EQ(normoverschrijding(-1e300L), 1);
    // The two fractions meet at 3 without a jump.
    EXPECT_LT(std::fabs(normoverschrijding(3) - normoverschrijding(std::nextafter(3.0L, 4.0L))), 1e-10L);

    verwachtBijna(normdichtheid(0), 0.3989422804014327, 1e-16);    // norm.pdf(0)
    verwachtBijna(normdichtheid(4.9L), 2.438960745893352e-06, 1e-14); // norm.pdf(4.9)
    // The true density here is about 1.4e-06, so the exact 0 shows the cut and not underflow.
    EXPECT_EQ(normdichtheid(5.01L), 0);

    verwachtBijna(normtweezijdig(1.959964L), 0.049999998192884796, 1e-9); // 2*norm.sf(1.959964)
    EXPECT_NEAR(static_cast<double>(normtweezijdig(-1.959964L)), static_cast<double>(normtweezijdig(1.959964L)), 1e-15);
    // Takes a one-sided probability and doubles the smaller of it and its complement: 0.3 gives
    // 0.6, and 0.8 gives 2 * 0.2 = 0.4.
    EXPECT_EQ(tweezijdig(0.3L), 0.6L);
    EXPECT_EQ(tweezijdig(0.8L), 2 * (1 - 0.8L));

    // Here NaN raises an error, whereas gammln answers it with the missing mark; callers have to
    // handle the two differently.
    EXPECT_EQ(foutTekst<OverflowError>([] { normoverschrijding(NAN); }), "Ongeldige rekenbewerking");
}

TEST(IncompleteBeta, AgainstScipyEdgesAndLimit)
{
    struct {
        // The argument order differs from scipy: x comes first here and last in betainc.
        ext x, a, b;
        double ref; // scipy.special.betainc(a, b, x)
    } const gevallen[] = {
        {0.3L, 2.5L, 4, 0.3521975859067672},   {0.9L, 0.5L, 30, 0.9999999999999999},
        {0.01L, 50, 50, 3.1130219337164264e-72}, {0.5L, 200, 200, 0.499999999999908},
        {0.999L, 3, 0.5L, 0.9407468104840537}, {0.2L, 1, 10, 0.8926258175999999},
        {0.7L, 10, 1, 0.028247524899999984},
    };
    for (const auto& g : gevallen)
        verwachtBijna(betai(g.x, g.a, g.b), g.ref, 1e-10);
    EXPECT_NEAR(static_cast<double>(betai(0.5L, 2, 2)), 0.5, 1e-15);
    EXPECT_EQ(betai(0, 2, 3), 0);
    // An x below 0 is treated as 0, and b = 0 gives 0 further down, while a = 0 raises an error.
    EXPECT_EQ(betai(-1, 2, 3), 0);
    EXPECT_EQ(betai(1, 2, 3), 1);
    EXPECT_EQ(betai(0.4L, 2, 0), 0);
    // The fraction needs about sqrt(max(a, b)) steps; 500 are not enough here.
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { betai(0.5L, 1e7L, 1e7L); }),
              "Error: a of b te groot, of itmax te klein in betacf.");
    // a = 0 divides by zero where the formula divides by a.
    EXPECT_EQ(foutTekst<OverflowError>([] { betai(0.1L, 0, 1); }), "Deling door nul");

    verwachtBijna(betadichtheid(0.3L, 2.5L, 4), 2.0342672530690695, 1e-15); // beta.pdf(0.3,2.5,4)
    verwachtBijna(betadichtheid(0.5L, 0.5L, 0.5L), 0.6366197723675814, 1e-15);
    verwachtBijna(betadichtheid(0.9L, 10, 2), 4.261625378999997, 1e-15);
    // At the ends of the interval and for a negative parameter the density is 0, without an error.
    EXPECT_EQ(betadichtheid(0, 2, 2), 0);
    EXPECT_EQ(betadichtheid(1, 2, 2), 0);
    EXPECT_EQ(betadichtheid(0.5L, -1, 2), 0);
    // With a close to 0 the density is about a / x, so 1e-10 * 1e4945 = 1e4935, which is past the
    // extended maximum.
    EXPECT_EQ(foutTekst<OverflowError>([] { betadichtheid(1e-4945L, 1e-10L, 1); }),
              "Getal te groot (overloop)");
}

TEST(IncompleteGamma, AgainstScipyEdgesAndLimits)
{
    struct {
        ext x, a;
        double p, q; // scipy.special.gammainc(a, x), gammaincc(a, x)
    } const gevallen[] = {
        {3, 2.5L, 0.6937810815867212, 0.30621891841327875},
        {0.1L, 0.5L, 0.34527915398142317, 0.6547208460185768},
        {30, 10, 0.9999928782491372, 7.121750862815593e-06},
        {200, 150, 0.9999032137800506, 9.678621994933555e-05},
        {5, 5, 0.5595067149347879, 0.44049328506521257},
        {1e-3L, 2, 4.996667916333409e-07, 0.9999995003332084},
    };
    for (const auto& g : gevallen) {
        verwachtBijna(gammp(g.x, g.a), g.p, 1e-9, 1e-15);
        verwachtBijna(gammq(g.x, g.a), g.q, 1e-9, 1e-15);
        verwachtBijna(gammaverdeling(g.x, g.a, 1), g.p, 1e-9, 1e-15);
        // The third argument multiplies x: 2x times 0.5 is x again, so the reference for the
        // unscaled tail still applies.
        verwachtBijna(gammaoverschrijding(2 * g.x, g.a, 0.5L), g.q, 1e-9, 1e-15);
    }
    EXPECT_EQ(gammp(0, 2), 0);
    EXPECT_EQ(gammq(0, 2), 1);
    // With a = 0 both functions give 0, so they are not complements there, unlike at x = 0, where
    // 0 and 1 add up to 1.
    EXPECT_EQ(gammp(3, 0), 0);
    EXPECT_EQ(gammq(3, 0), 0);
    // Series and fraction stop after 100 terms; large a needs more.
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { gammp(20000, 20000); }),
              "error in gser: a te groot, itmax te klein");
    // The texts tell which method ran: x equal to a went into the series, x = a + 1 goes into the
    // fraction.
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { gammq(1e6L + 1, 1e6L); }),
              "error in gcf - a te groot, itmax te klein");
}

TEST(Tails, TFChiSquareAgainstScipy)
{
    struct {
        int32_t df;
        ext t;
        double ref; // scipy.stats.t.sf(t, df)
    } const tgevallen[] = {
        {5, 2.015048L, 0.05000002381745773},  {30, -1.2L, 0.8802348245551688},
        {3, 40, 1.719034039457927e-05},       {1000, 3.3L, 0.0005004983625010439},
        {2, 0.5L, 0.33333333333333337},       {100000, 1.96L, 0.024999281597150834},
        {1, 1, 0.25},
    };
    for (const auto& g : tgevallen) {
        verwachtBijna(tkans(g.df, g.t), g.ref, 1e-9);
        // The distribution is symmetric, so each row also tests the opposite sign; with the -1.2
        // row both branches are reached from either side.
        verwachtBijna(tkans(g.df, -g.t), 1 - g.ref, 1e-9);
    }
    EXPECT_EQ(tkans(10, 0), 0.5L);
    // 0 / 0 degrees of freedom
    EXPECT_EQ(foutTekst<OverflowError>([] { tkans(0, 0); }), "Deling door nul");

    struct {
        int32_t d1, d2;
        ext f;
        double ref; // scipy.stats.f.sf(f, d1, d2)
    } const fgevallen[] = {
        {3, 20, 3.1L, 0.04992453304567876},
        {1, 1, 0.5L, 0.6081734479693929},
        {10, 200, 0.2L, 0.9961079012792599},
        {5, 2, 50, 0.01972332342057715},
    };
    for (const auto& g : fgevallen)
        verwachtBijna(fkans(g.d1, g.d2, g.f), g.ref, 1e-10);
    // The whole distribution lies above 0, so the tail has to be exactly 1.
    EXPECT_EQ(fkans(3, 20, 0), 1);

    struct {
        int32_t df;
        ext x;
        double ref; // scipy.stats.chi2.sf(x, df)
    } const cgevallen[] = {
        {7, 14.07L, 0.049950250317479475}, {1, 0.001L, 0.9747728793699604},
        {100, 150, 0.0009039320423540184}, {300, 300, 0.4891417702506403},
        {1, 20, 7.744216431044088e-06},
    };
    for (const auto& g : cgevallen)
        verwachtBijna(chikans(g.df, g.x), g.ref, 1e-9);
    // With 2 degrees of freedom the tail has the closed form exp(-x / 2), a check that needs no
    // table: x = 3 gives exp(-1.5), about 0.223.
    for (ext x : {0.5L, 3.0L, 40.0L})
        verwachtBijna(chikans(2, x), std::exp(-static_cast<double>(x) / 2), 1e-9);
    EXPECT_EQ(chikans(4, 0), 1);
}

TEST(Poisson, ProbabilitiesAndTails)
{
    struct {
        int32_t k;
        ext lambda;
        double ref; // scipy.stats.poisson.pmf(k, lambda)
    } const kansen[] = {
        {0, 2.5L, 0.0820849986238988},      {3, 2.5L, 0.21376301724973648},
        {20, 7.3L, 5.128411526641953e-05},  {0, 1e-3L, 0.9990004998333751},
        {150, 100, 6.511160468786358e-07},
    };
    for (const auto& g : kansen)
        verwachtBijna(poissonkans(g.k, g.lambda), g.ref, 1e-13);
    // ln 0: raised, never a silent 0 or NaN.
    EXPECT_EQ(foutTekst<OverflowError>([] { poissonkans(3, 0); }), "Deling door nul");
    // A negative lambda gives another error text than lambda 0, because the logarithm is then
    // invalid and not infinite.
    EXPECT_EQ(foutTekst<OverflowError>([] { poissonkans(0, -1); }), "Ongeldige rekenbewerking");

    // The tail includes k itself, hence k - 1 in the scipy call: for k = 1 and lambda 0.5 it is 1
    // - exp(-0.5), about 0.393.
    struct {
        int32_t k;
        ext lambda;
        double ref; // scipy.stats.poisson.sf(k - 1, lambda)
    } const staarten[] = {
        {1, 0.5L, 0.3934693402873665},
        {3, 2, 0.32332358381693654},
        {10, 12.5L, 0.798568895054464},
        {30, 25, 0.1821039159774551},
    };
    for (const auto& g : staarten) {
        verwachtBijna(poissonstaart(g.k, g.lambda), g.ref, 1e-9);
        // All rows stay below k * lambda = 1000 (the last is 30 * 25 = 750), so poissonstaart has
        // to agree with the exact sum here.
        verwachtBijna(poissonstaartexact(g.k, g.lambda), g.ref, 1e-9);
    }
    EXPECT_EQ(poissonstaart(0, 7), 1);
    EXPECT_EQ(poissonstaart(-3, 7), 1);
    // A count of 0 or less is certain whatever lambda is, so k is tested before lambda and even
    // -500 raises nothing.
    EXPECT_EQ(poissonstaart(-3, -500), 1);

    // Above k·lambda = 1000 the Wilson-Hilferty approximation:
    // norm.sf(3*sqrt(k)*(1 - 1/(9*k) - (lambda/k)**(1/3))); exact values in the comments.
    verwachtBijna(poissonstaart(50, 30), 0.0005298936790477906, 1e-8);  // exact 0.000518891
    // The expected numbers are those of the approximation, so switching to the exact sum would
    // fail here: for 50 and 30 the two differ by about 2 percent.
    verwachtBijna(poissonstaart(100, 120), 0.9721317603007471, 1e-9);   // exact 0.972136
    verwachtBijna(poissonstaartbenadering(40, 40), 0.521016374097219, 1e-9);
    // The formula divides by k, so a direct call with 0 fails; poissonstaart answers k = 0 before
    // it gets that far.
    EXPECT_EQ(foutTekst<OverflowError>([] { poissonstaartbenadering(0, 3); }), "Deling door nul");
}

TEST(Binomial, ProbabilitiesIncludingFarTails)
{
    struct {
        int32_t n, k;
        ext p;
        double ref; // scipy.stats.binom.pmf(k, n, p)
    } const gevallen[] = {
        {10, 3, 0.3L, 0.26682793199999977},    {10, 0, 0.5L, 0.0009765625},
        {10, 10, 0.5L, 0.0009765625},          {1000, 500, 0.5L, 0.025225018178360804},
        {20, 19, 0.9L, 0.27017034353459823},   {100000, 30000, 0.3L, 0.0027529546483974266},
        {0, 0, 0.3L, 1},                       {1, 1, 0.25L, 0.25},
        // Far below the mean: the upper-tail difference would give 0 here.
        {1000, 10, 0.5L, 2.4583055954507006e-278}, {50, 1, 0.99L, 4.950000000000203e-97},
        {50, 0, 0.99L, 1.0000000000000444e-100},
    };
    // Two tails near 0.5, each to 1e-10, differenced: a few 1e-8 relative.
    for (const auto& g : gevallen)
        verwachtBijna(binomkans(g.n, g.k, g.p), g.ref, 5e-8);
    // Counts outside 0..n are impossible outcomes and give 0, not an error or the missing value.
    EXPECT_EQ(binomkans(10, 11, 0.5L), 0);
    EXPECT_EQ(binomkans(10, -1, 0.5L), 0);
    // An error inside (here the fraction's step limit) gives the missing value.
    EXPECT_EQ(binomkans(INT_MAX, INT_MAX / 2, 0.5L), ontbrekend);

    // Both bounds belong to the range: from 5 to 5 out of 10 at p = 0.5 leaves the single term 252
    // / 1024 = 0.24609375.
    struct {
        int32_t a, b, n;
        ext p;
        double ref; // binom.cdf(b, n, p) - binom.cdf(a - 1, n, p)
    } const tussen[] = {
        {2, 5, 10, 0.3L, 0.8033426667000001},  {0, 3, 10, 0.3L, 0.6496107184000002},
        {7, 10, 10, 0.6L, 0.3822806015999999}, {40, 60, 100, 0.5L, 0.9647997997822952},
        {5, 5, 10, 0.5L, 0.24609375},
    };
    for (const auto& g : tussen)
        verwachtBijna(binomtussen(g.a, g.b, g.n, g.p), g.ref, 1e-9);
    // The full range has to give exactly 1, also at p = 0 and p = 1, where all probability sits in
    // one outcome.
    for (ext p : {0.0L, 0.3L, 1.0L})
        EXPECT_EQ(binomtussen(0, 10, 10, p), 1);
    // An empty range is impossible, not a negative probability; bounds
    // outside 0..n are clamped.
    EXPECT_EQ(binomtussen(6, 3, 10, 0.5L), 0);
    // Clamping turns -5 into 0 and, in the next check, 50 into 10, so both repeat references from
    // the table above.
    verwachtBijna(binomtussen(-5, 3, 10, 0.3L), 0.6496107184000002, 1e-9);
    verwachtBijna(binomtussen(7, 50, 10, 0.6L), 0.3822806015999999, 1e-9);
}

TEST(Hypergeometric, ProbabilitiesAndUpperTail)
{
    struct {
        int32_t N, A, B, k;
        double ref; // scipy.stats.hypergeom.pmf(k, N, A, B)
    } const kansen[] = {
        {50, 10, 20, 4, 0.28005860310537134},  {20, 5, 20, 5, 1.0},
        {100, 30, 40, 12, 0.17594800686123313}, {60, 50, 20, 15, 0.13531252224281787},
        {1000, 100, 50, 0, 0.004475790977886088},
    };
    for (const auto& g : kansen) {
        verwachtBijna(hyperkans(g.N, g.A, g.B, g.k), g.ref, 1e-12);
        // Swapping the two group sizes leaves the probability unchanged, so one reference serves
        // both calls.
        verwachtBijna(hyperkans(g.N, g.B, g.A, g.k), g.ref, 1e-12);
    }
    EXPECT_EQ(hyperkans(20, 5, 5, -1), 0);
    EXPECT_EQ(hyperkans(20, 5, 5, 6), 0);
    // At least 50 + 20 - 60 = 10 must overlap, so 9 is impossible although it is neither negative
    // nor above A or B.
    EXPECT_EQ(hyperkans(60, 50, 20, 9), 0); // below A + B - N

    // The tail includes k, so the row with k = 10 gives 1: that is the smallest possible count for
    // 60, 50 and 20. The last row exceeds one half by half the probability of its middle term,
    // about 1.8e-5.
    struct {
        int32_t N, A, B, k;
        double ref; // R: phyper(k - 1, A, N - A, B, lower.tail = FALSE)
    } const staarten[] = {
        {50, 10, 20, 4, 0.6350317132231632},
        {20, 5, 5, 0, 1.0},
        {100, 30, 40, 12, 0.5857291909648115},
        {60, 50, 20, 15, 0.9414630853599569},
        {60, 50, 20, 10, 1.0},
        {1000000, 300000, 200000, 60500, 0.0032287153390726992},
        // Both tails of 5e8 terms are negligible; only the middle is summed.
        {2000000000, 1000000000, 1000000000, 500000000, 0.50001784124134474},
    };
    for (const auto& g : staarten)
        verwachtBijna(hypercumulatief(g.N, g.A, g.B, g.k), g.ref, 1e-8);
    // At most 5 can overlap, so a tail from 6 is empty; one from -3 holds every possible count.
    EXPECT_EQ(hypercumulatief(20, 5, 5, 6), 0);
    verwachtBijna(hypercumulatief(20, 5, 5, -3), 1, 1e-15);
}
