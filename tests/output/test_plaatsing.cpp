// The picture on the page miniature: fitting it on the page, the handles,
// dragging corners and sides, and where it is printed.
#include <gtest/gtest.h>

#include "output/plaatsing.h"

namespace {

// An 8 x 11 inch printable area at 600 dpi in the default 352 x 360 window.
tbeeldplaatsing nieuweplaatsing(int breedte = 200, int hoogte = 100, bool landschap = false)
{
    tbeeldplaatsing p;
    p.greepmaat = 10;
    p.bronrect = {0, 0, breedte - 1, hoogte - 1};
    tprinterpagina printer{600, 600, landschap ? 6600 : 4800, landschap ? 4800 : 6600};
    p.opmaak(352, 360, 81, printer);
    return p;
}

// Width over height in units: the picture's aspect, corrected for the
// preview's two scales (a unit is as many dots both ways).
double eenheidsverhouding(const tbeeldplaatsing& p, double beeldverhouding)
{
    return beeldverhouding * (p.printerpunteny * p.schaaly) / (p.printerpuntenx * p.schaalx);
}

} // namespace

TEST(Plaatsing, EenheidVoorbeeldEnPrintplek)
{
    tbeeldplaatsing p = nieuweplaatsing();
    EXPECT_EQ(p.printerpuntenx, 238) << "trunc(600 / 2.514)";
    // 269 high (360 - 81 - 10), so 196 wide for the page's proportions.
    EXPECT_EQ(p.paginarect.Height(), 269);
    EXPECT_EQ(p.paginarect.Width(), 196);
    EXPECT_EQ(p.paginarect.Left, (352 - 196) / 2);
    EXPECT_EQ(p.paginarect.Top, 5);
    EXPECT_DOUBLE_EQ(p.links, 3);
    EXPECT_DOUBLE_EQ(p.breedte, 15);
    EXPECT_NEAR(p.breedte / p.hoogte, eenheidsverhouding(p, 199.0 / 99.0), 1e-9) << "the height follows the aspect";
    const TRect d = p.printrect();
    EXPECT_EQ(d.Left, 714);
    EXPECT_EQ(d.Right, 238 * 18);
    EXPECT_EQ(p.kaderrect.Left, p.beeldrect.Left - 10);
}

TEST(Plaatsing, TeBreedWordtAfgekaptEnNaarLinksGeschoven)
{
    tbeeldplaatsing p = nieuweplaatsing();
    p.breedte = 100;
    p.pasin();
    const double wp = p.paginarect.Width() - 2 * p.greepmaat;
    EXPECT_NEAR(p.breedte * p.printerpuntenx * p.schaalx, wp, 1e-9);
    // The right edge would pass the page less H: pushed left, not centred.
    EXPECT_NEAR(p.links * p.printerpuntenx * p.schaalx, p.greepmaat, 1e-9);
    // A placement that fits keeps its left edge.
    p.links = 2;
    p.breedte = 5;
    p.pasin();
    EXPECT_DOUBLE_EQ(p.links, 2);
}

TEST(Plaatsing, HoekHoudtVerhoudingZijkantRektUit)
{
    tbeeldplaatsing p = nieuweplaatsing();
    const TRect k = p.kaderrect;
    ASSERT_EQ(p.raaktest(k.Right - 1, k.Bottom - 1), sleeprechtsonder);
    ASSERT_TRUE(p.sleep(k.Right + 6, k.Bottom + 3));
    p.laatlos();
    EXPECT_DOUBLE_EQ(p.rekfactor, 1);
    EXPECT_GT(p.breedte, 15);
    EXPECT_NEAR(p.breedte / p.hoogte, eenheidsverhouding(p, 199.0 / 99.0), 1e-9);

    const TRect k2 = p.kaderrect;
    ASSERT_EQ(p.raaktest(k2.Right - 1, p.cy + 1), sleeprechts);
    const double oud = p.breedte;
    ASSERT_TRUE(p.sleep(k2.Right - 20, p.cy + 1));
    p.laatlos();
    EXPECT_LT(p.rekfactor, 1) << "a narrower frame of the same height";
    EXPECT_LT(p.breedte, oud);
    EXPECT_NEAR(p.breedte / p.hoogte, eenheidsverhouding(p, 199.0 / 99.0 * p.rekfactor), 1e-9);
}

TEST(Plaatsing, KaderKrimptNietTot4H)
{
    tbeeldplaatsing p = nieuweplaatsing();
    const TRect k = p.kaderrect;
    ASSERT_EQ(p.raaktest(k.Right - 1, p.cy + 1), sleeprechts);
    ASSERT_TRUE(p.sleep(k.Left + 4 * p.greepmaat, p.cy + 1));
    EXPECT_EQ(p.nieuwrect.Right, k.Right) << "not more than 4H from the other side";
    ASSERT_TRUE(p.sleep(k.Left + 4 * p.greepmaat + 1, p.cy + 1));
    EXPECT_EQ(p.nieuwrect.Right, k.Left + 4 * p.greepmaat + 1);
}

TEST(Plaatsing, VerschuivenBinnenDePagina)
{
    tbeeldplaatsing p = nieuweplaatsing();
    const TRect b = p.beeldrect;
    ASSERT_EQ(p.raaktest(b.Left + 20, b.Top + 20), sleepverplaats);
    ASSERT_TRUE(p.sleep(b.Left + 2000, b.Top + 20));
    EXPECT_EQ(p.nieuwrect.Right, p.paginarect.Right) << "the frame stops at the page";
    EXPECT_EQ(p.raaktest(p.paginarect.Left + 1, p.paginarect.Bottom - 1), sleepgeen);
}

TEST(Plaatsing, LandschapDraaitDeVerhoudingen)
{
    const tbeeldplaatsing staand = nieuweplaatsing();
    const tbeeldplaatsing liggend = nieuweplaatsing(200, 100, true);
    EXPECT_LT(staand.paginaverhouding, 1);
    EXPECT_GT(liggend.paginaverhouding, 1);
    EXPECT_GT(liggend.paginarect.Width(), liggend.paginarect.Height());
    EXPECT_FALSE(tbeeldplaatsing::isplaatsbaar({0, 0, 0, 10}));
    EXPECT_TRUE(tbeeldplaatsing::isplaatsbaar({0, 0, 1, 1}));
}
