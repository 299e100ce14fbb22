// The counting trees: breadth-first nodes within a step budget, their leaf
// numbers and slices, the groups of the variation tree's leaves, the list of
// sequences and the tree metrics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/simulations/tellen.h"
#include "modules/simulations/tellenboom.h"

namespace {

std::string tellenboomtest_woord(const std::vector<int32_t>& r)
{
    std::string s;
    for (int32_t e : r)
        s += tellenletter(e);
    return s;
}

}  // namespace

TEST(Tellenboom, PermutationTreeLevelByLevel)
{
    const tboomband band = tellenboomband(6, 20);
    EXPECT_EQ(band.boven, 20);
    EXPECT_EQ(band.onder, 140);
    const auto alle = tellenboomknopen(3, 3, false, band, 1000);
    ASSERT_EQ(alle.size(), 15u);  // 3 + 6 + 6 below the root
    int per[4] = {};
    for (const tboomknoop& k : alle)
        ++per[k.niveau];
    EXPECT_EQ(per[1], 3);
    EXPECT_EQ(per[2], 6);
    EXPECT_EQ(per[3], 6);
    // Leaves numbered in the order of the sequences, ABC .. CBA, top down.
    std::vector<std::string> bladen;
    int vorigey = 0;
    for (size_t i = 9; i < 15; ++i) {
        EXPECT_EQ(alle[i].blad, int(i) - 8);
        EXPECT_GT(alle[i].y, vorigey);
        vorigey = alle[i].y;
    }
    const auto lijst = tellenrijtjeslijst(3, 3, false, 1000);
    for (const auto& r : lijst)
        bladen.push_back(tellenboomtest_woord(r));
    EXPECT_EQ(bladen, (std::vector<std::string>{"ABC", "ACB", "BAC", "BCA", "CAB", "CBA"}));
    // The leaf of ACB: the third element (C) of its branch A.
    EXPECT_EQ(alle[10].element, 1);
    EXPECT_EQ(alle[9].element, 2);
    // Root (middle 80) owns 20..140; its first child 20..60, middle 40.
    EXPECT_EQ(alle[0].oudery, 80);
    EXPECT_EQ(alle[0].y, 40);
    EXPECT_EQ(alle[3].oudery, 40);
}

TEST(Tellenboom, StepBudget)
{
    const tboomband band = tellenboomband(6, 20);
    struct geval {
        int64_t stap;
        size_t knopen;
    };
    for (const geval g : {geval{0, 0}, geval{1, 1}, geval{3, 3}, geval{4, 4}, geval{15, 15},
                          geval{16, 15}}) {
        EXPECT_EQ(tellenboomknopen(3, 3, false, band, g.stap).size(), g.knopen) << g.stap;
    }
    // The first node of a 16^21 tree: saturated radixes, no overflow.
    const auto diep = tellenboomknopen(16, 21, true, tellenboomband(1000, 2), 40);
    ASSERT_EQ(diep.size(), 40u);
    EXPECT_EQ(diep[15].element, 15);
    EXPECT_EQ(diep[16].niveau, 2);
    EXPECT_EQ(diep[16].element, 0);
}

TEST(Tellenboom, VariationTreeLeavesCarryTheirGroup)
{
    const tgroepjes g = tellengroepjes(4, 3, false);
    const auto knopen = tellengroepboomknopen(4, 3, tellenboomband(24, 10), 1000, g.groepen);
    ASSERT_EQ(knopen.size(), size_t(4 + 12 + 24));
    std::vector<int> perGroep(4);
    for (const tboomknoop& k : knopen)
        if (k.niveau == 3)
            ++perGroep[size_t(k.groep)];
    EXPECT_EQ(perGroep, (std::vector<int>{6, 6, 6, 6}));
    // Leaf 1 is ABC and leaf 3 ACB: both of group {A, B, C}.
    EXPECT_EQ(knopen[16].groep, 0);
    EXPECT_EQ(knopen[18].groep, 0);
    EXPECT_EQ(knopen[17].groep, 1);  // ABD
    EXPECT_TRUE(tellengroepboomknopen(3, 4, tellenboomband(1, 10), 100, {}).empty());
}

TEST(Tellenboom, SequenceListAndItsLimit)
{
    EXPECT_EQ(tellenrijtjeslijst(2, 2, true, 1000),
              (std::vector<std::vector<int32_t>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(tellenrijtjeslijst(10, 3, true, 1000).size(), 0u);
    EXPECT_EQ(tellenrijtjeslijst(9, 3, true, 1000).size(), 729u);
    EXPECT_EQ(tellenrijtjeslijst(2, 3, false, 1000).size(), 0u);
    EXPECT_EQ(tellenrijtjeslijst(3, 0, true, 1000).size(), 1u);
}

TEST(Tellenboom, Metrics)
{
    // Twelve W's fit while (levels + 1) x 100 stays within 500 px.
    EXPECT_EQ(tellenboommaten(6, 3, 100, 25, 10, 12, 500, 1000).w, 100);
    EXPECT_EQ(tellenboommaten(6, 5, 100, 25, 10, 12, 500, 1000).w, 25);
    EXPECT_EQ(tellenboommaten(6, 3, 100, 25, 10, 12, 500, 1000).h, 20);
    // 100 leaves in 500 px: round(500 / 102) = 5, smaller than "h1" (12).
    EXPECT_EQ(tellenboommaten(100, 3, 100, 25, 10, 12, 500, 500).h, 10);
    EXPECT_EQ(tellenboommaten(100, 3, 100, 25, 10, 4, 500, 500).h, 5);
    // 1001 leaves and more keep the full height.
    EXPECT_EQ(tellenboommaten(2000, 3, 100, 25, 10, 12, 500, 500).h, 20);
}
