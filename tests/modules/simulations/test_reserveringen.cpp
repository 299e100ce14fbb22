// Airline overbooking: the expected loss against the normal model computed
// with an exact distribution function, its minimum, seeded flights against
// the binomial law, the grid of the latest flights and the labels.
#include <gtest/gtest.h>

#include <cmath>

#include "core/numbertext.h"
#include "core/quantiles.h"
#include "core/toeval.h"
#include "modules/simulations/reserveringen.h"

TEST(VluchtCost, TegenNormaleModelMetExacteVerdeling)
{
    // Reference: /usr/bin/python3 with scipy.stats.norm.cdf in the loss
    // formula (empty-seat part plus buy-off part); the minimum by searching
    // the whole numbers 0..range.
    struct geval {
        tvluchtinstellingen st;
        int32_t x;
        double verlies;
    };
    const geval gevallen[] = {
        {{0, 20, 800, 500, 100}, 0, 10000.00007146244},
        {{0, 20, 800, 500, 100}, 5, 8000.053319823555},
        {{0, 20, 800, 500, 100}, 23, 2203.3768885195514},
        {{0, 20, 800, 500, 100}, 50, 16000.030524987693},
        {{0, 10, 800, 500, 100}, 10, 1553.7615446624275},
        {{0, 10, 800, 500, 100}, 22, 7839.728613788315},
        {{0, 30, 300, 200, 50}, 20, 738.0892486017192},
        {{0, 30, 300, 200, 50}, 42, 4320.2979140466205},
        {{0, 5, 1000, 400, 300}, 13, 1843.3939358952189},
        {{0, 20, 800, 500, 1000}, 245, 7010.0881541988365},
        {{0, 20, 800, 500, 1000}, 500, 160000.0},
    };
    for (const geval& g : gevallen) {
        const ext m = (g.st.s + g.x) * (100 - g.st.q) / 100.0L;
        // The polynomial's error on the distribution function is below 7.5e-8.
        const double tol = 7.5e-8 * (g.st.r + 2.0 * g.st.a) * (std::fabs(double(g.st.s - m)) + 1) + 1e-6;
        EXPECT_NEAR(double(vluchtcost(g.st, g.x)), g.verlies, tol) << g.st.s << " " << g.st.q << " " << g.x;
    }
    struct minimum {
        tvluchtinstellingen st;
        int32_t tot, beste;
    };
    const minimum minima[] = {
        {{0, 20, 800, 500, 100}, 50, 23},
        {{0, 10, 800, 500, 100}, 22, 10},
        {{0, 30, 300, 200, 50}, 42, 20},
        {{0, 5, 1000, 400, 300}, 31, 13},
        {{0, 20, 800, 500, 1000}, 500, 245},
    };
    for (const minimum& m : minima) {
        EXPECT_EQ(static_cast<int32_t>(vluchtbereik(m.st)), m.tot);
        EXPECT_EQ(vluchtbeste(m.st, m.tot), m.beste);
    }
}

TEST(VluchtCost, RandgevallenEnBenadering)
{
    // Without no-shows every overbooking is bought off: the line x * a.
    tvluchtinstellingen st{0, 0, 800, 500, 100};
    for (int x : {0, 1, 7, 40})
        EXPECT_NEAR(double(vluchtcost(st, x)), 800.0 * x, 1e-9);
    // A percentage of 100 or more is kept at 99, so nothing divides by zero.
    st.q = 250;
    EXPECT_TRUE(std::isfinite(double(vluchtcost(st, 3))));
    EXPECT_TRUE(std::isfinite(double(vluchtbereik(st))));
    EXPECT_EQ(vluchtbeperkq(-5), 0);
    EXPECT_EQ(vluchtbeperkq(100), 99);
    // Abramowitz and Stegun 26.2.17 stays within 7.5e-8 of Phi
    // (values of scipy.stats.norm.cdf).
    const double phi[][2] = {{-3, 0.0013498980316300946}, {-1, 0.15865525393145707}, {0, 0.5},
                             {0.5, 0.6914624612740131},   {2, 0.9772498680518208}};
    for (const auto& v : phi)
        EXPECT_NEAR(double(vluchtP1(v[0])), v[1], 7.5e-8);
    EXPECT_EQ(vluchtexpo(-40.5L), 0);
    EXPECT_NEAR(double(vluchtexpo(-1)), std::exp(-1.0), 1e-15);
}

TEST(Vluchten, OpgekomenVolgenDeBinomialeVerdeling)
{
    const tvastzaad vast(12345);
    tvluchten v;
    v.instellingen = {5, 20, 800, 500, 20};
    v.start();
    while (v.aantal() < 5000)
        v.volgendestap();
    // P(k) for Bin(25, 0.8), k <= 15 pooled, from scipy.stats.binom.
    const double kans[] = {0.005554920487474808 + 0.011776949054370874,
                           0.029442372635927135, 0.0623485538172575, 0.11084187345290225,
                           0.16334591877269816,  0.19601510252723786, 0.18668105002594065,
                           0.13576803638250243,  0.07083549724304475, 0.0236118324143483,
                           0.0037778931862957215};
    int telling[11] = {};
    int64_t leeg = 0, afkoop = 0;
    for (int32_t k : v.vluchten()) {
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 25);
        ++telling[k <= 15 ? 0 : k - 15];
        leeg += k < 20 ? 20 - k : 0;
        afkoop += k > 20 ? k - 20 : 0;
    }
    double chi2 = 0;
    for (int i = 0; i < 11; ++i) {
        const double e = 5000 * kans[i];
        chi2 += (telling[i] - e) * (telling[i] - e) / e;
    }
    EXPECT_LT(chi2, double(chikwantiel(10, 0.999)));
    EXPECT_EQ(v.totaalleeg(), leeg);
    EXPECT_EQ(v.totaalafkoop(), afkoop);
}

TEST(Vluchten, GridEnLabels)
{
    tvluchten v;
    v.instellingen = {0, 20, 800, 500, 100};
    auto l = v.labels();
    EXPECT_EQ(l.groep, "Resultaat");
    EXPECT_EQ(l.onbezet, "");
    EXPECT_EQ(l.verlies, "");
    EXPECT_EQ(v.geefceltekst(0, 1), "");
    EXPECT_EQ(tvluchten::kopregel(1, 0), "Niet opgekomen");
    EXPECT_EQ(tvluchten::kopregel(4, 1), "per vlucht");

    // Without overbookings nobody is ever bought off.
    const tvastzaad vast(777);
    v.start();
    for (int i = 0; i < 249; ++i)
        v.volgendestap();
    ASSERT_EQ(v.aantal(), 250);
    EXPECT_EQ(v.totaalafkoop(), 0);
    int64_t leeg = 0;
    for (int32_t k : v.vluchten())
        leeg += 100 - k;
    EXPECT_EQ(v.totaalleeg(), leeg);
    l = v.labels();
    EXPECT_EQ(l.groep, "Resultaat van 250 simulaties");
    EXPECT_EQ(l.onbezet, std::to_string(leeg));
    EXPECT_EQ(l.afkoop, "0");
    EXPECT_EQ(l.verlies, vastetekst(2, leeg * 500.0L / 250));
    EXPECT_EQ(l.percentageonbezet, vastetekst(2, leeg * 100.0L / 25000));
    EXPECT_EQ(l.percentageoverboekt, vastetekst(2, 0));

    // From 200 flights on: the latest 199, numbered 52..250.
    EXPECT_EQ(v.geefceltekst(0, 1), "52");
    EXPECT_EQ(v.geefceltekst(0, 199), "250");
    EXPECT_EQ(v.geefceltekst(0, 200), "");
    EXPECT_EQ(v.bovensterij(), 199);
    const int32_t k = v.vluchten()[51];
    EXPECT_EQ(v.geefceltekst(1, 1), std::to_string(100 - k));
    EXPECT_EQ(v.geefceltekst(2, 1), std::to_string(100 - k));
    EXPECT_EQ(v.geefceltekst(3, 1), "0");
    EXPECT_EQ(v.geefceltekst(4, 1), std::to_string((100 - k) * 500));
}

TEST(Vluchten, VolleVluchtEnGroteTotalen)
{
    // Without no-shows a flight carries exactly s + e: e bought off, and with
    // e = 0 nothing at all and a loss of 0.
    tvluchten v;
    v.instellingen = {0, 0, 800, 500, 100};
    v.start();
    EXPECT_EQ(v.vluchten()[0], 100);
    EXPECT_EQ(v.geefceltekst(4, 1), "0");
    EXPECT_EQ(v.totaalleeg() + v.totaalafkoop(), 0);
    // Totals and their products stay right past 32 bits.
    v.instellingen = {1000, 0, 10000, 10000, 1000};
    v.start();
    for (int i = 0; i < 299; ++i)
        v.volgendestap();
    EXPECT_EQ(v.totaalafkoop(), 300000);
    EXPECT_EQ(v.labels().verlies, vastetekst(2, 10000000));
    EXPECT_EQ(v.labels().percentageoverboekt, vastetekst(2, 100));
}

TEST(VluchtGrafiek, SchaalEnKromme)
{
    // Defaults: E = 25, so the range 0..50 before nice steps; the losses at
    // 0 and 50 overbookings are 10000.00007 and 16000.03 (scipy, above).
    const tvluchtinstellingen st{0, 20, 800, 500, 100};
    const tvluchtschaal s = vluchtschaal(st);
    EXPECT_EQ(s.xbegin, 0);
    EXPECT_GE(s.xmax(), 50);
    EXPECT_LE(s.xmax(), 50 + s.xstap);
    EXPECT_GE(s.ymax(), 16000.03);
    EXPECT_EQ(s.ybegin, 0);
    const auto k = vluchtkromme(st, s, 40, 500, 300, 10);
    ASSERT_EQ(k.size(), 101u);
    EXPECT_EQ(k.front().first, 40);
    EXPECT_EQ(k.back().first, 540);
    for (size_t i = 0; i < k.size(); ++i) {
        const double verlies = double(vluchtcost(st, i * s.xmax() / 100));
        const double y = 300 - 290 * verlies / double(s.ymax());
        EXPECT_NEAR(k[i].second, y, 0.5 + 1e-9) << i;
        EXPECT_GE(k[i].second, 10);
        EXPECT_LE(k[i].second, 300);
    }
}

// The loss chart's axes on its picture, worked out by hand: labels 30 wide
// put the vertical axis at 60; three lines of 15 leave 555 of 600; room for
// "10000" (40) ends the horizontal axis at 760. A picture too small keeps
// each axis one pixel long.
TEST(Reserveringen, AxesOfTheLossChart)
{
    struct geval {
        int32_t breedte, hoogte, regel, label, rand;
        int32_t links, boven, onder, rechts;
    };
    for (const geval& g : {geval{800, 600, 15, 30, 40, 60, 10, 555, 760}, geval{50, 20, 15, 30, 40, 60, 10, 11, 61},
                           geval{300, 200, 12, 25, 35, 50, 10, 164, 265}}) {
        const tvluchtasplaats p = vluchtasplaats(g.breedte, g.hoogte, g.regel, g.label, g.rand);
        EXPECT_EQ(p.links, g.links) << g.breedte;
        EXPECT_EQ(p.boven, g.boven) << g.breedte;
        EXPECT_EQ(p.onder, g.onder) << g.breedte;
        EXPECT_EQ(p.rechts, g.rechts) << g.breedte;
    }
}
