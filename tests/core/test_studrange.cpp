// Reference values from R 4.x (ptukey, qtukey) and scipy 1.10 (norm.sf).
#include <gtest/gtest.h>

#include <cmath>

#include "core/studrange.h"

namespace {

// AS 190 truncates its sums at terms of 1e-4 (pcutk), which bounds its
// accuracy to a few units in the fourth decimal.
constexpr double as190Nauwkeurigheid = 4e-4;

} // namespace

TEST(Alnorm, AgainstScipy)
{
    struct {
        ext x;
        double ref; // scipy.stats.norm.sf(x)
    } const gevallen[] = {
        {1.0L, 0.15865525393145707},  {1.28L, 0.10027256795444206},
        {1.96L, 0.024997895148220435}, {5, 2.866515718791933e-07},
        {8, 6.22096057427174e-16},    {18, 9.740948918936876e-73},
    };
    for (const auto& g : gevallen) {
        EXPECT_NEAR(static_cast<double>(alnorm(g.x, true)), g.ref, 1e-10 * g.ref + 1e-15);
        EXPECT_NEAR(static_cast<double>(alnorm(-g.x, false)), g.ref, 1e-10 * g.ref + 1e-15);
        EXPECT_NEAR(static_cast<double>(alnorm(g.x, false)), 1 - g.ref, 1e-11);
    }
    EXPECT_EQ(alnorm(0, true), 0.5L);
    EXPECT_EQ(alnorm(8, false), 1);
    EXPECT_EQ(alnorm(19, true), 0);
    EXPECT_EQ(alnorm(-19, true), 1);
}

TEST(StudentizedRange, UpperTailAgainstR)
{
    struct {
        ext q, v, r;
        double ref; // R: ptukey(q, nmeans = r, df = v, lower.tail = FALSE)
    } const gevallen[] = {
        {3.5L, 20, 3, 0.0558918491}, {1, 5, 2, 0.5110840804},    {2, 2, 5, 0.6766636021},
        {4, 10, 4, 0.0720776371},    {6, 3, 10, 0.1618738077},   {2.5L, 60, 20, 0.9605316404},
        {8, 5, 3, 0.0055578021},     {0.5L, 10, 3, 0.9338641722}, {3, 120, 3, 0.0897987199},
        {5, 15, 6, 0.0292556236},    {1.5L, 7, 8, 0.9472675083}, {3.2L, 30, 2, 0.0310514549},
        {10, 30, 5, 0.0000007020},   {4.5L, 2, 3, 0.1527245505}, {6, 40, 50, 0.0609592343},
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(static_cast<double>(tukeykans(g.q, g.v, g.r)), g.ref, as190Nauwkeurigheid)
            << static_cast<double>(g.q) << " " << static_cast<double>(g.v) << " " << static_cast<double>(g.r);
}

TEST(StudentizedRange, CriticalValuesOfRGiveFivePercent)
{
    struct {
        ext r, v;
        double q; // R: qtukey(0.95, nmeans = r, df = v)
    } const gevallen[] = {
        {3, 10, 3.8767767492}, {5, 20, 4.2318566829},  {2, 2, 6.0796374187},  {10, 60, 4.6463239677},
        {4, 120, 3.6845885435}, {20, 15, 5.9579958151}, {3, 3, 5.9096632486},
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(static_cast<double>(tukeykans(g.q, g.v, g.r)), 0.05, as190Nauwkeurigheid);
}

TEST(StudentizedRange, AboveOneHundredTwentyDegreesTheLimitingDistribution)
{
    // Beyond 120 degrees of freedom the chi quadrature is skipped, which is
    // the distribution for df = infinity.
    struct {
        ext q, v, r;
        double ref; // R: ptukey(q, nmeans = r, df = Inf, lower.tail = FALSE)
    } const gevallen[] = {
        {3, 200, 3, 0.0855425717},
        {3, 1e6L, 50, 0.9968571863},
        {2, 1000, 4, 0.4903694100},
        {4.5L, 500, 10, 0.0473058273},
        {3, INFINITY, 3, 0.0855425717},
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(static_cast<double>(tukeykans(g.q, g.v, g.r)), g.ref, 1e-5);
    int32_t fout = -1;
    ext kans = -1;
    prtrng(fout, kans, 3, 120, 3);
    EXPECT_NEAR(static_cast<double>(kans), 0.9101, 1e-4);
}

TEST(StudentizedRange, SumEndsAtTwoNegligibleRows)
{
    // Rows are taken outward from the midpoint; once two in a row are
    // negligible the sum ends. Going on instead would revisit rows already
    // counted and push these cases off by more than 1e-4.
    struct {
        ext q, v, r;
        double ref; // R: ptukey(q, nmeans = r, df = v, lower.tail = FALSE)
    } const gevallen[] = {
        {4, 2, 20, 0.5717616378},
        {6, 2, 20, 0.3231485922},
        {4, 2, 10, 0.4423730350},
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(static_cast<double>(tukeykans(g.q, g.v, g.r)), g.ref, 3e-5);
}

TEST(StudentizedRange, InvalidArguments)
{
    struct {
        ext q, v, r;
        int32_t fout;
    } const gevallen[] = {
        {3, 0.5L, 3, 1}, {3, 10, 1, 1},   {3, NAN, 3, 1}, {3, 10, INFINITY, 1},
        {0, 10, 3, 0},   {-2, 10, 3, 0},  {NAN, 10, 3, 0},
    };
    for (const auto& g : gevallen) {
        int32_t fout = -1;
        ext kans = -1;
        prtrng(fout, kans, g.q, g.v, g.r);
        EXPECT_EQ(fout, g.fout);
        EXPECT_EQ(kans, 0);
        EXPECT_EQ(tukeykans(g.q, g.v, g.r), 1);
    }
}
