// The scatter plot's chart drawn headless: bands by level, the residual
// view, the nearest point of a press, the line search and its squares.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

#include "core/toeval.h"
#include "modules/regression/puntenwolk.h"
#include "tests/meldingvanger.h"
#include "tests/modules/regression/regressiedata.h"

using namespace regressiedata;

namespace {

constexpr int breedte = 800, hoogte = 600;

// Pixels of one colour inside the plot area of the last drawing.
int telkleur(const QImage& beeld, const tpuntenwolk& w, TColor kleur, int* linkerste = nullptr)
{
    int n = 0;
    if (linkerste)
        *linkerste = INT32_MAX;
    for (int y = w.assen.yas.y1; y <= w.assen.yas.y2; ++y)
        for (int x = w.assen.xas.x1; x <= w.assen.xas.x2; ++x)
            if (bgrvankleur(beeld.pixelColor(x, y)) == kleur) {
                ++n;
                if (linkerste)
                    *linkerste = std::min(*linkerste, x);
            }
    return n;
}


} // namespace

class Grafiek : public ::testing::Test {
protected:
    void SetUp() override { herstelpuntenwolkstand(); }
    void TearDown() override { herstelpuntenwolkstand(); }

    Data f;
    tpuntenwolk w;
    TBitmap bm;

    const QImage& teken()
    {
        EXPECT_TRUE(w.tekenregressie(bm, breedte, hoogte, clWhite));
        return bm.Image();
    }
};

// "1" and "0" draw no bands, nor do unreadable levels; "0.95" does. An
// unreadable level also leaves the linear line out, without a message.
TEST_F(Grafiek, BandsFollowTheLevel)
{
    vul(w, f.d, f.x, f.y);
    puntenwolkstand().bandenaan = true;
    tmeldingvanger vanger;
    struct geval {
        const char* niveau;
        bool banden;
    };
    for (const geval g : {geval{"0.95", true}, geval{"0,8", true}, geval{"1", false}, geval{"0", false},
                          geval{"abc", false}, geval{"", false}}) {
        SCOPED_TRACE(g.niveau);
        puntenwolkstand().bandenniveau = g.niveau;
        for (int soort : {modellineair, modelkwadratisch, modelexponentieel, modelmacht}) {
            w.model = soort;
            const QImage& b = teken();
            EXPECT_EQ(telkleur(b, w, clRed) > 0, g.banden) << soort;
            EXPECT_EQ(telkleur(b, w, clLime) > 0, g.banden) << soort;
        }
    }
    EXPECT_TRUE(vanger.teksten.empty());

    // The linear line: black pixels on it at mid-range, gone with "abc".
    puntenwolkstand().bandenaan = false;
    w.model = modellineair;
    auto oplijn = [&] {
        const QImage& b = teken();
        const ext x = (w.assen.xas.minimum + w.assen.xas.maximum) / 2;
        const tschalen s{(w.assen.xas.x2 - w.assen.xas.x1) / (w.assen.xas.maximum - w.assen.xas.minimum), 0,
                         (w.assen.yas.y1 - w.assen.yas.y2) / (w.assen.yas.maximum - w.assen.yas.minimum), 0};
        const int px = int(std::lround(double(w.assen.xas.x1 + (x - w.assen.xas.minimum) * s.sx)));
        const int py = int(std::lround(double(w.assen.yas.y2 + (w.geheel.a + w.geheel.b * x - w.assen.yas.minimum) * s.sy)));
        int zwart = 0;
        for (int dy = -2; dy <= 2; ++dy)
            zwart += bgrvankleur(b.pixelColor(px, py + dy)) == clBlack;
        return zwart > 0;
    };
    puntenwolkstand().bandenniveau = "0.95";
    EXPECT_TRUE(oplijn());
    puntenwolkstand().bandenniveau = "abc";
    EXPECT_FALSE(oplijn());
    EXPECT_TRUE(vanger.teksten.empty());
}

// The power curve and its bands begin at the first x > 0 of the range.
TEST_F(Grafiek, PowerBandsStartRightOfZero)
{
    vul(w, f.d, f.x, f.y);
    puntenwolkstand().bandenaan = true;
    w.model = modelmacht;
    int links = 0;
    const QImage& b = teken();
    ASSERT_GT(telkleur(b, w, clRed, &links), 0);
    ASSERT_LT(w.assen.xas.minimum, 0);
    const ext stap = (w.assen.xas.maximum - w.assen.xas.minimum) / 100;
    const ext eerste = w.assen.xas.minimum + std::ceil(double(-w.assen.xas.minimum / stap + 1e-9)) * stap;
    const int pixel = w.assen.xas.geefpixel(eerste);
    EXPECT_GE(links, pixel - 1);
}

// X all equal: the range is x - 1 .. x + 1 and only points are drawn.
// (An integer X: a constant real variable's extremes are already widened
// by the data set to one unit of its last decimal.)
TEST_F(Grafiek, ConstantXDrawsOnlyPoints)
{
    tsetup d;
    tvariabele* x = bouwer::voegtoe(d, "x", soortgeheel);
    tvariabele* y = bouwer::voegtoe(d, "y", soortreal);
    for (ext v : {1.0L, 2.0L, 4.0L, 8.0L}) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(bouwer::o(x), 3);
        p->zetreal(bouwer::o(y), v);
    }
    vul(w, d, x, y);
    puntenwolkstand().bandenaan = true;
    w.prepareform(bm.Canvas(), breedte, hoogte);
    EXPECT_EQ(w.assen.xas.minimum, 2);
    EXPECT_EQ(w.assen.xas.maximum, 4);
    const QImage& b = teken();
    EXPECT_EQ(telkleur(b, w, clRed), 0);
    EXPECT_GT(telkleur(b, w, clPurple), 0);
    for (int r = 0; r < 4; ++r)
        EXPECT_GE(w.schermx[size_t(r)], 0);
}

// The exponential residual view: a record with y <= 0 counts for the
// vertical range but is not drawn and keeps no position, so a press on
// its place opens nothing; the drawn points keep theirs.
TEST_F(Grafiek, ResidualViewOfTheExponentialModel)
{
    vul(w, f.d, f.x, f.y);
    w.model = modelexponentieel;
    w.beeld.residu = true;
    teken();
    ext M = 0;
    for (const tpuntenpaar& q : w.paren())
        M = std::max(M, std::fabs(q.y - std::exp(w.geheel.lna + w.geheel.lnb * q.x)));
    EXPECT_NEAR(double(w.assen.yas.maximum), double(1.1L * M), 1e-12);
    // Record 3 holds the pair (0.5, -0.5).
    EXPECT_EQ(w.schermx[3], -1);
    EXPECT_EQ(w.schermy[3], -1);
    for (int r : {1, 2, 4, 12})
        EXPECT_GE(w.schermx[size_t(r)], 0) << r;
    EXPECT_EQ(w.schermx[0], -1);  // excluded
    const int px = w.assen.xas.geefpixel(0.5L);
    const int r = w.dichtstbijzijnde(px, 0);
    EXPECT_NE(r, 3);
    // The box of a drawn point shows its residual.
    const int r4 = w.dichtstbijzijnde(w.schermx[4], w.schermy[4]);
    EXPECT_EQ(r4, 4);
    EXPECT_NEAR(double(w.residu[4]), double(1.2L - std::exp(w.geheel.lna + w.geheel.lnb * 1)), 1e-15);

    // Without the fit the panel shows axes and zero line only, and the
    // ranges stay.
    Paren c({1, 2, 3, 4}, {5, 5, 5, 5});
    vul(w, c.d, c.x, c.y);
    const ext voor = w.assen.yas.maximum;
    EXPECT_FALSE(w.maakresidu_uitvoer(modellineair));
    EXPECT_EQ(w.assen.yas.maximum, voor);
    const QImage& b = teken();
    EXPECT_EQ(telkleur(b, w, clPurple), 0);
}

// The nearest point by |dx| + |dy|: the earlier record on a tie, none at 40 or more.
TEST_F(Grafiek, NearestPointOfAPress)
{
    vul(w, f.d, f.x, f.y);
    w.schermx.assign(5, -1);
    w.schermy.assign(5, -1);
    w.schermx[1] = 100, w.schermy[1] = 100;
    w.schermx[2] = 110, w.schermy[2] = 100;
    w.schermx[4] = 300, w.schermy[4] = 300;
    EXPECT_EQ(w.dichtstbijzijnde(105, 100), 1);
    EXPECT_EQ(w.dichtstbijzijnde(109, 101), 2);
    EXPECT_EQ(w.dichtstbijzijnde(100, 139), 1);
    EXPECT_EQ(w.dichtstbijzijnde(100, 140), -1);
    EXPECT_EQ(w.dichtstbijzijnde(280, 320), -1);
    EXPECT_EQ(w.dichtstbijzijnde(290, 305), 4);
}

// The pupil's line: the same seed gives the same line; the sum of squares
// is that of the line; with "Kwadraten" the points stay purple and only
// the squares are aqua.
TEST_F(Grafiek, LineSearchAndItsSquares)
{
    vul(w, f.d, f.x, f.y);
    int h1 = 0, c1 = 0, h2 = 0, c2 = 0;
    randseed = 4711;
    w.preparelijn(breedte, hoogte, h1, c1);
    const tzoeklijn eerst = w.zoek;
    randseed = 4711;
    w.preparelijn(breedte, hoogte, h2, c2);
    EXPECT_EQ(h1, h2);
    EXPECT_EQ(c1, c2);
    EXPECT_EQ(eerst.niveaunul, w.zoek.niveaunul);
    EXPECT_EQ(eerst.helling, w.zoek.helling);
    for (int p : {h1, c1, w.zoek.niveaunul, w.zoek.hellingnul}) {
        EXPECT_GE(p, 20);
        EXPECT_LE(p, 79);
    }
    // Back at both zeros the line is the best line.
    w.bepaalzoeklijn(w.zoek.hellingnul, w.zoek.niveaunul);
    EXPECT_NEAR(double(w.zoek.helling), double(w.geheel.b), 1e-15);
    EXPECT_NEAR(double(w.zoek.constante), double(w.geheel.a), 1e-13);
    // One step right on "Helling" raises the slope by the slope step.
    w.bepaalzoeklijn(w.zoek.hellingnul + 1, w.zoek.niveaunul);
    EXPECT_GT(w.zoek.helling, w.geheel.b);

    w.bepaalzoeklijn(h1, c1);
    w.beeld.zoeken = true;
    w.beeld.kwadraten = true;
    teken();
    ext ss = 0;
    for (size_t i = 0; i < X.size(); ++i) {
        const ext e = Y[i] - w.zoek.helling * X[i] - w.zoek.constante;
        ss += e * e;
    }
    EXPECT_NEAR(double(w.kwadratensom), double(ss), 1e-9);

    // Points close to the best line, so the squares stay small and apart.
    const std::vector<ext> xs = {1, 2, 3, 4, 5, 6, 7, 8};
    Paren p(xs, {2.1L, 3.9L, 6.05L, 8.0L, 9.9L, 12.1L, 14.0L, 15.95L});
    vul(w, p.d, p.x, p.y);
    w.preparelijn(breedte, hoogte, h1, c1);
    w.bepaalzoeklijn(w.zoek.hellingnul, w.zoek.niveaunul);
    const QImage& b = teken();
    EXPECT_GT(telkleur(b, w, clAqua), 0);
    for (const tpuntenpaar& q : w.paren()) {
        const int x = w.schermx[size_t(q.record)], y = w.schermy[size_t(q.record)];
        // A pixel of the dot that no square covers: the one on the line's side is
        // covered, the opposite edge of the dot is not.
        const ext e = q.y - w.zoek.helling * q.x - w.zoek.constante;
        const int dy = e > 0 ? -3 : 3;
        EXPECT_EQ(bgrvankleur(b.pixelColor(x, y + dy)), clPurple) << q.record;
    }
}

// No pair at all (empty data set, or every cell missing): the chart draws
// its axes only, in every view, and a press finds nothing.
TEST_F(Grafiek, NoPairsDrawsTheAxesOnly)
{
    for (size_t aantal : {size_t(0), size_t(3)}) {
        Paren p(std::vector<ext>(aantal, ontbrekend), std::vector<ext>(aantal, 2));
        vul(w, p.d, p.x, p.y);
        puntenwolkstand().bandenaan = true;
        for (int soort : {modellineair, modelmacht}) {
            w.model = soort;
            for (bool residu : {false, true}) {
                w.beeld.residu = residu;
                const QImage& b = teken();
                EXPECT_EQ(telkleur(b, w, clPurple), 0);
                EXPECT_EQ(telkleur(b, w, clRed), 0);
            }
        }
        EXPECT_EQ(w.dichtstbijzijnde(100, 100), -1);
    }
}
