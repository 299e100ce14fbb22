// Work spread over threads: every piece once, and the first failure raised.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "core/base/draden.h"

TEST(Verdeelwerk, EveryPieceOnce)
{
    for (const bool verdelen : {false, true}) {
        std::vector<std::atomic<int>> gedaan(1000);
        verdeelwerk(gedaan.size(), verdelen, [&](size_t i) { ++gedaan[i]; });
        for (size_t i = 0; i < gedaan.size(); ++i)
            EXPECT_EQ(gedaan[i].load(), 1) << i << (verdelen ? " verdeeld" : "");
    }
    verdeelwerk(0, true, [](size_t) { FAIL(); });
    EXPECT_GE(rekendraden(), 1);
}

// As an ordered loop: the exception of the lowest failing piece comes out,
// whichever thread met its failure first.
TEST(Verdeelwerk, LowestFailureRaised)
{
    for (const bool verdelen : {false, true})
        for (int ronde = 0; ronde < 20; ++ronde) {
            try {
                verdeelwerk(64, verdelen, [](size_t i) {
                    if (i == 40)
                        throw std::logic_error("later");
                    if (i == 41)
                        throw std::runtime_error("nog later");
                    if (i == 23)
                        throw std::runtime_error("eerste");
                });
                ADD_FAILURE() << "no exception";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "eerste");
            }
        }
}
