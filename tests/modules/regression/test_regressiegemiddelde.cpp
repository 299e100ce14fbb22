// The regression-to-the-mean page without its window: the class of 300,
// its regression of one score on the other, orders, ranks, the table of
// the thirds, the model's equations and the drawing of strip and plot.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>

#include "core/toeval.h"
#include "modules/regression/regressiegemiddelde.h"
#include "tests/core/datasetbouwer.h"

namespace {

struct tderde {
    int lager, hoger;
    double gem1, gem2;
};

void gemvergelijktabel(const tregressiegemiddelde& k, bool perscore1, const tderde (&v)[3], double totaal1,
                       double totaal2)
{
    const auto& a = perscore1 ? k.aantallen1 : k.aantallen2;
    const auto& g = perscore1 ? k.gemiddelden1 : k.gemiddelden2;
    int lager = 0, hoger = 0;
    for (size_t d = 0; d < 3; ++d) {
        EXPECT_EQ(a[d][0], v[d].lager) << perscore1 << d;
        EXPECT_EQ(a[d][1], v[d].hoger) << perscore1 << d;
        EXPECT_EQ(a[d][2], 100);
        EXPECT_NEAR(double(g[d][0]), v[d].gem1, 1e-9);
        EXPECT_NEAR(double(g[d][1]), v[d].gem2, 1e-9);
        EXPECT_NEAR(double(g[d][2]), v[d].gem2 - v[d].gem1, 1e-9);
        lager += v[d].lager;
        hoger += v[d].hoger;
    }
    EXPECT_EQ(a[3][0], lager);
    EXPECT_EQ(a[3][1], hoger);
    EXPECT_EQ(a[3][2], 300);
    EXPECT_NEAR(double(g[3][0]), totaal1, 1e-9);
    EXPECT_NEAR(double(g[3][1]), totaal2, 1e-9);
}

struct tregressies {
    double r, b21, a21, b12, a12, hoogste;
};

void gemvergelijkregressies(const tregressiegemiddelde& k, const tregressies& v)
{
    ASSERT_TRUE(k.regressieok);
    EXPECT_NEAR(double(k.rsteekproef), v.r, 1e-12);
    EXPECT_NEAR(double(k.b21), v.b21, 1e-12);
    EXPECT_NEAR(double(k.a21), v.a21, 1e-9);
    EXPECT_NEAR(double(k.b12), v.b12, 1e-12);
    EXPECT_NEAR(double(k.a12), v.a12, 1e-9);
    EXPECT_NEAR(double(k.hoogstescore), v.hoogste, 1e-9);
}

bool ispermutatieoplopend(const tregressiegemiddelde& k, const std::vector<int32_t>& orde, int sleutel)
{
    std::vector<int32_t> gesorteerd = orde;
    std::sort(gesorteerd.begin(), gesorteerd.end());
    for (int32_t i = 0; i < 300; ++i)
        if (gesorteerd[static_cast<size_t>(i)] != i)
            return false;
    for (size_t i = 1; i < orde.size(); ++i)
        if (k.personen[static_cast<size_t>(orde[i - 1])].sleutel(sleutel) >
            k.personen[static_cast<size_t>(orde[i])].sleutel(sleutel))
            return false;
    return true;
}

} // namespace

TEST(Regressiegemiddelde, SeededClassMatchesLmAndCor)
{
    // tests/data/regressie/regresptpaginas.py: the generator redone in
    // doubles with talent, luck 1, luck 2 per person, each clamped at 0;
    // cor and lm on the 300 pairs; the thirds from the sorted scores.
    const tvastzaad vast(4242);
    tregressiegemiddelde k;
    k.regressiegemiddelde(tklasmodel{});
    ASSERT_EQ(k.personen.size(), 300u);
    EXPECT_NEAR(double(k.personen[0].score1), 47.1311733634629, 1e-9);
    EXPECT_NEAR(double(k.personen[0].score2), 48.8733438771454, 1e-9);
    gemvergelijkregressies(k, {0.323078289342858, 0.305540390973477, 54.9596806997703, 0.341622856186529,
                               51.4772785590271, 129.65325428504});
    if (HasFatalFailure())
        return;
    gemvergelijktabel(k, true,
                      {{21, 79, 56.6447596299112, 71.4039470838208},
                       {51, 49, 79.2988249476521, 80.1718386366247},
                       {75, 25, 99.3774068868659, 85.203324115173}},
                      78.440330488143, 78.9263699452062);
    gemvergelijktabel(k, false,
                      {{29, 71, 71.454651560024, 59.4015050961168},
                       {46, 54, 79.490166251476, 78.7481108995567},
                       {78, 22, 84.3761736529291, 98.6294938399452}},
                      78.440330488143, 78.9263699452062);
    bouwer::Punt punt;
    EXPECT_EQ(k.tekstr, "r = 0.3231      r²= 0.1044");
    EXPECT_EQ(k.tekst21, "r = 0.3231      r²= 0.1044    score2 = 0.3055 score1 + 54.9597");
    EXPECT_EQ(k.tekst12, "r = 0.3231      r²= 0.1044    score1 = 0.3416 score2 + 51.4773");
}

TEST(Regressiegemiddelde, GivenClassGivesItsRegressionsAndThirds)
{
    // A class without draws: person i has talent i, luck (37 i mod 300) / 10
    // and (53 i mod 300) / 10, so no two scores tie. Expected values from
    // Python (statistics over the 300 pairs, the thirds of the sorted scores).
    tregressiegemiddelde k;
    k.personen.resize(300);
    for (int i = 0; i < 300; ++i) {
        tsuccesscore& p = k.personen[static_cast<size_t>(i)];
        p.talent = i;
        p.geluk1 = ext((i * 37) % 300) / 10;
        p.geluk2 = ext((i * 53) % 300) / 10;
        p.score1 = p.talent + p.geluk1;
        p.score2 = p.talent + p.geluk2;
    }
    k.berekenklas();
    gemvergelijkregressies(k, {0.9902932926976051, 0.9961027609212201, 0.6409009665053702, 0.9845177064411578,
                               2.5460631757516126, 325.3});
    gemvergelijktabel(k, true, {{47, 53, 63.989, 64.281}, {49, 51, 164.508, 164.532}, {52, 48, 264.853, 264.537}},
                      164.45, 164.45);
    gemvergelijktabel(k, false, {{48, 52, 64.654, 63.366}, {50, 50, 164.638, 164.502}, {54, 46, 264.058, 265.482}},
                      164.45, 164.45);
}

TEST(Regressiegemiddelde, EqualScoresCountHigherByScore1AndLowerByScore2)
{
    // Luck around 0 is clamped to 0 on both attempts for 80 persons
    // (regresptpaginas.py, seed 99, model 40 10 0 5).
    const tvastzaad vast(99);
    tregressiegemiddelde k;
    k.regressiegemiddelde({40, 10, 0, 5});
    int gelijk = 0;
    for (const tsuccesscore& p : k.personen) {
        EXPECT_GE(p.geluk1, 0);
        EXPECT_GE(p.geluk2, 0);
        gelijk += p.score1 == p.score2;
    }
    EXPECT_EQ(gelijk, 80);
    EXPECT_NEAR(double(k.rsteekproef), 0.930017151809511, 1e-12);
    gemvergelijktabel(k, true,
                      {{21, 79, 28.8722502582847, 29.7426768663782},
                       {36, 64, 41.1488425899599, 41.6627070406186},
                       {49, 51, 52.743523988305, 51.6310175486385}},
                      40.9215389455165, 41.0121338185451);
    gemvergelijktabel(k, false,
                      {{65, 35, 29.7578702148646, 29.0228366923559},
                       {64, 36, 40.9873550857037, 41.6173165513325},
                       {65, 35, 52.0193915359813, 52.3962482119469}},
                      40.9215389455165, 41.0121338185451);
}

TEST(Regressiegemiddelde, OrdersAreSortedPermutationsAndRanksTheirInverse)
{
    const tvastzaad vast(17);
    tregressiegemiddelde k;
    k.regressiegemiddelde(tklasmodel{});
    EXPECT_TRUE(ispermutatieoplopend(k, k.volgorde1, 0));
    EXPECT_TRUE(ispermutatieoplopend(k, k.volgorde2, 1));
    EXPECT_TRUE(ispermutatieoplopend(k, k.volgordetalent, 2));
    EXPECT_TRUE(ispermutatieoplopend(k, k.volgordegeluk1, 3));
    EXPECT_TRUE(ispermutatieoplopend(k, k.volgordegeluk2, 4));
    for (int32_t i = 0; i < 300; ++i) {
        EXPECT_EQ(k.rang1[static_cast<size_t>(k.volgorde1[static_cast<size_t>(i)])], i);
        EXPECT_EQ(k.rang2[static_cast<size_t>(k.volgorde2[static_cast<size_t>(i)])], i);
    }
    // The slots: by number, by the first total, by talent.
    EXPECT_EQ(k.persooninslot(0, 7), 7);
    EXPECT_EQ(k.persooninslot(1, 7), k.volgorde1[7]);
    EXPECT_EQ(k.persooninslot(5, 299), k.volgordetalent[299]);
    EXPECT_EQ(k.hoogstescore, std::max(k.personen[static_cast<size_t>(k.volgorde1.back())].score1,
                                       k.personen[static_cast<size_t>(k.volgorde2.back())].score2));
}

TEST(Regressiegemiddelde, ModelEquations)
{
    bouwer::Punt punt;
    tmodeltekst t;
    // b = 10² / (10² + 15²) = 4/13, a = 80 - 80 b = 720/13.
    ASSERT_TRUE(toonmodel(tklasmodel{}, t));
    EXPECT_NEAR(double(t.rmodel), 4.0 / 13, 1e-15);
    EXPECT_EQ(t.label20, "r = 0.3077");
    EXPECT_EQ(t.label26, "score2 = 0.3077 score1 + 55.3846");
    EXPECT_EQ(t.label27, "score1 = 0.3077 score2 + 55.3846");
    EXPECT_EQ(t.rho2, "{\\rho} {\\sup 2} = 0.0947");
    // A deviation of 0 leaves the texts as they were.
    for (const tklasmodel& m : {tklasmodel{40, 0, 40, 15}, tklasmodel{40, 10, 40, 0}})
        EXPECT_FALSE(toonmodel(m, t));
    EXPECT_EQ(t.label20, "r = 0.3077");
    // Means of 0 and 10 with deviations 20 and 10: b = 0.8, a = 10 - 8 = 2.
    ASSERT_TRUE(toonmodel({0, 20, 10, 10}, t));
    EXPECT_EQ(t.label26, "score2 = 0.8000 score1 + 2.0000");
}

TEST(Regressiegemiddelde, CellsOfTheTable)
{
    bouwer::Punt punt;
    const tvastzaad vast(4242);
    tregressiegemiddelde k;
    k.regressiegemiddelde(tklasmodel{});
    EXPECT_EQ(geefcel2(k, true, 0, 0).tekst, "score 1");
    EXPECT_EQ(geefcel2(k, false, 0, 0).tekst, "score 2");
    const ttabelcel kop = geefcel2(k, true, 2, 0);
    EXPECT_EQ(kop.tekst + "|" + kop.kop2, "score 2|Hoger");
    EXPECT_EQ(geefcel2(k, true, 3, 0).plaats, ttabelcel::totaalkop);
    EXPECT_EQ(geefcel2(k, true, 6, 0).kop2, "(2) - (1)");
    EXPECT_EQ(geefcel2(k, true, 0, 1).tekst, "Laagste 100");
    EXPECT_EQ(geefcel2(k, true, 0, 3).tekst, "Hoogste 100");
    EXPECT_EQ(geefcel2(k, true, 0, 4).tekst, "Totaal");
    EXPECT_EQ(geefcel2(k, true, 1, 1).tekst, "21");
    EXPECT_EQ(geefcel2(k, true, 3, 4).tekst, "300");
    EXPECT_EQ(geefcel2(k, true, 4, 1).tekst, "56.64");
    EXPECT_EQ(geefcel2(k, false, 6, 3).tekst, "14.25"); // 98.6295 - 84.3762
}

TEST(Regressiegemiddelde, DeviationsOfZeroGiveTheMeansAndStayDrawable)
{
    bouwer::Punt punt;
    const tvastzaad vast(8);
    // Talent without spread: every talent is 30, the luck still varies.
    tregressiegemiddelde k;
    k.regressiegemiddelde({30, 0, 40, 15});
    for (const tsuccesscore& p : k.personen) {
        EXPECT_EQ(p.talent, 30);
        EXPECT_TRUE(std::isfinite(double(p.score1)) && p.score1 < 1000);
    }
    EXPECT_TRUE(k.regressieok);
    // Nothing varies: every score is 70, no correlation, no line.
    k.regressiegemiddelde({30, 0, 40, 0});
    for (const tsuccesscore& p : k.personen)
        EXPECT_EQ(p.score1, 70);
    EXPECT_FALSE(k.regressieok);
    EXPECT_EQ(k.tekstr, "r = ...      r²= ...");
    EXPECT_EQ(k.hoogstescore, 70);
    EXPECT_EQ(geefcel2(k, true, 1, 1).tekst, "0"); // equal scores: all higher by score 1
    EXPECT_EQ(geefcel2(k, false, 1, 1).tekst, "100");
    // All means 0: the highest score is 0, the strip has no scale.
    k.regressiegemiddelde({0, 0, 0, 0});
    EXPECT_EQ(k.hoogstescore, 0);
    TBitmap strip(400, 200), plot(400, 300);
    tekengemiddelde(strip.Canvas(), k, {1, true, true, true}, 6000, 200, 0, 400);
    t_assen assen;
    tekenplot(plot.Canvas(), assen, k, 400, 300, false, true);
    // The black totals have no height; the plot has its diagonal and persons.
    const QImage& beeld = plot.Image();
    int zwart = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            zwart += beeld.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_GT(zwart, 100);
    EXPECT_GT(assen.xas.maximum, assen.xas.minimum);
}

TEST(Regressiegemiddelde, StripPartMatchesTheWholeStrip)
{
    const tvastzaad vast(4242);
    tregressiegemiddelde k;
    k.regressiegemiddelde(tklasmodel{});
    // 3000 pixels for 300 persons: one picture of the whole strip, and a
    // part of it drawn on its own.
    const int64_t W = 3000;
    const int32_t H = 200;
    const tstripkeuze keuze{2, true, true, true};
    TBitmap geheel(static_cast<int>(W), H), deel(517, H);
    tekengemiddelde(geheel.Canvas(), k, keuze, W, H, 0, static_cast<int32_t>(W));
    tekengemiddelde(deel.Canvas(), k, keuze, W, H, 1234, 517);
    EXPECT_EQ(geheel.Image().copy(1234, 0, 517, H), deel.Image());
    EXPECT_EQ(stripbreedte(1366), 20490);
    EXPECT_EQ(stripbreedte(3840), 57600);
}
