// The state graph: first layouts, dot positions, arcs and loops with their
// heads, hit areas and hit tests, and drawing what a file may hold.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "modules/games/markov/markovgraaf.h"
#include "platform/canvas.h"

using namespace varsmarkov;

namespace {

// Where a point lies relative to a node's ellipse: 1 on its border.
double mg_ellipswaarde(const tpunt& p, QPoint q)
{
    const double a = (q.x() - p.x) / static_cast<double>(p.halvebreedte);
    const double b = (q.y() - p.y) / static_cast<double>(p.halvehoogte);
    return a * a + b * b;
}

} // namespace

TEST(MarkovGraaf, EersteLayout)
{
    struct Geval {
        int32_t n;
        std::vector<std::array<int32_t, 3>> verwacht;  // x, y, loop angle of nodes 1..n
    };
    // Paint box 800 x 600.
    const Geval gevallen[] = {
        {2, {{200, 300, 180}, {400, 300, 0}}},
        {3, {{160, 400, 90}, {320, 200, 270}, {480, 400, 0}}},
        {4, {{266, 200, 180}, {533, 200, 0}, {533, 400, 0}, {266, 400, 180}}},
        // Nodes 1 and 2 on top, 3, 4 and 5 from right to left below.
        {5, {{266, 200, 180}, {533, 200, 0}, {600, 400, 0}, {400, 400, 90}, {200, 400, 180}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.n);
        tmatrix m(g.n);
        eerstelayout(m, 800, 600);
        for (int32_t i = 1; i <= g.n; ++i) {
            const tpunt& p = m.punten[static_cast<size_t>(i)];
            EXPECT_EQ(p.x, g.verwacht[static_cast<size_t>(i - 1)][0]) << i;
            EXPECT_EQ(p.y, g.verwacht[static_cast<size_t>(i - 1)][1]) << i;
            EXPECT_EQ(p.lushoek, g.verwacht[static_cast<size_t>(i - 1)][2]) << i;
            // Loops to the left measure the height, the others the width.
            EXPECT_EQ(p.lusgrootte, p.lushoek == 180 ? 35 / 2 + 15 : 50 / 2 + 15) << i;
        }
    }
}

TEST(MarkovGraaf, StippenPerPlaatsing)
{
    tpunt p(1, 1);
    p.x = 200;
    p.y = 100;
    struct Geval {
        uint8_t plaatsing;
        QPoint eerste, vijfde, zesde, zesentwintigste;
    };
    // Dot c: column c div 5 + c div 25, row c mod 5, 10 pixels apart; the
    // 26th dot (c = 25) stands one column further after an extra gap.
    const Geval gevallen[] = {
        {0, {210, 135}, {210, 175}, {220, 135}, {270, 135}},
        {1, {200, 55}, {200, 15}, {210, 55}, {260, 55}},
        {2, {140, 100}, {140, 60}, {130, 100}, {80, 100}},
        {3, {260, 100}, {260, 60}, {270, 100}, {320, 100}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.plaatsing);
        p.plaatsing = g.plaatsing;
        EXPECT_EQ(stippositie(p, 0), g.eerste);
        EXPECT_EQ(stippositie(p, 4), g.vijfde);
        EXPECT_EQ(stippositie(p, 5), g.zesde);
        EXPECT_EQ(stippositie(p, 25), g.zesentwintigste);
    }
}

TEST(MarkovGraaf, BoogTussenTweeKnopen)
{
    tmatrix m(2);
    m.punten[1].x = 100;
    m.punten[1].y = 100;
    m.punten[2].x = 300;
    m.punten[2].y = 100;
    const tpunt& a = m.punten[1];
    const tpunt& b = m.punten[2];
    const tboog boog = berekenboog(a, b, 50, 1);
    // Length 2d = 200 along the line, width 2w = 100 across it.
    const std::array<QPoint, 4> hoeken = {QPoint(100, 50), QPoint(300, 50), QPoint(300, 150), QPoint(100, 150)};
    EXPECT_EQ(boog.hoeken, hoeken);
    // The apex bulges 50 pixels below the middle (y grows downwards, cos 0 = 1).
    EXPECT_EQ(boog.top, QPoint(200, 150));
    ASSERT_TRUE(boog.metkop);
    ASSERT_FALSE(boog.lijnen.empty());
    // The first segment leaves a's ellipse (to within a rounded pixel), the
    // head stands on b's border.
    EXPECT_LT(mg_ellipswaarde(a, boog.lijnen.front().first), 1.0);
    EXPECT_GT(mg_ellipswaarde(a, boog.lijnen.front().second), 0.95);
    EXPECT_GT(mg_ellipswaarde(a, boog.lijnen[1].second), 1.0);
    EXPECT_NEAR(mg_ellipswaarde(b, boog.tip), 1.0, 0.08);
    // Barbs 15 back and 10 aside: about 18 pixels from the tip.
    for (const QPoint& q : boog.kop) {
        const double afstand = std::hypot(q.x() - boog.tip.x(), q.y() - boog.tip.y());
        EXPECT_NEAR(afstand, q == boog.kop[2] ? 15.0 : std::hypot(15.0, 10.0), 1.0);
    }
    // The other side bulges upwards.
    EXPECT_EQ(berekenboog(a, b, 50, 0).top, QPoint(200, 50));
}

TEST(MarkovGraaf, LusVerlaatEnKeertTerugMetDeKopOpDeRand)
{
    tmatrix m(1 + 1);
    tpunt& a = m.punten[1];
    a.x = 300;
    a.y = 200;
    a.lusgrootte = 40;
    for (int32_t hoek : {0, 90, 180, 270}) {
        SCOPED_TRACE(hoek);
        a.lushoek = hoek;
        const tboog boog = berekenboog(a, a, 50, 1);
        ASSERT_FALSE(boog.lijnen.empty());
        bool buiten = false;
        for (const auto& [van, naar] : boog.lijnen)
            buiten = buiten || mg_ellipswaarde(a, naar) > 1.2;
        EXPECT_TRUE(buiten);
        ASSERT_TRUE(boog.metkop);
        EXPECT_NEAR(mg_ellipswaarde(a, boog.tip), 1.0, 0.08);
    }
}

TEST(MarkovGraaf, OntaardeBogenTekenenNietsSchadelijks)
{
    tmatrix m(2);
    for (int32_t i = 1; i <= 2; ++i) {
        m.punten[static_cast<size_t>(i)].x = 100;
        m.punten[static_cast<size_t>(i)].y = 100;
    }
    // Two nodes at one place: d = 0, nothing leaves a and so nothing reaches b.
    const tboog samen = berekenboog(m.punten[1], m.punten[2], 50, 1);
    for (const auto& [van, naar] : samen.lijnen) {
        EXPECT_LT(std::abs(van.x()), 16001);
        EXPECT_LT(std::abs(naar.y()), 16001);
    }
    // A loop of size 0 and width 0 stays at the centre: no head without a direction.
    m.punten[1].lusgrootte = 0;
    const tboog nul = berekenboog(m.punten[1], m.punten[1], 0, 1);
    EXPECT_FALSE(nul.metkop);
    // Positions at the limits of a file and a node never placed stay in the pixel range.
    m.punten[1].x = 10'000'000;
    m.punten[2].x = nietgeplaatst;
    const tboog ver = berekenboog(m.punten[1], m.punten[2], 10'000'000, 0);
    for (const QPoint& q : ver.hoeken) {
        EXPECT_LE(std::abs(q.x()), 16000);
        EXPECT_LE(std::abs(q.y()), 16000);
    }
}

TEST(MarkovGraaf, RaakTesten)
{
    tpunt p(1, 1);
    p.x = 100;
    p.y = 100;
    EXPECT_TRUE(p.binnen(100, 100));
    EXPECT_TRUE(p.binnen(149, 100));
    EXPECT_FALSE(p.binnen(150, 100));  // on the border is outside
    EXPECT_FALSE(p.binnen(100, 135));
    EXPECT_TRUE(p.binnen(100, 134));

    const std::array<std::array<int32_t, 2>, 4> ruit = {{{0, 10}, {10, 0}, {20, 10}, {10, 20}}};
    EXPECT_TRUE(inveelhoek({10, 10}, ruit));
    EXPECT_TRUE(inveelhoek({3, 10}, ruit));
    EXPECT_FALSE(inveelhoek({2, 2}, ruit));
    EXPECT_FALSE(inveelhoek({25, 10}, ruit));

    const trechthoek r{10, 20, 30, 40};
    EXPECT_TRUE(inrechthoek(11, 21, r));
    EXPECT_FALSE(inrechthoek(10, 30, r));
    EXPECT_FALSE(inrechthoek(20, 40, r));

    // The 4 x 4 example drawn: nodes by their ellipse, arrows by their area,
    // empty cells never.
    int argc = 1;
    char naam[] = "test";
    char* argv[] = {naam, nullptr};
    QGuiApplication* app = qApp ? nullptr : new QGuiApplication(argc, argv);
    auto m = tmatrix::createmarkov(4);
    m->controleer();
    eerstelayout(*m, 800, 600);
    TBitmap beeld(800, 600);
    tekengraaf(beeld.Canvas(), 800, 600, m.get(), {});
    EXPECT_EQ(geraaktpunt(*m, {m->punten[3].x, m->punten[3].y}), 3);
    EXPECT_EQ(geraaktpunt(*m, {5, 5}), 0);
    // The arc from A to B bulges upwards from the top row; its apex is on it.
    const tboog ab = berekenboog(m->punten[1], m->punten[2], 50, 1);
    int32_t i = 0, j = 0;
    ASSERT_TRUE(geraaktepijl(*m, ab.top + QPoint(0, ab.top.y() > m->punten[1].y ? -3 : 3), i, j));
    EXPECT_TRUE((i == 2 && j == 1) || (i == 1 && j == 2));
    // The cell from C to A is 0: its arrow is never hit.
    m->punten[1].verbindingen[3].hoeken = {{{0, 0}, {800, 0}, {800, 600}, {0, 600}}};
    EXPECT_FALSE(geraaktepijl(*m, {790, 590}, i, j));
    // The name rectangle sits on the centre line.
    EXPECT_EQ(m->punten[1].naamrect.bottom, m->punten[1].y);
    EXPECT_LT(m->punten[1].naamrect.left, m->punten[1].x);
    delete app;
}

TEST(MarkovGraaf, TekentMetStippenEnZonderMatrix)
{
    int argc = 1;
    char naam[] = "test";
    char* argv[] = {naam, nullptr};
    QGuiApplication* app = qApp ? nullptr : new QGuiApplication(argc, argv);
    TBitmap beeld(400, 300);
    tekengraaf(beeld.Canvas(), 400, 300, nullptr, {});
    EXPECT_EQ(beeld.Canvas().Pixel(200, 150), clWhite);

    // 27 categories with dots at the last ones: colours wrap past the palette.
    tmatrix m(27);
    for (int32_t i = 1; i <= 27; ++i)
        m.cellen(i, i) = 1;
    m.zetpijlwaarden();
    m.vector.waarden[27] = 3;
    m.vector.waarden[14] = 2;
    m.controleer();
    m.berekentotaal();
    ASSERT_TRUE(m.stippen);
    eerstelayout(m, 400, 300);
    twandeling w;
    w.start(m);
    const auto toestanden = berekentoestanden(m);
    tgraafbeeld b;
    b.simuleren = true;
    b.stap = 3;
    b.stippen = true;
    b.toestanden = &toestanden;
    b.wandeling = &w;
    tekengraaf(beeld.Canvas(), 400, 300, &m, b);
    EXPECT_EQ(kleurnummer(13), 0);
    EXPECT_EQ(kleurnummer(27), 1);
    delete app;
}
