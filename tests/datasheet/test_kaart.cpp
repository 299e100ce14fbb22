/*
 * Checks how a record card divides its variables over pairs of columns and how the cursor moves
 * between them. berekenkaart turns a height and a number of variables into rows and pairs, and
 * kaartveld, kaartomhoog and kaartverplaats work from that layout. The last test covers the
 * numbered lines of the search list.
 */
#include <gtest/gtest.h>

#include "datasheet/kaart.h"

TEST(Kaart, LayoutFollowsTheHeight)
{
    struct geval {
        int hoogte, aantal;
        int rijen, paren;
        bool eenpaar;
    };
    // A height of 400 has room for 15 rows: 40 variables need three pairs and 16 need two. Up to
    // 15 fit in one pair, which then has as many rows as variables, but at least one.
    const geval gevallen[] = {
        {400, 40, 15, 3, false}, {400, 16, 15, 2, false}, {400, 10, 10, 1, true},
        {400, 15, 15, 1, true},  {400, 0, 1, 1, true},    {30, 3, 1, 3, false},
    };
    for (const auto& g : gevallen) {
        const tkaartindeling k = berekenkaart(g.hoogte, g.aantal);
        EXPECT_EQ(k.rijen, g.rijen) << g.hoogte << " " << g.aantal;
        EXPECT_EQ(k.paren, g.paren) << g.hoogte << " " << g.aantal;
        EXPECT_EQ(k.kolommen(), 2 * g.paren);
        EXPECT_EQ(k.eenpaar, g.eenpaar);
    }
}

TEST(Kaart, FieldsRunDownThePairs)
{
    const tkaartindeling k = berekenkaart(400, 40);
    EXPECT_EQ(kaartveld(k, 1, 0, 40), 0);
    EXPECT_EQ(kaartveld(k, 0, 14, 40), 14);
    // Column 3 belongs to pair 1, so its row 0 is field 1 * 15 + 0 = 15.
    EXPECT_EQ(kaartveld(k, 3, 0, 40), 15);
    EXPECT_EQ(kaartveld(k, 5, 9, 40), 39);
    EXPECT_EQ(kaartveld(k, 5, 10, 40), -1);  // past the last variable
}

TEST(Kaart, CursorWalksBetweenPairs)
{
    const tkaartindeling k = berekenkaart(400, 40);
    int col = 1, row = 14;
    EXPECT_TRUE(kaartomhoog(k, col, row, 1));  // down from the last row of pair 0
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 0);
    EXPECT_TRUE(kaartomhoog(k, col, row, -1));  // and back up
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 14);
    col = 1, row = 0;
    EXPECT_FALSE(kaartomhoog(k, col, row, -1));  // above the first pair: nothing
    EXPECT_EQ(row, 0);
    col = 5, row = 14;
    EXPECT_FALSE(kaartomhoog(k, col, row, 1));  // below the last pair: nothing
    col = 3, row = 12;
    // Two columns on, row 12 would be field 2 * 15 + 12 = 42, but the last one is 39, so the
    // cursor stops at row 9.
    EXPECT_TRUE(kaartverplaats(k, col, row, 2, 40));  // into the last pair, past its last field
    EXPECT_EQ(col, 5);
    EXPECT_EQ(row, 9);
    EXPECT_FALSE(kaartverplaats(k, col, row, 2, 40));
}

TEST(Kaart, SearchLinesAreNumberedFromOne)
{
    // The index counts from 0 and the number shown from 1, right-aligned in four places.
    EXPECT_EQ(zoekregel(0, "Jan"), "   1   Jan");
    EXPECT_EQ(zoekregel(1233, "12.5"), "1234   12.5");
}
