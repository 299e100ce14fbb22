// Multipoint conversion, both ways.
#include <gtest/gtest.h>

#include "core/streamtext.h"
#include "datasheet/multipunt.h"
#include "datasheet/toonlijst.h"
#include "tests/core/datasetbouwer.h"

namespace {

// The variable is added to d, and the returned pointer is only a view on it, so it must not be
// used once d is gone. Each option pairs a one-character code, which is what the cells store, with
// the text shown for it.
tvariabele* sporten(tsetup& d, const std::vector<std::pair<char, std::string>>& opties)
{
    tvariabele* v = bouwer::voegtoe(d, "sport", soortmultipunt);
    for (const auto& [c, t] : opties)
        v->indeling->opties->Add(std::make_unique<tmultipunt>(c, t));
    return v;
}

// ASSERT_TRUE returns from this helper only, not from the test that called it: an unreadable code
// string leaves the cell as it was and the test runs on, already marked as failed.
void zetmulti(tsetup& d, int r, const tvariabele* v, const std::string& codes)
{
    tset64 s = 0;
    ASSERT_TRUE(tekstnaarset(codes, s));
    d.personen->Items(r)->zetset(bouwer::o(v), s);
}

// Reads the cell back as its code letters. The index positie - 1 is the same one that bouwer::o
// gives in zetmulti, so the two helpers address the same cell.
std::string multicel(const tsetup& d, int r, const tvariabele& v)
{
    return settotekst(d.personen->Items(r)->geefset(v.positie - 1));
}

} // namespace

TEST(Multipunt, NaarJaNeeVariabelenVoorDeOptiesDieVoorkomen)
{
    tsetup d;
    tvariabele* v = sporten(d, {{'A', "voetbal"}, {'B', "hockey"}, {'C', "tennis"}});
    for (int i = 0; i < 4; ++i)
        d.voegrecordtoe();
    zetmulti(d, 0, v, "AC");
    zetmulti(d, 1, v, "C");
    zetmulti(d, 2, v, "");
    // B occurs only in an excluded record: it gets no variable and is skipped.
    zetmulti(d, 3, v, "AB");
    d.personen->Items(3)->meetellen = false;
    // Only options found in included records count: A comes from record 0, C from records 0 and 1.
    // These codes decide which variables the conversion below adds, hence the 2 it returns.
    EXPECT_EQ(multipuntcodes(d, *v), "AC");
    ASSERT_EQ(multipuntnaarjanee(d, 0), 2);
    ASSERT_EQ(d.variabelen->Count(), 3);
    const tvariabele& voetbal = *d.variabelen->Items(1);
    const tvariabele& tennis = *d.variabelen->Items(2);
    EXPECT_EQ(voetbal.naam, "voetbal");
    EXPECT_EQ(tennis.naam, "tennis");
    EXPECT_EQ(voetbal.soort, soortcategorie);
    ASSERT_EQ(voetbal.indeling->labels->Count(), 2);
    EXPECT_EQ(voetbal.indeling->labels->Items(0)->waarde, 1);
    EXPECT_EQ(voetbal.indeling->labels->Items(0)->tekst, "Ja");
    EXPECT_EQ(voetbal.indeling->labels->Items(1)->waarde, 0);
    EXPECT_EQ(voetbal.indeling->labels->Items(1)->tekst, "Nee");
    // One row per record, with the columns voetbal and tennis. Record 3 holds AB and is excluded,
    // so it had no say in which variables were made, yet its cells are filled all the same: 1 for
    // A and 0 for C.
    const int expect[4][2] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(d.personen->Items(r)->geefint(voetbal.positie - 1), expect[r][0]) << r;
        EXPECT_EQ(d.personen->Items(r)->geefint(tennis.positie - 1), expect[r][1]) << r;
    }
    // After the conversion all the variables are unplaced on the sheet, the source variable
    // included, not just the two new ones.
    for (const auto& w : d.variabelen->items())
        EXPECT_EQ(toonpositie(*w), positieongeplaatst);
    EXPECT_TRUE(d.gewijzigd);
}

TEST(Multipunt, GelijkeOptieteksten_EnCodesZonderOptie)
{
    tsetup d;
    tvariabele* v = sporten(d, {{'A', "sport"}, {'B', "sport"}});
    d.voegrecordtoe();
    // D is stored in the cell but has no option. It still gets a variable, which takes the code
    // itself as its name because there is no text to use.
    zetmulti(d, 0, v, "ABD");
    ASSERT_EQ(multipuntnaarjanee(d, 0), 3);
    // The variable itself is named sport too: the new ones are made unique.
    EXPECT_EQ(d.variabelen->Items(1)->naam, "sport_1");
    EXPECT_EQ(d.variabelen->Items(2)->naam, "sport_2");
    EXPECT_EQ(d.variabelen->Items(3)->naam, "D");
}

TEST(Multipunt, LettersVanDeBronnen)
{
    tsetup d;
    bouwer::categorie(d, "leeftijd", {"ja", "nee"});
    bouwer::categorie(d, "lengte", {"ja", "nee"});
    bouwer::categorie(d, "2e keus", {"ja", "nee"});
    std::vector<tmymulti> r(3);
    for (int i = 0; i < 3; ++i)
        r[static_cast<size_t>(i)].bron = i;
    // Each rule points at its source variable by index and gets the first letter of that name as a
    // capital. A letter goes to the first rule that wants it; later rules stay blank instead of
    // moving on to another letter of their name, so "2e keus" does not get an E.
    kenomzetletterstoe(r, *d.variabelen);
    EXPECT_EQ(r[0].code, 'L');
    EXPECT_EQ(r[1].code, ' ');  // L is taken
    EXPECT_EQ(r[2].code, ' ');  // no letter
    // The check stops at the first faulty rule and counts from 1. Rule 3 is blank as well but is
    // not mentioned, which is why it is given X before rule 2 is tried with other letters.
    EXPECT_EQ(controleeromzetregels(r), "Omzetregel 2 heeft nog geen letter.");
    r[1].code = 'L';
    r[2].code = 'X';
    EXPECT_EQ(controleeromzetregels(r), "Omzetregel 2 heeft dezelfde letter als omzetregel 1.");
    r[1].code = 'j';  // no option character: it could not be stored
    EXPECT_EQ(controleeromzetregels(r), "Omzetregel 2 heeft een letter die geen optie kan zijn.");
    r[1].code = 'M';
    EXPECT_EQ(controleeromzetregels(r), "");
}

TEST(Multipunt, MeerdereVariabelenNaarEenBestaandeMultipunt)
{
    tsetup d;
    tvariabele* a = bouwer::categorie(d, "fiets", {"ja", "nee"});
    tvariabele* b = bouwer::categorie(d, "bus", {"ja", "nee"});
    tvariabele* m = sporten(d, {{'Q', "oud"}});
    const int oa = bouwer::o(a), ob = bouwer::o(b);
    // Category numbers of fiets and bus per record. With the rules below a 1 sets the rule's
    // letter and a 2 does not, so {1, 2} gives F and {1, 1} gives both letters.
    const int waarden[4][2] = {{1, 2}, {1, 1}, {2, 2}, {2, 1}};
    for (auto& w : waarden) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(oa, w[0]);
        p->zetint(ob, w[1]);
    }
    zetmulti(d, 2, m, "Q");
    d.personen->Items(3)->meetellen = false;
    std::vector<tmymulti> r(2);
    r[0] = {0, 'F', 0, 1, "fiets"};
    r[1] = {1, 'B', 0, 1, "met de bus"};
    ASSERT_EQ(controleeromzetregels(r), "");
    // The target's option list is replaced by the rules, not extended: the old option Q is gone
    // afterwards, and so is the Q stored in record 2.
    voermultipuntomzettinguit(d, *m, r);
    ASSERT_EQ(m->indeling->opties->Count(), 2);
    EXPECT_EQ(m->indeling->opties->Items(0)->code, 'F');
    EXPECT_EQ(m->indeling->opties->Items(1)->tekst, "met de bus");
    EXPECT_EQ(multicel(d, 0, *m), "F");
    EXPECT_EQ(multicel(d, 1, *m), "BF");  // in set order
    EXPECT_EQ(multicel(d, 2, *m), "");    // matches no rule: the old value goes
    EXPECT_EQ(multicel(d, 3, *m), "B");   // excluded records too
}
