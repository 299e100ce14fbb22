// The record filter by value or label and the formula filter.
#include <gtest/gtest.h>

#include "core/numbertext.h"
#include "datasheet/filter.h"
#include "datasheet/formulecode.h"
#include "datasheet/recordcommando.h"
#include "tests/datasheet/commandohulp.h"

using commandohulp::tklas;
using strings = std::vector<std::string>;

// Eva has no length and stays selected under each comparison. Only the test for missing values
// tells her apart, and it ignores the number given with it. Every case starts with a new fixture
// because filters build on the selection they find.
TEST(Waardefilter, RelationsKeepMissingValuesExceptTheMissingTest)
{
    struct geval {
        trelatie r;
        ext waarde;
        strings blijft;
    };
    const geval gevallen[] = {
        {trelatie::kleiner, 175, {"Anouk", "Eva", "Hanna", "Iris"}},
        {trelatie::kleinergelijk, 175, {"Anouk", "Carmen", "Eva", "Hanna", "Iris"}},
        {trelatie::gelijk, 180, {"Eva", "Finn"}},
        {trelatie::grotergelijk, 185.5L, {"Daan", "Eva", "Gijs", "Lars"}},
        {trelatie::groter, 185.5L, {"Daan", "Eva", "Lars"}},
        {trelatie::ontbreekt, 0, {"Eva"}},
    };
    for (const geval& g : gevallen) {
        tklas k;
        const int uit = pasgetalfiltertoe(*k.d, *k.lengte, g.r, g.waarde);
        // The texts are indexed by the number of the relation, so both must be kept in the same
        // order.
        EXPECT_EQ(k.geselecteerd(), g.blijft) << relatieteksten[static_cast<int>(g.r)];
        // The result is the number of excluded records: under 175 keeps 4 of the 12 and returns 8.
        EXPECT_EQ(uit, k.aantal() - static_cast<int>(g.blijft.size()));
    }
}

TEST(Waardefilter, IntegerComparedWithTypedDecimalComma)
{
    tklas k;
    ext drie = 0;
    std::string m;
    // The text is read with a decimal comma, so the 16,0 typed equals the integer 16 stored in the
    // cells.
    ASSERT_TRUE(leesgetal("16,0", drie, m));
    pasgetalfiltertoe(*k.d, *k.leeftijd, trelatie::gelijk, drie);
    // Finn's missing age stays selected.
    EXPECT_EQ(k.geselecteerd(), (strings{"Bram", "Eva", "Finn", "Jesse"}));
}

TEST(Waardefilter, SuccessiveFiltersCombineAsAndAndCountEveryExcludedRecord)
{
    tklas k;
    EXPECT_EQ(paslabelfiltertoe(*k.d, *k.geslacht, {1}), 6);  // boys only
    EXPECT_EQ(k.geselecteerd(), (strings{"Bram", "Daan", "Finn", "Gijs", "Jesse", "Lars"}));
    // The second filter never selects a girl again, and the count holds both.
    const int uit = pasgetalfiltertoe(*k.d, *k.lengte, trelatie::groter, 181);
    EXPECT_EQ(k.geselecteerd(), (strings{"Daan", "Gijs", "Lars"}));
    // The return value is the total, not what this filter added: 6 girls from before plus Bram,
    // Finn and Jesse. Eva's missing length would pass this filter, but she was already out.
    EXPECT_EQ(uit, 9);
    EXPECT_EQ(k.uitgesloten(), 9);
    opheffenselectie(*k.d);
    EXPECT_EQ(k.uitgesloten(), 0);
}

TEST(Labelfilter, EmptyChoiceExcludesAllAndOptionsNeedOneInCommon)
{
    tklas k;
    EXPECT_EQ(paslabelfiltertoe(*k.d, *k.geslacht, {}), k.aantal());
    tklas o;
    // One shared option is enough; a record does not need both. Unlike a missing number in the
    // value filter, an empty cell does not keep its record selected.
    pasoptiefiltertoe(*o.d, *o.sport, "DB");
    // Records with B or D; empty cells (Carmen, Jesse) never.
    EXPECT_EQ(o.geselecteerd(), (strings{"Bram", "Daan", "Finn", "Gijs", "Hanna", "Kim"}));
}

TEST(Labelfilter, PagesFollowTheType)
{
    tklas k;
    EXPECT_EQ(filterpagina(*k.geslacht), tfilterpagina::label);
    EXPECT_EQ(filterpagina(*k.sport), tfilterpagina::label);
    EXPECT_EQ(filterpagina(*k.lengte), tfilterpagina::getal);
    EXPECT_EQ(filterpagina(*k.leeftijd), tfilterpagina::getal);
    // The same integer variable moves from the number page to the label page once it is shown by
    // its labels, so the page depends on more than the type.
    k.leeftijd->toonlabels = true;
    EXPECT_EQ(filterpagina(*k.leeftijd), tfilterpagina::label);
}

TEST(Filtervoorbeeld, CountsOnlySelectedRecordsIntoSevenPixelColumns)
{
    tklas k;
    // 160..200 over 0..273 pixels: 40 columns of 7 pixels, one cm each.
    tfiltervoorbeeld v = berekenfiltervoorbeeld(*k.d, *k.lengte, 160, 200, 0, 273, 70);
    ASSERT_EQ(v.kolommen.size(), 42u);
    EXPECT_EQ(v.kolommen[20], 2);  // 180.0 and 180.5 (the half rounds to even: 20)
    EXPECT_EQ(v.kolommen[21], 1);  // 181
    EXPECT_EQ(v.grootste, 2);
    EXPECT_EQ(v.perstip, 1);
    // The preview is a result computed at one moment: changing the selection does not alter it, so
    // it is calculated again below. Without Finn, column 20 still holds the length of 180.5.
    k.record(1)->meetellen = false;  // Bram, 181
    k.record(5)->meetellen = false;  // Finn, 180
    v = berekenfiltervoorbeeld(*k.d, *k.lengte, 160, 200, 0, 273, 70);
    EXPECT_EQ(v.kolommen[20], 1);
    EXPECT_EQ(v.kolommen[21], 0);
}

TEST(Formulefilter, LengthAboveAHundredAndEightyOverTheFixture)
{
    tklas k;
    k.record(11)->meetellen = false;  // Lars, 188, excluded earlier
    // The condition is wrapped so that it yields 1 for a record that stays and 0 for one that
    // goes.
    EXPECT_EQ(filtervoorwaarde("[lengte] > 180"), "als([lengte] > 180 ;1 ; 0)");
    tformulecode c = vertaalfilter(*k.d, "  [lengte] > 180 ");
    ASSERT_TRUE(c.gelukt) << c.fout;
    // The count of 8 includes Lars, although his 188 meets the condition: the filter can only
    // exclude and never selects a record again. A missing length drops out here, whereas the value
    // filter keeps it.
    const int uit = pasformulefiltertoe(*k.d, c);
    // 180 and less go, Eva's missing length fails and goes, Lars stays out.
    EXPECT_EQ(k.geselecteerd(), (strings{"Bram", "Daan", "Gijs", "Jesse"}));
    EXPECT_EQ(uit, 8);
}

TEST(Formulefilter, RecordNumberAndAnEmptyFormula)
{
    tklas k;
    // A blank formula compiles and applies as no condition at all: the selection stays as it was,
    // and the 1 returned is the record excluded before.
    tformulecode leeg = vertaalfilter(*k.d, "   ");
    EXPECT_TRUE(leeg.gelukt);
    k.record(0)->meetellen = false;
    EXPECT_EQ(pasformulefiltertoe(*k.d, leeg), 1);
    EXPECT_FALSE(k.record(0)->meetellen);
    opheffenselectie(*k.d);
    // Recordnummer counts from 1, so up to 10 covers indexes 0 to 9 and ends with Jesse.
    tformulecode c = vertaalfilter(*k.d, "[Recordnummer] <= 10");
    ASSERT_TRUE(c.gelukt);
    pasformulefiltertoe(*k.d, c);
    EXPECT_EQ(k.geselecteerd().size(), 10u);
    EXPECT_EQ(k.geselecteerd().back(), "Jesse");
}

TEST(Formulefilter, AggregatesAreComputedFirst)
{
    tklas k;
    // The mean has to be known before the first record is compared. Eva's missing length is left
    // out of it, which is why it divides by eleven; Finn's 180 is just above the result and
    // Carmen's 175 below it.
    tformulecode c = vertaalfilter(*k.d, "[lengte] > @gem([lengte])");
    ASSERT_TRUE(c.gelukt) << c.fout;
    pasformulefiltertoe(*k.d, c);
    // Mean of the eleven lengths: 1960 / 11 = 178.18...
    EXPECT_EQ(k.geselecteerd(), (strings{"Bram", "Daan", "Finn", "Gijs", "Jesse", "Lars"}));
}

TEST(Formulefilter, HalfTypedConditionGivesTheEnginesMessageAtItsPlace)
{
    tklas k;
    const std::string typed = " [lengte] >";
    tformulecode c = vertaalfilter(*k.d, typed);
    EXPECT_FALSE(c.gelukt);
    EXPECT_FALSE(c.fout.empty());
    // The place lies in the text as typed, not in the wrapping.
    EXPECT_GE(c.foutpositie, 1);
    EXPECT_LE(c.foutpositie, static_cast<int>(typed.size()));
    tformulecode onbekend = vertaalfilter(*k.d, "[gewicht] > 3");
    EXPECT_FALSE(onbekend.gelukt);
    // An unknown variable is reported without a place, which is what 0 means here; callers must
    // not use it as a position in the text.
    EXPECT_EQ(onbekend.foutpositie, 0);
    // Nothing is applied from a failed compilation.
    EXPECT_EQ(pasformulefiltertoe(*k.d, onbekend), 0);
    EXPECT_EQ(k.uitgesloten(), 0);
}
