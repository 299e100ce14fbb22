// The new frequency columns of the Zorovuze mode, computed on a fixture.
#include <gtest/gtest.h>

#include "datasheet/zorovuze.h"
#include "tests/core/datasetbouwer.h"

namespace {

// A category column and a count column with the values given (missing
// where the value is the missing integer).
std::unique_ptr<tsetup> zorovuzetabel(const std::vector<int32_t>& aantallen, uint16_t soort = soortgeheel)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* naam = bouwer::voegtoe(*d, "Kleur", soorttekst);
    tvariabele* n = bouwer::voegtoe(*d, "Aantal", soort);
    // Three decimals differ from the two of a percentage column, so a test can tell whether a new
    // column took its decimals from the source.
    n->decimalen = 3;
    for (size_t i = 0; i < aantallen.size(); ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zettekst(bouwer::o(naam), "k" + std::to_string(i));
        // The integer missing mark has to be translated for a decimal cell, where it would
        // otherwise be an ordinary large number.
        if (soort == soortreal)
            p->zetreal(bouwer::o(n), aantallen[i] == ontbrekendint ? ontbrekend : ext(aantallen[i]));
        else
            p->zetint(bouwer::o(n), aantallen[i]);
    }
    // Building the table counts as a change; clearing the flag lets a test attribute a later
    // change to the command.
    d->gewijzigd = false;
    return d;
}

// Reads the cells as display text, so the decimals and the missing marks are tested along with the
// values.
std::vector<std::string> kolomteksten(const tsetup& d, const tvariabele* v)
{
    std::vector<std::string> uit;
    for (const auto& p : d.personen->items()) {
        std::string t;
        bool g = false, r = false;
        d.geefwaardetekst(v, p.get(), t, g, r);
        uit.push_back(t);
    }
    return uit;
}

} // namespace

TEST(Zorovuzekolommen, PercentagesAndRunningSumsOfACountColumn)
{
    bouwer::Punt punt;
    struct geval {
        tzorovuzekolom soort;
        const char* naam;
        uint16_t typ;
        std::vector<std::string> waarden;
    };
    // 2, 3, 5 sum to 10.
    const geval gevallen[] = {
        {tzorovuzekolom::procent, "Perc. Aantal", soortreal, {"20.00", "30.00", "50.00"}},
        {tzorovuzekolom::cumulatief, "Cumul. Aantal", soortgeheel, {"2", "5", "10"}},
        {tzorovuzekolom::cumulprocent, "Cumul.% Aantal", soortreal, {"20.00", "50.00", "100.00"}},
    };
    for (const geval& g : gevallen) {
        // A fresh table for each case, so the new column is the third one every time.
        auto d = zorovuzetabel({2, 3, 5});
        tvariabele* bron = d->variabelen->Items(1);
        tvariabele* nieuw = nullptr;
        std::string melding;
        ASSERT_TRUE(voegzorovuzekolomtoe(*d, bron, g.soort, true, &nieuw, melding)) << melding;
        ASSERT_EQ(d->variabelen->Count(), 3);
        // The new column goes to the end and the source keeps index 1. bron is compared again
        // below because the command updates the caller's pointer when the source gets a new
        // instance.
        EXPECT_EQ(nieuw, d->variabelen->Items(2));
        EXPECT_EQ(nieuw->naam, g.naam);
        EXPECT_EQ(nieuw->soort, g.typ);
        EXPECT_EQ(bron, d->variabelen->Items(1)) << "the source's new instance";
        EXPECT_EQ(kolomteksten(*d, nieuw), g.waarden) << g.naam;
        EXPECT_TRUE(d->gewijzigd);
    }
}

TEST(Zorovuzekolommen, AMissingValueInTheMiddleStaysMissingAndAddsNothing)
{
    bouwer::Punt punt;
    // One table serves all three cases and collects their columns, so the source is fetched again
    // from index 1 each time. The sum leaves out the missing value: 2 / 7 is 28.57% and 5 / 7 is
    // 71.43%. A missing cell shows as "**" in a decimal column and as "*" in a whole-number one.
    auto d = zorovuzetabel({2, ontbrekendint, 5});
    const std::pair<tzorovuzekolom, std::vector<std::string>> gevallen[] = {
        // S = 7.
        {tzorovuzekolom::procent, {"28.57", "**", "71.43"}},
        {tzorovuzekolom::cumulatief, {"2", "*", "7"}},
        {tzorovuzekolom::cumulprocent, {"28.57", "**", "100.00"}},
    };
    for (const auto& [soort, verwacht] : gevallen) {
        tvariabele* bron = d->variabelen->Items(1);
        tvariabele* nieuw = nullptr;
        std::string melding;
        ASSERT_TRUE(voegzorovuzekolomtoe(*d, bron, soort, true, &nieuw, melding));
        EXPECT_EQ(kolomteksten(*d, nieuw), verwacht);
    }
}

TEST(Zorovuzekolommen, TheMenuGivesADecimalRunningSumTwoDecimalsThePopUpKeepsTheSources)
{
    auto d = zorovuzetabel({1, 2}, soortreal);
    const tvariabele& bron = *d->variabelen->Items(1);
    // The last argument is true for the menu and false for the pop-up. The source has three
    // decimals, so 2 here and 3 below show which rule applied.
    EXPECT_EQ(zorovuzekolomontwerp(bron, tzorovuzekolom::cumulatief, true).decimalen, 2);
    EXPECT_EQ(zorovuzekolomontwerp(bron, tzorovuzekolom::cumulatief, false).decimalen, 3);
    EXPECT_EQ(zorovuzekolomontwerp(bron, tzorovuzekolom::cumulatief, false).soort, soortreal);
    EXPECT_EQ(zorovuzekolomontwerp(bron, tzorovuzekolom::procent, false).decimalen, 2);
}

TEST(Zorovuzekolommen, ExcludedRecordsCountInTheSumAndNegativeValuesAreSummedAsTheyAre)
{
    auto d = zorovuzetabel({4, -1, 7});
    // The 7 no longer counts as selected but stays in the sum: 4 - 1 + 7 = 10.
    d->personen->Items(2)->meetellen = false;
    ext som = 0;
    ASSERT_TRUE(zorovuzekolomsom(*d, *d->variabelen->Items(1), som));
    EXPECT_EQ(som, 10);
    const std::vector<ext> c = zorovuzekolomwaarden(*d, *d->variabelen->Items(1), tzorovuzekolom::cumulprocent, soortreal);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_DOUBLE_EQ(static_cast<double>(c[0]), 40.0);
    // A running percentage can go down: after the -1 it is (4 - 1) / 10, or 30, after the 40 of
    // the first record.
    EXPECT_DOUBLE_EQ(static_cast<double>(c[1]), 30.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(c[2]), 100.0);
}

TEST(Zorovuzekolommen, PercentagesOfASumOfZeroAreRefusedAndNothingChanges)
{
    // Three ways to a sum of zero: only zeros, no value at all, and values that cancel out.
    for (const std::vector<int32_t>& waarden : {std::vector<int32_t>{0, 0, 0}, std::vector<int32_t>{ontbrekendint}, std::vector<int32_t>{3, -3}}) {
        auto d = zorovuzetabel(waarden);
        tvariabele* bron = d->variabelen->Items(1);
        std::string melding;
        // The null pointer says that the caller does not want the new column back; the successful
        // call below accepts it too.
        EXPECT_FALSE(voegzorovuzekolomtoe(*d, bron, tzorovuzekolom::procent, true, nullptr, melding));
        EXPECT_FALSE(voegzorovuzekolomtoe(*d, bron, tzorovuzekolom::cumulprocent, true, nullptr, melding));
        EXPECT_NE(melding.find("0"), std::string::npos);
        // The refusal has to come before anything is added, so both the number of columns and the
        // changed flag are as they were, and bron can be used again.
        EXPECT_EQ(d->variabelen->Count(), 2);
        EXPECT_FALSE(d->gewijzigd);
        // A running sum needs no sum.
        EXPECT_TRUE(voegzorovuzekolomtoe(*d, bron, tzorovuzekolom::cumulatief, true, nullptr, melding));
    }
}

TEST(Zorovuzekolommen, ARunningSumBeyondAWholeNumberCellIsMissing)
{
    // The running sum reaches 4000000000, above the int32_t limit of 2147483647, so the second
    // cell must become missing instead of wrapping to a wrong number.
    auto d = zorovuzetabel({2000000000, 2000000000});
    const std::vector<ext> c = zorovuzekolomwaarden(*d, *d->variabelen->Items(1), tzorovuzekolom::cumulatief, soortgeheel);
    EXPECT_EQ(c[0], 2000000000);
    EXPECT_EQ(c[1], ontbrekend);
}
