// The randomisation test's numbers and pictures without its window: the
// observed statistics of typed groups, the share of shuffles at or beyond
// the observed difference against the exact share over every split, the
// random places in the pot, the data plot's range and the distribution
// range without width.
#include <gtest/gtest.h>

#include <cmath>

#include "core/numbertext.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "modules/resampling/bootrun.h"
#include "modules/resampling/boottekening.h"
#include "modules/resampling/resampledoc.h"
#include "modules/resampling/rolltekening.h"

namespace {

std::unique_ptr<troll> rtdocument(const tstrings& a, const tstrings& b)
{
    auto d = std::make_unique<troll>();
    d->groepA = a;
    d->groepB = b;
    std::string melding;
    EXPECT_TRUE(d->berekentweegroepen(melding));
    return d;
}

} // namespace

// Reference values from numpy 1.24 (mean, median, std with ddof=1) and
// Cohen's d with the pooled standard deviation, computed by hand in python.
TEST(Randomisatie, ObservedStatisticsAgainstReference)
{
    struct geval {
        const char* naam;
        tstrings a, b;
        double gemA, gemB, medA, medB, sdA, sdB, verschil, verschilmed, effect;
    };
    const troll standaard;
    const geval gevallen[] = {
        {"standaard", standaard.groepA, standaard.groepB, 40.208333333333336, 39.666666666666664, 40.0, 39.75,
         0.8106768589869638, 0.7177405625652734, 0.5416666666666714, 0.25, 0.7074874578123453},
        {"komma's", {"1,25 2,5", "3,75"}, {"0,5 1", "1,5 2"}, 2.5, 1.25, 2.5, 1.25, 1.25, 0.6454972243679028, 1.25,
         1.25, 1.3363062095621219},
        {"overdracht", {"Deelgroep:a", "1,5", "3"}, {"Deelgroep:b", "2", "5,25"}, 2.25, 3.625, 2.25, 3.625,
         1.0606601717798212, 2.2980970388562794, -1.375, -1.375, -0.768273325346536},
    };
    for (const geval& g : gevallen) {
        auto d = rtdocument(g.a, g.b);
        EXPECT_NEAR(double(d->gemiddeldeA), g.gemA, 1e-12) << g.naam;
        EXPECT_NEAR(double(d->gemiddeldeB), g.gemB, 1e-12) << g.naam;
        EXPECT_NEAR(double(d->mediaanA), g.medA, 1e-12) << g.naam;
        EXPECT_NEAR(double(d->mediaanB), g.medB, 1e-12) << g.naam;
        EXPECT_NEAR(double(d->sdA), g.sdA, 1e-12) << g.naam;
        EXPECT_NEAR(double(d->sdB), g.sdB, 1e-12) << g.naam;
        EXPECT_NEAR(double(d->verschilgem), g.verschil, 1e-12) << g.naam;
        EXPECT_NEAR(double(d->verschilmed), g.verschilmed, 1e-12) << g.naam;
        EXPECT_NEAR(double(d->effectgrootte), g.effect, 1e-12) << g.naam;
        // The texts of the box "Kentallen" carry the same numbers.
        const trollkentallen k = rollkentallen(*d);
        EXPECT_EQ(k.verschil, vastetekst(d->toondecimalen, g.verschil)) << g.naam;
        EXPECT_EQ(k.ttest, vastetekst(4, g.effect)) << g.naam;
        d->keuze = 1;
        EXPECT_EQ(rollkentallen(*d).statA, vastetekst(d->maxdecimalen + 1, g.medA)) << g.naam;
    }
}

// The exact share of the C(24, 12) = 2 704 156 splits of the default data
// whose difference of means is at or above the observed one is
// 170370 / 2704156 = 0.0630030, at or below 2606683 / 2704156 = 0.9639544
// (python: counting the 12-subsets by their sum, checked against
// math.comb). 5000 shuffles land within four standard errors of both.
TEST(Randomisatie, ShareOfShufflesMatchesEverySplit)
{
    const tvastzaad vast(2026);
    troll d;
    std::string melding;
    ASSERT_TRUE(d.berekentweegroepen(melding));
    tbootrun run(maxshuffles);
    const ext waargenomen = rollwaargenomen(d);
    for (int i = 0; i < 5000; ++i) {
        d.hussel();
        ASSERT_TRUE(run.neemop(d.husselverschilgem, d.husselverschilmed, 0, waargenomen, d.asmin, d.asmax));
    }
    const auto binnen = [](int32_t teller, double p) {
        const double se = std::sqrt(p * (1 - p) / 5000);
        EXPECT_NEAR(teller / 5000.0, p, 4 * se);
    };
    binnen(run.aantalgrotergelijk, 170370.0 / 2704156);
    binnen(run.aantalkleinergelijk, 2606683.0 / 2704156);
    // Every shuffle is a split of the same 24 values: the two means always
    // add up to twice the grand mean.
    EXPECT_NEAR(double(d.husselgemiddeldeA + d.husselgemiddeldeB), 2 * 39.9375, 1e-12);
}

// Places in the pot: x then y for every ball in turn from the one
// generator; a pot too small for its balls gives its corner, never a draw
// from nothing.
TEST(Randomisatie, RandomPotPositions)
{
    auto d = rtdocument({"1 2"}, {"3"});
    {
        const tvastzaad vast(5);
        rollrandomposities(*d, 10, 20, 30, 40);
    }
    const tvastzaad vast(5);
    for (const tuitbreiding& u : d->husseling) {
        EXPECT_EQ(u.x, 10 + static_cast<int32_t>(trekgeheel(30)));
        EXPECT_EQ(u.y, 20 + static_cast<int32_t>(trekgeheel(40)));
    }
    for (int32_t breedte : {0, -7}) {
        rollrandomposities(*d, 10, 20, breedte, breedte);
        for (const tuitbreiding& u : d->husseling) {
            EXPECT_EQ(u.x, 10);
            EXPECT_EQ(u.y, 20);
        }
    }
}

// All values equal: the range 1 wider on each side, kept in the document,
// then 5 % of it either side.
TEST(Randomisatie, DataPlotRangeOfEqualValues)
{
    auto d = rtdocument({"5 5"}, {"5"});
    TBitmap beeld;
    trollindeling ind;
    tekenrolldata(beeld, 800, 240, *d, {}, ind);
    EXPECT_EQ(d->minwaarde, 4);
    EXPECT_EQ(d->maxwaarde, 6);
    EXPECT_NEAR(double(ind.as.min), 3.9, 1e-12);
    EXPECT_NEAR(double(ind.as.max), 6.1, 1e-12);
    // A picture too small for its pot: every ball in the pot's corner.
    trollopties o;
    o.bezig = true;
    tekenrolldata(beeld, 30, 20, *d, o, ind);
    ASSERT_LT(ind.bakbreedte, 1);
    ASSERT_LT(ind.bakhoogte, 1);
    for (const tuitbreiding& u : d->husseling) {
        EXPECT_EQ(u.x, ind.baklinks);
        EXPECT_EQ(u.y, ind.bakboven);
    }
}

// Every shuffle gives the same difference: the distribution's axis is 1
// wider on each side instead of having no width.
TEST(Randomisatie, DistributionRangeWithoutWidth)
{
    auto d = rtdocument({"2 2"}, {"2 2"});
    tbootrun run(maxshuffles);
    ext laag = 1e100L, hoog = -1e100L;
    for (int i = 0; i < 3; ++i) {
        d->hussel();
        run.neemop(d->husselverschilgem, d->husselverschilmed, 0, 0, laag, hoog);
    }
    run.getoond = run.aantalresamples;
    EXPECT_EQ(laag, 0);
    EXPECT_EQ(hoog, 0);
    tverdelingsplot v;
    v.run = &run;
    v.metwaarden = true;
    v.asmin = laag;
    v.asmax = hoog;
    tbootschuif schuif;
    schuif.getoond = true;
    tbootverdelingsindeling ind;
    TBitmap beeld;
    tekenverdeling(beeld, 800, 240, v, schuif, ind);
    EXPECT_NEAR(double(ind.as.min), -1, 1e-12);
    EXPECT_NEAR(double(ind.as.max), 1, 1e-12);
    EXPECT_TRUE(std::isfinite(double(ind.pixelwaarde)));
}
