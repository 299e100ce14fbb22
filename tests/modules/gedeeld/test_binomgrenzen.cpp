#include <gtest/gtest.h>

#include <cmath>

#include "modules/gedeeld/binomgrenzen.h"

// Reference bounds: scipy 1.10, stats.beta.ppf(0.025, k, n - k + 1) and
// stats.beta.ppf(0.975, k + 1, n - k), the bounds of R's binom.test
// (tests/data/gedeeld/referentie.py). The bisection stops within 1e-6 of the
// probability, so the bounds agree to about 1e-5.
TEST(Binomgrenzen, ExactBoundsAgreeWithTheExactBinomialTest)
{
    const double onder10[] = {0,            0.0025285785, 0.0252107263, 0.0667395112, 0.1215522581, 0.1870860284,
                              0.2623780766, 0.3475471499, 0.4439045377, 0.5549838830, 0.6915028922};
    const double boven10[] = {0.3084971078, 0.4450161170, 0.5560954623, 0.6524528501, 0.7376219234, 0.8129139716,
                              0.8784477419, 0.9332604888, 0.9747892737, 0.9974714215, 1};
    tgrenstabel onder, boven;
    exactegrenzen(10, 0.95L, 10, onder, boven);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_NEAR(onder[k], onder10[k], 2e-5) << k;
        EXPECT_NEAR(boven[k], boven10[k], 2e-5) << k;
    }
    EXPECT_EQ(onder[0], 0);
    EXPECT_EQ(boven[10], 1);
    for (int k = 11; k < exactegrenzenaantal; ++k)
        EXPECT_EQ(onder[k] + boven[k], 0) << k;

    exactegrenzen(1, 0.95L, 1, onder, boven);
    EXPECT_NEAR(boven[0], 0.975, 1e-5);
    EXPECT_NEAR(onder[1], 0.025, 1e-5);

    // 100 units: the window takes few ones from the table and mirrors many.
    exactegrenzen(100, 0.95L, 10, onder, boven);
    EXPECT_NEAR(onder[5], 0.0164318792, 2e-6);
    EXPECT_NEAR(boven[5], 0.1128349111, 2e-6);
    EXPECT_NEAR(1 - boven[5], 0.8871650889, 2e-6);
}

TEST(Binomgrenzen, LargeSamplesAndCapsStayBounded)
{
    // A million units: the bound of no ones solves (1 - p)^n = 0.025.
    tgrenstabel onder, boven;
    exactegrenzen(1000000, 0.95L, 10, onder, boven);
    EXPECT_NEAR(boven[0], 1 - std::pow(0.025, 1e-6), 1e-8);
    // A target the probability cannot come near ends after the halvings.
    const ext p = zoekgrens(5, 2, 2);
    EXPECT_GE(p, 0);
    EXPECT_LT(p, 1e-15);
    EXPECT_NEAR(binomcumulatief(10, 3, 0.3L), 0.6496107184, 1e-9);  // stats.binom.cdf(3, 10, 0.3)
    EXPECT_NEAR(binomcumulatief(10, 8, 0.3L), 0.9998563141, 1e-9);  // stats.binom.cdf(8, 10, 0.3)
}

// R's prop.test(correct = FALSE), solved here as the roots of
// (k/n - p)^2 = z^2 p (1 - p) / n with scipy's brentq.
TEST(Binomgrenzen, WilsonAgreesWithTheUncorrectedProportionTest)
{
    ext l = 0, r = 0;
    wilsoninterval(0.5L, 100, 1.95996398454005L, l, r);
    EXPECT_NEAR(l, 0.403831530366, 1e-11);
    EXPECT_NEAR(r, 0.596168469634, 1e-11);
    wilsoninterval(30.0L / 70, 70, 1.64485362695147L, l, r);
    EXPECT_NEAR(l, 0.335729236215, 1e-11);
    EXPECT_NEAR(r, 0.526729669600, 1e-11);
}
