// The decision page's picture: its pixel mappings, the x-bar marker, the
// handle of the loss function with the rounding and limit of its drag, and
// a mean above 0.3 set back to 0.3 with the square on the last table value.
#include <gtest/gtest.h>

#include <QPoint>

#include <cmath>
#include <tuple>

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

TEST(BayesBeslisIndeling, FramesMappingsAndHandlesByHand)
{
    // By hand: links = askolom + 2h, rechts = W - 3h, onder = H/2 - 2h,
    // boven = 2h; the x-bar at round(xbar (rechts - links) / bereik + nul);
    // the cost chart from onder + 4h (0) to H - 2h (-12 millions), a loss w
    // at round(w (top2 - bodem2) / 12 + top2). One-sided handle at step 40:
    // mu = 0.06, loss -a mu^2 = -1.8. Two-sided with a = 30, b = 500, c = 2:
    // the quadratic handle at 33 steps of (rechts - nul) / 100, loss
    // -500 0.099^2 = -4.9005; the linear one at (links + 2 nul) / 3, loss
    // -0.1 a = -3; the stopping cost at -2.
    struct geval {
        int W, H, h, askolom;
        bool tweezijdig;
        ext xbar;
        int links, rechts, onder, boven, nul, xbarpixel, top2, bodem2;
        ext waardeperpixel, waardebijpixel0, verliesperpixel, verliesbijpixel0;
        QPoint handvat, lineair;
        int kostenrij;
    };
    const geval gevallen[] = {
        {900, 600, 13, 60, false, 0.1L, 86, 861, 274, 26, 86, 344, 326, 574, 0.3L / 775, -86 * 0.3L / 775,
         12.0L / -248, 326 * 12.0L / 248, {241, 363}, {}, 0},
        // An odd height, the mean at the axis's right end; 298.55 rounds up.
        {640, 481, 16, 70, false, 0.3L, 102, 592, 208, 32, 102, 592, 272, 449, 0.3L / 490, -102 * 0.3L / 490,
         12.0L / -177, 272 * 12.0L / 177, {200, 299}, {}, 0},
        // The middle at (86 + 861) / 2 = 473; -0.1 lies at 343.83.
        {900, 600, 13, 60, true, -0.1L, 86, 861, 274, 26, 473, 344, 326, 574, 0.6L / 775, -473 * 0.6L / 775,
         12.0L / -248, 326 * 12.0L / 248, {601, 427}, {344, 388}, 367},
    };
    for (const geval& g : gevallen) {
        const tbeslisindeling d = beslis_indeling(g.W, g.H, g.h, g.askolom, g.tweezijdig, g.xbar);
        EXPECT_EQ(std::make_tuple(d.links, d.rechts, d.onder, d.boven, d.nul, d.xbarpixel, d.kosten.top2, d.kosten.bodem2),
                  std::make_tuple(g.links, g.rechts, g.onder, g.boven, g.nul, g.xbarpixel, g.top2, g.bodem2))
            << g.W << " " << g.tweezijdig;
        EXPECT_NEAR(double(d.waardeperpixel), double(g.waardeperpixel), 1e-15);
        EXPECT_NEAR(double(d.waardebijpixel0), double(g.waardebijpixel0), 1e-13);
        EXPECT_NEAR(double(d.verliesperpixel), double(g.verliesperpixel), 1e-13);
        EXPECT_NEAR(double(d.verliesbijpixel0), double(g.verliesbijpixel0), 1e-12);
        if (!g.tweezijdig) {
            EXPECT_EQ(beslis_handvat(d, tbeslisenkel{}), g.handvat) << g.W;
            continue;
        }
        tbeslistweezijdig m;
        m.a = 30;
        m.c = 2;
        const ttweezijdighandvatten t = tweezijdig_handvatten(d, m);
        EXPECT_EQ(t.kwadratisch, g.handvat);
        EXPECT_EQ(t.lineair, g.lineair);
        EXPECT_EQ(t.kostenrij, g.kostenrij);
    }
}
