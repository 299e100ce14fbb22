// The recording surface the picture tests draw on: what it keeps of the
// canvas's texts and shapes, and what it counts as drawn outside.
#include <gtest/gtest.h>

#include "tests/tekenopname.h"

TEST(Tekenopname, HoudtVormenEnTekstenOpHunPlaats)
{
    topnamedoek d(200, 100);
    TCanvas& c = d.canvas();
    c.MoveTo(10, 20);
    c.LineTo(50, 20);
    c.Rectangle(5, 5, 25, 15);
    c.Brush.Style = bsClear;
    c.TextOut(30, 40, "Kans");
    c.Font.Orientation = 900;
    c.TextOut(100, 90, "As");

    ASSERT_EQ(d.teksten(), (std::vector<std::string>{"Kans", "As"}));
    const std::vector<topnamestuk>& s = d.stukken();
    const auto eerste = [&](topnamesoort soort) {
        for (const topnamestuk& st : s)
            if (st.soort == soort)
                return st;
        ADD_FAILURE() << "geen stuk van die soort";
        return topnamestuk{};
    };
    const topnamestuk lijn = eerste(topnamesoort::lijn);
    EXPECT_EQ(lijn.punten, (std::vector<QPointF>{{10, 20}, {50, 20}}));
    // The canvas's rectangle covers Left..Right-1.
    EXPECT_EQ(eerste(topnamesoort::rechthoek).omtrek, QRectF(5, 5, 19, 9));
    const topnamestuk kans = eerste(topnamesoort::tekst);
    // The glyphs' own metrics are fractional; the canvas rounds them.
    EXPECT_NEAR(kans.omtrek.left(), 30, 1e-9);
    EXPECT_NEAR(kans.omtrek.top(), 40, 0.5);
    EXPECT_NEAR(kans.omtrek.width(), c.TextWidth("Kans"), 1);
    EXPECT_NEAR(kans.omtrek.height(), c.TextHeight("Kans"), 1);
    // Turned a quarter counter-clockwise about its corner: it rises from there.
    const topnamestuk as = s.back();
    EXPECT_NEAR(as.omtrek.left(), 100, 0.5);
    EXPECT_NEAR(as.omtrek.bottom(), 90, 1e-9);
    EXPECT_NEAR(as.omtrek.height(), c.TextWidth("As"), 1);
    EXPECT_TRUE(d.buiten(d.vlak()).empty());
}

TEST(Tekenopname, BuitenHetVlakMaarNietWatDeClipVerbergt)
{
    topnamedoek d(100, 100);
    TCanvas& c = d.canvas();
    c.MoveTo(0, 0);
    c.LineTo(101, 50);       // one pixel past the edge: the frame's allowance
    c.Ellipse(90, 90, 110, 110);
    c.Brush.Style = bsClear;
    c.TextOut(95, 10, "Ver uit het vlak");
    // Clipped to the picture: what is hidden is not drawn outside; a shape
    // wholly behind the clip is not drawn at all.
    c.SetClipRect({0, 0, 100, 100});
    c.Rectangle(-50, 10, 150, 20);
    c.Rectangle(200, 10, 300, 20);
    c.ResetClip();
    c.Pen.Style = psClear;
    c.Brush.Style = bsClear;
    c.Rectangle(-50, -50, 0, 0);  // neither pen nor brush: leaves no pixel

    const std::vector<topnamestuk> b = d.buiten(d.vlak());
    ASSERT_EQ(b.size(), 2u) << beschrijfstukken(b);
    EXPECT_EQ(b[0].soort, topnamesoort::ellips);
    EXPECT_EQ(b[1].tekst, "Ver uit het vlak");
    EXPECT_EQ(d.buiten(d.vlak(), 0).size(), 3u);
}

TEST(Tekenopname, OokRechtstreeksOpDePainter)
{
    topnamedoek d(50, 50);
    d.painter().translate(10, 10);
    d.painter().drawLine(0, 0, 60, 0);
    d.painter().drawText(QPointF(0, 20), "x");
    ASSERT_EQ(d.stukken().size(), 2u);
    EXPECT_EQ(d.stukken()[0].omtrek, QRectF(10, 10, 60, 0));
    EXPECT_EQ(d.teksten(), std::vector<std::string>{"x"});
    EXPECT_EQ(d.buiten(d.vlak()).size(), 1u);
}
