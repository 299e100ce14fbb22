// The class-interval dialog's texts and edits without the window.
#include <gtest/gtest.h>

#include "charts/indelingstekst.h"
#include "core/variabele.h"
#include "core/vars.h"

namespace {

// A variable with a fixed division, ready to be turned into text. The division points back at the
// member v, so a copy or move of this struct could leave that pointer aimed at the old object; the
// tests build it in place.
struct tindelingsproef {
    tvariabele v;
    tindelingsproef(uint16_t soort, int decimalen, int klassen, ext start, ext breedte)
    {
        v.naam = "x";
        v.soort = soort;
        v.decimalen = static_cast<int16_t>(decimalen);
        v.indeling->variabele = &v;
        v.indeling->vast->klassen = static_cast<int16_t>(klassen);
        v.indeling->vast->start = start;
        v.indeling->vast->breedte = breedte;
    }
    std::string tekst() const { return geefintervaltekst(*v.indeling); }
};

// The decimal sign of the number texts, fixed for one test.
struct tpuntteken {
    // The member initialiser runs before the constructor body, so the old sign is saved before it
    // is replaced, and the destructor puts it back even when an assertion leaves the test early.
    char oud = systeemdecimaalteken;
    tpuntteken() { systeemdecimaalteken = '.'; }
    ~tpuntteken() { systeemdecimaalteken = oud; }
};

// Makes a boundary row from text as typed; text that is no number still gives a row, with geldig
// false.
std::unique_ptr<tfreerecord> grensrij(const char* t)
{
    auto r = std::make_unique<tfreerecord>();
    r->zettekst(t);
    return r;
}

} // namespace

TEST(Intervaltekst, FixedDivisionsOfDecimalAndIntegerVariables)
{
    tpuntteken punt;
    struct geval {
        uint16_t soort;
        int decimalen, klassen;
        ext start, breedte;
        const char* tekst;
    };
    // The last bound is the end of the last class less one unit of the last decimal: 0 + 12 * 5 =
    // 60 gives 59.9, and 1.5 + 3 * 0.25 = 2.25 gives 2.24. Up to five class starts are written
    // out; from six on only the first three and the last two remain, so the fourth case leaves out
    // -1.5.
    const geval gevallen[] = {
        {soortreal, 1, 12, 0, 5, "0.0 - 5.0 - 10.0 - .....  - 50.0 - 55.0 - 59.9"},
        {soortreal, 2, 3, 1.5L, 0.25L, "1.50 - 1.75 - 2.00 - 2.24"},
        {soortreal, 0, 5, 10, 1, "10 - 11 - 12 - 13 - 14"},  // width not above 10^-0: no last bound
        {soortreal, 1, 6, -3, 0.5L, "-3.0 - -2.5 - -2.0 - .....  - -1.0 - -0.5 - -0.1"},
        {soortgeheel, 0, 3, 0, 10, "0 - 10 - 20 - 29"},
        {soortgeheel, 0, 3, 0, 1, "0 - 1 - 2"},
        // Bounds between whole numbers as they are; the last whole number of the last class ends it.
        {soortgeheel, 0, 4, 0.5L, 2.5L, "0.5 - 3.0 - 5.5 - 8.0 - 10"},
        {soortgeheel, 0, 9, 0, 2.5L, "0.0 - 2.5 - 5.0 - .....  - 17.5 - 20.0 - 22"},
        {soortgeheel, 0, 3, 1, 1.5L, "1.0 - 2.5 - 4.0 - 5"},  // 4 .. 5.5 holds 4 and 5
        {soortreal, 0, 3, 0, 2.5L, "0.0 - 2.5 - 5.0 - 7.4"},  // no decimals of its own: the width's
    };
    for (const geval& g : gevallen) {
        tindelingsproef p(g.soort, g.decimalen, g.klassen, g.start, g.breedte);
        EXPECT_EQ(p.tekst(), std::string("Grenzen intervallen :\n\n") + g.tekst);
    }
}

// A zero or negative width, or a missing start or width, gives an empty string, without even the
// heading line.
TEST(Intervaltekst, NoTextWithoutAPositiveWidthAndAStart)
{
    for (const auto& [start, breedte] : std::vector<std::pair<ext, ext>>{{0, 0}, {0, -5}, {ontbrekend, 5}, {0, ontbrekend}}) {
        tindelingsproef p(soortreal, 1, 5, start, breedte);
        EXPECT_EQ(p.tekst(), "");
    }
    EXPECT_EQ(indelingsgetaltekst(ontbrekend), "");
}

TEST(Vrijegrenzen, InvalidDroppedSortedEqualValuesOnce)
{
    tvariabele v("x", soortreal);
    tfreerecords g;
    // One text is no number, and "5" and "5,0" are the same value, so two boundaries remain of the
    // four rows, in ascending order.
    for (const char* t : {"5", "x", "1", "5,0"})
        g.Add(grensrij(t));
    EXPECT_FALSE(g.Items(1)->geldig);
    // Set to free boundaries beforehand, so that the fall back to 0 below is a visible change.
    v.indeling->keuze = 1;
    neemvrijegrenzenover(g, *v.indeling, true);
    ASSERT_EQ(v.indeling->vrij->Count(), 2);
    EXPECT_EQ(v.indeling->vrij->Strings(0), "1");
    EXPECT_EQ(v.indeling->vrij->Strings(1), "5");
    // Two boundaries are one class: the division stays equal-width.
    EXPECT_EQ(v.indeling->keuze, 0);

    tfreerecords drie;
    // Three boundaries make two classes, enough for a free division. Sorting goes by value: as
    // text "10" would come before "2,5".
    for (const char* t : {"10", "2,5", "7"})
        drie.Add(grensrij(t));
    neemvrijegrenzenover(drie, *v.indeling, true);
    EXPECT_EQ(v.indeling->keuze, 1);
    EXPECT_EQ(v.indeling->vrij->Strings(0), "2,5");
    tfreerecords terug;
    // Takes the stored texts back to rows, so the comma text "2,5" must be read as the number 2.5.
    vulvrijegrenzen(*v.indeling->vrij, terug);
    ASSERT_EQ(terug.Count(), 3);
    EXPECT_EQ(terug.Items(0)->waarde, 2.5L);
    // On the equal-width page the free boundaries are kept but not used.
    neemvrijegrenzenover(terug, *v.indeling, false);
    EXPECT_EQ(v.indeling->keuze, 0);
    EXPECT_EQ(v.indeling->vrij->Count(), 3);
}

TEST(Aantalklassen, OutOfRangeIgnoredAndClassesRecomputedFromTheSource)
{
    tvariabele bron("lengte", soortreal);
    bron.decimalen = 1;
    bron.aantalwaarden = 30;
    bron.minreal = 151.5L;
    bron.maxreal = 198.2L;
    auto kopie = tvariabele::Createkopie(bron);
    kopie->indeling->variabele = kopie.get();
    tindeling& d = *kopie->indeling;
    // Starting values that differ from the computed ones, so that both a refused and an accepted
    // change can be told apart.
    d.vast->klassen = 5;
    d.vast->start = 0;
    d.vast->breedte = 1;
    // Both 101 and 1 are refused with false, and the division keeps its 5 classes of width 1.
    EXPECT_FALSE(zetaantalklassen(d, 101));
    EXPECT_FALSE(zetaantalklassen(d, 1));
    EXPECT_EQ(d.vast->klassen, 5);
    EXPECT_EQ(d.vast->breedte, 1);
    ASSERT_TRUE(zetaantalklassen(d, 10));
    EXPECT_EQ(d.vast->klassen, 10);
    // Ten classes over 151.5 .. 198.2: width 5 from 150 covers it.
    EXPECT_EQ(d.vast->start, 150);
    // The range is 198.2 - 151.5 = 46.7, so ten classes need a width of at least 4.67; with 5 they
    // run from 150 to 200.
    EXPECT_EQ(d.vast->breedte, 5);

    // Without a source only the count changes.
    tvariabele sjabloon("", soortreal);
    sjabloon.indeling->variabele = &sjabloon;
    // This variable has no values or extremes to compute from, so the start of 3 must survive the
    // new class count.
    sjabloon.indeling->vast->start = 3;
    ASSERT_TRUE(zetaantalklassen(*sjabloon.indeling, 4));
    EXPECT_EQ(sjabloon.indeling->vast->klassen, 4);
    EXPECT_EQ(sjabloon.indeling->vast->start, 3);
}
