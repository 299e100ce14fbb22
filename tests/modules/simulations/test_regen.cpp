// Random rain: one shower's counts, the categories against the binomial
// occupancy law, the grid texts and their column cap, and the charts' data set.
#include <gtest/gtest.h>

#include <numeric>

#include "core/setup.h"
#include "core/toeval.h"
#include "core/numbertext.h"
#include "core/variabele.h"
#include "modules/simulations/regen.h"
#include "modules/simulations/regenveld.h"

TEST(Regen, EenBuiTeltAlleCellenEnDruppels)
{
    const tvastzaad vast(12345);
    tregen r;
    r.start();
    for (int i = 0; i < 50; ++i) {
        r.bui();
        int32_t cellen = 0;
        for (int32_t k = 0; k <= r.topcategorie(); ++k)
            cellen += r.telling(i, k);
        EXPECT_EQ(cellen, 120);
        const auto& c = r.celtellingen();
        EXPECT_EQ(std::accumulate(c.begin(), c.end(), 0), 100);
        EXPECT_EQ(r.telling(i, r.topcategorie() + 1), 0);  // the spare slot
    }
    EXPECT_EQ(r.aantal(), 50);
}

TEST(Regen, BovensteCategorieTeltOokMeer)
{
    // One cell takes every drop: with 30 drops in 1 cell, T = 10 counts it.
    tregen r;
    r.zetrijen(1);
    r.zetkolommen(1);
    r.zetpunten(30);
    r.start();
    r.bui();
    EXPECT_EQ(r.telling(0, 10), 1);
    for (int32_t k = 0; k < 10; ++k)
        EXPECT_EQ(r.telling(0, k), 0);
    // Exactly T drops count there too.
    r.zetpunten(10);
    r.start();
    r.bui();
    EXPECT_EQ(r.telling(0, 10), 1);
    EXPECT_EQ(r.totaal(10), 1);
}

TEST(Regen, GemiddeldenVolgenDeBinomialeBezetting)
{
    // Expected cells with k drops: R*C*dbinom(k, D, 1/(R*C)), scipy.stats.binom.pmf;
    // the standard error of the mean of 10 000 showers from the occupancy
    // variance n p(1-p) + n(n-1)(p_kk - p^2), p_kk the multinomial pair probability.
    struct verwacht {
        int32_t k;
        double gemiddelde, se;
    };
    const verwacht tabel[] = {
        {0, 51.970007624521216, 0.032580490886082836},  {1, 43.672275314723564, 0.052282798919204815},
        {2, 18.166198555284172, 0.03300430949833679},   {3, 4.986799603411341, 0.0189899306595943},
        {4, 1.0162175662413868, 0.009514021484077931},  {5, 0.16396115354482882, 0.003990538951876159},
        {6, 0.021815559645320372, 0.0014728831173689344},
    };
    const tvastzaad vast(20261216);
    tregen r;
    r.start();
    const int32_t n = 10000;
    for (int i = 0; i < n; ++i)
        r.bui();
    for (const verwacht& v : tabel)
        EXPECT_NEAR(static_cast<double>(r.totaal(v.k)) / n, v.gemiddelde, 4 * v.se) << "k = " << v.k;
}

TEST(Regen, KoppenEnCellenVanDeGrids)
{
    tregen r;
    // Three columns: no drop, one or more.
    ASSERT_TRUE(r.kolomeraf());
    EXPECT_FALSE(r.kolomeraf());
    EXPECT_EQ(r.kop(0), "Nr");
    EXPECT_EQ(r.kop(1), "0 pt.");
    EXPECT_EQ(r.kop(2), ">0 pt.");
    ASSERT_TRUE(r.kolomerbij());
    EXPECT_EQ(r.kop(1), "0 pt.");
    EXPECT_EQ(r.kop(2), "1 pt.");
    EXPECT_EQ(r.kop(3), ">1 pt.");
    EXPECT_EQ(r.gemiddeldetekst(0), "Gem.");
    EXPECT_EQ(r.gemiddeldetekst(1), "..");

    // A 1 x 3 field with 4 drops: every shower's cells as a fixture.
    const tvastzaad vast(7);
    r.zetrijen(1);
    r.zetkolommen(3);
    r.zetpunten(4);
    r.start();
    r.bui();
    r.bui();
    for (int32_t i = 0; i < 2; ++i) {
        int32_t leeg = 0, een = 0, meer = 0;
        for (int32_t k = 0; k <= r.topcategorie(); ++k)
            (k == 0 ? leeg : k == 1 ? een : meer) += r.telling(i, k);
        EXPECT_EQ(r.celtekst(1, i + 1), std::to_string(leeg));
        EXPECT_EQ(r.celtekst(2, i + 1), std::to_string(een));
        EXPECT_EQ(r.celtekst(3, i + 1), std::to_string(meer));
    }
    EXPECT_EQ(r.celtekst(0, 2), "2");
    EXPECT_EQ(r.celtekst(1, 3), "");
    EXPECT_EQ(r.celtekst(4, 1), "");
    // The mean of the "more than" column sums the totals from 2 up.
    int64_t som = 0;
    for (int32_t k = 2; k <= r.topcategorie(); ++k)
        som += r.totaal(k);
    const ext gem = static_cast<ext>(som) / 2;
    EXPECT_EQ(r.gemiddeldetekst(3), vastetekst(2, gem));
}

TEST(Regen, KolommenStoppenBijDeBovensteCategorie)
{
    tregen r;
    int32_t erbij = 0;
    while (r.kolomerbij())
        ++erbij;
    // T = 10: columns 0..11, the last counting 10 or more drops.
    EXPECT_EQ(r.gridkolommen(), 12);
    EXPECT_EQ(erbij, 8);
    EXPECT_EQ(r.kop(11), ">9 pt.");
    EXPECT_EQ(r.kop(10), "9 pt.");
    // A start with that grid raises T to L + 3, and the cap with it.
    r.start();
    EXPECT_EQ(r.topcategorie(), 14);
    EXPECT_TRUE(r.kolomerbij());
}

TEST(Regen, GrenzenVanDeInstellingen)
{
    tregen r;
    r.zetrijen(0);
    r.zetkolommen(500);
    r.zetpunten(-3);
    r.zetkeer(0);
    EXPECT_EQ(r.rijen(), 1);
    EXPECT_EQ(r.kolommen(), regenmaxkolommen);
    EXPECT_EQ(r.punten(), 1);
    EXPECT_EQ(r.keer(), 1);
    r.zetpunten(5000000);
    EXPECT_EQ(r.punten(), regenmaxpunten);
    r.zetpunten(50);

    // A settings change discards the last shower's cells.
    r.start();
    r.bui();
    EXPECT_TRUE(r.heeftcellen());
    r.zetrijen(5);
    EXPECT_FALSE(r.heeftcellen());
}

TEST(Regen, KeerOnderHetAantalBeeindigtDeRun)
{
    tregen r;
    r.zetkeer(5);
    r.start();
    for (int i = 0; i < 3; ++i)
        r.bui();
    EXPECT_FALSE(r.klaar());
    r.zetkeer(2);
    EXPECT_TRUE(r.klaar());
}

TEST(Regen, DatasetVanDeGrafieken)
{
    const tvastzaad vast(99);
    tregen r;
    r.start();
    for (int i = 0; i < 12; ++i)
        r.bui();
    const auto d = r.maakdataset();
    tvarlist& vars = *d->variabelen;
    ASSERT_EQ(vars.Count(), 3);
    EXPECT_EQ(vars[0]->naam, "0 pt.");
    EXPECT_EQ(vars[2]->naam, ">1 pt.");
    EXPECT_EQ(vars[0]->soort, soortgeheel);
    EXPECT_EQ(vars[0]->indeling->vast->klassen, regenklassen);
    ASSERT_EQ(d->personen->Count(), 12);
    for (int32_t i = 0; i < 12; ++i) {
        int32_t som = 0;
        for (int32_t c = 0; c < 3; ++c) {
            tgegrecord w;
            d->leeswaarde(*vars[c], (*d->personen)[i], w);
            const int32_t v = w.intwaarde;
            EXPECT_EQ(v, r.kolomwaarde(i, c + 1));
            som += v;
        }
        EXPECT_EQ(som, 120);
    }
}

// The field's grid lines and the drops' squares, worked out by hand.
TEST(Regenveld, GridLinesAndDropSquares)
{
    struct lijn {
        int32_t i, aantal, lengte, m, plaats;
    };
    // 10 cells over 500 pixels are 50 wide; 3 over 100 are cut down to whole pixels.
    for (const lijn& l : {lijn{0, 10, 500, 10, 10}, lijn{3, 10, 500, 10, 160}, lijn{10, 10, 500, 10, 510},
                          lijn{1, 3, 100, 5, 38}, lijn{2, 3, 100, 5, 71}})
        EXPECT_EQ(regenlijn(l.i, l.aantal, l.lengte, l.m), l.plaats) << l.i << " of " << l.aantal;
    struct druppel {
        ext x, y;
        int32_t gw, gh, m, maat;
        TRect vak;
    };
    // (0.5, 0.25) of 400 x 200 after a margin of 10 is (210, 60); a 7-pixel square reaches 3 before it.
    // 12.5 and 37.5 round to the even neighbours 12 and 38.
    for (const druppel& d : {druppel{0.5L, 0.25L, 400, 200, 10, 7, {207, 57, 214, 64}},
                             druppel{0.1234L, 0.9L, 300, 100, 10, 5, {45, 98, 50, 103}},
                             druppel{0.125L, 0.375L, 100, 100, 0, 7, {9, 35, 16, 42}}})
        EXPECT_EQ(regendruppel(d.x, d.y, d.gw, d.gh, d.m, d.maat), d.vak) << static_cast<double>(d.x);
}
