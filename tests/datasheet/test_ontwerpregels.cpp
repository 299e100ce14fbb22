// The rules of the variable design dialogs and the file design grid.
#include <gtest/gtest.h>

#include "datasheet/bestandsontwerp.h"
#include "datasheet/ontwerplabels.h"
#include "tests/datasheet/commandohulp.h"

using commandohulp::tklas;
using soorten = std::vector<uint16_t>;

// The offered types come in a fixed order. With both switches off, types 1 and 4 disappear, but a
// variable that already has such a type still finds it in the list at its usual place: 1 comes
// second and 4 last. Type 32 is offered only to the variable that has it; even with both switches
// on a new variable does not see it.
TEST(Ontwerpsoorten, ProfileSwitchesAndTheVariablesOwnType)
{
    tvariabele nieuw;
    EXPECT_EQ(aangebodensoorten(nieuw, true, true), (soorten{2, 1, 8, 16, 4}));
    EXPECT_EQ(aangebodensoorten(nieuw, false, false), (soorten{2, 8, 16}));
    tvariabele geheel("g", soortgeheel), multi("m", soortmultipunt), memo("t", soortmemo);
    EXPECT_EQ(aangebodensoorten(geheel, false, false), (soorten{2, 1, 8, 16}));
    EXPECT_EQ(aangebodensoorten(multi, false, false), (soorten{2, 8, 16, 4}));
    EXPECT_EQ(aangebodensoorten(memo, false, false), (soorten{2, 8, 16, 32}));
}

// The starting value of three applies to the categorical variable; a real with 0 decimals keeps
// its 0. A number outside the range is refused with false and leaves the old value in place: 11
// changes nothing, while 10 is the highest that is accepted.
TEST(Ontwerpdecimalen, StartAtThreeAndOnlyZeroToTen)
{
    tvariabele c("c", soortcategorie);
    c.decimalen = 0;
    zetstartdecimalen(c);
    EXPECT_EQ(c.decimalen, 3);
    tvariabele r("r", soortreal);
    r.decimalen = 0;
    zetstartdecimalen(r);
    EXPECT_EQ(r.decimalen, 0);
    EXPECT_FALSE(zetontwerpdecimalen(r, 11));
    EXPECT_EQ(r.decimalen, 0);
    EXPECT_TRUE(zetontwerpdecimalen(r, 10));
    EXPECT_EQ(r.decimalen, 10);
}

TEST(Ontwerplabels, OkDropsIncompleteLabelsAndOptionsSortByCharacterCode)
{
    tindeling d;
    d.labels->voegtoe(3, "drie");
    d.labels->voegtoe(1, "   ");
    d.labels->voegtoe(ontbrekendint, "geen waarde");
    d.labels->voegtoe(2, " twee ");
    // The second argument selects the list to clean: false for labels, true for options. A label
    // goes when its text is blank or its value is the missing value; the remaining texts are
    // trimmed. Cleaning keeps the order, so twee is still behind drie until sorteer puts value 2
    // before 3.
    schoonlabelsop(d, false);
    ASSERT_EQ(d.labels->Count(), 2);
    EXPECT_EQ(d.labels->Items(1)->tekst, "twee");
    d.labels->sorteer();
    EXPECT_EQ(d.labels->Items(0)->waarde, 2);

    d.opties->Add(std::make_unique<tmultipunt>('b', "b"));
    d.opties->Add(std::make_unique<tmultipunt>('A', "A"));
    d.opties->Add(std::make_unique<tmultipunt>(' ', "leeg"));
    d.opties->Add(std::make_unique<tmultipunt>('a', "a"));
    // The option whose code is a space is dropped here, before the sort. Sorting goes by character
    // code and not by alphabet, so capitals come before small letters: A is 65, a is 97 and b is
    // 98.
    schoonlabelsop(d, true);
    sorteeropties(*d.opties);
    std::string codes;
    for (const auto& o : d.opties->items())
        codes += o->code;
    EXPECT_EQ(codes, "Aab");
}

// The copy lives behind these functions, not in either data set, and remembers both the data set
// it came from and whether it holds labels or options. Asking with another data set, or for the
// other kind, finds nothing, even though a copy is being held.
TEST(Ontwerplabels, CopiedLabelsPasteOnlyWhileTheirDataSetIsCurrent)
{
    tklas k, ander;
    EXPECT_FALSE(heeftgekopieerdelabels(k.d.get(), false));
    kopieerlabels(k.d.get(), *k.geslacht->indeling, false);
    EXPECT_TRUE(heeftgekopieerdelabels(k.d.get(), false));
    EXPECT_FALSE(heeftgekopieerdelabels(k.d.get(), true));
    tindeling doel;
    // Pasting replaces what the target had. If the labels were merged, the 9 added here would make
    // the count three instead of two.
    doel.labels->voegtoe(9, "weg");
    ASSERT_TRUE(plaklabels(k.d.get(), doel, false));
    ASSERT_EQ(doel.labels->Count(), 2);
    EXPECT_EQ(doel.labels->Items(1)->tekst, "Meisje");
    // A deep copy: changing the source changes nothing here.
    k.geslacht->indeling->labels->Items(1)->tekst = "x";
    EXPECT_EQ(doel.labels->Items(1)->tekst, "Meisje");
    // Another instance of the same fixture has equal contents but is a different data set, so the
    // paste is refused.
    EXPECT_FALSE(plaklabels(ander.d.get(), doel, false));
    kopieerlabels(k.d.get(), *k.sport->indeling, true);
    EXPECT_TRUE(heeftgekopieerdelabels(k.d.get(), true));
}

TEST(Bestandsontwerp, ChecksStopAtTheFirstFaultInListOrder)
{
    // index counts from 0 and is -1 for a design without faults, while the number inside a message
    // counts from 1: the nameless variable at index 0 is reported as number 1.
    struct geval {
        std::vector<std::pair<const char*, uint16_t>> vars;
        int index;
        const char* melding;
    };
    // Type 0 stands for a type not yet chosen. Names are compared without regard to case, and the
    // later of two equal names is the one reported. Position in the list outranks the kind of
    // fault: in the third case the missing type at 0 is reported before the missing name at 1.
    // Within one variable the name is checked before the type, as the fourth case shows.
    const geval gevallen[] = {
        {{{"Lengte", 2}, {"lengte", 1}}, 1, "Naam lengte komt meerdere keren voor. Kies andere naam"},
        {{{"a", 2}, {"nieuw", 0}}, 1, "Type van variabele  nieuw is onbekend. "},
        {{{"nieuw", 0}, {"", 2}}, 0, "Type van variabele  nieuw is onbekend. "},
        {{{"", 0}, {"b", 0}}, 0, "Variabele nummer 1 heeft geen naam."},
        {{{"a", 2}, {"b", 16}}, -1, ""},
    };
    for (const geval& g : gevallen) {
        tvarlist l;
        for (const auto& [naam, soort] : g.vars)
            l.Add(std::make_unique<tvariabele>(naam, soort));
        std::string m;
        EXPECT_EQ(controleerontwerp(l, m), g.index) << g.melding;
        if (g.index >= 0) {
            EXPECT_EQ(m, g.melding);
        }
    }
}

TEST(Bestandsontwerp, UpAndDownStopAtTheEnds)
{
    tvarlist l;
    for (const char* n : {"a", "b", "c"})
        l.Add(std::make_unique<tvariabele>(n, soortreal));
    // Moving the first one up or the last one down is refused with false and must leave the order
    // alone. After the single accepted move the list reads b, a, c.
    EXPECT_FALSE(verschuifvariabele(l, 0, -1));
    EXPECT_FALSE(verschuifvariabele(l, 2, 1));
    EXPECT_TRUE(verschuifvariabele(l, 0, 1));
    EXPECT_EQ(l.Items(0)->naam, "b");
}

TEST(Bestandsontwerp, VariableOutputLines)
{
    bouwer::Punt punt;
    tklas k;
    k.d->bestandsnaam = "klas.qbx";
    k.lengte->commentaar = "in cm";
    k.lengte->indeling->vast->start = 150;
    k.lengte->indeling->vast->breedte = 10;
    k.lengte->indeling->vast->klassen = 5;
    topzetkeuze keuze;
    // From 3 to 2 is an empty range, which still gives the two heading lines but no variables.
    keuze.van = 3;
    keuze.tot = 2;
    // The date is passed in as text, so the output does not depend on the day the test runs.
    const auto kop = bestandsopzetregels(*k.d, *k.d->variabelen, keuze, "1-2-2026");
    ASSERT_EQ(kop.size(), 2u);
    EXPECT_EQ(kop[0], "Bestandsopzet voor  Bestand klas.qbx  6 Variabelen. Datum 1-2-2026");
    EXPECT_EQ(kop[1], "No   Naam \tType ");
    keuze = {1, 6, true, false, true};
    const auto r = bestandsopzetregels(*k.d, *k.d->variabelen, keuze, "1-2-2026");
    EXPECT_EQ(r[1], "No   Naam \tType  \tToelichting");
    EXPECT_EQ(r[3], "   2\t lengte \t Kommagetal \t in cm");
    EXPECT_EQ(r[4], "\t\tGrenzen " + k.lengte->indeling->vast->geeftekst(1));
    // No labels asked: the categorical variable gets no line of its own.
    EXPECT_EQ(r.size(), 9u);
    keuze.labels = true;
    const auto metlabels = bestandsopzetregels(*k.d, *k.d->variabelen, keuze, "1-2-2026");
    EXPECT_EQ(metlabels.size(), 11u);
    // This 11 has nothing to do with the 11 above it: the template takes no arguments and does not
    // change with the variables or the choices made.
    EXPECT_EQ(toelichtingsjabloon().size(), 11u);
}

// A variable with labels, options, a division and a comment is the same
// after a trip through the data file.
TEST(Bestandsontwerp, DesignRoundTripsThroughTheDataFile)
{
    tklas k;
    k.lengte->commentaar = "Lengte in cm";
    // The two kinds of division are tested on different variables: lengte carries free limits,
    // typed with a decimal comma, and leeftijd a fixed division. Both have to come through the
    // file.
    k.lengte->indeling->keuze = 1;
    for (const char* g : {"150", "165,5", "180", "200"})
        k.lengte->indeling->vrij->Add(g);
    k.leeftijd->indeling->vast->klassen = 4;
    k.leeftijd->indeling->vast->start = 14;
    k.leeftijd->indeling->vast->breedte = 2;
    MemoryStream s;
    k.d->schrijf(s);
    // Writing leaves the stream at its end; without going back to the start there would be nothing
    // to read.
    s.seek(0);
    tleesuitkomst uitkomst;
    auto terug = tsetup::Createuitstream(s, &uitkomst);
    // Whether reading succeeded is reported through uitkomst, so it is asserted before anything in
    // the returned data set is touched.
    ASSERT_TRUE(uitkomst.gelukt);
    const tvarlist& l = *terug->variabelen;
    ASSERT_EQ(l.Count(), 6);
    EXPECT_EQ(l.Items(1)->commentaar, "Lengte in cm");
    EXPECT_EQ(l.Items(1)->indeling->keuze, 1);
    EXPECT_EQ(l.Items(1)->indeling->vrij->geefall_tekst(), k.lengte->indeling->vrij->geefall_tekst());
    EXPECT_EQ(l.Items(2)->indeling->vast->klassen, 4);
    EXPECT_EQ(l.Items(2)->indeling->vast->start, 14);
    EXPECT_EQ(l.Items(3)->indeling->labels->geeftekst(), k.geslacht->indeling->labels->geeftekst());
    EXPECT_EQ(l.Items(4)->indeling->opties->geeftekst(), k.sport->indeling->opties->geeftekst());
}
