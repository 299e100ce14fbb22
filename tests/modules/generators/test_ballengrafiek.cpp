// The chart rules of the balls window: dots or bars, the top of the count
// axis, which unfinished sample is charted, the bars' tops and labels and
// where the balls go in the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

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

TEST(Ballengrafiek, TheBoxFrameAndWhereBallsFall)
{
    // Frame at w/20, h/10, 19w/20, 9h/10 (whole pixels, rounded down); the
    // centres from a radius and 5 pixels inside it, at least 1 pixel of room.
    const struct {
        int32_t w, h, straal;
        tballenvaas v;
    } gevallen[] = {
        {400, 300, 20, {20, 30, 380, 270, 45, 55, 310, 190}},
        {401, 299, 5, {20, 29, 380, 269, 30, 39, 340, 220}},
        {30, 20, 20, {1, 2, 28, 18, 26, 27, 1, 1}},
    };
    for (const auto& g : gevallen) {
        const tballenvaas v = ballenvaas(g.w, g.h, g.straal);
        const int32_t kreeg[] = {v.links, v.boven, v.rechts, v.onder, v.x0, v.y0, v.xspan, v.yspan};
        const int32_t wil[] = {g.v.links, g.v.boven, g.v.rechts, g.v.onder, g.v.x0, g.v.y0, g.v.xspan, g.v.yspan};
        for (size_t i = 0; i < std::size(wil); ++i)
            EXPECT_EQ(kreeg[i], wil[i]) << g.w << "x" << g.h << " r " << g.straal << " field " << i;
    }
    const std::pair<int32_t, int32_t> kleur[] = {{1, 20}, {29, 20}, {30, 10}, {49, 10}, {50, 5}, {500, 5}};
    for (auto [n, r] : kleur)
        EXPECT_EQ(ballenkleurstraal(n), r) << n;
    const std::pair<int32_t, int32_t> getal[] = {{0, 10}, {9, 10}, {11, 10}, {12, 11}, {40, 25}};
    for (auto [breedte, r] : getal)
        EXPECT_EQ(ballengetalstraal(breedte), r) << breedte;
}

TEST(Ballengrafiek, ABarsTopValueAndLabel)
{
    // The top is ybegin less value * height / top, rounded half to even; a
    // percentage is kept rounded and labelled with one decimal.
    const struct {
        int32_t frek, totaal;
        bool procenten;
        int32_t ybegin, hoogte, top;
        ext waarde;
        int32_t bewaard, boven;
        const char* tekst;
    } gevallen[] = {
        {7, 30, false, 200, 150, 10, 7, 7, 95, "7"},
        {7, 30, true, 200, 150, 25, 23.333333333333333333L, 23, 60, "23.3%"},
        {1, 8, true, 100, 100, 25, 12.5L, 12, 50, "12.5%"},
        {3, 8, true, 100, 50, 50, 37.5L, 38, 62, "37.5%"},
        {1, 3, true, 100, 10, 100, 33.333333333333333333L, 33, 97, "33.3%"},
        {0, 0, true, 100, 80, 5, 0, 0, 100, "0.0%"},
    };
    for (const auto& g : gevallen) {
        const tballenstaaf s = ballenstaaf(g.frek, g.totaal, g.procenten, g.ybegin, g.hoogte, g.top);
        EXPECT_NEAR(s.waarde, g.waarde, 1e-15L) << g.frek << "/" << g.totaal;
        EXPECT_EQ(s.bewaard, g.bewaard) << g.frek << "/" << g.totaal;
        EXPECT_EQ(s.boven, g.boven) << g.frek << "/" << g.totaal;
        std::string t = s.tekst;
        std::replace(t.begin(), t.end(), ',', '.');
        EXPECT_EQ(t, g.tekst) << g.frek << "/" << g.totaal;
    }
    // Under the classes' middles a bar is a tenth (rounded toward zero)
    // narrower each side; otherwise it leaves the class's left pixel.
    EXPECT_EQ(ballenstaafrand(100, 150, true), std::make_pair(105, 145));
    EXPECT_EQ(ballenstaafrand(100, 147, true), std::make_pair(104, 143));
    EXPECT_EQ(ballenstaafrand(100, 150, false), std::make_pair(101, 150));
}
