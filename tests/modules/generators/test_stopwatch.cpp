// The stopwatch on a counter the test moves by hand.
#include <gtest/gtest.h>

#include <cstdint>

#include "modules/generators/stopwatch.h"

namespace {

struct tswteller : tteller {
    int64_t stand = 0, freq = 0;
    explicit tswteller(int64_t frequentie, int64_t begin = 0) : stand(begin), freq(frequentie) {}
    int64_t lees() const override { return stand; }
    int64_t frequentie() const override { return freq; }
};

// What a watch on a counter of `freq` ticks a second reads after a start
// at `begin` and a stop at `eind`.
auto verstreken(int64_t freq, int64_t begin, int64_t eind)
{
    tswteller t(freq, begin);
    TStopWatch s(false, t);
    s.Start();
    t.stand = eind;
    s.Stop();
    return s.verstrekenms();
}

} // namespace

TEST(StopWatch, VerstrekenTruncatesToWholeMilliseconds)
{
    // 10 ticks a millisecond, 19 ticks: 1.9 ms.
    EXPECT_EQ(verstreken(10'000, 5, 5 + 19), 1);
}

TEST(StopWatch, LopendIsMinusOneWhileStopped)
{
    tswteller t(1000);
    TStopWatch s(false, t);
    EXPECT_EQ(s.lopendms(), -1.0L);
    s.Start();
    t.stand = 250;
    EXPECT_EQ(s.lopendms(), 250.0L);
    s.Stop();
    t.stand = 900;
    EXPECT_EQ(s.lopendms(), -1.0L);
}

TEST(StopWatch, LopendKeepsFractionsAndCrossesSeconds)
{
    tswteller t(3, 2);
    TStopWatch s(false, t);
    s.Start();
    t.stand = 3;
    EXPECT_NEAR(static_cast<double>(s.lopendms()), 1000.0 / 3, 1e-9);
    // A millisecond counter whose interval crosses a minute boundary.
    EXPECT_EQ(verstreken(1000, 59'250, 60'750), 1500);
}

TEST(StopWatch, StartAgainRestartsAndKeepsTheOldStop)
{
    tswteller t(1000);
    TStopWatch s(false, t);
    s.Start();
    t.stand = 100;
    s.Stop();
    t.stand = 400;
    s.Start();
    // The stop reading (100) stays until the next Stop: 100 - 400.
    EXPECT_EQ(s.verstrekenms(), -300);
    t.stand = 470;
    EXPECT_EQ(s.lopendms(), 70.0L);
    s.Stop();
    EXPECT_EQ(s.verstrekenms(), 70);
}

TEST(StopWatch, OverflowRaisesAndZeroFrequencyFallsBack)
{
    tswteller t(0);
    TStopWatch s(true, t);
    EXPECT_EQ(s.frequentie(), 1000);
    t.stand = INT64_MAX / 10;
    s.Stop();
    EXPECT_THROW(s.verstrekenms(), std::overflow_error);
}

TEST(StopWatch, SystemCounterIsSteady)
{
    TStopWatch s(true);
    const ext a = s.lopendms();
    const ext b = s.lopendms();
    EXPECT_GE(a, 0);
    EXPECT_GE(b, a);
}
