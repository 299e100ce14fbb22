// Cross tables: the chi-square test against R 4.2's chisq.test(m, correct =
// FALSE) (statistic, parameter, p.value, expected; V = sqrt(X2 / (N (k - 1))),
// k = min(dim(m))), the layouts as a table of cases, and bulk runs.
#include <gtest/gtest.h>

#include "analyses/kruistabel.h"
#include "core/base/errors.h"
#include "core/setup.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"

using namespace bouwer;

namespace {

// A counted table from rows of counts.
std::unique_ptr<tcross> kruisuit(const std::vector<std::vector<int32_t>>& m)
{
    // Needs at least one row, since at(0) throws on an empty table, and rows as long as the first,
    // since the copy below does not check the length.
    const int32_t R = static_cast<int32_t>(m.size()), C = static_cast<int32_t>(m.at(0).size());
    auto t = std::make_unique<tcross>(R, C);
    // The rows of m are turned into columns: Items(j) is a column and frek[i] its count in row i.
    for (int32_t i = 0; i < R; ++i)
        for (int32_t j = 0; j < C; ++j)
            t->Items(j)->frek[static_cast<size_t>(i)] = m[static_cast<size_t>(i)][static_cast<size_t>(j)];
    // Only after all counts are in place, because the totals are taken from them.
    t->teltotalen();
    return t;
}

// Rows "geslacht" (man, vrouw) by columns "opleiding" (laag, midden, hoog),
// splits "regio" (noord, zuid) and "jaar" (2023, 2024).
struct KruisData {
    // Must stay the first member: the variables below are created in it by their initializers,
    // which run in order of declaration.
    tsetup d;
    tvariabele* geslacht = categorie(d, "geslacht", {"man", "vrouw"});
    tvariabele* opleiding = categorie(d, "opleiding", {"laag", "midden", "hoog"});
    tvariabele* regio = categorie(d, "regio", {"noord", "zuid"});
    tvariabele* jaar = categorie(d, "jaar", {"2023", "2024"});
    KruisData()
    {
        // The codes are label positions: {1, 2, 1, 2} is man, midden, noord, 2024. A row that
        // leaves out mee counts, and ten of the twelve do.
        struct R {
            int32_t g, o, r, j;
            bool mee = true;
        } const rijen[] = {
            {1, 1, 1, 1}, {1, 2, 1, 2}, {2, 3, 1, 1}, {2, 1, 2, 1}, {1, 1, 2, 2}, {2, 2, 2, 2},
            {1, 3, 2, 1}, {2, 3, 1, 2}, {1, 1, 1, 1}, {2, 2, 1, 1},
            {1, 1, 1, 1, false},     // excluded
            {ontbrekendint, 1, 1, 1}, // no row class
        };
        for (const R& r : rijen) {
            tpersoon* p = d.voegrecordtoe();
            p->zetint(o(geslacht), r.g);
            p->zetint(o(opleiding), r.o);
            p->zetint(o(regio), r.r);
            p->zetint(o(jaar), r.j);
            p->meetellen = r.mee;
        }
    }
    // Runs geslacht by opleiding with the split that is set in d at that moment, so a test calls
    // splits first and then this.
    tkruisberekening bereken(int32_t vorm = tabellenapart, bool sub = false, int32_t inhoud = celaantallen)
    {
        tkruisberekening b(d);
        b.zetrijvariabele(*geslacht);
        b.zetkolomvariabele(*opleiding);
        b.tabelvorm = vorm;
        b.subtotalen = sub;
        b.celinhoud = inhoud;
        // Asked for in every run, so that a test can also see where the lines stay away.
        b.chiregelstonen = true;
        // A failed run shows its message but does not stop the test; b is returned either way.
        EXPECT_TRUE(b.maakuitvoer()) << b.melding;
        return b;
    }
};

// The texts of one layout row, headings and totals included, so that a whole row can be compared
// at once.
std::vector<std::string> kruisrij(const ttabelopmaak& t, int32_t r)
{
    std::vector<std::string> s;
    for (int32_t k = 0; k < t.aantalkolommen; ++k)
        s.push_back(t.cel(r, k).tekst);
    return s;
}

using Rij = std::vector<std::string>;

} // namespace

TEST(Kruistabel, ChiSquareAgainstChisqTest)
{
    // The first case by hand: the expected count of the first cell is 30 * 40 / 100 = 12, the
    // statistic is 4/12 + 4/18 + 4/28 + 4/42 = 0.7937, and V = sqrt(0.7937 / 100) = 0.0891.
    struct Geval {
        const char* naam;
        std::vector<std::vector<int32_t>> m;
        double x2, p, v;
        int32_t df;
        std::vector<double> verwacht;  // t(chisq.test(m)$expected), row by row
    } const gevallen[] = {
        {"2 x 2", {{10, 20}, {30, 40}}, 0.793650793650794, 0.372998483613487, 0.0890870806374748, 1, {12, 18, 28, 42}},
        {"3 x 3",
         {{12, 7, 9}, {8, 15, 6}, {5, 9, 14}},
         9.66375995221839,
         0.0464889531237857,
         0.238423251336264,
         4,
         {8.23529411764706, 10.21176470588235, 9.55294117647059, 8.52941176470588, 10.57647058823529, 9.89411764705882,
          8.23529411764706, 10.21176470588235, 9.55294117647059}},
        {"2 x 4",
         {{25, 18, 30, 12}, {14, 22, 9, 27}},
         19.6376952404894,
         0.000201764363799445,
         0.353667727400156,
         3,
         {21.1146496815287, 21.6560509554140, 21.1146496815287, 21.1146496815287, 17.8853503184713, 18.3439490445860,
          17.8853503184713, 17.8853503184713}},
        // Expected counts of exactly 5 pass.
        {"E = 5", {{6, 4}, {4, 6}}, 0.8, 0.371093369522698, 0.2, 1, {5, 5, 5, 5}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tchikwadraat c = berekenchikwadraat(*kruisuit(g.m));
        ASSERT_TRUE(c.berekend());
        verwachtBijna(c.chikwadraat, g.x2, 1e-13);
        EXPECT_EQ(c.vrijheidsgraden, g.df);
        // The probability gets a wider tolerance than the statistic and V.
        verwachtBijna(c.overschrijdingskans, g.p, 1e-10);
        verwachtBijna(c.cramersv, g.v, 1e-13);
        // The reference values stand row by row, so cell (i, j) is at i * kolommen + j. In the 2 x
        // 4 case cell (1, 2) is number 6.
        for (int32_t i = 0; i < c.rijen; ++i)
            for (int32_t j = 0; j < c.kolommen; ++j)
                verwachtBijna(c.verwachting(i, j), g.verwacht[static_cast<size_t>(i * c.kolommen + j)], 1e-14);
    }
    Punt punt;
    // The blanks around 0.3730 belong to the expected line, the one at the end included.
    EXPECT_EQ(maakchiregels(berekenchikwadraat(*kruisuit({{10, 20}, {30, 40}}))),
              (Rij{"", "Chi-kwadraat = 0.7937", "Aantal vrijheidsgraden = 1", "De overschrijdingskans is  0.3730 ",
                   "Cramér's V = 0.0891"}));
}

TEST(Kruistabel, TheTestIsRefusedOrNotPossible)
{
    // 2 x 3 with two expected counts below 5: outer(rowSums(m), colSums(m)) / sum(m)
    // = 4.0857 3.7143 5.2 / 6.9143 6.2857 8.8 (chisq.test warns and gives 6.7586).
    const tchikwadraat klein = berekenchikwadraat(*kruisuit({{2, 7, 4}, {9, 3, 10}}));
    // The row totals are 13 and 22 and the column totals 11, 10 and 14 of 35. Only 13 * 11 / 35 =
    // 4.09 and 13 * 10 / 35 = 3.71 are below 5.
    EXPECT_FALSE(klein.berekend());
    EXPECT_EQ(klein.mislukt, 2);
    // A refused test holds minus the number of failures in place of the statistic, so this field
    // must not be read without asking berekend first.
    EXPECT_EQ(klein.chikwadraat, -2);
    // The expected counts remain available when the test is refused.
    verwachtBijna(klein.verwachting(0, 0), 4.08571428571429, 1e-14);
    verwachtBijna(klein.verwachting(1, 2), 8.8, 1e-14);
    EXPECT_EQ(klein.cramersv, ontbrekend);
    EXPECT_EQ(maakchiregels(klein), (Rij{"", geenchitekst}));

    // An empty row fails once whatever the number of columns; chisq.test gives NaN.
    const tchikwadraat leeg = berekenchikwadraat(*kruisuit({{6, 9}, {0, 0}, {12, 8}}));
    // The other four expected counts lie between 7.29 and 10.29, so the single failure comes from
    // the empty row, although it has two cells with an expected count of 0.
    EXPECT_EQ(leeg.mislukt, 1);
    verwachtBijna(leeg.verwachting(2, 1), 9.71428571428571, 1e-14);
    EXPECT_EQ(leeg.verwachting(1, 0), 0);
    EXPECT_EQ(maakchiregels(leeg), (Rij{"", geenchitekst}));
    // An empty column fails once per row.
    EXPECT_EQ(berekenchikwadraat(*kruisuit({{6, 0, 9}, {12, 0, 8}})).mislukt, 2);

    // One row or one column: 0 degrees of freedom, no test and no V.
    for (const auto& m : {std::vector<std::vector<int32_t>>{{20, 30, 40}}, std::vector<std::vector<int32_t>>{{20}, {30}}}) {
        // With one row or column k - 1 is 0, which would be the divisor in V. This outcome has its
        // own text and differs from a test refused for low expected counts.
        const tchikwadraat c = berekenchikwadraat(*kruisuit(m));
        EXPECT_FALSE(c.mogelijk);
        EXPECT_FALSE(c.berekend());
        EXPECT_EQ(c.cramersv, ontbrekend);
        EXPECT_EQ(c.overschrijdingskans, ontbrekend);
        EXPECT_EQ(maakchiregels(c), (Rij{"", chionmogelijktekst}));
    }
    // Nothing counted: every row is empty.
    EXPECT_EQ(berekenchikwadraat(*kruisuit({{0, 0}, {0, 0}})).mislukt, 2);
}

TEST(Kruistabel, CountsAndSeparateTables)
{
    KruisData f;
    tkruisberekening b = f.bereken();
    // Without a split there is one table for the whole data set. It has two heading rows, one row
    // per class of geslacht and the total row.
    ASSERT_EQ(b.tabellen.size(), 1u);
    const ttabelopmaak& t = b.tabellen[0];
    EXPECT_TRUE(t.isgeldig());
    EXPECT_EQ(t.titel, "");
    EXPECT_EQ(kruisrij(t, 0), (Rij{"", "opleiding", "", "", ""}));
    EXPECT_EQ(kruisrij(t, 1), (Rij{"geslacht", "laag", "midden", "hoog", "Totaal"}));
    EXPECT_EQ(kruisrij(t, 2), (Rij{"man", "3", "1", "1", "5"}));
    EXPECT_EQ(kruisrij(t, 3), (Rij{"vrouw", "1", "2", "2", "5"}));
    EXPECT_EQ(kruisrij(t, 4), (Rij{"Totaal", "4", "3", "3", "10"}));
    // Totals are bold in the total column, the total row and their corner; a plain count is not.
    EXPECT_TRUE(t.cel(2, 4).vet);
    EXPECT_TRUE(t.cel(4, 1).vet);
    EXPECT_TRUE(t.cel(4, 4).vet);
    EXPECT_FALSE(t.cel(2, 1).vet);
    EXPECT_EQ(t.cel(2, 0).uitlijning, ttabelopmaak::links);
    EXPECT_EQ(t.cel(2, 1).uitlijning, ttabelopmaak::rechts);
    EXPECT_EQ(t.cel(0, 1).uitlijning, ttabelopmaak::rechts);
    // Columns 1 to 3 are the classes of opleiding, both ends included. The row titles in column 0
    // and the totals in column 4 stay outside.
    EXPECT_EQ(t.gelijkvan, 1);
    EXPECT_EQ(t.gelijktot, 3);
    // Expected counts 2, 1.5, 1.5 fail: all six cells.
    EXPECT_EQ(b.chi.mislukt, 6);
    // The blank line before the message is part of chiregels, so the text below needs no separator
    // of its own.
    EXPECT_EQ(b.chiregels, (Rij{"", geenchitekst}));
    // The file line, a blank line, the title (empty without a split), the rows with tabs between
    // the cells, and then the chi-square lines.
    EXPECT_EQ(b.tekstregels(0), (Rij{"Bestand : <Nieuw>", "", "", "\topleiding\t\t\t", "geslacht\tlaag\tmidden\thoog\tTotaal",
                                     "man\t3\t1\t1\t5", "vrouw\t1\t2\t2\t5", "Totaal\t4\t3\t3\t10", "", geenchitekst}));
    // Changing the setting alone is not enough for this check: the tables are made again before
    // the lines are looked at.
    b.chiregelstonen = false;
    b.tabellenmaken();
    EXPECT_TRUE(b.chiregels.empty());

    // Split: one titled table per subgroup in subgroup order, counts only,
    // no chi-square lines even when asked.
    splits(f.d, f.regio, f.jaar);
    tkruisberekening s = f.bereken();
    // Two regions times two years. The second split runs fastest: noord 2023, noord 2024, zuid
    // 2023, zuid 2024.
    ASSERT_EQ(s.tabellen.size(), 4u);
    EXPECT_EQ(s.tabellen[0].titel, "Kruistabel voor regio:noord en jaar:2023");
    EXPECT_EQ(s.tabellen[3].titel, "Kruistabel voor regio:zuid en jaar:2024");
    // A count of 0 shows as a dot inside the table, but as 0 in the totals, as the total row of
    // the last table shows.
    EXPECT_EQ(kruisrij(s.tabellen[0], 2), (Rij{"man", "2", ".", ".", "2"}));
    EXPECT_EQ(kruisrij(s.tabellen[1], 3), (Rij{"vrouw", ".", ".", "1", "1"}));
    EXPECT_EQ(kruisrij(s.tabellen[2], 2), (Rij{"man", ".", ".", "1", "1"}));
    EXPECT_EQ(kruisrij(s.tabellen[3], 4), (Rij{"Totaal", "1", "1", "0", "2"}));
    EXPECT_TRUE(s.chiregels.empty());
    // With a split the file line also names the split variables, for whichever table is asked.
    EXPECT_EQ(s.tekstregels(1)[0], "Bestand : <Nieuw> | Gesplitst op variabele regio  en  variabele jaar");
}

TEST(Kruistabel, CellContentsOfSeparateTables)
{
    Punt punt;
    // A third, empty row class.
    tkruiskoppen k;
    // The headings are filled in by hand, so the layout is tested without a data set or a counting
    // run.
    k.rijnaam = "r";
    k.kolomnaam = "k";
    k.rijtitels = {"a", "b", "c"};
    k.kolomtitels = {"x", "y"};
    tcrosslist lijst;
    lijst.Add(kruisuit({{3, 1}, {0, 0}, {1, 3}}));
    // The total table is a separate object beside the list of subgroup tables. Without a split
    // both hold the same counts.
    lijst.totaaltabel = kruisuit({{3, 1}, {0, 0}, {1, 3}});
    const tkruisgeometrie g = bepaalafmetingengrid(k, tabellenapart, false);
    // The two colours alternate along the direction of the percentages: by row with row
    // percentages, by column with column percentages.
    const uint32_t A = rgbkleur(201, 252, 226), B = rgbkleur(251, 253, 200);
    struct Geval {
        int32_t inhoud;
        Rij a, b, totaal;
    } const gevallen[] = {
        {celaantallen, {"a", "3", "1", "4"}, {"b", ".", ".", "0"}, {"Totaal", "4", "4", "8"}},
        {celrijpercentage, {"a", "75.00 %", "25.00 %", "100 %"}, {"b", "-", "-", "-"}, {"Totaal", "", "", ""}},
        {celkolompercentage, {"a", "75.00 %", "25.00 %", ""}, {"b", ".", ".", ""}, {"Totaal", "100 %", "100 %", ""}},
        {celtotaalpercentage, {"a", "37.50 %", "12.50 %", "50.00 %"}, {"b", ".", ".", "0.00 %"},
         {"Totaal", "50.00 %", "50.00 %", "100 %"}},
    };
    // The first cell, 3, is 3/4 = 75 % of its row, 3/4 = 75 % of its column and 3/8 = 37.5 % of
    // the table. The empty row b has no total to divide by and shows dashes with row percentages.
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.inhoud);
        // Layout rows 2, 3 and 5 are class a, the empty class b and the total; row 4, class c, is
        // not compared.
        const ttabelopmaak t = vultabel(k, g, lijst, 0, c.inhoud, tabellenapart, false);
        EXPECT_EQ(kruisrij(t, 2), c.a);
        EXPECT_EQ(kruisrij(t, 3), c.b);
        EXPECT_EQ(kruisrij(t, 5), c.totaal);
        // Row a has colour B with row percentages, and column x has colour A with column
        // percentages. Counts and total percentages stay white.
        EXPECT_EQ(t.cel(2, 1).kleur, c.inhoud == celrijpercentage ? B : c.inhoud == celkolompercentage ? A : ttabelopmaak::wit);
        EXPECT_EQ(t.cel(3, 0).kleur, c.inhoud == celrijpercentage ? A : ttabelopmaak::wit);
        EXPECT_EQ(t.cel(5, 2).kleur, c.inhoud == celkolompercentage ? B : ttabelopmaak::wit);
        // A heading cell keeps white with every kind of contents.
        EXPECT_EQ(t.cel(1, 3).kleur, ttabelopmaak::wit);
    }
}

TEST(Kruistabel, LayoutsAsATableOfCases)
{
    KruisData f;
    // The sizes follow from R, C and G, with S = G, or G + 1 with subtotals. Split rows give 2 + R
    // * S + 1 rows, for two splits with subtotals 2 + 2 * 5 + 1 = 13. Split columns give 1 + C * S
    // + 1 columns, there 1 + 3 * 5 + 1 = 17. Each split adds a title column or a heading row
    // respectively.
    struct Geval {
        const char* naam;
        int splitsingen;
        int32_t vorm;
        bool sub;
        int32_t rijen, kolommen, eersterij, eerstekolom, koppen, lijnen;
        size_t tabellen;
    } const gevallen[] = {
        // R = 2, C = 3; G = 2 with one split, 4 with two.
        {"not split", 0, tabellenapart, false, 5, 5, 2, 1, 1, 8, 1},
        {"one split, apart", 1, tabellenapart, true, 5, 5, 2, 1, 1, 8, 2},
        {"one split, rows", 1, rijengesplitst, false, 7, 6, 2, 2, 1, 9, 1},
        {"one split, rows, subtotals", 1, rijengesplitst, true, 9, 6, 2, 2, 1, 11, 1},
        {"two splits, rows", 2, rijengesplitst, false, 11, 7, 2, 3, 1, 9, 1},
        {"two splits, rows, subtotals", 2, rijengesplitst, true, 13, 7, 2, 3, 1, 11, 1},
        {"one split, columns", 1, kolommengesplitst, false, 6, 8, 3, 1, 4, 9, 1},
        {"one split, columns, subtotals", 1, kolommengesplitst, true, 6, 11, 3, 1, 4, 12, 1},
        {"two splits, columns", 2, kolommengesplitst, false, 7, 14, 4, 1, 10, 9, 1},
        {"two splits, columns, subtotals", 2, kolommengesplitst, true, 7, 17, 4, 1, 10, 12, 1},
    };
    // All cases share one fixture, so each sets its own split before the run and clears it at the
    // end.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        if (g.splitsingen == 1)
            splits(f.d, f.regio);
        else if (g.splitsingen == 2)
            splits(f.d, f.regio, f.jaar);
        const tkruisberekening b = f.bereken(g.vorm, g.sub);
        EXPECT_EQ(b.geometrie.tabelrijen, g.rijen);
        EXPECT_EQ(b.geometrie.tabelkolommen, g.kolommen);
        EXPECT_EQ(b.geometrie.eersterij, g.eersterij);
        EXPECT_EQ(b.geometrie.eerstekolom, g.eerstekolom);
        ASSERT_EQ(b.tabellen.size(), g.tabellen);
        for (const auto& t : b.tabellen) {
            EXPECT_EQ(t.aantalrijen, g.rijen);
            EXPECT_EQ(t.aantalkolommen, g.kolommen);
            // Split columns need one heading block for the variable and one per class, 1 + 3 = 4.
            // A second split adds a block per region under each class: 4 + 3 * 2 = 10.
            EXPECT_EQ(static_cast<int32_t>(t.blokken.size()), g.koppen);
            EXPECT_EQ(static_cast<int32_t>(t.lijnen.size()), g.lijnen);
            EXPECT_TRUE(t.isgeldig());
            EXPECT_EQ(t.cel(0, g.eerstekolom).tekst, "opleiding");
            EXPECT_EQ(t.cel(g.rijen - 1, 0).tekst, "Totaal");
            // The grand total: of the whole data set, or per subgroup in separate tables.
            if (g.splitsingen == 0 || g.vorm != tabellenapart) {
                EXPECT_EQ(t.cel(g.rijen - 1, g.kolommen - 1).tekst, "10");
            }
        }
        // Without this the split would still be set when the next case starts.
        f.d.gesplitst = false;
        f.d.splitsing2 = nullptr;
    }
}

TEST(Kruistabel, RowsAndColumnsSplit)
{
    KruisData f;
    splits(f.d, f.regio);
    const tkruisberekening rijen = f.bereken(rijengesplitst, true);
    // A reference into the result, which is why the calculation is kept in a named variable: it
    // has to outlive r.
    const ttabelopmaak& r = rijen.tabellen.at(0);
    EXPECT_EQ(kruisrij(r, 1), (Rij{"geslacht", "regio", "laag", "midden", "hoog", "Totaal"}));
    // Subgroup counts end in three blanks, which sets them apart from the subtotals in the same
    // right-aligned column. The subtotals have none.
    EXPECT_EQ(kruisrij(r, 2), (Rij{"man", "noord", "2   ", "1   ", ".   ", "3   "}));
    EXPECT_EQ(kruisrij(r, 3), (Rij{"", "zuid", "1   ", ".   ", "1   ", "2   "}));
    EXPECT_EQ(kruisrij(r, 4), (Rij{"", "Totaal", "3", "1", "1", "5"}));
    EXPECT_EQ(kruisrij(r, 5), (Rij{"vrouw", "noord", ".   ", "1   ", "2   ", "3   "}));
    EXPECT_EQ(kruisrij(r, 7), (Rij{"", "Totaal", "1", "2", "2", "5"}));
    // The grand total adds the subtotals, not the subgroup rows as well: 3 + 1 = 4 for laag.
    EXPECT_EQ(kruisrij(r, 8), (Rij{"Totaal", "", "4", "3", "3", "10"}));
    // Unlike in separate tables, the corner total is not bold here.
    EXPECT_FALSE(r.cel(8, 5).vet);
    // The block rule and the dotted subtotal rules.
    const ttabellijnopmaak& blok = r.lijnen[8];
    EXPECT_EQ(blok.eersterij, 5);
    EXPECT_EQ(blok.stijl, ttabelopmaak::dun);
    EXPECT_EQ(r.lijnen[9].eersterij, 4);
    EXPECT_EQ(r.lijnen[10].eersterij, 7);
    EXPECT_EQ(r.lijnen[10].stijl, ttabelopmaak::gestippeld);

    const tkruisberekening kolommen = f.bereken(kolommengesplitst, true);
    const ttabelopmaak& k = kolommen.tabellen.at(0);
    // A class title stands only in the first of its three columns; the others are empty and are
    // covered by the heading block.
    EXPECT_EQ(kruisrij(k, 1), (Rij{"", "laag", "", "", "midden", "", "", "hoog", "", "", ""}));
    EXPECT_EQ(kruisrij(k, 2), (Rij{"geslacht", "noord", "zuid", "Totaal", "noord", "zuid", "Totaal", "noord", "zuid",
                                   "Totaal", "Totaal"}));
    // For man the subtotals 3, 1 and 1 add up to 5. The counts have no trailing blanks in this
    // layout.
    EXPECT_EQ(kruisrij(k, 3), (Rij{"man", "2", "1", "3", "1", ".", "1", ".", "1", "1", "5"}));
    EXPECT_EQ(kruisrij(k, 5), (Rij{"Totaal", "2", "2", "4", "2", "1", "3", "2", "1", "3", "10"}));
    // Block 2 belongs to midden, the second class: with three columns per class it starts at 1 + 3
    // = 4 and ends at 6.
    EXPECT_EQ(k.blokken[2].eerstekolom, 4);
    EXPECT_EQ(k.blokken[2].laatstekolom, 6);
    // The subtotal columns are 3, 6 and 9, and the last rule belongs to the one of hoog.
    EXPECT_EQ(k.lijnen.back().eerstekolom, 9);
    EXPECT_EQ(k.lijnen.back().stijl, ttabelopmaak::gestippeld);

    // Two splits: four header rows, the first split's titles spanning G2 columns.
    splits(f.d, f.regio, f.jaar);
    const tkruisberekening tweesplitsingen = f.bereken(kolommengesplitst, false);
    const ttabelopmaak& twee = tweesplitsingen.tabellen.at(0);
    // With two years per region, noord starts in column 1 and zuid in column 1 + 2 = 3.
    EXPECT_EQ(kruisrij(twee, 2)[1], "noord");
    EXPECT_EQ(kruisrij(twee, 2)[3], "zuid");
    EXPECT_EQ(kruisrij(twee, 3), (Rij{"geslacht", "2023", "2024", "2023", "2024", "2023", "2024", "2023", "2024", "2023",
                                      "2024", "2023", "2024", "Totaal"}));
    // man: laag 2 . . 1, midden . 1 . ., hoog . . 1 . in subgroup order.
    EXPECT_EQ(kruisrij(twee, 4), (Rij{"man", "2", ".", ".", "1", ".", "1", ".", ".", ".", ".", "1", ".", "5"}));
    // The block for the variable and the three for its classes come first, so number 4 is the
    // first region block, noord under laag.
    EXPECT_EQ(twee.blokken[4].eerstekolom, 1);
    EXPECT_EQ(twee.blokken[4].laatstekolom, 2);
    EXPECT_EQ(twee.blokken[4].eersterij, 2);
}

TEST(Kruistabel, OneRowClassAndTheTreeWindowsLimit)
{
    // The smallest possible table, one class each way, where no rules are needed between classes.
    tkruiskoppen k;
    k.rijnaam = "r";
    k.kolomnaam = "k";
    k.rijtitels = {"a"};
    k.kolomtitels = {"x"};
    tcrosslist lijst;
    lijst.Add(kruisuit({{7}}));
    lijst.totaaltabel = kruisuit({{7}});
    const ttabelopmaak t = vultabel(k, bepaalafmetingengrid(k, tabellenapart, false), lijst, 0, celaantallen, 0, false);
    EXPECT_TRUE(t.isgeldig());
    // Two fewer than the eight of the 2 x 3 table.
    EXPECT_EQ(t.lijnen.size(), 6u);
    EXPECT_EQ(kruisrij(t, 2), (Rij{"a", "7", "7"}));

    std::string melding;
    // Five is still allowed in both directions, and the message is left alone when the answer is
    // yes.
    EXPECT_TRUE(boomtabelmogelijk(5, 5, melding));
    EXPECT_TRUE(melding.empty());
    EXPECT_FALSE(boomtabelmogelijk(6, 2, melding));
    EXPECT_EQ(melding, "Niet mogelijk. Ten hoogste 5 rijen of kolommen");
    // Cleared so that the next check cannot pass on what the previous call left behind. The two
    // arguments have different messages.
    melding.clear();
    EXPECT_FALSE(boomtabelmogelijk(2, 6, melding));
    EXPECT_EQ(melding, teveelboomklassentekst);
}

TEST(Kruistabel, BulkRunGivesEveryTableInOrder)
{
    KruisData f;
    const std::vector<tvariabele*> rijen = {f.geslacht, f.regio, f.jaar};
    const std::vector<tvariabele*> kolommen = {f.opleiding, f.geslacht};
    const auto run = maakbulkkruistabellen(f.d, rijen, kolommen, celrijpercentage, tabellenapart, false);
    // Three row variables times two column variables.
    ASSERT_EQ(run.size(), 6u);
    for (size_t i = 0; i < run.size(); ++i) {
        // The row variable changes slowest: runs 0 and 1 are geslacht, 2 and 3 regio, 4 and 5
        // jaar. The column variable alternates.
        EXPECT_EQ(run[i].rijvariabele, rijen[i / 2]);
        EXPECT_EQ(run[i].kolomvariabele, kolommen[i % 2]);
        EXPECT_EQ(run[i].regels[0], "Bestand : <Nieuw>");
        EXPECT_EQ(run[i].regels[1], "");
        // Row percentages, never chi-square lines.
        EXPECT_EQ(run[i].regels.size(), 2u + 1u + static_cast<size_t>(run[i].tabel.aantalrijen));
        // Searching backwards from position 0 finds the text only at the very start, so this
        // checks that the last line begins with Totaal.
        EXPECT_EQ(run[i].regels.back().rfind("Totaal", 0), 0u);
    }
    // A variable crossed with itself: geslacht by geslacht, row percentages.
    EXPECT_EQ(kruisrij(run[1].tabel, 2), (Rij{"man", "100.00 %", ".", "100 %"}));
    EXPECT_EQ(run[1].regels[5], "man\t100.00 %\t.\t100 %");

    // All sends one after the other, for the clipboard or a file.
    const auto alles = bulkregels(run);
    // The joined list has as many lines as its parts together, so no separators are added between
    // the tables.
    size_t som = 0;
    for (const auto& t : run)
        som += t.regels.size();
    EXPECT_EQ(alles.size(), som);
    // Every table keeps its own file line in the joined text.
    EXPECT_EQ(std::count(alles.begin(), alles.end(), "Bestand : <Nieuw>"), 6);

    // Split in layout 0: one table per subgroup for every pair.
    splits(f.d, f.regio);
    const auto gesplitst = maakbulkkruistabellen(f.d, {f.geslacht}, {f.opleiding, f.jaar}, celaantallen, tabellenapart, false);
    // Two pairs times two regions. The subgroups of a pair stay together, so opleiding has numbers
    // 0 and 1 and jaar 2 and 3.
    ASSERT_EQ(gesplitst.size(), 4u);
    EXPECT_EQ(gesplitst[0].tabel.titel, "Kruistabel voor regio:noord");
    EXPECT_EQ(gesplitst[1].tabel.titel, "Kruistabel voor regio:zuid");
    EXPECT_EQ(gesplitst[2].kolomvariabele, f.jaar);
    EXPECT_EQ(gesplitst[2].regels[2], "Kruistabel voor regio:noord");
    // Layouts 1 and 2: one table per pair.
    EXPECT_EQ(maakbulkkruistabellen(f.d, {f.geslacht}, {f.opleiding, f.jaar}, celaantallen, rijengesplitst, true).size(), 2u);
}

TEST(Kruistabel, TheLayoutRecordChecksItsCellsAndLines)
{
    // Two rows by three columns, so the valid cells run from (0, 0) to (1, 2).
    ttabelopmaak t(2, 3);
    t.titel = "titel";
    t.zettekst(0, 0, "a");
    t.zettekst(1, 2, "f");
    // The title comes first, and empty cells keep their tabs so that the columns stay in place.
    EXPECT_EQ(t.maaklijst(), (Rij{"titel", "a\t\t", "\t\tf"}));
    // A row or column outside the table throws instead of giving an empty cell, and the layout is
    // still valid afterwards.
    EXPECT_THROW(t.cel(2, 0), RangeError);
    EXPECT_THROW(t.cel(0, -1), RangeError);
    EXPECT_THROW(ttabelopmaak(-1, 2), RangeError);
    EXPECT_TRUE(t.isgeldig());
    // Lines and blocks take the column before the row, while cel and zettekst take the row first.
    // Adding an impossible line does not throw; isgeldig reports it.
    t.voeglijn(2, 0, 2, 1, ttabelopmaak::rechterrand, ttabelopmaak::dik);  // right edge of the last column
    EXPECT_FALSE(t.isgeldig());
    // Each wrong element is removed before the next is added, so that every check has one cause.
    t.lijnen.clear();
    t.voegblok(1, 0, 3, 0);  // past the last column
    EXPECT_FALSE(t.isgeldig());
    t.blokken.clear();
    // The end of this range is included, so 3 is already too far in a table whose last column is
    // 2.
    t.gelijkvan = 1;
    t.gelijktot = 3;
    EXPECT_FALSE(t.isgeldig());
}
