#include <gtest/gtest.h>

#include <vector>

#include "core/toeval.h"

namespace {

std::vector<uint32_t> trekkingen(int n)
{
    std::vector<uint32_t> t;
    for (int i = 0; i < n; ++i)
        t.push_back(trekgeheel(1000000));
    return t;
}

} // namespace

TEST(Zaaien, TheClockGivesAFreshSeedEveryTime)
{
    // Seedings in quick succession, within one clock tick or not, start
    // different runs: no seed repeats and no run starts the same.
    std::vector<uint32_t> zaden;
    std::vector<std::vector<uint32_t>> runs;
    for (int i = 0; i < 50; ++i) {
        randseed = 0;
        zaaitoeval();
        zaden.push_back(randseed);
        runs.push_back(trekkingen(3));
    }
    for (size_t i = 0; i < zaden.size(); ++i)
        for (size_t j = i + 1; j < zaden.size(); ++j) {
            EXPECT_NE(zaden[i], zaden[j]);
            EXPECT_NE(runs[i], runs[j]);
        }
}

TEST(Zaaien, AFixedSeedRepeatsEverySeededRun)
{
    {
        const tvastzaad vast(4242);
        EXPECT_EQ(randseed, 4242u);
        const auto eerste = trekkingen(20);
        zaaitoeval();
        EXPECT_EQ(trekkingen(20), eerste);
        {
            // An inner fixed seed gives way to the outer one afterwards.
            const tvastzaad binnen(7);
            zaaitoeval();
            EXPECT_EQ(randseed, 7u);
        }
        zaaitoeval();
        EXPECT_EQ(trekkingen(20), eerste);
    }
    // Back on the clock.
    randseed = 4242;
    zaaitoeval();
    EXPECT_NE(randseed, 4242u);

    zetvastzaad(99);
    zaaitoeval();
    EXPECT_EQ(randseed, 99u);
    wisvastzaad();
    zaaitoeval();
    EXPECT_NE(randseed, 99u);
}

TEST(Zaaien, TheInlineStepsDrawAsTrekgeheel)
{
    // Seeds after one and two steps and the dice they give, computed in
    // Python; the last seed steps to 0.
    struct Geval {
        uint32_t zaad, een, twee, d1, d2;
    };
    const Geval gevallen[] = {
        {12345u, 1655067934u, 1242767767u, 2, 1},
        {4294967295u, 4160191484u, 866343917u, 5, 1},
        {649090867u, 0u, 1u, 0, 0},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(volgendzaad(g.zaad), g.een);
        EXPECT_EQ(tweedezaad(g.zaad), g.twee);
        EXPECT_EQ(geheeluitzaad(g.een, 6), g.d1);
        randseed = g.zaad;
        EXPECT_EQ(trekgeheel(6), g.d1);
        EXPECT_EQ(trekgeheel(6), g.d2);
        EXPECT_EQ(randseed, g.twee);
    }
}
