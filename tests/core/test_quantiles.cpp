// Reference values from scipy 1.10 (/usr/bin/python3); the expression that
// gave each is written beside it.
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
