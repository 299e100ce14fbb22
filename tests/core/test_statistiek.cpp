// Descriptive statistics of groups and variables. Reference values from R 4
// (mean, sd, median, fivenum; quartiles as medians of the lower and upper
// half; skewness n*sum(z^3)/((n-1)(n-2)) and kurtosis
// n(n+1)*sum(z^4)/((n-1)(n-2)(n-3)) - 3(n-1)^2/((n-2)(n-3)), z = (x-mean)/sd).
#include <gtest/gtest.h>

#include <cmath>

#include "core/setup.h"
#include "core/statistiek.h"
#include "datasetbouwer.h"

using namespace bouwer;

namespace {
// The marker for a missing value compares equal to itself, so EXPECT_EQ against it works and
// verwachtbijna can branch on it.
constexpr ext Mstat = ontbrekend;

void voegreals(tsetup& d, const tvariabele* v, const std::vector<ext>& waarden)
{
    for (const ext x : waarden)
        d.voegrecordtoe()->zetreal(o(v), x);
}

// The one block of a variable of an unsplit data set.
tbesstat bereken(const std::vector<ext>& waarden)
{
    // The data set lives only as long as this call, so the block is moved out and returned by
    // value. What callers do with it afterwards must not depend on the records.
    tsetup d;
    tvariabele* v = voegtoe(d, "x", soortreal);
    voegreals(d, v, waarden);
    tbesstatlijst blokken;
    std::vector<tsort> lijst;
    ext lo, hi;
    d.maakbesstatlijst(blokken, {v}, v, lo, hi, lijst);
    EXPECT_EQ(blokken.size(), 1u);
    // The size check above does not stop the function, because a fatal assertion cannot be used
    // where a value is returned. With no blocks at(0) throws instead of reading past the end.
    tbesstat b = std::move(*blokken.at(0).blok);
    return b;
}

void verwachtbijna(ext werkelijk, ext verwacht, ext tolerantie, const char* wat)
{
    // A missing value must match exactly. A tolerance would make no sense against the marker, so
    // the two cases are kept apart.
    if (verwacht == Mstat)
        EXPECT_EQ(werkelijk, Mstat) << wat;
    else
        EXPECT_NEAR(static_cast<double>(werkelijk), static_cast<double>(verwacht), static_cast<double>(tolerantie))
            << wat;
}

// One data set with its expected results. The sd has divisor n-1 and sdn divisor n; the quartiles
// ending in "aan" hold with kwartned on, those ending in "uit" with it off. With it on, the median
// of an odd count belongs to both halves: for 1..5 the lower half is 1, 2, 3 and the quartile 2.
// With it off the half is 1, 2 and the quartile 1.5. An even count gives the same quartiles either
// way.
struct Geval {
    const char* naam;
    std::vector<ext> waarden;
    ext gemiddelde, sd, sdn, mediaan, q1aan, q3aan, q1uit, q3uit, modus, scheef, kurt;
};

const Geval gevallen[] = {
    {"S1 oneven", {2.1L, 3.5L, 3.5L, 4.8L, 7.2L, 9.9L, 1.4L}, 4.628571428571429, 2.9942802617180453, 2.7721648506507819,
     3.5, 2.8, 6, 2.1, 7.2, 3.5, 0.96298429582843392, 0.22357858866072},
    {"S2 even", {10, 12, 15, 15, 15, 18, 21, 30}, 17, 6.2335497797918364, 5.8309518948452999, 15, 13.5, 19.5, 13.5, 19.5,
     15, 1.3918988208553353, 2.3419117647058814},
    {"S3 1..5", {1, 2, 3, 4, 5}, 3, 1.5811388300841898, 1.4142135623730951, 3, 2, 4, 1.5, 4.5, Mstat, 0,
     -1.1999999999999993},
    {"S4 even", {42, 4, 8, 15, 16, 23}, 18, 13.490737563232042, 12.315302134607444, 15.5, 8, 23, 8, 23, Mstat,
     1.2426108050181426, 1.7997464074387146},
};
} // namespace

TEST(Statistiek, SmallGroupsAgainstR)
{
    for (const Geval& g : gevallen)
        for (const bool sdn : {false, true})
            for (const bool kwartned : {false, true}) {
                // The switches must be set before bereken runs, since sdkeuze and the quartiles
                // are worked out under them.
                Schakelaars s(sdn, kwartned);
                SCOPED_TRACE(std::string(g.naam) + (sdn ? " sdn" : "") + (kwartned ? " kwartned" : ""));
                const tbesstat b = bereken(g.waarden);
                EXPECT_EQ(b.aantal, static_cast<int32_t>(g.waarden.size()));
                verwachtbijna(b.gemiddelde, g.gemiddelde, 1e-14, "gemiddelde");
                verwachtbijna(b.sdsteekproef, g.sd, 1e-14, "sdsteekproef");
                verwachtbijna(b.standaardafwijking, g.sd, 1e-14, "standaardafwijking");
                verwachtbijna(b.sdpopulatie, g.sdn, 1e-14, "sdpopulatie");
                // Of the four spreads, sdkeuze alone follows the sdn switch. The other three keep
                // their divisor under both settings, which the loop over sdn checks.
                verwachtbijna(b.sdkeuze, sdn ? g.sdn : g.sd, 1e-14, "sdkeuze");
                verwachtbijna(b.mediaan, g.mediaan, 1e-15, "mediaan");
                verwachtbijna(b.kwartiel1, kwartned ? g.q1aan : g.q1uit, 1e-15, "kwartiel1");
                verwachtbijna(b.kwartiel3, kwartned ? g.q3aan : g.q3uit, 1e-15, "kwartiel3");
                // Tolerance 0 asks for an exact match: a mode is one of the values themselves and
                // involves no arithmetic.
                verwachtbijna(b.modus, g.modus, 0, "modus");
                verwachtbijna(b.scheefheid, g.scheef, 1e-13, "scheefheid");
                verwachtbijna(b.kurtosis, g.kurt, 1e-13, "kurtosis");
                const auto [mn, mx] = std::minmax_element(g.waarden.begin(), g.waarden.end());
                EXPECT_EQ(b.minimum, *mn);
                EXPECT_EQ(b.maximum, *mx);
            }
}

TEST(Statistiek, TooFewValuesGiveMissing)
{
    Schakelaars s(true, true);
    const tbesstat een = bereken({7});
    EXPECT_EQ(een.aantal, 1);
    EXPECT_EQ(een.gemiddelde, 7);
    // With kwartned on, a single value falls in both halves, so the quartiles exist. It is also
    // its own mode, although it occurs once.
    for (const ext x : {een.mediaan, een.kwartiel1, een.kwartiel3, een.modus})
        EXPECT_EQ(x, 7);
    // Missing even with the divisor n: one value has no sample spread.
    EXPECT_EQ(een.sdsteekproef, Mstat);
    EXPECT_EQ(een.sdkeuze, Mstat);
    // The population spread of one value is a true 0, so sdkeuze cannot be a plain copy of this
    // field when sdn is on.
    EXPECT_EQ(een.sdpopulatie, 0);
    EXPECT_EQ(een.scheefheid, Mstat);
    EXPECT_EQ(een.kurtosis, Mstat);

    const tbesstat twee = bereken({4, 2});
    // Two values are a case apart. Taking medians of the halves would give 2 and 4, but the
    // quartiles expected here lie a quarter of the way in from each end: 2 + 0.25 * 2 = 2.5 and 4
    // - 0.25 * 2 = 3.5.
    EXPECT_EQ(twee.kwartiel1, 2.5);
    EXPECT_EQ(twee.kwartiel3, 3.5);
    EXPECT_EQ(twee.mediaan, 3);
    EXPECT_EQ(twee.modus, Mstat);
    EXPECT_EQ(twee.scheefheid, Mstat);
    EXPECT_EQ(bereken({3, 3}).modus, 3);

    // The values 2 and 3 both occur twice. A tie for the highest frequency has no mode, rather
    // than the first or smallest one.
    EXPECT_EQ(bereken({1, 2, 2, 3, 3}).modus, Mstat);

    const tbesstat gelijk = bereken({5, 5, 5});
    EXPECT_EQ(gelijk.sdsteekproef, 0);
    EXPECT_EQ(gelijk.sdpopulatie, 0);
    // With zero spread the z-scores would divide by 0, so skewness and kurtosis are missing even
    // though there are enough values for a skewness.
    EXPECT_EQ(gelijk.scheefheid, Mstat);
    EXPECT_EQ(gelijk.kurtosis, Mstat);
    EXPECT_EQ(gelijk.modus, 5);

    // Three values have a skewness but no kurtosis.
    const tbesstat drie = bereken({1, 2, 4});
    EXPECT_NEAR(static_cast<double>(drie.scheefheid), 0.93521952958282406, 1e-13);  // R: the formula above on c(1,2,4)
    EXPECT_EQ(drie.kurtosis, Mstat);

    // The arguments are the count, the sum and the sum of squares. One value of 5 gives 1, 5, 25,
    // too few for the divisor n-1.
    EXPECT_EQ(berekensdinst(1, 5, 25), Mstat);
    EXPECT_EQ(berekensdn(0, 0, 0), Mstat);
    EXPECT_EQ(berekensd(1, 5, 25), Mstat);
    // Rounding that makes the variance negative gives 0, never a NaN.
    EXPECT_EQ(berekensdn(3, 3, 2.9999L), 0);
    // The sums belong to 1, 2, 3: 14 - 6 * 6 / 3 = 2, divided by n-1 = 2 gives a variance of 1.
    EXPECT_EQ(berekensd(3, 6, 14), 1);
}

// Values that share a large offset: raw sums of squares lose every digit
// here even in 80 bits; deviations from the mean keep them.
TEST(Statistiek, LargeOffsetsKeepTheirDigits)
{
    Schakelaars s(false, true);
    // At offset 1e8 the raw sum of squares is near 7e16, where 80-bit numbers lie about 0.004
    // apart. The squared deviations here add up to only about 0.0136.
    const std::vector<ext> d = {0.03L, 0.11L, 0.07L, 0.15L, 0.02L, 0.09L, 0.12L};
    for (const ext offset : {1e6L, 1e7L, 1e8L}) {
        SCOPED_TRACE(static_cast<double>(offset));
        std::vector<ext> x;
        for (const ext w : d)
            x.push_back(offset + w);
        const tbesstat b = bereken(x);
        // The offset is subtracted before the cast. Near 1e8 a double has steps of about 1.5e-8,
        // which is already more than the tolerance.
        EXPECT_NEAR(static_cast<double>(b.gemiddelde - offset), 0.084285714285714283, 1e-9);
        EXPECT_NEAR(static_cast<double>(b.sdsteekproef), 0.047559486560567091, 1e-9);
        EXPECT_NEAR(static_cast<double>(b.sdpopulatie), 0.044031528592635545, 1e-9);
        EXPECT_NEAR(static_cast<double>(b.scheefheid), -0.17794889109996995, 1e-6);
        EXPECT_NEAR(static_cast<double>(b.kurtosis), -1.1569010526315795, 1e-6);
        // In order the offsets are 0.02, 0.03, 0.07, 0.09, 0.11, 0.12, 0.15. The lower half with
        // the median is the first four, so the quartile is (0.03 + 0.07) / 2 = 0.05.
        EXPECT_NEAR(static_cast<double>(b.kwartiel1 - offset), 0.05, 1e-9);
        EXPECT_NEAR(static_cast<double>(b.kwartiel3 - offset), 0.115, 1e-9);
    }
}

TEST(Statistiek, MissingAndExcludedValuesAreSkipped)
{
    Schakelaars s(false, true);
    tsetup d;
    tvariabele* r = voegtoe(d, "r", soortreal);
    tvariabele* g = voegtoe(d, "g", soortgeheel);
    // Without the two missing entries these are the eight values of case S2, so its spread and
    // mode must come back for both variables.
    for (const ext x : {10.0L, Mstat, 12.0L, 15.0L, Mstat, 15.0L, 15.0L, 18.0L, 21.0L, 30.0L}) {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(o(r), x);
        // For a missing value the cell of g is never written. The count of 8 below thus also
        // checks that an untouched integer cell counts as missing.
        if (x != Mstat)
            p->zetint(o(g), static_cast<int32_t>(x));
    }
    // An excluded record counts for nothing.
    tpersoon* uit = d.voegrecordtoe();
    uit->zetreal(o(r), 1000);
    uit->zetint(o(g), 1000);
    uit->meetellen = false;

    tbesstatlijst blokken;
    std::vector<tsort> lijst;
    ext lo, hi;
    // Without a split there is one block per listed variable, in list order and titled with its
    // name. The range lo..hi is shared by the blocks.
    d.maakbesstatlijst(blokken, {r, g}, nullptr, lo, hi, lijst);
    ASSERT_EQ(blokken.size(), 2u);
    EXPECT_EQ(blokken[0].titel, "r");
    EXPECT_EQ(blokken[1].titel, "g");
    for (const auto& b : blokken) {
        EXPECT_EQ(b.blok->aantal, 8);
        EXPECT_NEAR(static_cast<double>(b.blok->sdsteekproef), 6.2335497797918364, 1e-14);
        EXPECT_EQ(b.blok->modus, 15);
        ASSERT_NE(b.blok->items, nullptr);
        EXPECT_EQ(b.blok->items->size(), 8u);
    }
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 30);
}

TEST(Statistiek, VariableWithoutValuesHasCountZeroAndLeavesTheRange)
{
    tsetup d;
    tvariabele* a = voegtoe(d, "a", soortreal);
    tvariabele* leeg = voegtoe(d, "leeg", soortreal);
    voegreals(d, a, {3, -1, 8});
    tbesstatlijst blokken;
    std::vector<tsort> lijst;
    ext lo, hi;
    // The empty variable comes first on purpose: a range started from the first block would pick
    // up the missing marker instead of running from -1 to 8.
    d.maakbesstatlijst(blokken, {leeg, a}, nullptr, lo, hi, lijst);
    const tbesstat& b = *blokken.at(0).blok;
    EXPECT_EQ(b.aantal, 0);
    for (const ext x : {b.gemiddelde, b.mediaan, b.kwartiel1, b.sdsteekproef, b.sdpopulatie, b.modus, b.minimum,
                        b.maximum, b.scheefheid, b.kurtosis})
        EXPECT_EQ(x, Mstat);
    EXPECT_EQ(lo, -1);
    EXPECT_EQ(hi, 8);
}

// A split data set: one block per group in group order, an empty group with
// count 0 and missing statistics, records without a group left out.
TEST(Statistiek, SplitGroupsIncludingAnEmptyOne)
{
    Schakelaars s(false, true);
    tsetup d;
    tvariabele* x = voegtoe(d, "x", soortreal);
    tvariabele* a = categorie(d, "a", {"A", "B", "C"});
    tvariabele* b = categorie(d, "b", {"x", "y"});
    struct R {
        ext x;
        int32_t a, b;
    };
    // Group C holds no values; the last record has no class in a.
    const R rijen[] = {{3, 1, 1}, {1, 1, 2}, {5, 1, 1}, {2, 1, 2}, {4, 1, 1}, {4, 2, 1}, {2, 2, 1}, {100, 9, 1}};
    for (const R& r : rijen) {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(o(x), r.x);
        p->zetint(o(a), r.a);
        p->zetint(o(b), r.b);
    }
    // The split follows the filling of the records, because a record's group comes from its code
    // in a.
    splits(d, a);
    tbesstatlijst blokken;
    std::vector<tsort> lijst;
    ext lo, hi;
    d.maakbesstatlijst(blokken, {}, x, lo, hi, lijst);
    ASSERT_EQ(blokken.size(), 3u);
    EXPECT_EQ(blokken[0].titel, "A");
    EXPECT_EQ(blokken[2].titel, "C");
    EXPECT_EQ(blokken[0].blok->aantal, 5);
    // Group A holds 3, 1, 5, 2, 4, the values of case S3, so its quartiles are 2 and 4 here and
    // 1.5 and 4.5 once kwartned is off.
    EXPECT_EQ(blokken[0].blok->kwartiel1, 2);
    EXPECT_EQ(blokken[0].blok->kwartiel3, 4);
    EXPECT_EQ(blokken[1].blok->aantal, 2);
    EXPECT_EQ(blokken[1].blok->mediaan, 3);
    const tbesstat& c = *blokken[2].blok;
    EXPECT_EQ(c.aantal, 0);
    EXPECT_EQ(c.gemiddelde, Mstat);
    EXPECT_EQ(c.sdpopulatie, Mstat);
    EXPECT_EQ(c.maximum, Mstat);
    // Eight records minus the one with code 9, which has no group.
    EXPECT_EQ(lijst.size(), 7u);
    // The split range is the variable's own, over every included record.
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 100);
    {
        Schakelaars uit(true, false);
        d.maakbesstatlijst(blokken, {}, x, lo, hi, lijst);
        EXPECT_EQ(blokken[0].blok->kwartiel1, 1.5);
        EXPECT_EQ(blokken[0].blok->kwartiel3, 4.5);
        EXPECT_NEAR(static_cast<double>(blokken[0].blok->sdkeuze), 1.4142135623730951, 1e-15);  // R: sd(1:5)*sqrt(4/5)
    }

    // Two splits: blocks g1 * N2 + g2, titled "A x", "A y", ...; the first
    // group (A, x) holds 3, 4, 5 and the empty group B y stays empty.
    splits(d, a, b);
    d.maakbesstatlijst(blokken, {}, x, lo, hi, lijst);
    // The same blokken is passed again and holds 6 blocks, not 9, so a call replaces the earlier
    // result.
    ASSERT_EQ(blokken.size(), 6u);
    EXPECT_EQ(blokken[1].titel, "A y");
    // B is g1 = 1, x is g2 = 0 and N2 is 2, so the block sits at 1 * 2 + 0 = 2.
    EXPECT_EQ(blokken[2].titel, "B x");
    EXPECT_EQ(blokken[0].blok->aantal, 3);
    EXPECT_EQ(blokken[0].blok->mediaan, 4);
    EXPECT_EQ(blokken[0].blok->variabele2, b);
    EXPECT_EQ(blokken[1].blok->aantal, 2);
    EXPECT_EQ(blokken[1].blok->gemiddelde, 1.5);
    EXPECT_EQ(blokken[2].blok->aantal, 2);
    EXPECT_EQ(blokken[3].blok->aantal, 0);
    EXPECT_EQ(blokken[3].blok->mediaan, Mstat);
    EXPECT_EQ(blokken[5].blok->aantal, 0);
}

TEST(Statistiek, ConfidenceIntervalOfTheMean)
{
    tbesstat b = bereken({5, 7, 8, 9, 10, 12, 13, 15, 16, 20});
    // The mean is 11.5 and the standard error about 1.455; times t = 2.262 that gives a half width
    // of 3.291. The data set behind b is already gone, so the method has to work from the block
    // alone.
    b.betrouwbaarheidsinterval(0.95L);
    // R: t.test(x, conf.level = 0.95)$conf.int, with qt(0.975, 9); the t
    // quantile iterates to 1e-10, which the half width scales by 1.46.
    EXPECT_NEAR(static_cast<double>(b.ondergrens), 8.2088398987887228, 1e-9);
    EXPECT_NEAR(static_cast<double>(b.bovengrens), 14.791160101211277, 1e-9);

    tbesstat een = bereken({4});
    een.betrouwbaarheidsinterval(0.95L);
    EXPECT_EQ(een.ondergrens, Mstat);
    EXPECT_EQ(een.bovengrens, Mstat);
    // A level outside (0, 1) has no interval.
    tbesstat c = bereken({1, 2, 3});
    c.betrouwbaarheidsinterval(1);
    EXPECT_EQ(c.ondergrens, Mstat);
}

TEST(Statistiek, ExtremesOfAVariable)
{
    tsetup d;
    tvariabele* r = voegtoe(d, "r", soortreal);
    r->decimalen = 1;
    tvariabele* m = voegtoe(d, "m", soortmultipunt);
    tvariabele* g = voegtoe(d, "g", soortgeheel);
    // Option A is in use, the second one is not, and member 1 is used without an option. After
    // bepaalextremen the unused option has gone and one for "1" has been added at the end, with
    // its code as text.
    m->indeling->opties->Add(std::make_unique<tmultipunt>('A', "appel"));
    m->indeling->opties->Add(std::make_unique<tmultipunt>('\xff', "raar"));
    for (int i = 0; i < 3; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(o(r), 2.5L);
        p->zetint(o(g), i == 1 ? ontbrekendint : 4 - i);
        // Members 1 ("1") and 10 ("A").
        p->zetset(o(m), i == 0 ? (tset64(1) << 1) | (tset64(1) << 10) : 0);
    }
    tpersoon* uit = d.voegrecordtoe();
    uit->zetint(o(g), -50);
    uit->meetellen = false;

    d.bepaalextremen(*r);
    EXPECT_EQ(r->aantalwaarden, 3);
    // The three values are equal, and the range reaches one unit of the last decimal, 0.1, to
    // either side of 2.5.
    EXPECT_NEAR(static_cast<double>(r->minreal), 2.4, 1e-15);
    EXPECT_NEAR(static_cast<double>(r->maxreal), 2.6, 1e-15);
    EXPECT_FALSE(r->allesgeheel);
    EXPECT_TRUE(r->extremengeldig);

    d.bepaalextremen(*g);
    EXPECT_EQ(g->aantalwaarden, 2);
    EXPECT_EQ(g->minint, 2);
    EXPECT_EQ(g->maxint, 4);

    d.bepaalextremen(*m);
    EXPECT_EQ(m->aantalwaarden, 1);
    const tmultipuntlist& op = *m->indeling->opties;
    ASSERT_EQ(op.Count(), 2);
    EXPECT_EQ(op.Items(0)->code, 'A');
    EXPECT_EQ(op.Items(1)->code, '1');
    EXPECT_EQ(op.Items(1)->tekst, "1");

    // A cell write makes the cache stale.
    tgegrecord w;
    w.intwaarde = 99;
    // The first record held 4, the old maximum. The new maximum appears only after bepaalextremen
    // runs again.
    d.zetwaarde(*g, *d.personen->Items(0), w);
    EXPECT_FALSE(g->extremengeldig);
    d.bepaalextremen(*g);
    EXPECT_EQ(g->maxint, 99);
}

TEST(Statistiek, GroupStatisticsOfTheSplitVariable)
{
    tsetup d;
    tvariabele* a = categorie(d, "a", {"A", "B", "C"});
    for (const int32_t w : {1, 3, 3, 1, ontbrekendint, 7})
        d.voegrecordtoe()->zetint(o(a), w);
    // The record is excluded before the split, because splits also works out the group statistics.
    // Group A then counts 1 and not 2.
    d.personen->Items(3)->meetellen = false;
    splits(d, a);
    // Groups are numbered from 0, so code 1 is group 0. A missing code and code 7, which has no
    // class, both give ontbrekendint.
    ASSERT_EQ(d.groepstat1.size(), 3u);
    // Excluded records get a group too, but add nothing.
    EXPECT_EQ(d.personen->Items(3)->groep1, 0);
    EXPECT_EQ(d.personen->Items(4)->groep1, ontbrekendint);
    EXPECT_EQ(d.personen->Items(5)->groep1, ontbrekendint);
    EXPECT_EQ(d.groepstat1[0]->aantal, 1);
    EXPECT_EQ(d.groepstat1[1]->aantal, 0);
    EXPECT_EQ(d.groepstat1[1]->gemiddelde, Mstat);
    EXPECT_EQ(d.groepstat1[1]->sd, Mstat);
    EXPECT_EQ(d.groepstat1[2]->aantal, 2);
    EXPECT_EQ(d.groepstat1[2]->gemiddelde, 3);
    EXPECT_EQ(d.groepstat1[2]->sd, 0);
    EXPECT_TRUE(d.statgeldig1);
}

// The spread of a real split variable with a large offset, divisor n.
TEST(Statistiek, GroupSpreadWithALargeOffset)
{
    tsetup d;
    tvariabele* x = voegtoe(d, "x", soortreal);
    for (const ext w : {1.5L, 2.5L, 4.0L})
        d.voegrecordtoe()->zetreal(o(x), 1e8L + w);
    tindeling* deling = x->indeling.get();
    deling->variabele = x;
    deling->vast->start = 1e8L;
    deling->vast->breedte = 10;
    deling->vast->klassen = 1;
    // The split is built by hand: one class of width 10 from 1e8 holds the three values. The
    // titles are made before the copy, so that splitsing1 has them too.
    d.bepaalextremen(*x);
    deling->maaktitels();
    d.splitsing1 = tindeling::Createkopie(*deling);
    d.gesplitst = true;
    d.berekengroepstatistiek();
    ASSERT_EQ(d.groepstat1.size(), 1u);
    // R: mean(g) and sd(g) * sqrt(2/3) for g = c(1.5, 2.5, 4).
    EXPECT_NEAR(static_cast<double>(d.groepstat1[0]->gemiddelde - 1e8L), 2.6666666666666665, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.groepstat1[0]->sd), 1.0274023338281626, 1e-9);
}
