// The chart rules of the balls window: dots or bars, the top of the count
// axis and which unfinished sample is charted.
#include <gtest/gtest.h>

#include "modules/generators/ballengrafiek.h"

TEST(Ballengrafiek, DotsBelowFiftySamples)
{
    EXPECT_FALSE(ballenstaafdiagram(49));
    EXPECT_TRUE(ballenstaafdiagram(50));
}

TEST(Ballengrafiek, TopOfTheCountAxis)
{
    const std::pair<int32_t, int32_t> gevallen[] = {{0, 5},   {4, 5},   {5, 10},  {29, 30},
                                                    {30, 50}, {79, 100}, {80, 100}, {100, 150}};
    for (auto [grootste, top] : gevallen)
        EXPECT_EQ(ballenastop(grootste), top) << grootste;
    // 23 of 100 is 23%, 7 of 30 rounds to 23%: both give a top of 25.
    EXPECT_EQ(ballenastop(ballengrootste(23, 100, true)), 25);
    EXPECT_EQ(ballenastop(ballengrootste(7, 30, true)), 25);
    EXPECT_EQ(ballengrootste(7, 30, false), 7);
    // Exact halves go to the even neighbour: 1 of 8 is 12.5%, 5 of 8 62.5%, 3 of 8 37.5%.
    EXPECT_EQ(ballengrootste(1, 8, true), 12);
    EXPECT_EQ(ballengrootste(5, 8, true), 62);
    EXPECT_EQ(ballengrootste(3, 8, true), 38);
}

TEST(Ballengrafiek, AnUnrevealedBallIsNotCharted)
{
    // Shown 3 means two balls are revealed: ball columns 0 and 1.
    EXPECT_TRUE(ballenonvolledigzichtbaar(0, 3));
    EXPECT_TRUE(ballenonvolledigzichtbaar(1, 3));
    EXPECT_FALSE(ballenonvolledigzichtbaar(2, 3));
    EXPECT_FALSE(ballenonvolledigzichtbaar(0, 1));
    EXPECT_FALSE(ballenonvolledigzichtbaar(-1, 5)); // a statistic of an unfinished sample
}
