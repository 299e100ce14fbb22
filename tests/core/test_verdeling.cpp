// Reference values from scipy 1.10 (/usr/bin/python3, scipy.stats); the
// expression that gave each is written beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/base/memorystream.h"
#include "core/vars.h"
#include "core/verdeling.h"
#include "tests/core/verdelingbouwer.h"
#include "tests/decimaalkomma.h"

namespace {

// Compares with a reference to a relative tolerance. The missing-value marker is no number to
// approximate, so it must match exactly.
void verwachtverdeling(ext got, double ref, double rel = 1e-9)
{
    if (ref == static_cast<double>(ontbrekend)) {
        EXPECT_EQ(got, ontbrekend);
        return;
    }
    // The floor of 1e-12 keeps a reference of 0 usable, where a relative tolerance would allow no
    // deviation. At 25000 the default tolerance is 2.5e-5.
    EXPECT_NEAR(static_cast<double>(got), ref, std::max(rel * std::fabs(ref), 1e-12))
        << "got " << static_cast<double>(got);
}

// The marker as a double, narrowed in the same way as in verwachtverdeling, so that the equality
// test there recognises it.
const double Mverdeling = static_cast<double>(ontbrekend);

// Fixture for the texts, which are expected with a decimal comma, as in 1,50.
class VerdelingTekst : public tkommatest {};

// The arguments of maakverdeling are the kind, three integers and two reals, and each kind reads
// only those it needs. The exponential kind takes its mean, not its rate. Kind 11 does not exist
// and must answer with the missing value everywhere rather than with a number.
TEST(Verdeling, MomentsDistributionFunctionAndDensityOfEveryKind)
{
    struct Geval {
        const char* naam;
        tverdeling v;
        double mean, sd; // dist.mean(), dist.std()
        ext xf;
        double cdf; // dist.cdf(xf), discrete kinds at floor(xf)
        // Separate from xf because discrete kinds treat a fraction differently: for the binomial
        // row 2.7 becomes 2 in the distribution function but 3 in the density.
        ext xd;
        double pdf; // dist.pdf / pmf(xd), discrete kinds at xd rounded half to even
    } gevallen[] = {
        // norm(1.5, 2)
        {"normaal", maakverdeling(0, 0, 0, 0, 1.5L, 2), 1.5, 2, 2.3L, 0.6554217416103241, 0.7L, 0.18413507015166167},
        // binom(20, .3): cdf(2), pmf(3)
        {"binomiaal", maakverdeling(1, 20, 0, 0, 0.3L, 0), 6, 2.0493901531919194, 2.7L, 0.03548313229846864, 2.7L,
         0.0716036722052621},
        // hypergeom(50, 12, 10): cdf(3), pmf(4)
        {"hypergeometrisch", maakverdeling(2, 50, 12, 10, 0, 0), 2.4, 1.220237514517864, 3.6L, 0.8209435227940288, 3.6L,
         0.13303155078013235},
        // geom(.25)
        {"geometrisch", maakverdeling(3, 0, 0, 0, 0.25L, 0), 4, 3.4641016151377544, 2, 0.4375, 2, 0.1875},
        // poisson(3.5): cdf(4), pmf(4) (4.5 rounds to even)
        {"poisson", maakverdeling(4, 0, 0, 0, 3.5L, 0), 3.5, 1.8708286933869707, 4.9L, 0.7254449533096043, 4.5L,
         0.1888122854088196},
        // expon(scale=2)
        {"exponentieel", maakverdeling(5, 0, 0, 0, 2, 0), 2, 2, 2, 0.6321205588285577, 3, 0.11156508007421491},
        // t(5)
        {"t", maakverdeling(6, 5, 0, 0, 0, 0), 0, 1.2909944487358056, 1.2L, 0.8580544716469489, 1.2L, 0.1776586134649355},
        // chi2(4)
        {"chikwadraat", maakverdeling(7, 4, 0, 0, 0, 0), 4, 2.8284271247461903, 3, 0.4421745996289252, 3,
         0.1673476201113224},
        // f(3, 10)
        {"F", maakverdeling(8, 3, 10, 0, 0, 0), 1.25, 1.3819269959814167, 1.5L, 0.7262234440214029, 1.5L,
         0.24338778073276637},
        // bernoulli(.3): no distribution function or density
        {"bernoulli", maakverdeling(9, 0, 0, 0, 0.3L, 0), 0.3, 0.458257569495584, 0.5L, Mverdeling, 0.5L, Mverdeling},
        // beta(2.5, 1.5): no standard deviation
        {"beta", maakverdeling(10, 0, 0, 0, 2.5L, 1.5L), 2.5 / 4, Mverdeling, 0.3L, 0.08894372317066562, 0.3L, 0.7001659909871996},
        {"onbekend", maakverdeling(11, 5, 5, 5, 1, 1), Mverdeling, Mverdeling, 1, Mverdeling, 1, Mverdeling},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        verwachtverdeling(g.v.verwachting(), g.mean);
        verwachtverdeling(g.v.standaardafwijking(), g.sd);
        verwachtverdeling(g.v.verdelingsfunctie(g.xf), g.cdf);
        verwachtverdeling(g.v.dichtheid(g.xd), g.pdf);
    }
}

// Exact comparisons mark the values that must come from a case of their own, such as 0 outside the
// range, 1 at the top or the missing value. Computed results go through the tolerance.
TEST(Verdeling, EdgeValues)
{
    const tverdeling b = maakverdeling(1, 10, 0, 0, 0.5L, 0);
    // C(10,5) / 2^10 = 252 / 1024.
    verwachtverdeling(b.dichtheid(5), 0.24609375);
    verwachtverdeling(b.dichtheid(10), std::pow(0.5, 10));
    EXPECT_EQ(b.dichtheid(11), 0);
    EXPECT_EQ(b.dichtheid(-1), 0);
    // 9.9 is floored to 9, which leaves out only P(X = 10) = 1/1024.
    verwachtverdeling(b.verdelingsfunctie(9.9L), 1 - std::pow(0.5, 10));
    EXPECT_EQ(b.verdelingsfunctie(10), 1);
    verwachtverdeling(b.verdelingsfunctie(0.5L), std::pow(0.5, 10));
    // Cutting the fraction towards zero would turn -0.5 into 0 and give P(X <= 0) here; only a
    // true floor gives 0.
    EXPECT_EQ(b.verdelingsfunctie(-0.5L), 0); // below the lowest value, not P(X <= 0)
    EXPECT_EQ(maakverdeling(4, 0, 0, 0, 3.5L, 0).verdelingsfunctie(-0.5L), 0);

    // Rounding half to even in the density: 2.5 -> 2, 3.5 -> 4.
    const tverdeling b20 = maakverdeling(1, 20, 0, 0, 0.3L, 0);
    verwachtverdeling(b20.dichtheid(2.5L), 0.02784587252426864); // binom.pmf(2, 20, .3)
    verwachtverdeling(b20.dichtheid(3.5L), 0.1304209743738704);  // binom.pmf(4, 20, .3)

    verwachtverdeling(maakverdeling(2, 20, 5, 20, 0, 0).dichtheid(5), 1); // every item drawn
    EXPECT_EQ(maakverdeling(3, 0, 0, 0, 0.25L, 0).dichtheid(0), 0);
    // A certain success: P(X = 1) = 1, not 0^0 taken as 0.
    EXPECT_EQ(maakverdeling(3, 0, 0, 0, 1, 0).dichtheid(1), 1);
    EXPECT_EQ(maakverdeling(3, 0, 0, 0, 1, 0).dichtheid(2), 0);

    const tverdeling e = maakverdeling(5, 0, 0, 0, 2, 0);
    // With mean 2 the density at 0 is 1/2, so the edge itself belongs to the range.
    EXPECT_EQ(e.dichtheid(0), 0.5L);
    EXPECT_EQ(e.dichtheid(-1), 0);
    EXPECT_EQ(e.verdelingsfunctie(-1), 0);

    // The normal density is cut at five standard deviations.
    EXPECT_EQ(maakverdeling(0, 0, 0, 0, 0, 1).dichtheid(5.5L), 0);
    // A standard deviation of 0 leaves no density, which is reported as missing and not as 0.
    EXPECT_EQ(maakverdeling(0, 0, 0, 0, 0, 0).dichtheid(0), ontbrekend);

    // Beta(1,1) is the uniform distribution on 0 to 1, so the distribution function equals x and
    // stays at 1 beyond it.
    EXPECT_EQ(maakverdeling(10, 0, 0, 0, 1, 1).verdelingsfunctie(0.5L), 0.5L);
    EXPECT_EQ(maakverdeling(10, 0, 0, 0, 1, 1).verdelingsfunctie(1.5L), 1);
    EXPECT_EQ(maakverdeling(7, 4, 0, 0, 0, 0).verdelingsfunctie(0), 0);
    EXPECT_EQ(maakverdeling(8, 3, 10, 0, 0, 0).dichtheid(-0.1L), 0);

    // Moments that do not exist.
    EXPECT_EQ(maakverdeling(6, 2, 0, 0, 0, 0).standaardafwijking(), ontbrekend);
    // The mean of F is d2 / (d2 - 2), here 4 / 2, and exists only for d2 above 2. The standard
    // deviation needs d2 above 4, so with d2 = 4 there is a mean but no deviation.
    EXPECT_EQ(maakverdeling(8, 5, 4, 0, 0, 0).verwachting(), 2); // f.mean(5, 4)
    EXPECT_EQ(maakverdeling(8, 5, 4, 0, 0, 0).standaardafwijking(), ontbrekend);
    EXPECT_EQ(maakverdeling(8, 5, 2, 0, 0, 0).verwachting(), ontbrekend);
    EXPECT_EQ(maakverdeling(2, 0, 0, 0, 0, 0).verwachting(), ontbrekend); // empty population
    EXPECT_EQ(maakverdeling(3, 0, 0, 0, 0, 0).verwachting(), ontbrekend); // p = 0
    EXPECT_EQ(maakverdeling(7, 0, 0, 0, 0, 0).verdelingsfunctie(1), ontbrekend);
    EXPECT_EQ(maakverdeling(8, 0, 3, 0, 0, 0).dichtheid(1), ontbrekend);

    // Poisson with lambda 0: all mass at 0.
    const tverdeling p0 = maakverdeling(4, 0, 0, 0, 0, 0);
    // This needs 0^0 taken as 1, since the formula holds lambda^0 with lambda 0.
    EXPECT_EQ(p0.dichtheid(0), 1);
    EXPECT_EQ(p0.dichtheid(2), 0);
    EXPECT_EQ(p0.verdelingsfunctie(0), 1);
    // A negative lambda is invalid, which is something else than an impossible outcome: missing,
    // not 0.
    EXPECT_EQ(maakverdeling(4, 0, 0, 0, -1, 0).dichtheid(0), ontbrekend);
}

// The products in the moment formulas outgrow an int32_t quickly: 50000 * 50000 = 2.5e9 already
// passes 2147483647. The intermediate steps must therefore be done in a wider type.
TEST(Verdeling, LargeParametersNeedNoThirtyTwoBitProducts)
{
    // f.std(1000, 1000), f.pdf(1, 1000, 1000)
    const tverdeling f = maakverdeling(8, 1000, 1000, 0, 0, 0);
    verwachtverdeling(f.standaardafwijking(), 0.06346766624689898);
    // A looser tolerance, because relative errors grow when large powers and gamma functions are
    // combined.
    verwachtverdeling(f.dichtheid(1), 6.306254544584165, 1e-8);
    // hypergeom(100000, 50000, 50000).mean(), .std()
    const tverdeling h = maakverdeling(2, 100000, 50000, 50000, 0, 0);
    verwachtverdeling(h.verwachting(), 25000);
    verwachtverdeling(h.standaardafwijking(), 79.05733679188167);
    // chi2.pdf(3998, 4000): 2^(df/2) and Gamma(df/2) alone leave the 80-bit range
    verwachtverdeling(maakverdeling(7, 4000, 0, 0, 0, 0).dichtheid(3998), 0.004461239804437655, 1e-8);
}

// One degree of freedom can be checked by hand: 1 / pi at 0 and 1 / (5 pi) at 2. The highest
// density must equal the density at 0, since t is symmetric around its peak there.
TEST(Verdeling, StudentTUsesItsOwnDensity)
{
    struct {
        int32_t df;
        ext x;
        double pdf; // t.pdf(x, df)
    } gevallen[] = {
        {1, 0, 0.31830988618379075}, {1, 2, 0.06366197723675815}, {5, 0, 0.37960668982249446},
        {5, 1.2L, 0.1776586134649355}, {30, 0, 0.395632184894097},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.df);
        const tverdeling t = maakverdeling(6, g.df, 0, 0, 0, 0);
        verwachtverdeling(t.dichtheid(g.x), g.pdf);
        // No density is negative, so a -1 that is still there shows that maxdichtheid wrote
        // nothing.
        ext m = -1;
        t.maxdichtheid(m);
        verwachtverdeling(m, t.dichtheid(0));
    }
    verwachtverdeling(maakverdeling(6, 5, 0, 0, 0, 0).verdelingsfunctie(-2), 0.05096973941492914); // t.cdf(-2, 5)
    EXPECT_EQ(maakverdeling(6, 0, 0, 0, 0, 0).dichtheid(0), ontbrekend);
    EXPECT_EQ(maakverdeling(6, 0, 0, 0, 0, 0).verdelingsfunctie(0), ontbrekend);
}

// maxdichtheid writes its argument only when it has a height to give, so callers must set a value
// beforehand. Chi-square with 4 degrees of freedom peaks at 4 - 2 = 2; with 1 or 2 there is no
// peak inside the range, and a fixed point near 0 stands in for it.
TEST(Verdeling, HeightOfTheMode)
{
    struct {
        tverdeling v;
        double m; // expected height; -1: left unchanged
    } gevallen[] = {
        {maakverdeling(0, 0, 0, 0, 1, 2), 0.19947114020071635},    // norm.pdf(1, 1, 2)
        {maakverdeling(5, 0, 0, 0, 2, 0), 0.5},                     // 1 / theta
        {maakverdeling(7, 4, 0, 0, 0, 0), 0.18393972058572117},     // chi2.pdf(2, 4)
        {maakverdeling(7, 1, 0, 0, 0, 0), 1.740073934772586},       // chi2.pdf(0.05, 1)
        {maakverdeling(7, 2, 0, 0, 0, 0), 0.4975062395963412},      // chi2.pdf(0.01, 2)
        {maakverdeling(8, 2, 10, 0, 0, 0), 2.0},                    // fixed for d1 = 2
        {maakverdeling(8, 6, 8, 0, 0, 0), 0.6830244443823835},      // f.pdf(4*8/(10*6), 6, 8)
        {maakverdeling(1, 10, 0, 0, 0.5L, 0), -1},
        {maakverdeling(10, 0, 0, 0, 2, 2), -1},
        {maakverdeling(0, 0, 0, 0, 1, 0), -1}, // no density: axis left alone
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.v.soort);
        ext m = -1;
        g.v.maxdichtheid(m);
        verwachtverdeling(m, g.m);
    }
}

// When the mode lies inside the interval its height counts, otherwise the density at the bound
// nearest to it. For the normal kind with sigma 2, -5 to 5 gives 0.4 / 2 = 0.2, slightly above the
// true 0.1995, while 3 to 8 gives the density at 3. The binomial mode is floor(11 * 0.55) = 6.
TEST(Verdeling, HighestValueOnAnInterval)
{
    struct {
        tverdeling v;
        // The bounds may lie outside the range of the distribution. The geometric kind has no
        // outcome between -3 and 0.4, so ymax stays as it was, whereas chi-square below 0 does set
        // it to 0.
        ext low, high;
        double ymax; // -1: left unchanged
    } gevallen[] = {
        {maakverdeling(0, 0, 0, 0, 0, 2), -5, 5, 0.2},                  // stated height 0.4 / sigma
        {maakverdeling(0, 0, 0, 0, 0, 2), 3, 8, 0.06475879783294587},   // norm.pdf(3, 0, 2)
        {maakverdeling(1, 10, 0, 0, 0.55L, 0), 0, 10, 0.23836664662207052}, // binom.pmf(6, 10, .55), the mode
        {maakverdeling(2, 50, 12, 10, 0, 0), 0, 10, 0.3142078532711697}, // hypergeom.pmf(2, 50, 12, 10)
        {maakverdeling(3, 0, 0, 0, 0.25L, 0), 0, 10, 0.25},
        {maakverdeling(3, 0, 0, 0, 0.25L, 0), -3, 0.4L, -1},
        {maakverdeling(4, 0, 0, 0, 3.5L, 0), 0, 10, 0.215785469038651},  // poisson.pmf(3, 3.5)
        {maakverdeling(4, 0, 0, 0, 3.5L, 0), 6, 10, 0.07709834987526801}, // poisson.pmf(6, 3.5)
        {maakverdeling(5, 0, 0, 0, 2, 0), -1, 4, 0.5},
        {maakverdeling(5, 0, 0, 0, 2, 0), -4, -1, -1},
        {maakverdeling(6, 5, 0, 0, 0, 0), -4, 4, 0.37960668982249446},   // t.pdf(0, 5)
        {maakverdeling(6, 5, 0, 0, 0, 0), 1.5L, 4, 0.12451734464635515}, // t.pdf(1.5, 5)
        {maakverdeling(7, 4, 0, 0, 0, 0), 0, 20, 0.18393972058572117},   // chi2.pdf(2, 4)
        {maakverdeling(7, 4, 0, 0, 0, 0), 8, 20, 0.036631277777468364},  // chi2.pdf(8, 4)
        {maakverdeling(7, 4, 0, 0, 0, 0), -3, -1, 0},
        {maakverdeling(8, 1, 10, 0, 0, 0), 0, 1e-4L, 5},                 // f.pdf(1e-4, 1, 10) = 38.9, capped
        {maakverdeling(10, 0, 0, 0, 2, 2), 0, 1, -1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.v.soort);
        // Both start at values that cannot be a result. ymin must become 0 in every row, also
        // where ymax is left alone.
        ext ymin = 7, ymax = -1;
        g.v.maxdichtheidtussen(g.low, g.high, ymin, ymax);
        EXPECT_EQ(ymin, 0);
        verwachtverdeling(ymax, g.ymax);
    }
}

// The texts are compared literally, so leading and trailing blanks are part of them. Reals appear
// with two decimals and integers with none. For t with one degree of freedom the parameter text
// uses the singular.
TEST_F(VerdelingTekst, Texts)
{
    struct {
        tverdeling v;
        const char* formule;
        const char* naam;
        const char* parameters;
    } gevallen[] = {
        {maakverdeling(0, 0, 0, 0, 1.5L, 2), "Normaal(Gem.=1,50 , Stand.Afw. =2,00)", "Normale verdeling",
         " Gemiddelde = 1,50 , Stand.Afw. = 2,00"},
        {maakverdeling(1, 10, 0, 0, 0.25L, 0), "Binomiaal(n=10 , p=0,25)", "Binomiaal", "Aantal = 10 Kans = 0,25"},
        {maakverdeling(2, 20, 5, 4, 0, 0), "H(20,5,4)", "Hypergeometrisch", "Pop. 20 Deelgr. 5 Steekpr. 4"},
        {maakverdeling(3, 0, 0, 0, 0.2L, 0), "Geometrisch(0,20)", "Geometrisch", "Kans(0,20)"},
        {maakverdeling(4, 0, 0, 0, 3.5L, 0), "Poisson(3,50)", "Poisson", "Lambda = 3,50"},
        {maakverdeling(5, 0, 0, 0, 2, 0), "Exp(2,00)", "Exponentiëel", "Gemiddelde =2,00"},
        {maakverdeling(6, 1, 0, 0, 0, 0), "Students t 1 vrijheidsgraden", "t-verdeling", "1 vrijheidsgraad"},
        {maakverdeling(7, 4, 0, 0, 0, 0), "Chi² 4 vrijheidsgraden", "Chi-kwadraat", " 4 vrijheidsgraden"},
        {maakverdeling(8, 3, 10, 0, 0, 0), "F[3,10]", "F-verdeling", "Teller = 3 Noemer = 10"},
        {maakverdeling(9, 0, 0, 0, 0.3L, 0), "Alternatief p(p = 0,30 )", "Proportie", "Kans = 0,30 "},
        {maakverdeling(10, 0, 0, 0, 1, 1), "", "", ""},
        {maakverdeling(-1, 0, 0, 0, 1, 1), "", "", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.v.soort);
        EXPECT_EQ(g.v.formuletekst(), g.formule);
        EXPECT_EQ(g.v.soortnaam(), g.naam);
        EXPECT_EQ(g.v.parametertekst(), g.parameters);
    }
}

// The record is 51 bytes long: soort in byte 0, the three reals of 10 bytes each from byte 20, and
// gevuld in byte 50, since 20 + 3 * 10 = 50. Changing a field's size or place makes stored records
// unreadable.
TEST(Verdeling, StreamRecord)
{
    // Different values, some of them negative, in every field would expose swapped fields or a
    // lost sign.
    tverdeling v = maakverdeling(8, 3, 10, -7, 1.25L, -2.5L);
    v.kleur = 0x00FF8040;
    // Not exactly representable in a double, so the exact comparison below fails if the real
    // passes through a narrower type.
    v.reeel3 = 1e-300L;
    v.gevuld = 1;
    MemoryStream s;
    v.schrijfnaarstream(s);
    ASSERT_EQ(s.size(), 51u);
    EXPECT_EQ(s.data()[0], 8);
    EXPECT_EQ(s.data()[50], 1);
    // Writing leaves the position at the end, so reading has to start with a seek.
    s.seek(0);
    const tverdeling w = tverdeling::leesuitstream(s);
    EXPECT_EQ(w.soort, 8);
    EXPECT_EQ(w.kleur, 0x00FF8040);
    EXPECT_EQ(w.geheel1, 3);
    EXPECT_EQ(w.geheel2, 10);
    EXPECT_EQ(w.geheel3, -7);
    EXPECT_EQ(w.reeel1, 1.25L);
    EXPECT_EQ(w.reeel2, -2.5L);
    EXPECT_EQ(w.reeel3, 1e-300L);
    EXPECT_EQ(w.gevuld, 1);
    // Reading must consume exactly what was written, or whatever follows in the stream would
    // shift.
    EXPECT_EQ(s.remaining(), 0u);

    // A short record leaves the fields it does not reach at zero.
    MemoryStream kort(s.data(), 27);
    const tverdeling k = tverdeling::leesuitstream(kort);
    EXPECT_EQ(k.geheel3, -7);
    EXPECT_EQ(k.reeel1, 0);
    EXPECT_EQ(k.gevuld, 0);

    // Bytes that are no finite real are not taken as a parameter.
    std::vector<uint8_t> b = s.alsvector();
    // Bytes 20 to 29 are reeel1. All bits set is a NaN in the 80-bit format, which must be read as
    // 0.
    for (size_t i = 20; i < 30; ++i)
        b.at(i) = 0xFF;
    MemoryStream slecht(b);
    const tverdeling n = tverdeling::leesuitstream(slecht);
    EXPECT_EQ(n.reeel1, 0);
    // The bad real still takes up its 10 bytes, so the next field is read from its own place.
    EXPECT_EQ(n.reeel2, -2.5L);
}

} // namespace
