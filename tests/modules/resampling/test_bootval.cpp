// Where the falling balls of the bootstrap and randomisation windows are,
// worked out by hand from the times, without a window.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/vars.h"
#include "modules/resampling/bootval.h"

TEST(Bootval, BallOfTheSetAndHowFarItFell)
{
    struct geval {
        int64_t t;
        double balduur;
        int32_t n;
        int32_t bal;
        ext gedeelte;
    };
    // A ball every 100 ms (10 balls in 1 s), and 3 balls in 800 ms.
    for (const geval& g : {geval{0, 100, 10, 0, 0}, geval{250, 100, 10, 2, 0.5L}, geval{999, 100, 10, 9, 0.99L},
                           geval{5000, 100, 10, 9, 1}, geval{400, 800.0 / 3, 3, 1, 0.5L}}) {
        SCOPED_TRACE(g.t);
        const int32_t bal = valendebal(g.t, g.balduur, g.n);
        EXPECT_EQ(bal, g.bal);
        EXPECT_NEAR(static_cast<double>(valgedeelte(g.t, g.balduur, bal)), static_cast<double>(g.gedeelte), 1e-12);
    }
}

TEST(Bootval, HeightsRoundHalfToEven)
{
    EXPECT_EQ(valhoogte(0.5L, 101), 50);
    EXPECT_EQ(valhoogte(0.25L, 10), 2);
    EXPECT_EQ(valhoogte(0.75L, 10), 8);
    EXPECT_EQ(valhoogte(1, 37), 37);
    EXPECT_EQ(valhoogte(0, 37), 0);
    // The statistic's ball starts at twice the text height (12) and ends on 124.
    EXPECT_EQ(statistiekhoogte(1000, 1000, 2000, 12, 124), 24);
    EXPECT_EQ(statistiekhoogte(1500, 1000, 2000, 12, 124), 74);
    EXPECT_EQ(statistiekhoogte(1250, 1000, 2000, 10, 31), 23);  // 20 + 2.75
    // No time to fall in: the ball stays at the top.
    EXPECT_EQ(statistiekhoogte(5, 5, 5, 10, 50), 20);
}
