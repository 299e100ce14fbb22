// The dice charts' layout: the plot area, bars that line up between the
// two charts, and the bar colours.
#include <gtest/gtest.h>

#include "core/assen.h"
#include "modules/simulations/dobbelgrafiek.h"

TEST(DobbelGrafiek, IndelingEnBalken)
{
    // By hand: 3 dice in 600 x 300 with line height 15 and labels 20 wide:
    // axis x 60, top 30, baseline 240, right 580; 16 bars of 520 / 16 = 32.5.
    const tdobbelindeling d = dobbelindeling(600, 300, 15, 20, 3, 25);
    EXPECT_EQ(d.asx, 60);
    EXPECT_EQ(d.boveny, 30);
    EXPECT_EQ(d.basis, 240);
    EXPECT_EQ(d.rechts, 580);
    // Bar 1: x(1) = 92.5 -> 92 (half to even), x(2) = 125; 5 - n = 2.
    const auto b = d.balk(1, 25);
    EXPECT_EQ(b.links, 94);
    EXPECT_EQ(b.rechts, 123);
    EXPECT_EQ(b.boven, 30);  // the top of the scale at the top of the area
    EXPECT_EQ(b.onder, 240);
    EXPECT_EQ(d.balk(0, 0).boven, 240);
    EXPECT_EQ(d.titelx(), 66); // 0.5 x 32.5 + 60 - 10 = 66.25

    // The totals chart of another height and top keeps the horizontal scale.
    const tdobbelindeling t = dobbelindeling(600, 200, 15, 20, 3, 100);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(t.balk(k, 0).links, d.balk(k, 0).links);
        EXPECT_EQ(t.balk(k, 0).rechts, d.balk(k, 0).rechts);
    }
}

TEST(DobbelGrafiek, BalkKleuren)
{
    EXPECT_EQ(dobbelbalkkleur(0), clRed);
    EXPECT_EQ(dobbelbalkkleur(12), clRed); // eye sum 15 of three dice, not black
    EXPECT_EQ(dobbelbalkkleur(1), groepkleuren[1]);
    EXPECT_EQ(dobbelbalkkleur(13), groepkleuren[0]);
}
