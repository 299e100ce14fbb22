// Reference values from scipy 1.10 (/usr/bin/python3) and, where scipy is
// not accurate enough, mpmath 1.3; the expression that gave each is written
// beside it.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "core/base/errors.h"
#include "core/quantiles.h"
#include "core/specfun.h"
#include "tests/core/numeriekhulp.h"

TEST(NormalQuantile, AgainstScipyAndStartValue)
{
    struct {
        ext p;
        double ref; // scipy.stats.norm.ppf(p)
    } const gevallen[] = {
        {0.975L, 1.959963984540054},     {0.025L, -1.9599639845400545},
        {1e-6L, -4.753424308822899},     {0.3L, -0.5244005127080409},
        {0.5000001L, 2.506628273311648e-07}, {0.999999L, 4.753424308817087},
        {0.9L, 1.2815515655446004},
    };
    for (const auto& g : gevallen)
        verwachtBijna(ZET(g.p), g.ref, 1e-9);
    EXPECT_EQ(ZET(0.5L), 0);
    EXPECT_EQ(ZET1(0.5L), 0);

    // Abramowitz and Stegun 26.2.23 evaluated in Python:
    // t = sqrt(-2 ln q); t - (2.515517 + 0.802853 t + 0.010328 t^2) / (1 + ...)
    verwachtBijna(ZET1(0.975L), 1.9603949169253396, 1e-14);
    verwachtBijna(ZET1(0.1L), -1.281728756502709, 1e-14);
    // Both ends of the bracket lie where the distribution function is
    // exactly 0: the start value stands.
    verwachtBijna(ZET1(1e-9L), -5.997437910337459, 1e-14);
    EXPECT_EQ(ZET(1e-9L), ZET1(1e-9L));

    EXPECT_EQ(foutTekst<NumeriekeFout>([] { ZET(0); }), "Error: argument ZET() niet in <0,1>.");
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { ZET(1); }), "Error: argument ZET() niet in <0,1>.");
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { ZET(NAN); }), "Error: argument ZET() niet in <0,1>.");
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { ZET1(1.5L); }), ":argument ZET1() niet in <0,1>.");
}

TEST(BetaQuantile, ClosedFormsAndBisection)
{
    struct {
        ext p, a, b;
        double ref; // scipy.stats.beta.isf(p, a, b)
    } const gevallen[] = {
        {0.3L, 2.5L, 4, 0.4780675435857802},   {0.01L, 0.5L, 0.5L, 0.9997532801828658},
        {0.9L, 3, 7, 0.12949729685768968},     {0.5L, 10, 10, 0.5},
        {0.001L, 2, 50, 0.16712892112554797},  {0.6L, 1, 2, 0.22540333075851665},
        {0.2L, 2, 1, 0.8944271909999159},
    };
    for (const auto& g : gevallen)
        verwachtBijna(Be(g.p, g.a, g.b), g.ref, 1e-9);
    EXPECT_EQ(Be(0.3L, 1, 1), 1 - 0.3L);
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { Be(0, 2, 3); }), "Error: argument Be() niet in <0,1>.");
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { Be(1, 2, 3); }), "Error: argument Be() niet in <0,1>.");
}

TEST(TQuantile, AgainstScipy)
{
    struct {
        int32_t df;
        ext p;
        double ref; // scipy.stats.t.isf(p, df)
    } const gevallen[] = {
        {10, 0.025L, 2.2281388519649385}, {10, 0.975L, -2.2281388519649385},
        {1, 0.25L, 1.0},                  {3, 0.001L, 10.214531852405337},
        {200, 0.05L, 1.6525081009102696}, {2, 0.9L, -1.8856180831641507},
        {30, 0.005L, 2.7499956535670305}, {7, 0.4L, 0.2631668613520166},
        {1, 0.01L, 31.820515953757607},
    };
    for (const auto& g : gevallen)
        verwachtBijna(tkwantiel(g.df, g.p), g.ref, 1e-8);
    EXPECT_EQ(tkwantiel(5, 0.5L), 0);
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { tkwantiel(10, 0); }), "Error: argument Be() niet in <0,1>.");
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { tkwantiel(10, 1); }), "Error: argument Be() niet in <0,1>.");
    // No degrees of freedom: a division by zero, raised rather than inf.
    EXPECT_EQ(foutTekst<OverflowError>([] { tkwantiel(0, 0.05L); }), "Deling door nul");
}

// p = 1 - 1e-10 is written 1 - 1e-10L, whose upper tail in 80 bits is
// q = 9.99999999798904804e-11 (2e-10 below 1e-10, enough to move F(1, 1)'s
// quantile by 4e-10 of itself): the references there are the quantiles of
// that upper tail, from chi2.isf(q, df) and mpmath.
TEST(ChiSquareQuantile, AgainstScipyAndMpmath)
{
    // scipy.stats.chi2.ppf(p, df), and chi2.isf(0.05, df), chi2.isf(q, df)
    // for p = 0.95 and 1 - 1e-10; every value agrees to 1e-15 with a 50-digit
    // mpmath bisection on the regularised incomplete gamma function.
    struct {
        ext df, p;
        double ref;
    } const gevallen[] = {
        {1, 1e-10L, 1.570796326794896e-20}, // = pi/2 * 1e-20 to leading order
        {1, 0.025L, 0.0009820691171752555},
        {1, 0.5L, 0.454936423119572},
        {1, 0.95L, 3.841458820694124},
        {1, 1 - 1e-10L, 41.82145636515448},
        {2, 0.025L, 0.05063561596857975}, // = -2 ln(0.975)
        {2, 0.95L, 5.991464547107979},    // = -2 ln(0.05)
        {3.5L, 1e-10L, 5.066148149617924e-06},
        {3.5L, 0.5L, 2.86058940306655},
        {3.5L, 1 - 1e-10L, 51.1399179326241},
        {10, 0.025L, 3.2469727802368413},
        {10, 0.95L, 18.307038053275146},
        {100, 1e-10L, 34.399823909124784},
        {100, 0.5L, 99.33412923598846},
        {100, 0.95L, 124.34211340400407},
        {1000, 0.025L, 914.257153799259},
        {1000, 1 - 1e-10L, 1311.3030082822584},
        {100000, 1e-10L, 97181.37981805389},
        {100000, 0.5L, 99999.33333412347},
        {100000, 0.95L, 100736.736177319},
        {100000, 1 - 1e-10L, 102871.24188113499},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "df " << static_cast<double>(g.df) << " p " << static_cast<double>(g.p));
        verwachtBijna(chikwantiel(g.df, g.p), g.ref, 1e-12);
    }
    for (ext p : {ext(0), ext(1), ext(-0.5L), ext(NAN)})
        EXPECT_EQ(foutTekst<NumeriekeFout>([p] { chikwantiel(5, p); }),
                  "Error: argument chikwantiel() niet in <0,1>.");
    for (ext df : {ext(0), ext(-3), ext(NAN), ext(INFINITY)})
        EXPECT_EQ(foutTekst<NumeriekeFout>([df] { chikwantiel(df, 0.5L); }),
                  "Error: vrijheidsgraden van chikwantiel() niet positief.");
}

TEST(FQuantile, AgainstMpmath)
{
    // 50-digit mpmath bisections on the regularised incomplete beta function
    // (mpmath.betainc; hyp2f1 for d1 = d2 = 1e5). scipy's f.ppf and f.isf
    // agree with these to 1e-15 in the middle but lose up to 2e-7 in the far
    // tails (F(1, 1) at 1e-10: 2.4674015e-20 against the exact
    // tan^2(pi/2 * 1e-10) = 2.4674011e-20), so they are not the reference.
    struct {
        ext d1, d2, p;
        double ref;
    } const gevallen[] = {
        {1, 1, 1e-10L, 2.4674011002723397e-20}, // tan^2(pi p / 2)
        {1, 1, 0.5L, 1.0},
        {1, 1, 0.95L, 161.4476387975885},
        {1, 1, 1 - 1e-10L, 4.0528473473235271e+19}, // cot^2(pi q / 2)
        {1, 100000, 0.025L, 0.00098207403235546057},
        {1, 100000, 0.95L, 3.8415518136867745},
        {100000, 1, 0.025L, 0.19904310000845758},
        {100000, 1, 0.95L, 254.3131679815194},
        {2, 3, 0.025L, 0.025532678985211328},
        {2, 3, 0.5L, 0.88110157795229921},
        {5, 10, 0.95L, 3.325834530413012},
        {5, 10, 1 - 1e-10L, 324.75846198450658},
        {10.5L, 7, 0.025L, 0.25984320095905693},
        {10.5L, 7, 0.95L, 3.6190559281796333},
        {100, 100, 1e-10L, 0.26741135575975023},
        {3, 1000, 1e-10L, 1.7355984364476382e-7},
        {3, 1000, 1 - 1e-10L, 16.921330186974841},
        {100000, 100000, 1e-10L, 0.9605645352702289},
        {100000, 100000, 0.95L, 1.0104573167330447},
        {100000, 100000, 1 - 1e-10L, 1.0410544667036581},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "d1 " << static_cast<double>(g.d1) << " d2 "
                                        << static_cast<double>(g.d2) << " p " << static_cast<double>(g.p));
        verwachtBijna(fkwantiel(g.d1, g.d2, g.p), g.ref, 1e-12);
    }
    // An F(d1, d2) quantile at p is the inverse of the F(d2, d1) one at 1 - p.
    verwachtBijna(fkwantiel(4, 9, 0.05L) * fkwantiel(9, 4, 0.95L), 1, 1e-14);
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { fkwantiel(3, 4, 1); }), "Error: argument fkwantiel() niet in <0,1>.");
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { fkwantiel(0, 4, 0.5L); }),
              "Error: vrijheidsgraden van fkwantiel() niet positief.");
    EXPECT_EQ(foutTekst<NumeriekeFout>([] { fkwantiel(3, -1, 0.5L); }),
              "Error: vrijheidsgraden van fkwantiel() niet positief.");
}

TEST(BinomialCriticalValue, SmallestRejectingK)
{
    struct {
        int32_t n;
        ext p, alpha;
        int32_t k;
        double staart; // smallest k with binom.sf(k - 1, n, p) <= alpha, and that tail
    } const gevallen[] = {
        {20, 0.5L, 0.05L, 15, 0.020694732666015625},
        {10, 0.5L, 0.001L, 10, 0.0009765625},
        {5, 0.9L, 0.05L, 6, 0.0},
        {100, 0.3L, 0.01L, 42, 0.007173562599373462},
        {1000, 0.02L, 0.05L, 29, 0.032881577767860035},
        {50, 0.5L, 0.5L, 26, 0.4438624136703915},
        {7, 0.1L, 0.2L, 2, 0.14969440000000003},
        {1, 0.5L, 0.6L, 1, 0.5},
        {3000, 0.5L, 1e-6L, 1631, 9.300077591143797e-07},
        {0, 0.3L, 0.05L, 1, 0.0},
    };
    for (const auto& g : gevallen) {
        ext staart = -1;
        EXPECT_EQ(binomkwantiel(g.n, staart, g.p, g.alpha), g.k) << g.n << " " << static_cast<double>(g.p);
        verwachtBijna(staart, g.staart, 1e-9, 1e-15);
    }
    // Everything rejects at level 1.
    ext staart = -1;
    EXPECT_EQ(binomkwantiel(10, staart, 0.5L, 1), 0);
    EXPECT_EQ(staart, 1);
}

TEST(BinomialAxis, EndOfAxis)
{
    EXPECT_EQ(binomasmaximum(100, 0.5L), 75);
    EXPECT_EQ(binomasmaximum(100, 0.1L), 100);
    EXPECT_EQ(binomasmaximum(1000, 0.5L), 600);
    EXPECT_EQ(binomasmaximum(29, 0.5L), 30);
    EXPECT_EQ(binomasmaximum(25, 0.5L), 30);
    EXPECT_EQ(binomasmaximum(10, 0.5L), 15);
    EXPECT_EQ(binomasmaximum(30, 0.5L), 25);   // 15 + 2·2.74 rounds to 20
    EXPECT_EQ(binomasmaximum(300, 0.5L), 200); // 150 + 2·8.66 rounds to 167
    // The axis end would leave the 32-bit range, and p outside [0, 1]
    // takes a root of a negative number: both raise instead of wrapping.
    EXPECT_EQ(foutTekst<OverflowError>([] { binomasmaximum(INT_MAX, 0); }), "Getal te groot (overloop)");
    EXPECT_EQ(foutTekst<OverflowError>([] { binomasmaximum(100, 1.5L); }), "Ongeldige rekenbewerking");
}
