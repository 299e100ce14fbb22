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
