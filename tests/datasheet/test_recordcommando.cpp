// Deleting ranges and excluded records, sorting, and drawing samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "core/toeval.h"
#include "datasheet/recordcommando.h"
#include "tests/datasheet/commandohulp.h"

using commandohulp::tklas;
using strings = std::vector<std::string>;

// Above 100 records the proposal is ten times the rounded number of hundreds: 1049 gives 10.49,
// then 10, then 100. Up to and including 100 it is a third, cut off to a whole number: 100 gives
// 33 and 2 gives 0. The step at the border is therefore large, from 33 at 100 to 10 at 101.
TEST(Steekproefvoorstel, TenTimesTheHundredsOrAThird)
{
    // 250 / 100 = 2.5 rounds to 2 (halves to even), 350 / 100 = 3.5 to 4.
    const std::pair<int, int> gevallen[] = {{250, 20}, {350, 40}, {100, 33}, {60, 20}, {90, 30},
                                            {150, 20}, {101, 10}, {2, 0},    {0, 0},   {1049, 100}};
    for (const auto& [omvang, voorstel] : gevallen)
        EXPECT_EQ(steekproefvoorstel(omvang), voorstel) << omvang;
}

TEST(Steekproef, FewDrawnAreDistinctIncludedAndReproducible)
{
    tklas k;
    k.record(2)->meetellen = false;
    k.record(3)->meetellen = false;  // 10 included
    randseed = 12345;
    // Five of ten is not more than half, so this does not take the large-sample branch tested
    // further down.
    auto s = treksteekproef(*k.d, 5);
    ASSERT_EQ(s->personen->Count(), 5);
    std::set<std::string> namen;
    for (const auto& p : s->personen->items()) {
        EXPECT_TRUE(p->meetellen);
        // The drawn records must refer to the sample's own variable list. If they still pointed at
        // the source's list, they would be left dangling once that data set is closed.
        EXPECT_EQ(p->variabelen, s->variabelen.get());
        namen.insert(*p->geeftekst(bouwer::o(s->variabelen->Items(0))));
    }
    // The set drops repeats, so five names for five records means no record was drawn twice.
    EXPECT_EQ(namen.size(), 5u);
    EXPECT_FALSE(namen.count("Carmen"));
    EXPECT_FALSE(namen.count("Daan"));
    // The same seed draws the same sample.
    randseed = 12345;
    auto t = treksteekproef(*k.d, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(*s->personen->Items(i)->geeftekst(0), *t->personen->Items(i)->geeftekst(0));
    // The data set it came from is untouched.
    EXPECT_EQ(k.aantal(), 12);
    EXPECT_EQ(k.uitgesloten(), 2);
    EXPECT_TRUE(s->bestandsnaam.empty());
    // The copied variables keep no link back to the ones they were copied from.
    EXPECT_EQ(s->variabelen->Items(1)->origineel, nullptr);
}

TEST(Steekproef, ManyDrawnKeepTheirOrderAndValues)
{
    tklas k;
    k.record(0)->meetellen = false;
    k.record(1)->meetellen = false;  // 10 included
    randseed = 7;
    auto s = treksteekproef(*k.d, 6);
    ASSERT_EQ(s->personen->Count(), 6);
    strings namen;
    for (const auto& p : s->personen->items())
        namen.push_back(*p->geeftekst(0));
    // A subsequence of the included records in their order.
    const strings alle = {"Carmen", "Daan", "Eva", "Finn", "Gijs", "Hanna", "Iris", "Jesse", "Kim", "Lars"};
    // j moves forward only. A name that comes too early in the sample is not found again: if Eva
    // followed Finn, j would run on to 10, the size of the list, and the check would fail.
    size_t j = 0;
    for (const std::string& n : namen) {
        while (j < alle.size() && alle[j] != n)
            ++j;
        EXPECT_LT(j, alle.size()) << n;
    }
    // Values came along: Daan's length wherever he is.
    for (const auto& p : s->personen->items())
        if (*p->geeftekst(0) == "Daan") {
            EXPECT_EQ(p->geefreal(bouwer::o(s->variabelen->Items(1))), 192.5L);
        }
    // Asking for as many as there are, or for more, gives all ten included records and not an
    // error.
    EXPECT_EQ(treksteekproef(*k.d, 10)->personen->Count(), 10);
    EXPECT_EQ(treksteekproef(*k.d, 50)->personen->Count(), 10);
}

namespace {

// The large-sample draw as it used to be done: every included record taken,
// then the others erased one at a time from the list at a random place.
std::vector<int32_t> oudegrotesteekproef(const std::vector<int32_t>& mee, int n)
{
    std::vector<int32_t> genomen = mee;
    const int N = static_cast<int>(mee.size());
    for (int k = 0; k < N - n; ++k)
        genomen.erase(genomen.begin() + trekgeheel(static_cast<uint32_t>(genomen.size())));
    return genomen;
}

} // namespace

// Every (size, sample, seed) of the table gives the records the old erasing
// draw gave, in their order; every third record is excluded.
TEST(Steekproef, ManyDrawnAreTheRecordsTheErasingDrawGave)
{
    // Each entry is the number of records, the sample size and the seed.
    const std::tuple<int, int, uint32_t> gevallen[] = {
        {3, 2, 1},     {4, 2, 9},       {4, 3, 77},     {10, 6, 7},      {10, 10, 5},   {31, 16, 123},
        {64, 40, 2},   {65, 33, 40000}, {100, 99, 3},   {257, 129, 11},  {1000, 501, 4}, {1000, 999, 2024},
        {4096, 2000, 99}, {5000, 1700, 31337}};
    for (const auto& [aantal, n, zaad] : gevallen) {
        tsetup d;
        tvariabele* nr = bouwer::voegtoe(d, "nr", soortgeheel);
        std::vector<int32_t> mee;
        for (int i = 0; i < aantal; ++i) {
            tpersoon* p = d.voegrecordtoe();
            p->zetint(bouwer::o(nr), i);
            // Indexes 2, 5, 8 and so on are excluded. Of 10 records that leaves 0, 1, 3, 4, 6, 7
            // and 9, so N is 7 and a sample of 6 takes a single draw.
            p->meetellen = i % 3 != 2;
            if (p->meetellen)
                mee.push_back(i);
        }
        const int N = static_cast<int>(mee.size());
        // The sample asked for can exceed what is included: with 100 records only 67 take part, so
        // 99 becomes 67 and nothing is left to draw. The old method needs the capped number, while
        // treksteekproef is given n as it is.
        const int gevraagd = std::min(n, N);
        ASSERT_GT(gevraagd, N / 2) << aantal;  // the large-sample branch
        // randseed is global and every draw changes it, so it is set again before each of the two
        // methods to let them start from the same state.
        randseed = zaad;
        const std::vector<int32_t> verwacht = oudegrotesteekproef(mee, gevraagd);
        randseed = zaad;
        auto s = treksteekproef(d, n);
        std::vector<int32_t> kregen;
        for (const auto& p : s->personen->items())
            kregen.push_back(p->geefint(0));
        EXPECT_EQ(kregen, verwacht) << aantal << " " << n << " " << zaad;
        // As many draws as before: what comes after the sample is drawn alike.
        const uint32_t nanieuw = randseed;
        // The seed left by the new draw has been saved just before this. The old draw is then
        // repeated only for its effect on randseed; its result is not used.
        randseed = zaad;
        oudegrotesteekproef(mee, gevraagd);
        EXPECT_EQ(nanieuw, randseed) << aantal << " " << n;
    }
}

TEST(Steekproef, Caption)
{
    tklas k;
    // A data set without a file name is shown as <Nieuw>. The number is printed as given and not
    // compared with the data set, which has only 12 records.
    EXPECT_EQ(steekproefcaption(20, *k.d), "Steekproef : 20 records van bestand <Nieuw>");
    k.d->bestandsnaam = "klas3b.qbx";
    EXPECT_EQ(steekproefcaption(5, *k.d), "Steekproef : 5 records van bestand klas3b.qbx");
}

TEST(Verwijderbereik, RangesInsideOutsideReversedAndEmpty)
{
    // van and tot are record numbers counted from 1, and both ends are included. verwijderd is the
    // number that should go and over the number that should be left of the 12.
    struct geval {
        int van, tot, verwijderd;
        bool leeg;
        int over;
    };
    // A range is cut to the records that exist: 10 to 20 removes 10, 11 and 12, and -4 to 1
    // removes only the first. A reversed range is not turned round but counts as empty, just as
    // one completely before or after the records does.
    const geval gevallen[] = {{3, 5, 3, false, 9}, {10, 20, 3, false, 9}, {-4, 1, 1, false, 11},
                              {5, 4, 0, true, 12}, {13, 20, 0, true, 12}, {0, 0, 0, true, 12}};
    for (const geval& g : gevallen) {
        tklas k;
        k.d->gewijzigd = false;
        const tbereikuitkomst u = verwijderbereik(*k.d, g.van, g.tot);
        EXPECT_EQ(u.verwijderd, g.verwijderd) << g.van << ".." << g.tot;
        EXPECT_EQ(u.leeg, g.leeg);
        EXPECT_EQ(k.aantal(), g.over);
        // An empty range must not mark the data set as changed.
        EXPECT_EQ(k.d->gewijzigd, !g.leeg);
    }
    tklas k;
    verwijderbereik(*k.d, 2, 11);
    EXPECT_EQ(k.namen(), (strings{"Anouk", "Lars"}));
    EXPECT_EQ(meldinglegebereik(5, 4), "Er zijn geen records van nummer 5 tot en met 4: er is niets verwijderd.");
}

TEST(Verwijderuitgesloten, FortyOfWhichFifteenExcludedLeaveTwentyFive)
{
    tsetup d;
    tvariabele* v = bouwer::voegtoe(d, "x", soortgeheel);
    for (int i = 0; i < 40; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(bouwer::o(v), i);
        // Remainders 0, 1 and 2 are excluded: three in each of five groups of eight. The first
        // record that stays is therefore the one with value 3.
        p->meetellen = i % 8 >= 3;  // 15 of 40 out
    }
    d.gewijzigd = false;
    EXPECT_EQ(verwijdervraag(15), "15 records zullen worden verwijderd. Doorgaan?");
    EXPECT_EQ(verwijderuitgesloten(d), 15);
    EXPECT_EQ(d.personen->Count(), 25);
    for (const auto& p : d.personen->items())
        EXPECT_TRUE(p->meetellen);
    EXPECT_EQ(d.personen->Items(0)->geefint(0), 3);
    EXPECT_TRUE(d.gewijzigd);
}

TEST(Sorteerrecords, MarksTheDataSetChanged)
{
    tklas k;
    k.d->gewijzigd = false;
    // With false the order is descending: Daan's 192.5 is the greatest known length. Eva, whose
    // length is missing, does not come before him.
    sorteerrecords(*k.d, *k.lengte, false);
    EXPECT_TRUE(k.d->gewijzigd);
    EXPECT_EQ(k.namen().front(), "Daan");
}
