// The Galton board's picture drawn on a bitmap: pins, the blue path of the
// latest ball, the bins and the bar chart, checked by their pixels.
#include <gtest/gtest.h>

#include "core/toeval.h"
#include "modules/simulations/ui/galtonbeeld.h"
#include "platform/canvas.h"

namespace {

struct galtonbeeldtest_opstelling {
    TBitmap bitmap{10, 10};
    tgalton bord;
    void teken()
    {
        bord.maten = galtonmaten(bitmap.Canvas());
        bord.startoffset = 4 * bord.maten.u;
        bord.beschikbaarbreedte = 900;
        bord.beschikbaarhoogte = 700;
        bord.schikbord();
        bord.schikbord();
        bitmap.SetSize(bord.bitmapbreedte, bord.bitmaphoogte);
        tekengaltonbeeld(bitmap.Canvas(), bord);
    }
    TColor pixel(int x, int y) { return bgrvankleur(bitmap.Image().pixelColor(x, y)); }
};

}  // namespace

TEST(Galtonbeeld, PinsPathAndBins)
{
    const tvastzaad vast(11);
    galtonbeeldtest_opstelling t;
    ASSERT_TRUE(t.bord.zetbord(4, 1.0L));  // every ball down the left edge
    t.bord.N = 5;
    t.bord.theorie = true;
    t.bord.wisaantallen();
    t.bord.valbal();
    t.teken();
    const int w = t.bord.maten.w;
    const tgat& start = t.bord.knopen[0];
    // The pin's square, beside the edges that leave its centre.
    EXPECT_EQ(t.pixel(start.x + w / 2 - 2, start.y - 2), clBlack);
    // Halfway along the path's first edge: blue; along the other edge: silver.
    const tgat& a = t.bord.knoop(1, 0);
    const tgat& b = t.bord.knoop(1, 1);
    EXPECT_EQ(t.pixel((start.x + a.x) / 2 + w / 2, (start.y + a.y) / 2), clBlue);
    EXPECT_EQ(t.pixel((start.x + b.x) / 2 + w / 2, (start.y + b.y) / 2), clSilver);
    // The theory box of a bin is yellow inside.
    const tgat& bak = t.bord.knoop(4, 2);
    EXPECT_EQ(t.pixel(bak.x + 3, bak.y + 10 * t.bord.maten.u + 2), clYellow);
}

TEST(Galtonbeeld, BarChartWithTheory)
{
    const tvastzaad vast(11);
    galtonbeeldtest_opstelling t;
    ASSERT_TRUE(t.bord.zetbord(12, 0.5L));
    t.bord.N = 1000;
    t.bord.staafdiagram = true;
    t.bord.theorie = true;
    t.bord.wisaantallen();
    while (t.bord.valbal()) {
    }
    t.teken();
    const int w = t.bord.maten.w;
    const tgat& mid = t.bord.knoop(12, 6);
    const int basis = int(t.bord.staafbasis);
    // Theory bar on the left half, the counted bar on the right, just above
    // the baseline of the middle bin.
    EXPECT_EQ(t.pixel(mid.x + w / 4, basis - 2), clYellow);
    EXPECT_EQ(t.pixel(mid.x + 3 * w / 4, basis - 2), clRed);
}
