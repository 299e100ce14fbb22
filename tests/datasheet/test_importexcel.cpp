// The spreadsheet import's column analysis and the data set it builds.
#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/streamtext.h"
#include "core/vars.h"
#include "datasheet/importexcel.h"
#include "tests/core/datasetbouwer.h"

namespace {

// Cells given per column, the name first.
texcelcellen excelkolommen(const std::vector<std::vector<std::string>>& kolommen)
{
    // The cells are stored column after column and only the number of columns is passed along, so
    // the columns given must be equally long or the cells would shift into a neighbouring column.
    texcelcellen c;
    c.kolommen = static_cast<int32_t>(kolommen.size());
    for (const auto& k : kolommen)
        c.cellen.insert(c.cellen.end(), k.begin(), k.end());
    return c;
}

std::vector<std::string> lijst(const tongevoeligelijst& l) { return l.items(); }

} // namespace

TEST(ImportExcel, KolomtypenZoalsVoorgesteld)
{
    // Twenty different names without a repeat: a long column of text that must not be taken for
    // categories.
    std::vector<std::string> namen = {"naam"};
    for (int i = 0; i < 20; ++i)
        namen.push_back("leerling" + std::to_string(i));
    struct tgeval {
        std::vector<std::string> kolom;
        int32_t type;
    };
    // The type follows from the cells below the name. A comma between digits makes a decimal
    // number, between words it separates items. A repeated text suggests categories. Empty cells
    // don't spoil a numeric column, and a column with nothing else becomes integer.
    const tgeval gevallen[] = {
        {{"n", "1", "2", "3"}, soortgeheel},
        {{"n", "1", "2,5", "3"}, soortreal},  // the comma is the decimal sign
        {{"n", "1", "2.25", ""}, soortreal},
        {{"n", "man", "vrouw", "man"}, soortcategorie},
        {{"n", "man", "vrouw"}, soorttekst},  // no text repeated
        {{"n", "a,b", "b,c", "a"}, soortmultipunt},
        {namen, soorttekst},
        {{"n", "", ""}, soortgeheel},
        {{"n", "2147483647"}, soortreal},  // the missing mark is no integer
    };
    for (const tgeval& g : gevallen) {
        const texcelcellen c = excelkolommen({g.kolom});
        // On failure the first cell below the name is printed to tell the cases apart.
        EXPECT_EQ(onderzoekkolom(c, 0).type, g.type) << g.kolom[1];
    }
}

TEST(ImportExcel, MultipuntkolomKrijgtOptiesEnCodes)
{
    const texcelcellen c = excelkolommen({{"sport", "a,b", "b, c", "A"}});
    std::vector<Tpoll> k = vertaalkolommen(c);
    ASSERT_EQ(k[0].type, soortmultipunt);
    // The space in "b, c" is trimmed, and "A" adds no fourth option because it equals "a".
    EXPECT_EQ(lijst(k[0].opties), (std::vector<std::string>{"a", "b", "c"}));
    std::string melding;
    auto d = bouwexcelsetup(c, k, melding);
    ASSERT_TRUE(d) << melding;
    const tvariabele& v = *d->variabelen->Items(0);
    ASSERT_EQ(v.indeling->opties->Count(), 3);
    EXPECT_EQ(v.indeling->opties->Items(0)->code, 'A');
    EXPECT_EQ(v.indeling->opties->Items(2)->tekst, "c");
    // positie counts from 1 and the cells of a record from 0, hence the minus one. The set is
    // turned into its option codes, so "a,b" reads as AB.
    const auto cel = [&](int r) { return settotekst(d->personen->Items(r)->geefset(v.positie - 1)); };
    EXPECT_EQ(cel(0), "AB");
    EXPECT_EQ(cel(1), "BC");
    EXPECT_EQ(cel(2), "A");  // items compare without regard to case
}

TEST(ImportExcel, VolgordeVanDeCategorieenIsDieVanDeGebruiker)
{
    const texcelcellen c = excelkolommen({{"geslacht", "man", "vrouw", "man", ""}, {"tekst", "x", "", "z", "w"}});
    std::vector<Tpoll> k = vertaalkolommen(c);
    ASSERT_EQ(k[0].type, soortcategorie);
    // The order of waarden decides the stored numbers: a category gets its position counted from
    // 1. After the swap vrouw is 1 and man is 2, so record 0, a man, holds 2.
    k[0].waarden.wissel(0, 1);  // "vrouw" moved above "man"
    std::string melding;
    auto d = bouwexcelsetup(c, k, melding);
    ASSERT_TRUE(d);
    const tvariabele& g = *d->variabelen->Items(0);
    EXPECT_EQ(g.indeling->labels->Items(0)->tekst, "vrouw");
    EXPECT_EQ(g.indeling->labels->Items(0)->waarde, 1);
    const int o = g.positie - 1;
    EXPECT_EQ(d->personen->Items(0)->geefint(o), 2);
    EXPECT_EQ(d->personen->Items(1)->geefint(o), 1);
    EXPECT_EQ(d->personen->Items(3)->geefint(o), ontbrekendint);  // empty cell
    const tvariabele& t = *d->variabelen->Items(1);
    ASSERT_EQ(t.soort, soorttekst);
    // An empty text cell may be stored as null or as an empty string; both are accepted.
    const std::string* leeg = d->personen->Items(1)->geeftekst(t.positie - 1);
    EXPECT_TRUE(!leeg || leeg->empty());
}

TEST(ImportExcel, GetallenEnOmzetfouten)
{
    const texcelcellen c = excelkolommen({{"heel", "1", "2", "x"}, {"komma", "1,5", "2.25", "nee"}, {"lang", std::string(600, 'q'), "a", "b"}});
    std::vector<Tpoll> k = vertaalkolommen(c);
    // The types are set by hand, as a user may do against the proposal: "x" and "nee" are no
    // numbers, so the import has to deal with cells that don't fit the chosen type.
    k[0].type = soortgeheel;
    k[1].type = soortreal;
    std::string melding;
    auto d = bouwexcelsetup(c, k, melding);
    ASSERT_TRUE(d);
    const tvariabele& h = *d->variabelen->Items(0);
    const tvariabele& r = *d->variabelen->Items(1);
    EXPECT_EQ(d->personen->Items(2)->geefint(h.positie - 1), ontbrekendint);
    // Comma and point are both read as the decimal sign within one column.
    EXPECT_EQ(d->personen->Items(0)->geefreal(r.positie - 1), 1.5L);
    EXPECT_EQ(d->personen->Items(2)->geefreal(r.positie - 1), ontbrekend);
    // "2.25" shows two decimals and "1,5" one; the larger number counts.
    EXPECT_EQ(r.decimalen, 2);  // as many as the cells show
    // Text is cut off at 500 characters; the cell had 600.
    EXPECT_EQ(d->personen->Items(0)->geeftekst(d->variabelen->Items(2)->positie - 1)->size(), 500u);
    // The row with the names is not a record, so four rows give three.
    EXPECT_EQ(d->personen->Count(), 3);
    // The list beside the grid shows "*" for what won't convert.
    EXPECT_EQ(excelkolomlijst(c, 0, k[0]), (std::vector<std::string>{"1", "2", "*"}));
}

TEST(ImportExcel, TeVeelItemsVoorMultipuntWordtGeweigerd)
{
    std::vector<std::string> kolom = {"veel"};
    // Seventy different items and the shared "x" make 71 options, more than the 62 codes there
    // are.
    for (int i = 0; i < 70; ++i)
        kolom.push_back("item" + std::to_string(i) + ",x");
    const texcelcellen c = excelkolommen({kolom});
    std::vector<Tpoll> k = vertaalkolommen(c);
    ASSERT_EQ(k[0].opties.Count(), 71);
    EXPECT_NE(k[0].type, soortmultipunt);  // 30 items or more are not proposed
    std::string melding;
    EXPECT_FALSE(kanexceltype(k[0], soortmultipunt, melding));
    EXPECT_NE(melding.find("hoogstens 62"), std::string::npos) << melding;
    // Forcing the refused type gets no further: bouwexcelsetup checks it again and returns null.
    k[0].type = soortmultipunt;
    EXPECT_FALSE(bouwexcelsetup(c, k, melding));
    // Every code the import hands out is an option character, all different.
    const std::string codes = excelmultipuntcodes();
    EXPECT_EQ(codes.size(), 62u);
    EXPECT_EQ(codes.substr(0, 3), "ABC");
    // A set holds a code once, so a duplicate among the 62 would make the text built from it
    // shorter. The codes are in the code page and are converted to UTF-8 before tekstnaarset reads
    // them.
    tset64 s = 0;
    EXPECT_TRUE(tekstnaarset(cpnaarutf8(codes), s));
    EXPECT_EQ(settotekst(s).size(), codes.size() + 1);  // the ÿ takes two UTF-8 bytes
}
