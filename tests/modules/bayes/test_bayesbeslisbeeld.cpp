// The decision page's picture: its pixel mappings, the x-bar marker, the
// handle of the loss function with the rounding and limit of its drag, and
// a mean above 0.3 set back to 0.3 with the square on the last table value.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/bayes/bayesbeslisbeeld.h"

struct BayesBeslisBeeld : ::testing::Test {
    TBitmap bitmap{900, 600};
    tbeslisenkel model;
    void SetUp() override { bitmap.Canvas().Font = TFont{"Arial", 10}; }
    int h() { return bitmap.Canvas().TextHeight("h"); }
};

TEST_F(BayesBeslisBeeld, AfbeeldingenEnMarker)
{
    tbeslisinvoer in;
    in.toonkosten = true;
    in.gemtekst = "0,05";
    const tbeslisbeeld b = tekenbeslisbeeld(bitmap, model, in);
    const int links = 6 * h(), rechts = 900 - 3 * h();
    EXPECT_FALSE(model.herberekenen);
    EXPECT_EQ(b.xbarpixel, std::lround(0.05 * (rechts - links) / 0.3 + links));
    // a pixel column maps back onto its value
    EXPECT_NEAR(static_cast<double>(beslis_xbarbijpixel(b, rechts)), 0.3, 1e-15);
    EXPECT_NEAR(static_cast<double>(beslis_xbarbijpixel(b, links)), 0, 1e-15);
    const int top2 = 600 / 2 - 2 * h() + 4 * h(), bodem2 = 600 - 2 * h();
    EXPECT_NEAR(static_cast<double>(top2 * b.verliesperpixel + b.verliesbijpixel0), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(bodem2 * b.verliesperpixel + b.verliesbijpixel0), -12, 1e-12);
    // the handle at mu = 0.06 on -a mu^2
    EXPECT_EQ(b.handvaty, std::lround(-500 * 0.0036 * (top2 - bodem2) / 12 + top2));
    EXPECT_TRUE(beslis_ophandvat(b, b.handvatx + 4, b.handvaty - 4));
    EXPECT_FALSE(beslis_ophandvat(b, b.handvatx + 5, b.handvaty));
    EXPECT_TRUE(beslis_opmarker(b, b.xbarpixel + 9, 10));
    EXPECT_FALSE(beslis_opmarker(b, b.xbarpixel, 300));
    EXPECT_EQ(b.verwachtverlies.rfind("Expected loss -", 0), 0u);
}

TEST_F(BayesBeslisBeeld, HandvatSlepen)
{
    tbeslisinvoer in;
    in.toonkosten = true;
    const tbeslisbeeld b = tekenbeslisbeeld(bitmap, model, in);
    const auto rij = [&](ext verlies) {
        return static_cast<int>(std::lround((verlies - b.verliesbijpixel0) / b.verliesperpixel));
    };
    // one row is 12 / (bottom - top) millions; a = -round(v / 0.0036)
    const int r = rij(-2);
    const ext v = r * b.verliesperpixel + b.verliesbijpixel0;
    const auto a = beslis_abijpixel(b, r, 500);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(*a, -std::nearbyint(v / 0.0036L));
    // at the zero line, or above it, a would be 1 or less: unchanged
    EXPECT_FALSE(beslis_abijpixel(b, rij(0), 500).has_value());
    EXPECT_FALSE(beslis_abijpixel(b, rij(0) - 20, 500).has_value());
    // the same value is not taken again
    EXPECT_FALSE(beslis_abijpixel(b, r, *a).has_value());
}

TEST_F(BayesBeslisBeeld, GemiddeldeBovenHetBereik)
{
    tbeslisinvoer in;
    in.xbar = 0.7L;
    in.toonkosten = true;
    const tbeslisbeeld b = tekenbeslisbeeld(bitmap, model, in);
    EXPECT_EQ(b.xbar, 0.3L);
    EXPECT_EQ(b.verliesbijxbar, model.verwachtverlies[200]);
    in.xbar = 0;
    EXPECT_EQ(tekenbeslisbeeld(bitmap, model, in).verliesbijxbar, model.verwachtverlies[0]);
}
