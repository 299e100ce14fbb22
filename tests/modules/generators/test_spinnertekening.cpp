// The spinner wheels: layout, colour and label steps, and a pointer at rest
// standing over the sector its outcome chose.
#include <gtest/gtest.h>

#include <cmath>

#include "core/assen.h"
#include "core/toeval.h"
#include "modules/generators/spinnergrafiek.h"
#include "modules/generators/spinnertekening.h"

namespace {

const ext stpi = std::acos(static_cast<ext>(-1));

// The colour under the line of a pointer at angle `hoek`, at 70% of the radius.
TColor stonderwijzer(TBitmap& b, const tspinnerschikking& s, ext hoek)
{
    const QPoint q = spinnerwijzerpunt(s.middenx(0), s.middeny(), hoek, 0, s.straal * 7 / 10);
    return b.Canvas().Pixel(q.x(), q.y());
}

// Whether fraction r lies within a hair of a sector edge k / T, where the
// outline is drawn.
bool stbijgrens(ext r, int T)
{
    const ext x = r * T;
    return std::fabs(x - std::nearbyint(x)) < 0.02L * T / 10;
}

} // namespace

TEST(Spinnertekening, WijzerInRustStaatOpDeGekozenSector)
{
    const tvastzaad vast(31);
    for (bool willekeurig : {false, true}) {
        tspinner d;  // red 3, yellow 2, green 5, purple 0, blue 0
        d.ballen[4].aantal = 4;  // blue joins: 14 sectors, more than one slice per colour
        d.willekeurigeposities = willekeurig;
        d.controleertotaal();
        d.maakkleursectoren();
        TBitmap b(500, 400);
        tspinnerbeeld beeld;
        const tspinnerschikking s = tekenspinnerschijven(b, d, beeld);
        const auto& kleuren = spinnerkleuren();
        int getoetst = 0;
        for (int i = 0; i < 2000; ++i) {
            const ext r = trekuniform();
            if (stbijgrens(r, d.totaal))
                continue;
            const int32_t k = d.uitkomst(0, r);
            ASSERT_GE(k, 0);
            EXPECT_EQ(stonderwijzer(b, s, 2 * stpi * r), kleuren[d.ballen[k].kleur].kleur)
                << "r " << static_cast<double>(r) << (willekeurig ? " random" : " in order");
            ++getoetst;
        }
        EXPECT_GT(getoetst, 1500);
    }
}

TEST(Spinnertekening, BernoulliGroenEenKwartVanafTwaalfUur)
{
    tspinner d;
    tspinnerbeeld beeld;
    beeld.soort = spinnerverdelingssoort;
    beeld.verdeling.soort = spinnerbernoulli;
    beeld.verdeling.p = 0.25L;
    TBitmap b(500, 400);
    const tspinnerschikking s = tekenspinnerschijven(b, d, beeld);
    EXPECT_EQ(stonderwijzer(b, s, 2 * stpi * 0.1L), clLime);
    EXPECT_EQ(stonderwijzer(b, s, 2 * stpi * 0.24L), clLime);
    EXPECT_EQ(stonderwijzer(b, s, 2 * stpi * 0.26L), clRed);
    EXPECT_EQ(stonderwijzer(b, s, 2 * stpi * 0.9L), clRed);
    // A p that does not read leaves the rim white.
    beeld.pgelezen = false;
    tekenspinnerschijven(b, d, beeld);
    EXPECT_EQ(stonderwijzer(b, s, 2 * stpi * 0.1L), clWhite);
}

TEST(Spinnertekening, WielenSchuivenInEenSmalVenster)
{
    // Eight number wheels in 600 x 300: radius 150 - 30, two per view,
    // margin (600 - 2 * 240) / 4, scroll maximum (30 + 120) * 2 * 8 - 600.
    tspinnerschikking s = schikspinners(600, 300, 8, false, 0);
    EXPECT_EQ(s.straal, 120);
    EXPECT_EQ(s.perbeeld, 2);
    EXPECT_EQ(s.tussenruimte, 30);
    EXPECT_TRUE(s.schuifbalk);
    EXPECT_EQ(s.schuifmax, 1800);
    EXPECT_EQ(s.eerste, 0);
    EXPECT_EQ(s.laatste, 3);  // (0 + 600) / 300 + 1
    s = schikspinners(600, 300, 8, false, 1800);
    EXPECT_EQ(s.eerste, 6);
    EXPECT_EQ(s.laatste, 7);
    EXPECT_EQ(s.middenx(7), 300 * 7 + 150 - 1800);
    // Colour wheels have no room for labels: radius 150 - 20 and no gap needed.
    s = schikspinners(1366, 300, 3, true, 0);
    EXPECT_EQ(s.straal, 130);
    EXPECT_EQ(s.perbeeld, 3);
    EXPECT_FALSE(s.schuifbalk);
    // A window too small for a wheel still lays one out.
    s = schikspinners(10, 10, 5, false, 0);
    EXPECT_GE(s.straal, 1);
    EXPECT_GE(s.perbeeld, 1);
}

TEST(Spinnertekening, KleurstapScheidtEersteEnLaatsteWaarde)
{
    for (int n = 2; n <= 5000; ++n) {
        const int k = spinnerkleurstap(n);
        EXPECT_NE(0 % k, (n - 1) % k) << n;  // value 0 and value n - 1 differ in colour
    }
    EXPECT_EQ(spinnerkleurstap(100), 2);
    EXPECT_EQ(spinnerkleurstap(7), 4);  // 6 is divisible by 2 and 3
    EXPECT_EQ(spinnerkleurstap(3), 3);  // three values, three colours
}

TEST(Spinnertekening, LabelstapVanHetDiscreteWiel)
{
    const std::pair<int64_t, int> gevallen[] = {{5, 1}, {49, 1}, {50, 10},  {99, 10},  {100, 25},
                                                {249, 25}, {250, 50}, {999, 50}, {1000, 100}};
    for (auto [bereik, stap] : gevallen)
        EXPECT_EQ(spinnerlabelstap(bereik), stap) << bereik;
}

TEST(Spinnertekening, HistogramPasNaVijftigRondes)
{
    const tvastzaad vast(8);
    tspinner d;
    tspinnerverdeling v;
    v.soort = spinneruniformdiscreet;
    d.aantalkeer = 60;
    std::string fout;
    ASSERT_TRUE(spinnerkanstarten(d, spinnerverdelingssoort, v, fout));
    tspinnerrun run(d, spinnerverdelingssoort, v);
    TBitmap b(400, 300);
    t_as as;
    for (int i = 0; i < 60; ++i) {
        run.ronde();
        run.voegtoe();
    }
    // Every value 1 .. 6 came up; the classes count all rounds.
    const tspinnerklassen k = spinnerklassen(*run.resultaat, *run.spinnervariabele(0));
    EXPECT_EQ(k.totaal(), 60);
    ASSERT_FALSE(k.aantallen.empty());
    EXPECT_NO_THROW(tekenspinnerverdeling(b, as, run, *run.spinnervariabele(0)));
    EXPECT_NO_THROW(tekenspinnertaart(b, run, *run.spinnervariabele(0), 0));
}

TEST(Spinnertekening, NieuweLijstKrijgtNieuweSectoren)
{
    const tvastzaad vast(9);
    tspinner d;
    d.willekeurigeposities = true;
    d.getallenlijst = {"1 2 3 4"};
    d.lijstverwerkt = false;
    TBitmap b(400, 300);
    tspinnerbeeld beeld;
    beeld.soort = spinnergetalsoort;
    tekenspinnerschijven(b, d, beeld);
    // The same count of numbers, fewer different values: the start reads
    // the list and the sectors must follow it.
    d.getallenlijst = {"5 5 5 5"};
    d.lijstverwerkt = false;
    std::string fout;
    ASSERT_TRUE(spinnerkanstarten(d, spinnergetalsoort, {}, fout));
    for (int32_t g : d.getalsectoren)
        EXPECT_LT(g, static_cast<int32_t>(d.waarden.size()));
    const tspinnerschikking s = tekenspinnerschijven(b, d, beeld);
    EXPECT_EQ(stonderwijzer(b, s, 2 * stpi * 0.375L), spinnerpalet[0]);
}

TEST(Spinnertekening, TaartVanDeUitkomsten)
{
    // Radius the smaller of (h - 80) / 2 and (w - 40) / 2, at least 1; the
    // centre in the middle, a radius and 20 pixels down.
    const struct {
        int w, h, straal, cx, cy;
    } maten[] = {{400, 300, 110, 200, 130}, {100, 300, 30, 50, 50}, {30, 50, 1, 15, 21}};
    for (const auto& m : maten) {
        const tspinnertaart t = spinnertaart(m.w, m.h);
        EXPECT_EQ(t.straal, m.straal) << m.w << "x" << m.h;
        EXPECT_EQ(t.cx, m.cx) << m.w << "x" << m.h;
        EXPECT_EQ(t.cy, m.cy) << m.w << "x" << m.h;
    }
    // Counts 2, 0, 3, 5 of 10: the empty class gets no slice. A label sits
    // half way, at pi/2 - pi (van + tot) radians.
    const struct {
        size_t klasse;
        ext van, tot, hoek;
    } verwacht[] = {{0, 0, 0.2L, 0.3L * stpi}, {2, 0.2L, 0.5L, -0.2L * stpi}, {3, 0.5L, 1, -stpi}};
    const std::vector<tspinnersector> s = spinnersectoren({2, 0, 3, 5}, 10);
    ASSERT_EQ(s.size(), 3u);
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].klasse, verwacht[i].klasse) << i;
        EXPECT_NEAR(s[i].van, verwacht[i].van, 1e-15L) << i;
        EXPECT_NEAR(s[i].tot, verwacht[i].tot, 1e-15L) << i;
        EXPECT_NEAR(s[i].labelhoek, verwacht[i].hoek, 1e-15L) << i;
    }
    // A total above the counts leaves the rest of the pie open; no total, no slices.
    const std::vector<tspinnersector> open = spinnersectoren({1, 1}, 8);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_NEAR(open[1].van, 0.125L, 1e-15L);
    EXPECT_NEAR(open[1].tot, 0.25L, 1e-15L);
    EXPECT_TRUE(spinnersectoren({4}, 0).empty());
    EXPECT_TRUE(spinnersectoren({0, 0}, 5).empty());
}
