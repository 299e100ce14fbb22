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

TEST_F(BayesBeslisBeeld, TweezijdigSlepenEnKlassiek)
{
    tbeslistweezijdig t;
    ttweezijdiginvoer in;
    in.toonkosten = true;
    in.gemtekst = "0,05";
    const ttweezijdigbeeld b = tekentweezijdigbeeld(bitmap, t, in);
    const int links = 6 * h(), rechts = 900 - 3 * h(), c0 = (links + rechts) / 2;
    EXPECT_NEAR(static_cast<double>(c0 * b.waardeperpixel + b.waardebijpixel0), 0, 1e-15);
    EXPECT_EQ(b.xbarpixel, std::lround(0.05 * (rechts - links) / 0.6 + c0));
    EXPECT_EQ(b.handvat2x, (links + 2 * c0) / 3);
    const auto rij = [&](ext verlies) {
        return static_cast<int>(std::lround((verlies - b.verliesbijpixel0) / b.verliesperpixel));
    };
    EXPECT_EQ(b.kostenpixel, rij(-5));
    struct geval {
        ttweezijdigsleep wat;
        int x, y;
    };
    for (const geval& g : {geval{ttweezijdigsleep::marker, b.xbarpixel - 9, 20},
                           geval{ttweezijdigsleep::kwadratisch, b.handvatx, b.handvaty + 4},
                           geval{ttweezijdigsleep::lineair, b.handvat2x - 4, b.handvat2y},
                           geval{ttweezijdigsleep::kosten, rechts + 5, b.kostenpixel - 4},
                           geval{ttweezijdigsleep::niets, rechts - 5, b.kostenpixel}}) {
        SCOPED_TRACE(static_cast<int>(g.wat));
        EXPECT_EQ(tweezijdig_raak(b, g.x, g.y), g.wat);
    }
    // the rounding of each drag, and its limits
    const int r = rij(-3);
    const ext v = r * b.verliesperpixel + b.verliesbijpixel0;
    EXPECT_EQ(tweezijdig_waardebijpixel(b, ttweezijdigsleep::kwadratisch, r, 500), -std::nearbyint(v / 0.01L));
    EXPECT_EQ(tweezijdig_waardebijpixel(b, ttweezijdigsleep::lineair, r, 50), -std::nearbyint(v / 0.1L));
    EXPECT_EQ(tweezijdig_waardebijpixel(b, ttweezijdigsleep::kosten, r, 5), -v);
    for (auto wat : {ttweezijdigsleep::kwadratisch, ttweezijdigsleep::lineair, ttweezijdigsleep::kosten}) {
        EXPECT_FALSE(tweezijdig_waardebijpixel(b, wat, rij(0), 7).has_value());
        EXPECT_FALSE(tweezijdig_waardebijpixel(b, wat, rij(0) - 30, 7).has_value());
    }
    // the panel's texts
    EXPECT_EQ(klassiek_niveau(t.alfalinks), "0.00218");
    EXPECT_EQ(klassiek_grens("Linker", t.kritiekelinks), "Linker kritieke grens -0.1164");
    EXPECT_EQ(klassiek_conclusie(t, 0.05L), "De nulhypothese wordt niet verworpen.");
    EXPECT_EQ(klassiek_conclusie(t, 0.2L), "De nulhypothese wordt verworpen.");
    t.c = 0.2L;
    t.tabelberekenen();
    EXPECT_EQ(klassiek_niveau(t.alfarechts), "Not defined");
    EXPECT_EQ(klassiek_grens("Rechter", t.kritiekerechts), "Rechter kritieke grens Not defined");
    TBitmap paneel{300, 400};
    paneel.Canvas().Font = TFont{"Arial", 10};
    tekenklassiek(paneel, t, 0.05L);  // draws with every level missing
}
