/*
 * Imitates typing in the data sheet: a text goes to a column and a record, and the tests check
 * what was stored, what was created and which message came back. Blad joins a data set to the list
 * of shown variables that the column numbers index. Variables added directly to the data set need
 * a call of ververs before typing, while zetceltekst updates that list itself when it makes new
 * variables. The last tests cover the key filter and the inserting and deleting of records.
 */
#include <gtest/gtest.h>

#include "core/streamtext.h"
#include "datasheet/celinvoer.h"
#include "datasheet/variabelecommandos.h"
#include "tests/core/datasetbouwer.h"

namespace {

struct Blad {
    tsetup d;
    ttoonlijst toon;
    // As the sheet does: only categorical variables show labels, and only with "Labels" on.
    void ververs()
    {
        zetlabels(d, true);
        maaktoonlijst(*d.variabelen, toon);
    }
    // The final false leaves the structure free, so typing may add variables and records; the
    // fixed case calls zetceltekst directly.
    tcelinvoer typ(int kolom, int record, const std::string& tekst, bool labels = true)
    {
        return zetceltekst(d, toon, kolom, record, tekst, labels, false);
    }
    // Returns the text as the sheet would show it, so missing values appear as "*" or "**". The
    // column must exist in toon and the record in the data set.
    std::string tekst(int kolom, int record) const
    {
        std::string t;
        bool isgetal = false, rechts = false;
        d.geefwaardetekst(toon[static_cast<size_t>(kolom)], d.personen->Items(record), t, isgetal, rechts);
        return t;
    }
};

} // namespace

TEST(Celinvoer, TypingInAnEmptySheetMakesTheFirstVariableAndRecord)
{
    bouwer::Punt punt;
    Blad b;
    // Neither column 0 nor record 0 exists yet. The text is a number, so the new variable is a
    // decimal one, shown with two decimals.
    const tcelinvoer uit = b.typ(0, 0, "12");
    EXPECT_TRUE(uit.opgeslagen && uit.nieuwevariabelen && uit.nieuwerecords);
    ASSERT_EQ(b.d.variabelen->Count(), 1);
    const tvariabele* v = b.d.variabelen->Items(0);
    EXPECT_EQ(v->naam, "V1");
    EXPECT_EQ(v->soort, soortreal);
    EXPECT_FALSE(v->toonlabels);
    EXPECT_EQ(v->kolombreedte, 10);
    EXPECT_EQ(b.d.personen->Count(), 1);
    EXPECT_EQ(b.tekst(0, 0), "12.00");
    EXPECT_TRUE(b.d.gewijzigd);
}

TEST(Celinvoer, TextPastTheLastVariableMakesTextVariablesUpToTheColumn)
{
    Blad b;
    bouwer::voegtoe(b.d, "Age", soortgeheel);
    b.d.voegrecordtoe();
    b.ververs();
    // Age is column 0, so typing in column 2 has to make columns 1 and 2. Both become text
    // variables, numbered from V1 although Age is already there, and the skipped one stays empty.
    b.typ(2, 0, "abc");
    ASSERT_EQ(b.d.variabelen->Count(), 3);
    ASSERT_EQ(b.toon.size(), 3u);
    EXPECT_EQ(b.toon[1]->naam, "V1");
    EXPECT_EQ(b.toon[2]->naam, "V2");
    EXPECT_EQ(b.toon[1]->soort, soorttekst);
    EXPECT_EQ(b.tekst(1, 0), "");
    EXPECT_EQ(b.tekst(2, 0), "abc");
    // Two columns to the right a number makes decimal variables, the first empty.
    b.typ(4, 0, "3,5");
    ASSERT_EQ(b.toon.size(), 5u);
    EXPECT_EQ(b.toon[3]->soort, soortreal);
    // Column 3 was only filled in on the way to column 4, so its decimal value is missing.
    EXPECT_EQ(b.tekst(3, 0), "**");
}

TEST(Celinvoer, TypingBelowTheRecordsAppendsMissingRecords)
{
    Blad b;
    tvariabele* x = bouwer::voegtoe(b.d, "x", soortgeheel);
    bouwer::voegtoe(b.d, "y", soorttekst);
    for (int i = 0; i < 2; ++i)
        b.d.voegrecordtoe()->zetint(bouwer::o(x), i);
    b.ververs();
    b.d.gewijzigd = false;
    // Empty text changes nothing, not even below the records.
    EXPECT_FALSE(b.typ(0, 4, "  ").nieuwerecords);
    EXPECT_EQ(b.d.personen->Count(), 2);
    // Record index 4 with 2 records present: indexes 2, 3 and 4 are added, which makes 5. Only the
    // last gets the value, the two between stay missing.
    const tcelinvoer uit = b.typ(0, 4, "7");
    EXPECT_TRUE(uit.nieuwerecords);
    ASSERT_EQ(b.d.personen->Count(), 5);
    EXPECT_EQ(b.tekst(0, 2), "*");
    EXPECT_EQ(b.tekst(1, 3), "");
    EXPECT_EQ(b.tekst(0, 4), "7");
    EXPECT_TRUE(b.d.gewijzigd);
}

TEST(Celinvoer, ValuesAreParsedAndCheckedPerType)
{
    bouwer::Punt punt;
    Blad b;
    tvariabele* score = bouwer::voegtoe(b.d, "Score", soortgeheel);
    score->ondergrensint = 1;
    score->bovengrensint = 10;
    tvariabele* lengte = bouwer::voegtoe(b.d, "Lengte", soortreal);
    lengte->ondergrens = 0;
    // The upper limit itself is allowed: "2,5" is stored below, while "3" is refused.
    lengte->bovengrens = 2.5L;
    tvariabele* opties = bouwer::voegtoe(b.d, "Opties", soortmultipunt);
    bouwer::voegtoe(b.d, "Naam", soorttekst);
    b.d.voegrecordtoe();
    b.ververs();
    struct geval {
        int kolom;
        const char* tekst;
        bool opgeslagen;
        const char* melding;
        const char* daarna;
    };
    // The rows run in order on one record, so they can't be shuffled: after a refused text, daarna
    // repeats the value of the last accepted one. Typing "0" after "5" gives a message and leaves
    // "5".
    const geval gevallen[] = {
        {0, "5", true, "", "5"},
        {0, "0", false, "1<=Score", "5"},
        {0, "11", false, "Score <= 10", "5"},
        {0, "x", false, "x is geen correct getal", "5"},
        {0, "*", true, "", "*"},
        {0, "", true, "", "*"},
        {1, "2,5", true, "", "2.50"},
        {1, "-1", false, "0<=Lengte", "2.50"},
        {1, "3", false, "2.5 >= Lengte", "2.50"},
        {1, "**", true, "", "**"},
        {2, "ACD", true, "Kies letters van A tot Z of a tot z", "ACD"},
        {2, "A?", false, "Kies letters van A tot Z of a tot z", "ACD"},
        {2, "", true, "Kies letters van A tot Z of a tot z", ""},
        {3, "  Jan  ", true, "", "Jan"},
        {3, "", true, "", ""},
    };
    for (const auto& g : gevallen) {
        // For the multipoint column the hint about letters comes back even when the text is
        // stored, so opgeslagen tells success from failure, not an empty message.
        const tcelinvoer uit = b.typ(g.kolom, 0, g.tekst);
        EXPECT_EQ(uit.opgeslagen, g.opgeslagen) << g.tekst;
        EXPECT_EQ(uit.melding, g.melding) << g.tekst;
        EXPECT_EQ(b.tekst(g.kolom, 0), g.daarna) << g.tekst;
    }
    tset64 acd = 0;
    ASSERT_TRUE(tekstnaarset("ACD", acd));
    // The last multipoint row emptied the cell, so ACD is typed again to compare the stored set
    // itself and not just its text.
    b.typ(2, 0, "ACD");
    EXPECT_EQ(b.d.personen->Items(0)->geefset(bouwer::o(opties)), acd);
}

TEST(Celinvoer, LabelsAreNeverTyped)
{
    Blad b;
    tvariabele* g = bouwer::categorie(b.d, "g", {"Man", "Vrouw"});
    g->toonlabels = true;
    b.d.voegrecordtoe()->zetint(bouwer::o(g), 1);
    b.ververs();
    EXPECT_FALSE(b.typ(0, 0, "2", true).opgeslagen);
    // Typing below the last record must not append records either while labels are shown.
    EXPECT_FALSE(b.typ(0, 3, "2", true).nieuwerecords);
    // With the labels off the code itself can be typed, and 2 replaces the stored 1.
    g->toonlabels = false;
    EXPECT_TRUE(b.typ(0, 0, "2", false).opgeslagen);
    EXPECT_EQ(b.d.personen->Items(0)->geefint(bouwer::o(g)), 2);
}

TEST(Celinvoer, FixedStructureChangesNothing)
{
    Blad b;
    bouwer::voegtoe(b.d, "x", soortgeheel);
    b.ververs();
    // Without the final true this call would append a record, and the next one, in column 3, would
    // add variables.
    EXPECT_FALSE(zetceltekst(b.d, b.toon, 0, 0, "1", true, true).opgeslagen);
    EXPECT_FALSE(zetceltekst(b.d, b.toon, 3, 0, "1", true, true).nieuwevariabelen);
    EXPECT_EQ(b.d.personen->Count(), 0);
}

TEST(Celinvoer, KeysAreFilteredPerType)
{
    // The filter needs only the variable and its type, so these stand on their own without a data
    // set.
    tvariabele real("r", soortreal), geheel("i", soortgeheel), multi("m", soortmultipunt), tekst("t", soorttekst);
    tvariabele cat("c", soortcategorie);
    cat.indeling->labels->voegtoe(1, "a");
    cat.indeling->labels->voegtoe(2, "b");
    geheel.toonlabels = false;
    using u = ttoetsuitkomst;
    struct geval {
        const tvariabele* v;
        char16_t c;
        bool isrecord;
        ttoetsuitkomst uit;
    };
    // A decimal sign in an integer has its own outcome, apart from the plain refusal of a letter.
    // Codes 8, 9 and 27 are backspace, tab and escape. On a categorical variable with labels, a
    // digit in an existing record leads to the list of choices, while a letter outside the records
    // is swallowed.
    const geval gevallen[] = {
        {&real, u'7', true, u::door},      {&real, u',', true, u::door},     {&real, u'a', true, u::weigeren},
        {&real, u'*', true, u::door},      {&real, 8, true, u::door},        {&geheel, u'.', true, u::decimaalteken},
        {&geheel, u',', true, u::decimaalteken}, {&geheel, u'a', true, u::weigeren},
        {&geheel, u'-', true, u::door},    {&multi, u'Q', true, u::door},    {&multi, u'1', true, u::weigeren},
        {&multi, u' ', true, u::door},     {&tekst, u'%', true, u::door},    {&cat, u'1', true, u::kieslijst},
        {&cat, u'x', false, u::slikken},   {&cat, 9, true, u::weigeren},     {&cat, 27, true, u::door},
        {nullptr, u'x', true, u::door},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(toetsfilter(g.v, false, g.isrecord, g.c), g.uit) << static_cast<int>(g.c);
    // With the second argument true even a plain letter for a text variable is swallowed.
    EXPECT_EQ(toetsfilter(&tekst, true, true, u'a'), u::slikken);
}

TEST(Celinvoer, InsertingAndDeletingRecordsAreChanges)
{
    tsetup d;
    tvariabele* x = bouwer::voegtoe(d, "x", soortgeheel);
    for (int i = 0; i < 3; ++i)
        d.voegrecordtoe()->zetint(bouwer::o(x), i);
    d.gewijzigd = false;
    // The values 0, 1, 2 become 0, missing, 1, 2: the old record 1 moves to index 2.
    voegrecordin(d, 1);
    EXPECT_TRUE(d.gewijzigd);
    EXPECT_EQ(d.personen->Items(1)->geefint(bouwer::o(x)), ontbrekendint);
    EXPECT_EQ(d.personen->Items(2)->geefint(bouwer::o(x)), 1);
    d.gewijzigd = false;
    d.personen->Items(0)->meetellen = false;
    ASSERT_TRUE(verwijderrecord(d, 0));
    EXPECT_TRUE(d.gewijzigd);
    // The deleted record was the only excluded one, so the count must fall back to 0.
    EXPECT_EQ(telnietgeselecteerd(d), 0);
    EXPECT_EQ(d.personen->Count(), 3);
    // Three records remain, with indexes 0 to 2, so index 3 is just past the end and is refused.
    EXPECT_FALSE(verwijderrecord(d, 3));
}
