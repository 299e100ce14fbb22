// Texts to day numbers, to labels, and searched.
#include <gtest/gtest.h>

#include "datasheet/datumtekst.h"
#include "tests/datasheet/commandohulp.h"

using commandohulp::tklas;

namespace {

// A data set with one text variable holding the texts and a decimal target.
struct tdatumset {
    tsetup d;
    tvariabele* tekst;
    tvariabele* doel;
    // The target type decides which reader suits the result: reeel for the decimal default, geheel
    // for an integer or categorical target.
    explicit tdatumset(const std::vector<const char*>& teksten, uint16_t doelsoort = soortreal)
    {
        tekst = bouwer::voegtoe(d, "t", soorttekst);
        doel = bouwer::voegtoe(d, "n", doelsoort);
        for (const char* t : teksten) {
            tpersoon* p = d.voegrecordtoe();
            // An empty string is not stored, so that record has no text at all.
            if (*t)
                p->zettekst(bouwer::o(tekst), std::string(t));
        }
    }
    ext reeel(int i) const { return d.personen->Items(i)->geefreal(bouwer::o(doel)); }
    int32_t geheel(int i) const { return d.personen->Items(i)->geefint(bouwer::o(doel)); }
};

} // namespace

// Start day 31-12-1899 (day 1), so each result is the date's own day
// number (Python: (date(y, m, d) - date(1899, 12, 30)).days).
TEST(Datumnaargetal, EveryFormat)
{
    struct geval {
        int formaat;
        const char* tekst;
        ext dag;
    };
    // The formats differ in the order of day, month and year and in the length of the year: 15
    // March 2005 is "3-15-05" in format 1, "05-15-3" in 4 and "05-3-15" in 5. Years 00 and 05 fall
    // in 2000 and later, 99 in 1999. The separators vary too, as any of these must be accepted in
    // each format tried here.
    const geval gevallen[] = {
        {0, "1-1-00", 36526},   {0, "4/7/99", 36345},     {1, "7-4-99", 36345},     {1, "3-15-05", 38426},
        {2, "01-01-2000", 36526}, {2, "29|2|2024", 45351}, {3, "2/29/2024", 45351},  {3, "12:31:1999", 36525},
        {4, "05-15-3", 38426},  {5, "05-3-15", 38426},    {6, "2024-29-2", 45351},  {7, "1900-3-1", 61},
        {7, "1999\\12\\31", 36525},
    };
    for (const geval& g : gevallen) {
        // A fresh data set with one record for each case, so no earlier result can be taken for a
        // new one.
        tdatumset s({g.tekst});
        int32_t start = 0;
        ASSERT_TRUE(startdagvan(1899, 12, 31, start));
        EXPECT_EQ(start, 1);
        datumnaardagen(s.d, *s.tekst, *s.doel, g.formaat, start);
        EXPECT_EQ(s.reeel(0), g.dag) << datumformaatnamen[g.formaat] << " " << g.tekst;
    }
}

TEST(Datumnaargetal, StartDateIsDayOneAndBadTextsAreMissing)
{
    // The first three are valid, with or without leading zeros. Of the rest, November has no day
    // 31, one text is empty, one lacks a year and one is no date.
    tdatumset s({"01-01-2000", "1/1/2000", "31-12-1999", "31-11-2000", "", "1-1", "geen"});
    int32_t start = 0;
    ASSERT_TRUE(startdagvan(2000, 1, 1, start));
    datumnaardagen(s.d, *s.tekst, *s.doel, 2, start);
    EXPECT_EQ(s.reeel(0), 1);
    EXPECT_EQ(s.reeel(1), 1);
    // The day before the start date gives 0, a real result that must not be confused with a
    // missing value.
    EXPECT_EQ(s.reeel(2), 0);
    for (int i = 3; i < 7; ++i)
        EXPECT_EQ(s.reeel(i), ontbrekend) << i;
}

TEST(Datumnaargetal, IntegerTargetIsReplacedEverywhere)
{
    tdatumset s({"2-1-2000", "x"}, soortgeheel);
    // Filled beforehand so that a value left untouched would show up as 99.
    for (const auto& p : s.d.personen->items())
        p->zetint(bouwer::o(s.doel), 99);
    s.d.personen->Items(1)->meetellen = false;
    int32_t start = 0;
    startdagvan(2000, 1, 1, start);
    datumnaardagen(s.d, *s.tekst, *s.doel, 2, start);
    EXPECT_EQ(s.geheel(0), 2);
    // The excluded record is converted too: its old 99 gives way to the missing code.
    EXPECT_EQ(s.geheel(1), ontbrekendint);
}

TEST(Tekstnaarlabels, CaseIgnoredFirstSpellingKeptSorted)
{
    tdatumset s({"Peer", "peer", "appel", "", "APPEL"}, soortcategorie);
    // An old label that must be gone afterwards: the three labels counted below come from the
    // texts alone.
    s.doel->indeling->labels->voegtoe(7, "oud");
    s.doel->toonlabels = false;
    tekstnaarlabels(s.d, *s.tekst, *s.doel);
    const tlabellist& l = *s.doel->indeling->labels;
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Items(0)->tekst, "");
    EXPECT_EQ(l.Items(1)->tekst, "appel");
    EXPECT_EQ(l.Items(2)->tekst, "Peer");
    // The codes follow the sorted order from 1: the empty text 1, appel 2, Peer 3. The later
    // "peer" and "APPEL" share the code of the first spelling, and the record without text gets
    // the code of the empty label.
    EXPECT_EQ(l.Items(2)->waarde, 3);
    EXPECT_TRUE(s.doel->toonlabels);
    EXPECT_EQ(s.geheel(0), 3);
    EXPECT_EQ(s.geheel(1), 3);
    EXPECT_EQ(s.geheel(2), 2);
    EXPECT_EQ(s.geheel(3), 1);
    EXPECT_EQ(s.geheel(4), 2);
}

TEST(Tekstvinden, NewTargetHasNeeJaAndCaseFollowsTheSwitch)
{
    tdatumset s({"xaby", "XABY", "ba"}, soortcategorie);
    auto nieuw = nieuwtekstdoel(3);
    ASSERT_EQ(nieuw->indeling->labels->Count(), 2);
    EXPECT_EQ(nieuw->indeling->labels->Items(0)->tekst, "Nee");
    EXPECT_EQ(nieuw->indeling->labels->Items(1)->waarde, 1);
    // A copy, so the target and the new variable each own their label list.
    s.doel->indeling->labels = tlabellist::Createkopie(*nieuw->indeling->labels);
    tekstvinden(s.d, *s.tekst, *s.doel, "AB", false);
    EXPECT_EQ(s.geheel(0), 1);
    EXPECT_EQ(s.geheel(1), 1);
    EXPECT_EQ(s.geheel(2), 0);
    // Searches again into the same target: the 1 of the first record must turn back into 0 now
    // that case counts.
    tekstvinden(s.d, *s.tekst, *s.doel, "AB", true);
    EXPECT_EQ(s.geheel(0), 0);
    EXPECT_EQ(s.geheel(1), 1);
}

TEST(Tekstvinden, TargetWithoutLabelsGetsTwoAndOne)
{
    tdatumset s({"appel", "peer"}, soortgeheel);
    tekstvinden(s.d, *s.tekst, *s.doel, "ee", false);
    EXPECT_EQ(s.geheel(0), 1);
    // Without labels, found is 2 and not found is 1, instead of the 1 and 0 of a target with Nee
    // and Ja.
    EXPECT_EQ(s.geheel(1), 2);
}

TEST(Tekstdoel, NewTargetsSuitTheirPage)
{
    EXPECT_EQ(nieuwtekstdoel(1)->soort, soortreal);
    EXPECT_EQ(nieuwtekstdoel(2)->soort, soortcategorie);
    EXPECT_TRUE(nieuwtekstdoel(2)->indeling->labels->leeg());
    tklas k;
    EXPECT_TRUE(pastalsdoel(1, *k.leeftijd));
    // An integer can take day numbers (page 1) but not the labels made from texts (page 2).
    EXPECT_FALSE(pastalsdoel(2, *k.leeftijd));
    EXPECT_TRUE(pastalsdoel(3, *k.geslacht));
    EXPECT_FALSE(pastalsdoel(3, *k.lengte));
}
