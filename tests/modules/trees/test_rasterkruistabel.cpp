// The cross table of a population grid: layout, nesting, counts against a
// direct count of the cell values, and the percentages against numpy (the
// same as R's prop.table on the table with its margins).
#include <gtest/gtest.h>

#include <functional>

#include "modules/trees/rasterkruistabel.h"

namespace {

// Counts of the cell values 0..11: every colour, circle and cross mixed.
tfrektabel rkt_fixture()
{
    tfrektabel t;
    t.celaantallen = {4, 1, 3, 2, 6, 5, 0, 7, 2, 3, 1, 8};
    // tel comes after the counts are set, so that the totals follow them; the twelve counts add up
    // to 42.
    t.tel();
    return t;
}

double rkt_procent(const std::string& tekst)
{
    // Cuts the text at " %" and turns a comma into a point, so either decimal sign parses: "38,89
    // %" gives 38.89. A lone ".", as an empty population shows, makes std::stod throw.
    std::string s = tekst.substr(0, tekst.find(" %"));
    std::replace(s.begin(), s.end(), ',', '.');
    return std::stod(s);
}

bool rkt_categorie(int32_t var, int32_t i, uint8_t v)
{
    // Says whether cell value v belongs to category i of a variable, worked out apart from the
    // class under test. Colours rank blue, green, white, so value 6 (6 / 4 = 1) is blue, category
    // 0. For circle and cross, category 0 has the mark and category 1 lacks it.
    switch (var) {
    case kruisvarkleur: {
        const int rang = v / 4 == 1 ? 0 : v / 4 == 2 ? 1 : 2;  // fixture has all three colours
        return rang == i;
    }
    case kruisvarcirkel: return ((v & celcirkel) != 0) == (i == 0);
    default: return ((v & celkruis) != 0) == (i == 0);
    }
}

}  // namespace

TEST(Rasterkruistabel, ColourByCircleLayoutAndPercentages)
{
    const tfrektabel t = rkt_fixture();
    trasterkruistabel k(t, {kruisvarkleur}, {kruisvarcirkel});
    ASSERT_TRUE(k.tabel);
    EXPECT_EQ(k.tabelrijen, 5);
    EXPECT_EQ(k.tabelkolommen, 4);
    const ttabel& tb = *k.tabel;
    EXPECT_EQ(tb.cel(0, 1).tekst, "Cirkel");
    EXPECT_EQ(tb.cel(0, 2).tekst, "Geen cirkel");
    EXPECT_EQ(tb.cel(0, 3).tekst, "Totaal");
    EXPECT_EQ(tb.cel(1, 0).tekst, "Blauw");
    EXPECT_EQ(tb.cel(3, 0).tekst, "Wit");
    EXPECT_EQ(tb.cel(4, 0).tekst, "Totaal");
    // Blue with a circle is cell values 6 and 7: 0 + 7 = 7.
    EXPECT_EQ(tb.cel(1, 1).tekst, "7");
    EXPECT_EQ(tb.cel(4, 3).tekst, "42");
    EXPECT_EQ(tb.cel(2, 2).uitlijning, uitlijningrechts);

    // numpy: the table with margins divided by its last column, its last
    // row, and the grand total, rounded to two decimals.
    const double rij[4][3] = {{38.89, 61.11, 100}, {64.29, 35.71, 100}, {50, 50, 100}, {50, 50, 100}};
    // The blue row with a circle, count 7, shows the three bases: 7 of 18 blue is 38.89, 7 of 21
    // circled is 33.33 and 7 of 42 in all is 16.67.
    const double kolom[4][3] = {{33.33, 52.38, 42.86}, {42.86, 23.81, 33.33}, {23.81, 23.81, 23.81}, {100, 100, 100}};
    const double totaal[4][3] = {{16.67, 26.19, 42.86}, {21.43, 11.9, 33.33}, {11.9, 11.9, 23.81}, {50, 50, 100}};
    const struct {
        int32_t soort;
        const double (*waarden)[3];
    } soorten[] = {{rkrijprocenten, rij}, {rkkolomprocenten, kolom}, {rktotaalprocenten, totaal}};
    for (const auto& s : soorten) {
        // tb was bound before the loop, so these reads rely on vultabel refilling the same table
        // instead of making another.
        k.vultabel(s.soort);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) {
                // The cell texts are already rounded to two decimals, as are the expected values,
                // so the margin covers just the conversion to double.
                EXPECT_NEAR(rkt_procent(tb.cel(r + 1, c + 1).tekst), s.waarden[r][c], 1e-9)
                    << s.soort << " " << r << "," << c << " " << tb.cel(r + 1, c + 1).tekst;
                EXPECT_NE(tb.cel(r + 1, c + 1).tekst.find(" %"), std::string::npos);
            }
    }
}

TEST(Rasterkruistabel, NestedVariablesCountAndSpan)
{
    const tfrektabel t = rkt_fixture();
    // One or two variables on a side, then three on one side with the other left empty.
    const struct {
        std::vector<int32_t> rijen, kolommen;
    } indelingen[] = {
        {{kruisvarkleur, kruisvarkruis}, {kruisvarcirkel}},
        {{kruisvarcirkel}, {kruisvarkruis, kruisvarkleur}},
        {{kruisvarkruis, kruisvarcirkel, kruisvarkleur}, {}},
        {{}, {kruisvarkleur, kruisvarcirkel, kruisvarkruis}},
    };
    for (const auto& ind : indelingen) {
        trasterkruistabel k(t, ind.rijen, ind.kolommen);
        ASSERT_TRUE(k.tabel);
        SCOPED_TRACE(testing::Message() << k.tabelrijen << "x" << k.tabelkolommen);
        // Each body cell against the cell values on its row and column path.
        for (int32_t r = k.kolomniveaus; r < k.tabelrijen; ++r)
            for (int32_t c = k.rijniveaus; c < k.tabelkolommen; ++c) {
                // The conditions a cell value must meet to be counted in this table cell, gathered
                // from both axes.
                std::vector<std::function<bool(uint8_t)>> tests;
                // Turns position p along one axis into a condition per variable. An empty axis, or
                // a position past the last category combination (the total), adds no condition and
                // so counts everything on that axis.
                auto voegtoe = [&](const std::vector<int32_t>& vars, const std::array<int32_t, 3>& cats, int32_t p) {
                    if (vars.empty() || p >= cats[0] * cats[1] * cats[2])
                        return;
                    // Splits p into one index per level, the outermost first. With colour outside
                    // cross the sizes are 3, 2, 1, so p = 3 gives 3 / 2 = 1 (green) and 3 % 2 = 1
                    // (no cross).
                    const int32_t idx[3] = {p / (cats[1] * cats[2]), (p / cats[2]) % cats[1], p % cats[2]};
                    // The capture by value copies vars and idx, which the conditions need after
                    // voegtoe has returned.
                    for (size_t l = 0; l < vars.size(); ++l)
                        tests.push_back([=](uint8_t v) { return rkt_categorie(vars[l], idx[l], v); });
                };
                voegtoe(ind.rijen, k.rijcategorieen, r - k.kolomniveaus);
                voegtoe(ind.kolommen, k.kolomcategorieen, c - k.rijniveaus);
                int32_t verwacht = 0;
                // std::all_of is true for an empty list, so the corner where both totals meet
                // expects the full 42.
                for (uint8_t v = 0; v < 12; ++v)
                    if (std::all_of(tests.begin(), tests.end(), [&](const auto& f) { return f(v); }))
                        verwacht += t.celaantallen[v];
                EXPECT_EQ(k.getallen[size_t(r)][size_t(c)], verwacht) << r << "," << c;
            }
        EXPECT_EQ(k.getallen.back().back(), 42);
    }
    // Colour outside cross on the rows: "Blauw" spans both cross rows.
    trasterkruistabel k(t, {kruisvarkleur, kruisvarkruis}, {kruisvarcirkel});
    // One header row, three colours times two cross categories, and the total row.
    EXPECT_EQ(k.tabelrijen, 1 + 6 + 1);
    EXPECT_EQ(k.tabel->cel(1, 0).tekst, "Blauw");
    EXPECT_EQ(k.tabel->cel(1, 1).tekst, "Kruis");
    EXPECT_EQ(k.tabel->cel(2, 1).tekst, "Geen kruis");
    EXPECT_EQ(k.tabel->cel(3, 0).tekst, "Groen");
    // Looks for a block that merges rows 1 and 2 of column 0, so that the colour name stands once
    // beside both cross rows.
    bool blok = false;
    for (const ttabelblok& b : k.tabel->blokken)
        blok |= b.kolom1 == 0 && b.kolom2 == 0 && b.rij1 == 1 && b.rij2 == 2;
    EXPECT_TRUE(blok);
}

TEST(Rasterkruistabel, TotalsUseThePopulationAndNameTheColoursWithCells)
{
    tfrektabel t;
    t.maakraster(2, 3, false);
    // Two rows by three columns: column 0 turns green, column 2 is excluded and the top cell of
    // column 1 gets a circle. That leaves two green and two white cells, one of the white ones
    // circled.
    t.markeer(0, 0, 0, 1, celgroen);
    t.markeer(2, 0, 2, 1, celuitgesloten);  // two of six cells excluded
    t.markeer(1, 0, 1, 0, celcirkel);
    t.tel();
    trasterkruistabel k(t, {kruisvarkleur}, {kruisvarcirkel});
    ASSERT_TRUE(k.tabel);
    // No cell is blue, so green takes the first body row and the total moves up to row 3.
    EXPECT_EQ(k.tabel->cel(1, 0).tekst, "Groen");
    EXPECT_EQ(k.tabel->cel(2, 0).tekst, "Wit");
    EXPECT_EQ(trasterkruistabel::variabeletekst(t, kruisvarkleur), "Groen/Wit");
    EXPECT_EQ(k.tabel->cel(3, 3).tekst, "4");
    k.vultabel(rktotaalprocenten);
    EXPECT_NEAR(rkt_procent(k.tabel->cel(3, 3).tekst), 100, 1e-9);
    // White with a circle is one of the four cells that count, hence 25; over all six cells it
    // would be 16.67.
    EXPECT_NEAR(rkt_procent(k.tabel->cel(2, 1).tekst), 25, 1e-9);

    // An empty population: every percentage is ".".
    tfrektabel leeg;
    leeg.tel();
    trasterkruistabel e(leeg, {kruisvarcirkel}, {kruisvarkruis});
    for (const int32_t soort : {rkrijprocenten, rkkolomprocenten, rktotaalprocenten}) {
        e.vultabel(soort);
        EXPECT_EQ(e.tabel->cel(3, 3).tekst, ".");
        EXPECT_EQ(e.tabel->cel(1, 1).tekst, ".");
    }
    // With no variable on either side no table is made, so callers must test tabel before using
    // it.
    EXPECT_FALSE(trasterkruistabel(leeg, {}, {}).tabel);
}
