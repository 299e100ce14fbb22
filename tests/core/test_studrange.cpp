// Reference values from R 4.2.2 (ptukey, qtukey, pt), scipy 1.10 (norm.sf)
// and, where R's ptukey is itself off (fewer than 2 or very small numbers of
// degrees of freedom, far tails, more than 25000 degrees of freedom, where R
// switches to the limit), mpmath 1.3 at 20 digits: the same double integral by
// composite Gauss-Legendre on fixed subintervals, checked for convergence by
// doubling the order.
#include <gtest/gtest.h>

#include <cmath>

#include "core/studrange.h"
#include "core/vars.h"

namespace {

// The quadrature is good to about 2e-11 absolute; R's ptukey to about 3e-10
// where it is accurate at all.
constexpr double srTolerantie = 1e-9;

struct srGeval {
    ext q, v, r;
    double onder, boven; // P(Q <= q), P(Q > q)
};

void srVergelijk(const srGeval& g, double tolerantie)
{
    int32_t fout = -1;
    ext kans = -1;
    prtrng(fout, kans, g.q, g.v, g.r);
    EXPECT_EQ(fout, 0);
    EXPECT_NEAR(static_cast<double>(kans), g.onder, tolerantie)
        << "q " << static_cast<double>(g.q) << " v " << static_cast<double>(g.v) << " r " << static_cast<double>(g.r);
    EXPECT_NEAR(static_cast<double>(tukeykans(g.q, g.v, g.r)), g.boven, tolerantie)
        << "q " << static_cast<double>(g.q) << " v " << static_cast<double>(g.v) << " r " << static_cast<double>(g.r);
}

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

TEST(StudentizedRange, BothTailsAgainstR)
{
    // R: ptukey(q, nmeans = r, df = v) and ptukey(..., lower.tail = FALSE)
    const srGeval gevallen[] = {
        {0.1L, 5, 5, 7.89643106649831e-06, 0.999992103568933},
        {4, 5, 4, 0.87793675773031, 0.12206324226969},
        {1, 10, 2, 0.504352495629197, 0.495647504370803},
        {4, 10, 5, 0.898045094720444, 0.101954905279556},
        {3.5L, 20, 4, 0.905041549451443, 0.0949584505485567},
        {2, 20, 10, 0.0912781386365582, 0.908721861363442},
        {0.1L, 20, 3, 0.00275243764953861, 0.997247562350461},
        {3, 60, 3, 0.905963598444803, 0.0940364015551971},
        {5, 60, 20, 0.921463914402086, 0.0785360855979141},
        {3, 120, 3, 0.910201280106513, 0.0897987198934874},
        {3, 200, 3, 0.911901677975713, 0.0880983220242874},
        {4.5L, 500, 10, 0.950573507349603, 0.0494264926503973},
        {3, 1000, 2, 0.965859656144068, 0.0341403438559323},
        {2, 1000, 4, 0.509311505645706, 0.490688494354294},
        {4.5L, 1000, 10, 0.951635683219237, 0.0483643167807626},
        {6, 1000, 50, 0.979241218573768, 0.0207587814262324},
        {5, 10000, 10, 0.985086737420006, 0.0149132625799936},
        // Neither r nor v need be whole.
        {3, 12, 3.5L, 0.835718116551075, 0.164281883448925},
    };
    for (const srGeval& g : gevallen)
        srVergelijk(g, srTolerantie);
}

TEST(StudentizedRange, UpperTailAgainstR)
{
    struct {
        ext q, v, r;
        double ref; // R: ptukey(q, nmeans = r, df = v, lower.tail = FALSE)
    } const gevallen[] = {
        {3.5L, 20, 3, 0.0558918491}, {1, 5, 2, 0.5110840804},    {2, 2, 5, 0.6766636021},
        {4, 10, 4, 0.0720776371},    {6, 3, 10, 0.1618738077},   {2.5L, 60, 20, 0.9605316404},
        {0.5L, 10, 3, 0.9338641722}, {3, 120, 3, 0.0897987199},  {5, 15, 6, 0.0292556236},
        {1.5L, 7, 8, 0.9472675083},  {3.2L, 30, 2, 0.0310514549}, {10, 30, 5, 0.0000007020},
        {4.5L, 2, 3, 0.1527245505},  {6, 40, 50, 0.0609592343},  {4, 2, 20, 0.5717616378},
        {6, 2, 20, 0.3231485922},    {4, 2, 10, 0.4423730350},
    };
    // R's own error reaches 7e-9 at two degrees of freedom and 20 means.
    for (const auto& g : gevallen)
        EXPECT_NEAR(static_cast<double>(tukeykans(g.q, g.v, g.r)), g.ref, 1e-8)
            << static_cast<double>(g.q) << " " << static_cast<double>(g.v) << " " << static_cast<double>(g.r);
}

TEST(StudentizedRange, TwoMeansIsStudentsT)
{
    // With two means the range over s is |t| sqrt(2): an exact check for any v,
    // including v = 1 where R's ptukey gives NaN, and far into the tail.
    struct {
        ext q, v;
        double boven; // R: 2 * pt(-q / sqrt(2), v)
    } const gevallen[] = {
        {1, 1, 0.60817344796939288},       {3, 1, 0.28043779800754348},
        {50, 1, 0.018001526939616173},     {100, 1, 0.0090025630227086404},
        {0.1L, 2, 0.95006238305610768},    {3, 5, 0.087359308127361673},
        {0.1L, 5, 0.94636912723666988},    {12, 5, 0.00037361459081644062},
        {3, 1000, 0.034140343855539962},   {9, 60, 3.0069646579603262e-08},
        {7, 1000, 8.7165934695557034e-07}, {3, 1e5L, 0.033897306481624985},
    };
    for (const auto& g : gevallen) {
        const double p = static_cast<double>(tukeykans(g.q, g.v, 2));
        EXPECT_NEAR(p, g.boven, 1e-9 * g.boven) << static_cast<double>(g.q) << " " << static_cast<double>(g.v);
        int32_t fout = -1;
        ext kans = -1;
        prtrng(fout, kans, g.q, g.v, 2);
        EXPECT_NEAR(static_cast<double>(kans), 1 - g.boven, 1e-11);
    }
}

TEST(StudentizedRange, FewDegreesOfFreedomAgainstMpmath)
{
    // R refuses v < 2 and is off by 1.3e-6 at (0.1, v = 2, r = 2) and by
    // 2.7e-3 at (30, v = 2, r = 50).
    const srGeval gevallen[] = {
        {0.1L, 1, 3, 0.00274521179640813333, 0.997254788203591867},
        {10, 1, 5, 0.816784368734488791, 0.183215631265511209},
        {100, 1, 10, 0.9754497408241258773, 0.0245502591758741227},
        {0.1L, 2, 2, 0.0499376169438922337, 0.950062383056107766},
        {5, 2, 3, 0.872576597328228525, 0.127423402671771474},
        {30, 2, 50, 0.9773297178026986193, 0.0226702821973013807},
        {20, 5, 3, 0.999924629753705796, 0.0000753702462942042219},
    };
    for (const srGeval& g : gevallen)
        srVergelijk(g, 1e-10);
}

TEST(StudentizedRange, FarUpperTailKeepsRelativeAccuracy)
{
    struct {
        ext q, v, r;
        double boven;
        double relatief;
    } const gevallen[] = {
        // R's upper tail is 1 - P in double, good to about 1e-12 absolute.
        {12, 30, 10, 7.59048179865829e-08, 1e-4},
        // mpmath, where R is off by 1e-3 (v = 60) up to 27 % (v = 10000) or
        // returns rounding noise (1.2e-10 for 8.8e-16).
        {10, 60, 5, 1.87581581866544515e-8, 1e-9},
        {12, 60, 3, 2.19225763226275036e-11, 1e-9},
        {15, 100, 20, 8.82478957832880508e-16, 1e-9},
        {9, 10000, 4, 1.23095097774399747e-9, 1e-9},
        {10, INFINITY, 3, 4.61222653035879883e-12, 1e-9},
        {20, INFINITY, 100, 1.03380135396243528e-41, 1e-9},
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(static_cast<double>(tukeykans(g.q, g.v, g.r)), g.boven, g.relatief * g.boven)
            << static_cast<double>(g.q) << " " << static_cast<double>(g.v) << " " << static_cast<double>(g.r);
}

TEST(StudentizedRange, CriticalValuesOfRGiveFivePercent)
{
    struct {
        ext r, v;
        double q; // R: qtukey(0.95, nmeans = r, df = v)
    } const gevallen[] = {
        {3, 10, 3.8767767492},  {5, 20, 4.2318566829},  {10, 60, 4.6463239677},
        {4, 120, 3.6845885435}, {20, 15, 5.9579958151},
        // qtukey inherits ptukey's error at v = 2 (its 6.0796374187 gives
        // 0.05008); this one is sqrt(2) * qt(0.975, 2).
        {2, 2, 6.0848698445933085},
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(static_cast<double>(tukeykans(g.q, g.v, g.r)), 0.05, 1e-8);
}

TEST(StudentizedRange, ManyDegreesOfFreedomApproachTheLimit)
{
    // Finite v is integrated as such at any size (R switches to the limit
    // beyond 25000 and is 2.5e-6 off at 1e5); past 1e12 the limit is used.
    const srGeval gevallen[] = {
        // mpmath
        {5, 1e5L, 20, 0.948619369573849733, 0.0513806304261502671},
        // R: ptukey(q, r, Inf)
        {3, INFINITY, 3, 0.9144574283, 0.0855425717},
        {2, INFINITY, 4, 0.5096305900, 0.4903694100},
    };
    for (const srGeval& g : gevallen)
        srVergelijk(g, 1e-10);
    for (ext r : {3.0L, 100.0L})
        for (ext q : {3.0L, 5.0L, 7.0L}) {
            EXPECT_NEAR(static_cast<double>(tukeykans(q, 1e12L, r)), static_cast<double>(tukeykans(q, INFINITY, r)),
                        1e-10);
            EXPECT_NEAR(static_cast<double>(tukeykans(q, 1e11L, r)), static_cast<double>(tukeykans(q, INFINITY, r)),
                        1e-10);
        }
}

TEST(StudentizedRange, TailsAddToOne)
{
    // The two tails come from separate integrands, so their sum checks both.
    for (ext r : {2.0L, 7.0L, 40.0L, 2.5L})
        for (ext v : {1.0L, 3.5L, 24.0L, 3000.0L, static_cast<ext>(INFINITY)})
            for (ext q : {0.2L, 2.5L, 4.0L, 9.0L}) {
                int32_t fout = -1;
                ext kans = -1;
                prtrng(fout, kans, q, v, r);
                EXPECT_EQ(fout, 0);
                EXPECT_NEAR(static_cast<double>(kans + tukeykans(q, v, r)), 1, 1e-12)
                    << static_cast<double>(q) << " " << static_cast<double>(v) << " " << static_cast<double>(r);
            }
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
    int32_t fout = -1;
    ext kans = -1;
    prtrng(fout, kans, INFINITY, 10, 3);
    EXPECT_EQ(fout, 0);
    EXPECT_EQ(kans, 1);
    EXPECT_EQ(tukeykans(INFINITY, 10, 3), 0);
}

TEST(StudentizedRange, LimitFarBeyondTheTablesAgainstMpmath)
{
    // mpmath 1.3 at 160 digits: 1 - r int phi(z) [Phi(z) - Phi(z - q)]^(r-1) dz
    // on unit subintervals. The inner marches' panels are widest here, so a
    // step that outgrew the integrand's tail would show first.
    struct {
        ext q, r;
        double boven;
    } const gevallen[] = {
        {32, 30, 1.0128913019336158516e-110},
        {32, 15, 2.444910039150107228e-111},
    };
    for (const auto& g : gevallen)
        EXPECT_NEAR(static_cast<double>(tukeykans(g.q, INFINITY, g.r)), g.boven, 1e-9 * g.boven)
            << static_cast<double>(g.q) << " " << static_cast<double>(g.r);
}
