// Layout of a decision tree measured with Arial (Liberation Sans here):
// metrics, the tidy bands, label rectangles, the shift back into the
// margins, the visible part, the hit test and the colours drawn.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <cmath>

#include "modules/games/decisiontree/beslisboom.h"

namespace {

struct tbeslisopzet {
    TBitmap beeld{800, 600};
    tbeslisboom b;
    explicit tbeslisopzet(int32_t breedte = 3, int32_t diepte = 2)
    {
        beeld.Canvas().Font.Name = "Arial";
        beeld.Canvas().Font.Size = 10;
        b.canvas = &beeld.Canvas();
        b.maakboom(breedte, false, diepte);
        b.netteboom();
        b.wortel->x = 100;
        b.bereken();
        b.posities();
    }
    int tw(const std::string& t) { return beeld.Canvas().TextWidth(t); }
};

int32_t beslisrond(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

bool heeftrood(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

} // namespace

TEST(Beslislayout, Maten)
{
    tbeslisopzet o;
    QFont f(QString::fromStdString(o.beeld.Canvas().Font.Name));
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
    const int th = o.beeld.Canvas().TextHeight("H");
    EXPECT_GT(th, 10);
    EXPECT_EQ(o.b.halfhoogte, (th + 1) / 2 + 2);
    EXPECT_EQ(o.b.marge, o.b.halfhoogte / 2);
    EXPECT_EQ(o.b.stap, 6 * o.b.halfhoogte);
    o.b.fontmaten();
    EXPECT_EQ(o.b.tussenruimte, o.tw("WWWWWWWWWWWWWWWW"));
}

TEST(Beslislayout, NetteBoomBanden)
{
    // One end node: two thirds of the spacing to the right, level with the root.
    tbeslisopzet een(1, 1);
    const tbeslistak& k = *een.b.wortel->takken[0];
    EXPECT_EQ(k.dx, (2 * een.b.tussenruimte) / 3);
    EXPECT_EQ(k.dy, 0);
    EXPECT_EQ(k.x, een.b.wortel->x2 + k.dx);

    // Three end nodes: a band of one step each, the root on the middle one.
    tbeslisopzet drie(3, 1);
    const tbeslistak& w = *drie.b.wortel;
    const int32_t s = drie.b.stap;
    EXPECT_EQ(w.bandboven, 0);
    EXPECT_EQ(w.bandonder, 3 * s);
    EXPECT_EQ(w.takken[1]->dy, 0);
    EXPECT_EQ(w.takken[0]->dy, s / 2 - (3 * s) / 2);
    EXPECT_EQ(w.takken[2]->dy, (5 * s) / 2 - (3 * s) / 2);
    EXPECT_EQ(w.takken[2]->bandboven, 2 * s);

    // The spacing grows with the widest name and probability of a chance node.
    tbeslisopzet v;
    int32_t breed = 0;
    for (const tbeslistak* t : v.b.knopen())
        breed = std::max(breed, t->isevent() ? v.tw(t->naam) + v.tw(t->kanstekst) : v.tw(t->naam));
    v.b.netteboom();
    EXPECT_EQ(v.b.tussenruimte,
              std::max(v.tw("WWWWWWWWW") + beslisrond(breed * 10.0 / 9.0), v.tw("WWWWWWWWWWWWWWWW")));
}

TEST(Beslislayout, Labelrechthoeken)
{
    tbeslisopzet o;
    const tbeslistak& w = *o.b.wortel;
    const int32_t h = o.b.halfhoogte, m = o.b.marge;
    // Inner nodes are as wide as "100", end nodes as their value, plus two margins.
    EXPECT_EQ(w.x2 - w.x, o.tw("100") + 2 * m);
    const tbeslistak& eind = *w.takken[0]->takken[0];
    EXPECT_EQ(eind.x2 - eind.x, o.tw(eind.emvtekst) + 2 * m);
    EXPECT_EQ(eind.symboolrect, (TRect{eind.x, eind.y - h, eind.x2, eind.y + h + 1}));
    EXPECT_EQ(eind.emvrect, eind.symboolrect);
    EXPECT_EQ(eind.merkrect, (TRect{eind.x - o.tw("100"), eind.y, eind.x, eind.y + 3 * h}));
    // A chance branch puts its name at the bend; a decision branch centres it.
    const tbeslistak& groot = *w.takken[0];
    const int32_t px = groot.x2;
    EXPECT_EQ(eind.naamrect.Left, beslisrond(0.9 * px + 0.1 * eind.x));
    EXPECT_EQ(groot.naamrect.Left, beslisrond((groot.x + w.x2) / 2.0 - o.tw(groot.naam) / 2.0 - m));
    EXPECT_EQ(groot.naamrect.Bottom, groot.y + 1);
    // Probabilities only below chance nodes; below a decision node the text is "0".
    EXPECT_EQ(groot.kansrect, TRect{});
    EXPECT_EQ(groot.kanstekst, "0");
    const std::string s = eind.kanstekst + " ";
    EXPECT_EQ(eind.kansrect.Right, eind.x - o.tw(s) - m + o.tw(s) + 2 * m);
    EXPECT_EQ(w.naamrect, TRect{});
    EXPECT_EQ(groot.emvrect.Right, groot.x2);
    EXPECT_EQ(groot.emvrect.Bottom, groot.symboolrect.Top + 1);
    // Bounds: symbols plus a line of text above and below and two W to the left.
    EXPECT_LT(o.b.grenzen.Left, w.x);
    EXPECT_GT(o.b.grenzen.Bottom, w.takken[2]->symboolrect.Bottom);
}

TEST(Beslislayout, TerugBinnenDeMarges)
{
    tbeslisopzet o;
    o.b.randx = 1366 / 15;
    o.b.randy = 768 / 30;
    o.b.vlakbreedte = 200;
    o.b.vlakhoogte = 200;
    o.b.wortel->x = -300;
    o.b.wortel->y = -50;
    o.b.pasaan();
    EXPECT_EQ(o.b.grenzen.Left, 2 * o.b.randx);
    EXPECT_EQ(o.b.grenzen.Top, 2 * o.b.randy);
    EXPECT_EQ(o.b.vlakbreedte, o.b.grenzen.Right + 200);
    EXPECT_EQ(o.b.vlakhoogte, o.b.grenzen.Bottom + 200);
    // Inside the margins nothing moves.
    const int32_t x = o.b.wortel->x;
    o.b.pasaan();
    EXPECT_EQ(o.b.wortel->x, x);

    // The visible part starts where the tree or the scroll position does.
    o.b.zichtbreedte = 300;
    o.b.zichthoogte = 200;
    o.b.bitmapbreedte = 800;
    o.b.bitmaphoogte = 600;
    int32_t oy = 0, ox = 0;
    ASSERT_TRUE(o.b.zichtbaardeel(0, 0, oy, ox));
    EXPECT_EQ(ox, o.b.grenzen.Left);
    EXPECT_EQ(oy, o.b.grenzen.Top);
    EXPECT_EQ(o.b.doelrect, (TRect{ox, oy, ox + 800, oy + 600}));
    ASSERT_TRUE(o.b.zichtbaardeel(o.b.grenzen.Left + 50, 0, oy, ox));
    EXPECT_EQ(ox, o.b.grenzen.Left + 50);
    EXPECT_FALSE(o.b.zichtbaardeel(o.b.grenzen.Right + 10, 0, oy, ox));
}

TEST(Beslislayout, Raken)
{
    tbeslisopzet o;
    const tbeslistak& groot = *o.b.wortel->takken[0];
    const tbeslistak& eind = *groot.takken[1];
    auto midden = [](const TRect& r) { return std::pair{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; };
    struct geval {
        TRect r;
        bool payoff, dik;
        int32_t soort;
        const tbeslistak* knoop;
    };
    const std::vector<geval> gevallen = {
        {eind.naamrect, false, false, raaknaam, &eind},
        {eind.symboolrect, false, false, raakknoopsoort, &eind},
        {eind.symboolrect, true, false, raakwaarde, &eind},
        {eind.kansrect, false, false, raakkans, &eind},
        {eind.kostenrect, false, false, raakkosten, &eind},
        {groot.symboolrect, true, false, raakknoopsoort, &groot},
        {eind.merkrect, false, false, raakknoopsoort, &eind},
    };
    for (const auto& g : gevallen) {
        o.b.alleenpayoff = g.payoff;
        const auto [x, y] = midden(g.r);
        ASSERT_TRUE(o.b.raak(x, y, g.dik)) << g.soort;
        EXPECT_EQ(o.b.raaksoort, g.soort);
        EXPECT_EQ(o.b.raakknoop, g.knoop);
    }
    // With payoff only the costs are not clickable.
    o.b.alleenpayoff = true;
    const auto [kx, ky] = midden(eind.kostenrect);
    EXPECT_TRUE(!o.b.raak(kx, ky, false) || o.b.raaksoort != raakkosten);
    o.b.alleenpayoff = false;
    // A branch only with fat lines; its rectangle starts at the name's left.
    const int32_t tx = (eind.takrect.Left + eind.x) / 2 + 20, ty = eind.y + 4;
    EXPECT_TRUE(!o.b.raak(tx, ty, false) || o.b.raaksoort != raaktak);
    ASSERT_TRUE(o.b.raak(eind.x - 2, ty, true));
    EXPECT_EQ(o.b.raaksoort, raaktak);
    EXPECT_FALSE(o.b.raak(-5000, -5000, true));
}

TEST(Beslistekening, RoodAlleenBijOngeldigeKansen)
{
    tbeslisopzet o;
    o.b.teken(o.beeld.Canvas(), 0, 0, 800, 600, 1);
    EXPECT_FALSE(heeftrood(o.beeld.Image()));
    o.b.zetkans(*o.b.wortel->takken[1]->takken[0], "0.9");
    o.b.bereken();
    o.b.posities();
    o.b.teken(o.beeld.Canvas(), 0, 0, 800, 600, 1);
    EXPECT_TRUE(heeftrood(o.beeld.Image()));
    // The step display frames the current value.
    o.b.zetkans(*o.b.wortel->takken[1]->takken[0], "0.3");
    o.b.bereken();
    o.b.posities();
    o.b.startstappen();
    o.b.teken(o.beeld.Canvas(), 0, 0, 800, 600, 1);
    EXPECT_EQ(o.b.knipperrect, o.b.eerste->emvrect);
    EXPECT_TRUE(heeftrood(o.beeld.Image()));  // "???" in red
    o.b.stopstappen();
    o.b.teken(o.beeld.Canvas(), 0, 0, 800, 600, 1);
    EXPECT_EQ(o.b.knipperrect, (TRect{-100, -100, -10, -10}));
}

TEST(Beslislayout, UitvoervlakOmKnopenEnEindsymbolen)
{
    // By hand: from the nodes' positions and the end symbols' right edges,
    // the top at row 0 unless a node lies higher, 20 pixels of margin left,
    // right and below.
    struct geval {
        int32_t wortelx, wortely, eind1y, eind2y, symbool1, symbool2;
        TRect vlak;
    };
    const geval gevallen[] = {
        {50, 120, 40, 200, 340, 360, {30, 0, 380, 220}},
        // An end above row 0 raises the top; the lower end still bounds the bottom.
        {50, 120, 40, -30, 340, 360, {30, -30, 380, 140}},
        // The wider symbol is the upper end's.
        {80, 60, 10, 90, 420, 360, {60, 0, 440, 110}},
    };
    for (const geval& g : gevallen) {
        tbeslisopzet o(2, 1);
        ASSERT_EQ(o.b.wortel->takken.size(), 2u);
        tbeslistak& w = *o.b.wortel;
        w.x = g.wortelx;
        w.y = g.wortely;
        tbeslistak& e1 = *w.takken[0];
        tbeslistak& e2 = *w.takken[1];
        ASSERT_TRUE(e1.iseind() && e2.iseind());
        e1.x = e2.x = 300;
        e1.y = g.eind1y;
        e2.y = g.eind2y;
        e1.symboolrect.Right = g.symbool1;
        e2.symboolrect.Right = g.symbool2;
        EXPECT_EQ(o.b.uitvoervlak(20), g.vlak) << g.eind2y;
    }
}
