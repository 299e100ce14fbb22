/*
 * Runs the commands that add, change, remove and swap variables on a small data set together with
 * its list of shown columns. Commands that restructure the data get both, because the records, the
 * variables and the list have to stay in step. A change can put a new object in the place of a
 * variable, so the tests go on with the returned pointer or fetch the variable again from the
 * list.
 */
#include <gtest/gtest.h>

#include "datasheet/variabelecommandos.h"
#include "tests/core/datasetbouwer.h"

namespace {

struct Set {
    tsetup d;
    ttoonlijst toon;
    Set()
    {
        for (const char* n : {"A", "B", "C"})
            bouwer::voegtoe(d, n, soortgeheel);
        for (int i = 0; i < 3; ++i) {
            tpersoon* p = d.voegrecordtoe();
            // Each value tells where it came from: tens for the variable, units for the record. C
            // in record 2 holds 22, so a value that ends up under another variable is noticed.
            for (int k = 0; k < 3; ++k)
                p->zetint(bouwer::o(d.variabelen->Items(k)), 10 * k + i);
        }
        // Comes last because the list holds pointers to variables that must exist by then.
        maaktoonlijst(*d.variabelen, toon);
    }
    std::vector<std::string> getoond() const
    {
        std::vector<std::string> n;
        for (const tvariabele* v : toon)
            n.push_back(v->naam);
        return n;
    }
};

// The caller owns the result and hands it over to the command with the unique_ptr.
std::unique_ptr<tvariabele> nieuwe(const char* naam)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soortreal;
    return v;
}

} // namespace

TEST(Variabelecommandos, InsertBeforeOrAfterTheClickedColumn)
{
    Set s;
    tvariabele* b = s.toon[1];
    tvariabele* na = voegvariabeletoe(s.d, s.toon, nieuwe("Na"), b, tinvoegplek::na, 2, true);
    EXPECT_EQ(s.getoond(), (std::vector<std::string>{"A", "B", "Na", "C"}));
    EXPECT_EQ(na->kolombreedte, 10);
    tvariabele* c = s.toon[3];
    voegvariabeletoe(s.d, s.toon, nieuwe("Voor"), c, tinvoegplek::voor, 4, true);
    EXPECT_EQ(s.getoond(), (std::vector<std::string>{"A", "B", "Na", "Voor", "C"}));
    voegvariabeletoe(s.d, s.toon, nieuwe("Eind"), nullptr, tinvoegplek::achteraan, 0, true);
    // Appended at the end of the data set, but shown where it was asked for: column 0 is first.
    EXPECT_EQ(s.d.variabelen->Last()->naam, "Eind");
    EXPECT_EQ(s.getoond().front(), "Eind");
    // The values stay with their variables through the restructurings.
    const int ci = s.d.variabelen->zoekvariabele("C");
    EXPECT_EQ(s.d.personen->Items(2)->geefint(bouwer::o(s.d.variabelen->Items(ci))), 22);
}

TEST(Variabelecommandos, RenameKeepsValuesAndATypeChangeConvertsThem)
{
    Set s;
    tvariabele* a = s.toon[0];
    auto kopie = tvariabele::Createkopie(*a);
    kopie->naam = "Alfa";
    tvariabele* alfa = wijzigvariabele(s.d, s.toon, a, std::move(kopie));
    EXPECT_EQ(s.getoond(), (std::vector<std::string>{"Alfa", "B", "C"}));
    EXPECT_EQ(s.d.variabelen->Items(0), alfa);
    // Record 1 of the first variable: 10 * 0 + 1.
    EXPECT_EQ(s.d.personen->Items(1)->geefint(bouwer::o(alfa)), 1);
    EXPECT_TRUE(s.d.gewijzigd);

    auto tekst = tvariabele::Createkopie(*s.toon[1]);
    tekst->soort = soorttekst;
    tvariabele* bt = wijzigvariabele(s.d, s.toon, s.toon[1], std::move(tekst));
    // The list must point to the converted variable in the same slot, not to the one it replaced.
    ASSERT_EQ(s.toon[1], bt);
    const std::string* t = s.d.personen->Items(2)->geeftekst(bouwer::o(bt));
    ASSERT_NE(t, nullptr);
    // 10 * 1 + 2 as text; converting back below must give the same number.
    EXPECT_EQ(*t, "12");
    auto terug = tvariabele::Createkopie(*bt);
    terug->soort = soortgeheel;
    tvariabele* bg = wijzigvariabele(s.d, s.toon, bt, std::move(terug));
    EXPECT_EQ(s.d.personen->Items(2)->geefint(bouwer::o(bg)), 12);
}

TEST(Variabelecommandos, ChangingAVariableLiftsTheSplit)
{
    Set s;
    // Drops the fixture's records, so that the three added below are the only ones and carry the
    // codes 1, 2, 1.
    s.d.personen->Clear();
    tvariabele* g = bouwer::categorie(s.d, "G", {"x", "y"});
    for (int i = 0; i < 3; ++i)
        s.d.voegrecordtoe()->zetint(bouwer::o(g), 1 + i % 2);
    bouwer::splits(s.d, g);
    ASSERT_TRUE(s.d.gesplitst);
    // G was added after the fixture built its list, so the list is rebuilt before the command
    // looks for it there.
    maaktoonlijst(*s.d.variabelen, s.toon);
    auto kopie = tvariabele::Createkopie(*g);
    // Only the comment changes, and even that lifts the split.
    kopie->commentaar = "groep";
    wijzigvariabele(s.d, s.toon, g, std::move(kopie));
    EXPECT_FALSE(s.d.gesplitst);
    EXPECT_EQ(s.d.splitsing1, nullptr);
}

TEST(Variabelecommandos, RemoveNewAndMove)
{
    Set s;
    verwijdervariabele(s.d, s.toon, s.toon[1]);
    EXPECT_EQ(s.getoond(), (std::vector<std::string>{"A", "C"}));
    // C has moved into slot 1 and still has its own 10 * 2 + 1.
    EXPECT_EQ(s.d.personen->Items(1)->geefint(bouwer::o(s.toon[1])), 21);
    // The template has no name; the new variables are numbered V1 and V2.
    tvariabele sjabloon;
    sjabloon.soort = soortcategorie;
    maaknieuwevariabelen(s.d, s.toon, sjabloon, 2, true);
    EXPECT_EQ(s.getoond(), (std::vector<std::string>{"A", "C", "V1", "V2"}));
    EXPECT_TRUE(s.toon[3]->toonlabels);
    verwisselkolommen(s.toon, 0, 3);
    EXPECT_EQ(s.getoond(), (std::vector<std::string>{"V2", "C", "V1", "A"}));
    maaktoonlijst(*s.d.variabelen, s.toon);  // the swap holds through a rebuild
    EXPECT_EQ(s.getoond(), (std::vector<std::string>{"V2", "C", "V1", "A"}));
}
