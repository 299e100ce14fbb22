// The coin line chart's lattice, funnel and theoretical box plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modules/simulations/muntgrafiek.h"

TEST(MuntGrafiek, RasterAlleenTotTweehonderdWorpen)
{
    // n = 3: t = 1 gives 2 lines, t = 2 gives 4 (k = 0 head, 1 tail and head, 2 tail).
    const std::vector<tmuntlijn> r = muntraster(3);
    ASSERT_EQ(r.size(), 6u);
    for (const tmuntlijn& l : r) {
        EXPECT_EQ(l.t1, l.t0 + 1);
        EXPECT_FALSE(l.q0 == 0 && l.q1 == 0) << "line along 0 %";
        EXPECT_FALSE(l.q0 == 100 && l.q1 == 100) << "line along 100 %";
    }
    EXPECT_EQ(muntraster(200).size(), size_t(200) * 199);  // n(n - 1) lines
    EXPECT_TRUE(muntraster(250).empty());
}

TEST(MuntGrafiek, TrechterTegenQnorm)
{
    // Bounds 100 (p -+ z sqrt(p(1 - p)/t)) with z = scipy.stats.norm.ppf.
    EXPECT_NEAR(munttrechterz(0), 1.6448536269514722, 1e-9);
    EXPECT_NEAR(munttrechterz(1), 1.959963984540054, 1e-9);
    EXPECT_NEAR(munttrechterz(2), 2.5758293035489004, 1e-9);
    EXPECT_TRUE(munttrechter(100, 0.5L, 3).empty()); // "Geen"

    const std::vector<tmuntlijn> f = munttrechter(100, 0.5L, 1);
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.front().t0, 11); // the first t with t p > 5
    auto zoek = [&](ext t, bool onder) {
        for (const tmuntlijn& l : f)
            if (l.t0 == t && (l.q0 < 50) == onder)
                return l.q0;
        return ext(-1);
    };
    EXPECT_NEAR(zoek(11, true), 20.45243118486686, 1e-6);
    EXPECT_NEAR(zoek(11, false), 79.54756881513315, 1e-6);
    EXPECT_NEAR(zoek(50, true), 36.14096175650322, 1e-6);
    EXPECT_NEAR(zoek(99, false), 59.84918960504439, 1e-6);

    // p = 0.1, 99 %: the lower bound starts below 0 % until t = 60 (0.0239 %).
    const std::vector<tmuntlijn> g = munttrechter(200, 0.1L, 2);
    ext eersteonder = 1e9, eersteboven = 1e9;
    for (const tmuntlijn& l : g) {
        ext& eerste = l.q0 < 10 ? eersteonder : eersteboven;
        eerste = std::min(eerste, l.t0);
    }
    EXPECT_EQ(eersteboven, 51);
    EXPECT_EQ(eersteonder, 60);
    EXPECT_TRUE(munttrechter(100, 0, 1).empty());
}

TEST(MuntGrafiek, TheoretischeBox)
{
    // p = 0.5, n = 100: sd = 5 percentage points.
    const tmuntbox b = munttheoretischebox(100, 0.5L);
    EXPECT_DOUBLE_EQ(double(b.mediaan), 50);
    EXPECT_NEAR(double(b.boxonder), 46.6, 1e-12);
    EXPECT_NEAR(double(b.boxboven), 53.4, 1e-12);
    EXPECT_NEAR(double(b.snoronder), 40, 1e-12);
    EXPECT_NEAR(double(b.snorboven), 60, 1e-12);
}

TEST(MuntGrafiek, IndelingVanDeDrieTekeningen)
{
    // By hand: line height 15; box 1 400 x 300 with labels 20 wide, box 2
    // 700 x 400 with labels 25 wide and 60 for the title, box 3 as box 1.
    const tmuntmaten m{400, 300, 700, 400, 400, 300, 15, 20, 25, 60};
    const tmuntindeling d = muntindeling(m, 20, 0.5L);
    EXPECT_EQ(d.top1, 25); // n < 30: the next multiple of 5 above n
    EXPECT_EQ(d.x0, 40);
    EXPECT_EQ(d.x1, 380);
    EXPECT_EQ(d.basis1, 255);
    // 25 heads reach the top of the area, 10 stand at 255 - 10 x 225/25 = 165.
    EXPECT_EQ(d.muntbalk(0, 25).boven, 30);
    EXPECT_EQ(d.muntbalk(1, 10).boven, 165);
    EXPECT_EQ(d.muntbalk(0, 0).links, 45);
    EXPECT_EQ(d.muntbalk(0, 0).rechts, 205);
    EXPECT_EQ(d.muntbalk(1, 0).links, 215);
    EXPECT_EQ(d.muntbalk(0, 0).tekstmidden, 125);
    // Line chart: x from 85 to 640 over 20 throws, y from 355 (0 %) to 30 (100 %).
    EXPECT_EQ(d.x(0), 85);
    EXPECT_EQ(d.x(20), 640);
    EXPECT_EQ(d.y(0), 355);
    EXPECT_EQ(d.y(100), 30);
    EXPECT_EQ(d.kopy(10), 192); // 50 %: 355 - 162.5 = 192.5, half to even
    // Two coins: thirds of 40..380.
    EXPECT_EQ(d.tweemuntbalk(0, 0).rechts, (2 * 40 + 380) / 3 - 5);
    EXPECT_EQ(d.tweemuntbalk(2, 0).tekstmidden, (40 + 5 * 380) / 6);
}
