// Randomized response: the settings check, the expected counts, the scale
// top, seeded estimates against their binomial law, the grid and the result
// data set, and results that keep the settings of their run.
#include <gtest/gtest.h>

#include <cmath>

#include "core/numbertext.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "modules/simulations/randomresponse.h"

namespace {

ext rrwaarde(const tsetup& s, int32_t rec, int32_t kol)
{
    tgegrecord w;
    const tvariabele& v = *(*s.variabelen)[kol];
    s.leeswaarde(v, (*s.personen)[rec], w);
    return v.soort == soortreal ? w.realwaarde : static_cast<ext>(w.intwaarde);
}

}  // namespace

TEST(RrInstellingen, ControleNoemtDeFouteInstelling)
{
    struct geval {
        trrinstellingen s;
        const char* woord;  // part of the message, empty when good
    };
    const geval gevallen[] = {
        {{100, 0.5L, 0.3L, 0.6L}, ""},
        {{2, 0.000001L, 0.999999999L, 0.5L}, ""},
        {{1, 0.5L, 0.3L, 0.6L}, "ondervraagden"},
        {{100, 0, 0.3L, 0.6L}, "Kans echt Ja"},
        {{100, 1, 0.3L, 0.6L}, "Kans echt Ja"},
        {{100, 0.5L, 0.0000009L, 0.6L}, "alternatieve vraag"},
        {{100, 0.5L, 0.3L, 1}, "alternatief Ja"},
    };
    for (const geval& g : gevallen) {
        const std::string m = rrcontrole(g.s);
        if (*g.woord == 0)
            EXPECT_TRUE(m.empty()) << m;
        else
            EXPECT_NE(m.find(g.woord), std::string::npos) << m;
    }
    // Start with settings that are not good changes nothing.
    trandomresponse rr;
    rr.instellingen.N = 1;
    EXPECT_FALSE(rr.start());
    EXPECT_EQ(rr.aantal(), 0);
}

TEST(RrVerwacht, TabelVanInstellingen)
{
    // Cells by hand from (1 - q) N p, (1 - q) N (1 - p), N q a, N q (1 - a).
    struct geval {
        trrinstellingen s;
        const char* cel[3][3];
    };
    const geval gevallen[] = {
        {{100, 0.5L, 0.3L, 0.6L}, {{"35,0", "35,0", "70,0"}, {"18,0", "12,0", "30,0"}, {"53,0", "47,0", "100"}}},
        {{40, 0.1L, 0.5L, 0.25L}, {{"2,0", "18,0", "20,0"}, {"5,0", "15,0", "20,0"}, {"7,0", "33,0", "40"}}},
        {{7, 0.9L, 0.2L, 0.5L}, {{"5,0", "0,6", "5,6"}, {"0,7", "0,7", "1,4"}, {"5,7", "1,3", "7"}}},
    };
    for (const geval& g : gevallen)
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) {
                std::string verwacht = g.cel[r][k];
                // The decimal separator follows the system settings.
                if (vastetekst(1, 0.5L).find('.') != std::string::npos)
                    for (char& c : verwacht)
                        if (c == ',')
                            c = '.';
                EXPECT_EQ(rrverwachttekst(g.s, k + 1, r + 1), verwacht) << r << k;
            }
    EXPECT_EQ(rrverwachttekst({100, 0.5L, 0.3L, 0.6L}, 0, 2), "Altern. vraag");
    EXPECT_EQ(rrverwachttekst({100, 0.5L, 0.3L, 0.6L}, 3, 0), "Totaal");
    // Settings that are not good leave the table empty.
    EXPECT_EQ(rrverwachttekst({1, 0.5L, 0.3L, 0.6L}, 0, 1), "");
}

TEST(RrGeefMaximum, OnderEnBoven30)
{
    // By hand: m = round(n max(p, 1-p) + 2 sqrt(n p (1-p))), then the next
    // multiple of 25, 50 or 100; below 30 the next multiple of 5.
    const struct {
        int32_t n;
        ext p;
        int32_t top;
    } gevallen[] = {{100, 0.5L, 75}, {25, 0.5L, 30}, {29, 0.9L, 30}, {2, 0.5L, 5},
                    {30, 0.9L, 50}, {150, 0.5L, 100}, {1000, 0.5L, 600}, {300, 0.2L, 300}};
    for (const auto& g : gevallen)
        EXPECT_EQ(rrgeefmaximum(g.n, g.p), g.top) << g.n;
}

TEST(RrGeefMaximum, DeSchaalVolgtDeKansOpEenJaAntwoord)
{
    // By hand (and Python): r = (1 - q) p + q a, then the scale above for r;
    // a count over that top raises it to the next step above the count.
    const struct {
        trrinstellingen s;
        int32_t grootste, top;
    } gevallen[] = {
        {{100, 0.5L, 0.9L, 0.95L}, 0, 100},  // r 0.905: 90.5 + 2 x 2.93 = 96.4; on p alone 75
        {{100, 0.5L, 0.3L, 0.6L}, 0, 75},    // r 0.53: 53 + 2 x 4.99 = 63
        {{1000, 0.2L, 0.8L, 0.9L}, 0, 800},  // r 0.76: 760 + 2 x 13.5 = 787
        {{50, 0.5L, 0.95L, 0.99L}, 0, 75},   // r 0.9655: 48.3 + 2 x 1.29 = 50.9
        {{100, 0.5L, 0.3L, 0.6L}, 80, 100},  // 80 passes 75: the next 50
        {{100, 0.5L, 0.3L, 0.6L}, 75, 75},   // at the top is not over it
        {{20, 0.5L, 0.3L, 0.6L}, 20, 25},    // below 30 respondents: the next 5
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(rrschaaltop(g.s, g.grootste), g.top) << g.s.N << " " << g.grootste;
}

TEST(RrExperiment, SchattingenVolgenDeBinomialeWet)
{
    const tvastzaad vast(4242);
    trandomresponse rr;
    ASSERT_TRUE(rr.start());
    for (int i = 0; i < 10000; ++i)
        rr.maakexperiment();
    EXPECT_EQ(rr.klaar(), 10000);
    EXPECT_EQ(rr.geschat(), 10000);
    // P(yes) = 0.7 * 0.5 + 0.3 * 0.6 = 0.53; the estimate's standard error is
    // sqrt(0.53 * 0.47 / 100) / 0.7 = 0.0712999 (by hand).
    const double se = 0.07129988407695874;
    const double gem = double(rr.som() / 10000);
    const double sd = std::sqrt(double((rr.kwadratensom() - rr.som() * rr.som() / 10000) / 9999));
    EXPECT_NEAR(gem, 0.5, 4 * se / 100);
    EXPECT_NEAR(sd, se, 0.03 * se);
    ext mn = 1e100L, mx = -1e100L;
    for (int32_t i = 0; i < rr.aantal(); ++i) {
        const auto& c = rr.tellingen()[i].teller;
        ASSERT_EQ(c[0] + c[1] + c[2] + c[3], 100);
        mn = std::min(mn, rr.schatting(i));
        mx = std::max(mx, rr.schatting(i));
    }
    EXPECT_EQ(rr.minimum(), mn);
    EXPECT_EQ(rr.maximum(), mx);
    const auto l = rr.labels();
    EXPECT_EQ(l.minimum, vastetekst(4, mn));
    EXPECT_EQ(l.gemiddelde, vastetekst(4, rr.som() / 10000));
}

TEST(RrExperiment, StapLabelsEnGrid)
{
    const tvastzaad vast(99);
    trandomresponse rr;
    rr.instellingen = {5, 0.5L, 0.3L, 0.6L};
    EXPECT_EQ(rr.labels().sd, "........");
    ASSERT_TRUE(rr.start());
    auto t = rr.volgendeondervraagde();
    EXPECT_TRUE(t.nieuwexperiment);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(rr.volgendeondervraagde().einde);
    // Still running: no estimate in the grid.
    EXPECT_EQ(rr.geefceltekst(7, 1), "");
    EXPECT_TRUE(rr.volgendeondervraagde().einde);
    EXPECT_EQ(rr.klaar(), 0);  // counted when the next one begins
    const auto l1 = rr.labels();
    EXPECT_EQ(l1.sd, ".....");
    EXPECT_EQ(l1.minimum, l1.maximum);
    EXPECT_EQ(l1.minimum, vastetekst(4, rr.schatting(0)));
    EXPECT_TRUE(rr.volgendexperiment().nieuwexperiment);
    EXPECT_EQ(rr.klaar(), 1);
    rr.maakexperiment();
    EXPECT_EQ(rr.klaar(), 2);
    EXPECT_NE(rr.labels().sd, ".....");

    const auto& c = rr.tellingen()[0].teller;
    EXPECT_EQ(rr.geefceltekst(0, 1), "1");
    EXPECT_EQ(rr.geefceltekst(2, 1), std::to_string(c[2]));
    EXPECT_EQ(rr.geefceltekst(5, 1), std::to_string(c[0] + c[2]));
    const ext s = (ext(c[0] + c[2]) / 5 - 0.18L) / 0.7L;
    EXPECT_EQ(rr.geefceltekst(7, 1), vastetekst(2, s));
    const std::string afw = rr.geefceltekst(8, 1);
    if (s < 0.5L) {
        EXPECT_EQ(afw.substr(0, 2), "- ");
    }
    EXPECT_EQ(rr.geefceltekst(0, 0), "Nr");
    EXPECT_EQ(rrkoptweederegel(2), "altern.");
    EXPECT_EQ(rr.geefceltekst(0, 3), "");
}

TEST(RrExperiment, LaatsteExperimentenInHetGrid)
{
    trandomresponse rr;
    rr.instellingen.N = 2;
    ASSERT_TRUE(rr.start());
    for (int i = 0; i < 250; ++i)
        rr.maakexperiment();
    EXPECT_EQ(rr.geefceltekst(0, 1), "52");
    EXPECT_EQ(rr.geefceltekst(0, 199), "250");
    EXPECT_EQ(rr.geefceltekst(0, 200), "");
}

TEST(RrExperiment, ResultatenHoudenDeInstellingenVanHunRun)
{
    const tvastzaad vast(7);
    trandomresponse rr;
    rr.instellingen = {20, 0.4L, 0.3L, 0.6L};
    ASSERT_TRUE(rr.start());
    for (int i = 0; i < 11; ++i)
        rr.maakexperiment();
    // An unfinished twelfth experiment.
    for (int i = 0; i < 7; ++i)
        rr.volgendeondervraagde();
    const std::string schatting = rr.geefceltekst(7, 1);
    const std::string afwijking = rr.geefceltekst(8, 1);
    const ext s0 = rr.schatting(0);
    rr.instellingen = {50, 0.9L, 0.5L, 0.1L};
    EXPECT_EQ(rr.geefceltekst(7, 1), schatting);
    EXPECT_EQ(rr.geefceltekst(8, 1), afwijking);
    EXPECT_EQ(rr.schatting(0), s0);

    ASSERT_TRUE(rr.kanbewaren());
    const auto set = rr.maaksetup();
    ASSERT_EQ(set->personen->Count(), 12);
    const tvarlist& v = *set->variabelen;
    const char* namen[] = {"Ja echt", "Ja alt.", "Nee echt", "Nee alt.", "Ja Totaal", "Nee Totaal",
                           "Schatting", "Afwijking"};
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(v[j]->naam, namen[j]);
        EXPECT_EQ(v[j]->soort, j < 6 ? soortgeheel : soortreal);
    }
    EXPECT_EQ(v[7]->decimalen, 3);
    const auto& c = rr.tellingen()[0].teller;
    EXPECT_EQ(rrwaarde(*set, 0, 0), c[0]);
    EXPECT_EQ(rrwaarde(*set, 0, 1), c[2]);
    EXPECT_EQ(rrwaarde(*set, 0, 5), c[1] + c[3]);
    EXPECT_NEAR(double(rrwaarde(*set, 0, 6)), double(s0), 1e-12);
    EXPECT_NEAR(double(rrwaarde(*set, 0, 7)), double(s0 - 0.4L), 1e-12);
    EXPECT_EQ(rrwaarde(*set, 11, 6), ontbrekend);
    EXPECT_EQ(rrwaarde(*set, 11, 7), ontbrekend);
}
