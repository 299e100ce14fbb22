// The seams the discrete charts share: the label rule, the bar axis, the
// boxplot, the probability field's steps and the drag rule.
#include <gtest/gtest.h>

#include <string>

#include "modules/distributions/discretegrafiek.h"
#include "modules/distributions/hypothesetoets.h"
#include "modules/distributions/kansstap.h"
#include "modules/distributions/sleepregel.h"
#include "platform/canvas.h"

TEST(Labelregel, StepByRangeAllForShortRangesLastAlways)
{
    const tlabelregel& r = verdelinglabels();
    struct geval {
        int32_t bereik, stap;
    };
    for (const geval g : {geval{14, 1}, {15, 5}, {49, 5}, {50, 10}, {199, 10}, {200, 25}, {499, 25}, {500, 50},
                          {999, 50}, {1000, 200}, {4000, 200}})
        EXPECT_EQ(labelstap(r, g.bereik), g.stap) << g.bereik;

    const auto labels = [&](int32_t lo, int32_t hi) {
        std::string s;
        for (int32_t k = lo; k <= hi; ++k)
            if (krijgtlabel(r, k, lo, hi))
                s += std::to_string(k) + " ";
        return s;
    };
    EXPECT_EQ(labels(0, 5), "0 1 2 3 4 5 ");
    EXPECT_EQ(labels(3, 22), "3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 ");  // 19 wide
    EXPECT_EQ(labels(0, 19), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 ");
    EXPECT_EQ(labels(0, 20), "0 5 10 15 20 ");
    // 20 is a multiple of the step but closer than one step to hi: a short tick only.
    EXPECT_EQ(labels(0, 23), "0 5 10 15 23 ");
    // Zoomed at n = 1000: a range of 106 labelled by tens, hi always.
    EXPECT_EQ(labels(447, 553), "450 460 470 480 490 500 510 520 530 540 553 ");

    // The hypothesis-test page's own table: 5 below 50, 10 below 200, 25 below 500, else 50.
    const tlabelregel toets{{{50, 5}, {200, 10}, {500, 25}}, 50, 20};
    EXPECT_EQ(labels(0, 12), "0 1 2 3 4 5 6 7 8 9 10 11 12 ");
    EXPECT_EQ(labelstap(toets, 600), 50);
    EXPECT_TRUE(krijgtlabel(toets, 550, 0, 600));
    EXPECT_FALSE(krijgtlabel(toets, 575, 0, 600));
}

TEST(Labelregel, TheStepGrowsWithTheRangeSoLabelsNeverTouch)
{
    const tlabelregel& toets = toetslabels();
    // Labels 24 pixels wide and 6 apart on an axis of 520 pixels: the step
    // times 520 / (range + 1) must reach 30 (by hand: 50 gives 8.7, 100 17.3,
    // 200 34.7 at n = 3000; 500 gives 26.0, 1000 52.0 at n = 10000; from 2000
    // to 3000, 50 gives 26.0 and 100 52.0).
    struct geval {
        int32_t lo, hi, stap;
    };
    for (const geval g : {geval{0, 600, 50}, {0, 3000, 200}, {0, 10000, 1000}, {0, 100000, 10000},
                          {2800, 3200, 25}, {2000, 3000, 100}, {3000, 3019, 2}, {0, 12, 1}})
        EXPECT_EQ(passendelabelstap(toets, tstaafas{40, 560, g.lo, g.hi, false}, 24), g.stap) << g.lo << ".." << g.hi;

    // With the real font: no two labelled values closer than their labels are wide.
    TBitmap b(600, 200);
    TCanvas& c = b.Canvas();
    for (const int32_t n : {1000, 3000, 5000, 20000, 250000}) {
        const tstaafas as{40, 560, 0, n, false};
        const int breed = c.TextWidth(std::to_string(n));
        const int32_t stap = passendelabelstap(toets, as, breed);
        int vorige = -100000;
        for (int32_t k = 0; k <= n; ++k) {
            if (!krijgtlabel(k, n, stap))
                continue;
            EXPECT_GE(as.plek(k) - vorige, breed) << "n = " << n << ", label " << k;
            vorige = as.plek(k);
        }
    }
}

TEST(Staafas, EdgesCentresAndBoxplotPixels)
{
    tstaafas as{100, 210, 0, 10, false};  // 11 bars of 10 pixels
    EXPECT_EQ(as.links(0), 100);
    EXPECT_EQ(as.rechts(10), 210);
    EXPECT_EQ(as.midden(3), 135);
    EXPECT_EQ(as.plek(3), 135);
    const tboxplotposities p{1, 4, 5, 6, 9};
    EXPECT_EQ(boxplotpixels(as, p), (tboxplotpixels{110, 140, 155, 170, 200}));
    as.cumulatief = true;
    EXPECT_EQ(boxplotpixels(as, p), (tboxplotpixels{110, 140, 150, 160, 190}));
}

TEST(Boxplotvolger, LevelsPassedBeforeTheRangeStandAtItsStart)
{
    // Upper tails P(X > k) of a zoomed range 5..8 that starts below 0.9953.
    tboxplotvolger v(5, 8);
    const ext staarten[] = {0.7L, 0.4L, 0.2L, 0.01L};
    for (int32_t k = 5; k <= 8; ++k)
        v.volgende(k, staarten[k - 5]);
    // 0.0047 is never passed: it stays at hi.
    EXPECT_EQ(v.posities(), (tboxplotposities{5, 5, 6, 7, 8}));
    tboxplotvolger w(5, 8);
    const ext vallend[] = {0.9L, 0.6L, 0.2L, 0.001L};
    for (int32_t k = 5; k <= 8; ++k)
        w.volgende(k, vallend[k - 5]);
    EXPECT_EQ(w.posities(), (tboxplotposities{5, 6, 7, 7, 8}));
}

TEST(Boxplot, DrawnInRedWithCapsAndMedian)
{
    TBitmap bm(200, 100);
    TCanvas& c = bm.Canvas();
    tekenboxplot(c, {20, 60, 100, 140, 180}, 50, 10);
    EXPECT_EQ(c.Pixel(40, 50), clRed);   // whisker
    EXPECT_EQ(c.Pixel(20, 42), clRed);   // end cap, one line height up
    EXPECT_EQ(c.Pixel(20, 35), clWhite);
    EXPECT_EQ(c.Pixel(100, 32), clRed);  // median over the box's height
    EXPECT_EQ(c.Pixel(80, 50), clWhite); // no fill inside the box
    EXPECT_EQ(c.Pixel(80, 30), clRed);   // box top
    EXPECT_EQ(c.Pen, (TPen{clBlack, 1, psSolid}));
}

TEST(Kansstap, StepAndDigitsAtEachThreshold)
{
    struct geval {
        ext v;
        tkansstap stap;
    };
    const geval gevallen[] = {
        {0.0012L, {0.0001L, 4}}, {0.0015L, {0.0001L, 4}}, {0.0016L, {0.001L, 3}}, {0.015L, {0.001L, 3}},
        {0.016L, {0.01L, 2}},    {0.15L, {0.01L, 2}},     {0.16L, {0.1L, 2}},     {0.5L, {0.1L, 2}},
        {0.9L, {0.01L, 2}},      {0.99L, {0.001L, 3}}, {0.999L, {0.0001L, 4}},   {0.9999L, {0.0001L, 4}}, {0.7L, {0.1L, 2}},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(kansstapvoor(g.v), g.stap) << double(g.v);
}

TEST(Sleepregel, NinePixelsTakeTenDoNot)
{
    EXPECT_TRUE(binnensleepafstand(109, 100));
    EXPECT_TRUE(binnensleepafstand(91, 100));
    EXPECT_FALSE(binnensleepafstand(110, 100));
    EXPECT_FALSE(binnensleepafstand(90, 100));

    t_as as;
    as.horizontaal = true;
    as.minimum = -4;
    as.maximum = 4;
    as.x1 = 100;
    as.x2 = 900;
    const tpixelschaal s = tpixelschaal::van(as);
    EXPECT_EQ(s.waarde(500), 0);
    EXPECT_EQ(s.waarde(150), -3.5L);
    EXPECT_EQ(150 * s.waardeperpixel() + s.waardebijnul(), -3.5L);
    as.maximum = as.minimum;
    EXPECT_FALSE(tpixelschaal::van(as).geldig());
}
