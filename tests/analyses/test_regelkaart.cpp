// Control charts: subgroups of a data set, the X and R limits and the p and
// c limits against values computed by hand from the chart formulas (R used
// as a calculator: mean, sd, qnorm) and the published factors d2, d3, D3, D4.
#include <gtest/gtest.h>

#include "analyses/regelkaart.h"
#include "core/setup.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"
#include "tests/meldingvanger.h"

using namespace bouwer;

namespace {

// Five subgroups of four measurements, one per variable.
const std::vector<std::vector<ext>> kaartmetingen = {
    {10.2L, 9.8L, 10.5L, 10.1L}, {9.9L, 10.3L, 10.0L, 10.4L}, {10.6L, 10.1L, 9.7L, 10.2L},
    {10.0L, 9.6L, 10.3L, 9.9L},  {10.4L, 10.2L, 10.8L, 10.1L},
};

// xbar <- mean(rowMeans(m)); s <- sd(rowMeans(m)); rbar <- mean(apply(m, 1, function(v) diff(range(v))))
constexpr double kaartxbar = 10.155, kaartsd = 0.150416089564913, kaartrbar = 0.7;

struct KaartData {
    tsetup d;
    std::vector<tvariabele*> vars;
    tvariabele* volgorde;
    KaartData()
    {
        for (int j = 0; j < 4; ++j)
            vars.push_back(voegtoe(d, "m" + std::to_string(j + 1), soortreal));
        volgorde = voegtoe(d, "dag", soortgeheel);
        // Record order 0 2 1 4 3 by day; an excluded record and one with a
        // missing measurement in between make no subgroup.
        const int dagen[] = {5, 3, 4, 1, 2};
        for (size_t i = 0; i < kaartmetingen.size(); ++i) {
            tpersoon* p = d.voegrecordtoe();
            for (int j = 0; j < 4; ++j)
                p->zetreal(o(vars[j]), kaartmetingen[i][static_cast<size_t>(j)]);
            p->zetint(o(volgorde), dagen[i]);
            if (i == 1) {
                tpersoon* uit = d.voegrecordtoe();
                for (int j = 0; j < 4; ++j)
                    uit->zetreal(o(vars[j]), 50);
                uit->meetellen = false;
                tpersoon* half = d.voegrecordtoe();
                for (int j = 0; j < 3; ++j)
                    half->zetreal(o(vars[j]), 50);
                half->zetreal(o(vars[3]), ontbrekend);
            }
        }
    }
};

} // namespace

TEST(Regelkaart, SubgroupsOfADataSet)
{
    KaartData f;
    tmeldingvanger meldingen;
    const txkaart k = maakxkaart(f.d, nullptr, f.vars);
    ASSERT_TRUE(k.berekend);
    EXPECT_TRUE(meldingen.teksten.empty());
    EXPECT_EQ(k.n, 4);
    EXPECT_EQ(k.decimalen, 2);
    ASSERT_EQ(k.subgroepen.size(), 5u);
    // Record numbers keep their place in the whole data set: 1, 2, 5, 6, 7.
    const ext nummers[] = {1, 2, 5, 6, 7};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(k.subgroepen[i].volgorde, nummers[i]);
    EXPECT_EQ(k.xmin, 1);
    EXPECT_EQ(k.xmax, 7);
    verwachtBijna(k.gemiddelde, kaartxbar, 1e-15);
    verwachtBijna(k.sdgemiddelden, kaartsd, 1e-13);
    verwachtBijna(k.gemiddeldbereik, kaartrbar, 1e-15);
    verwachtBijna(k.subgroepen[0].gemiddelde, 10.15, 1e-15);
    verwachtBijna(k.subgroepen[0].bereik(), 0.7, 1e-15);

    // By the order variable: days 1..5 are records 4, 5, 2, 3, 1 of the fixture.
    const txkaart v = maakxkaart(f.d, f.volgorde, f.vars);
    ASSERT_TRUE(v.berekend);
    EXPECT_EQ(v.xmin, 1);
    EXPECT_EQ(v.xmax, 5);
    verwachtBijna(v.subgroepen[0].gemiddelde, (10.0 + 9.6 + 10.3 + 9.9) / 4, 1e-15);
    verwachtBijna(v.subgroepen[4].gemiddelde, (10.2 + 9.8 + 10.5 + 10.1) / 4, 1e-15);

    // The edit boxes: the display decimals + 2.
    Punt punt;
    EXPECT_EQ(kaartwaardetekst(k.decimalen, k.gemiddelde), "10.1550");
}

TEST(Regelkaart, XAndRLimits)
{
    const txkaart k = maakxkaart({1, 2, 3, 4, 5}, kaartmetingen);
    ASSERT_TRUE(k.berekend);
    // z <- qnorm(0.001) = -3.09023230616781
    struct Geval {
        const char* naam;
        ext centrum, alfa;
        double lcl, ucl, ymin, ymax;
    } const xgevallen[] = {
        // xbar + z*s, xbar - z*s; range xbar -+ 5 s.
        {"0.999", kaartxbar, 0.001L, 9.69017934065907, 10.6198206593409, 9.40291955217543, 10.9070804478246},
        // qnorm(0.05): 1.645 standard deviations.
        {"0.95", kaartxbar, 0.05L, 9.90758754952729, 10.4024124504727, 9.40291955217543, 10.9070804478246},
        // A typed centre of 20 stretches the top of the range:
        // ymax <- 20 - z*s + 0.05*(ymax - ymin).
        {"centre 20", 20, 0.001L, 19.5351793406591, 20.4648206593409, 9.40291955217543, 20.5400287041234},
    };
    for (const auto& g : xgevallen) {
        SCOPED_TRACE(g.naam);
        const tkaartgrenzen x = k.xgrenzen(g.centrum, kaartsd, g.alfa);
        verwachtBijna(x.ondergrens, g.lcl, 1e-10);
        verwachtBijna(x.bovengrens, g.ucl, 1e-10);
        verwachtBijna(x.ymin, g.ymin, 1e-10);
        verwachtBijna(x.ymax, g.ymax, 1e-10);
        EXPECT_EQ(x.centrum, g.centrum);
    }

    // n = 4: d2 = 2.059, d3 = 0.880; 1 + z*d3/d2 < 0 gives lcl 0;
    // ucl = (1 - z*d3/d2)*rbar; range up to ucl + 0.05*(ucl - lcl).
    tmeldingvanger meldingen;
    const auto r = k.rgrenzen(kaartrbar, 0.001L);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->ondergrens, 0);
    verwachtBijna(r->bovengrens, 1.62451826158299, 1e-10);
    EXPECT_EQ(r->ymin, 0);
    verwachtBijna(r->ymax, 1.70574417466214, 1e-10);
    EXPECT_EQ(r->centrum, kaartrbar);
    EXPECT_TRUE(meldingen.teksten.empty());

    Punt punt;
    EXPECT_EQ(kaartlabel("ucl", r->bovengrens, 2), "ucl = 1.62");
    EXPECT_EQ(kaartwaardetekst(k.decimalen, kaartsd), "0.15");
    EXPECT_EQ(kaartwaardetekst(2, kaartsd), "0.1504");
}

TEST(Regelkaart, RFactorsAtThreeSigmaAreThePublishedD3AndD4)
{
    // With alfa = pnorm(-3) = 0.00134989803163 the limits are D3 * rbar and
    // D4 * rbar. D3, D4 as published (Montgomery, Appendix VI), three
    // decimals; the tabled d2 and d3 are rounded too, so they agree within 0.002.
    struct Rij {
        int32_t n;
        double d2, d3, D3, D4;
    } const rijen[] = {
        {2, 1.128, 0.853, 0, 3.267},      {3, 1.693, 0.888, 0, 2.574},      {4, 2.059, 0.880, 0, 2.282},
        {5, 2.326, 0.864, 0, 2.114},      {6, 2.534, 0.848, 0, 2.004},      {7, 2.704, 0.833, 0.076, 1.924},
        {8, 2.847, 0.820, 0.136, 1.864},  {9, 2.970, 0.808, 0.184, 1.816},  {10, 3.078, 0.797, 0.223, 1.777},
        {15, 3.472, 0.756, 0.347, 1.653}, {20, 3.735, 0.729, 0.415, 1.585}, {25, 3.931, 0.708, 0.459, 1.541},
    };
    for (const auto& r : rijen) {
        SCOPED_TRACE(r.n);
        EXPECT_NEAR(static_cast<double>(*factord2(r.n)), r.d2, 1e-15);
        EXPECT_NEAR(static_cast<double>(*factord3(r.n)), r.d3, 1e-15);
        std::vector<std::vector<ext>> m;
        for (int g = 0; g < 4; ++g) {
            std::vector<ext> rij(static_cast<size_t>(r.n), 10);
            rij[0] = 10 + g;  // ranges 0, 1, 2, 3: mean range 1.5
            m.push_back(rij);
        }
        const txkaart k = maakxkaart({1, 2, 3, 4}, m);
        ASSERT_TRUE(k.berekend);
        const auto g = k.rgrenzen(k.gemiddeldbereik, 0.00134989803163L);
        ASSERT_TRUE(g.has_value());
        EXPECT_NEAR(static_cast<double>(g->ondergrens), r.D3 * 1.5, 0.002 * 1.5);
        EXPECT_NEAR(static_cast<double>(g->bovengrens), r.D4 * 1.5, 0.002 * 1.5);
    }
    EXPECT_FALSE(factord2(1).has_value());
    EXPECT_FALSE(factord3(26).has_value());
}

TEST(Regelkaart, RefusalsOfTheXAndRCharts)
{
    // Fewer than three subgroups.
    {
        tmeldingvanger meldingen;
        const txkaart k = maakxkaart({1, 2}, {{1, 2}, {3, 5}});
        EXPECT_FALSE(k.berekend);
        EXPECT_EQ(k.melding, "Te weinig waarnemingen");
        EXPECT_TRUE(meldingen.teksten.empty());
    }
    // All subgroup means equal.
    {
        tmeldingvanger meldingen;
        const txkaart k = maakxkaart({1, 2, 3}, {{1, 3}, {2, 2}, {0, 4}});
        EXPECT_FALSE(k.berekend);
        EXPECT_EQ(k.melding, "Te weinig variantie in de waarnemingen");
        EXPECT_TRUE(meldingen.teksten.empty());
    }
    // A data set whose records all miss a value.
    {
        KaartData f;
        for (const auto& p : f.d.personen->items())
            p->zetreal(o(f.vars[2]), ontbrekend);
        tmeldingvanger meldingen;
        const txkaart k = maakxkaart(f.d, nullptr, f.vars);
        EXPECT_FALSE(k.berekend);
        EXPECT_EQ(k.melding, "Te weinig waarnemingen");
        EXPECT_TRUE(meldingen.teksten.empty());
    }
    // 26 variables: the X chart is drawn, the R chart refused with its message.
    {
        std::vector<std::vector<ext>> m;
        for (int g = 0; g < 3; ++g) {
            std::vector<ext> rij(26, 1.0L * g);
            rij[5] = g + 0.5L;
            m.push_back(rij);
        }
        tmeldingvanger meldingen;
        const txkaart k = maakxkaart({1, 2, 3}, m);
        ASSERT_TRUE(k.berekend);
        EXPECT_FALSE(k.rgrenzen(k.gemiddeldbereik, 0.001L).has_value());
        EXPECT_TRUE(meldingen.teksten.empty());
    }
}

TEST(Regelkaart, PAndCLimits)
{
    // Counts 3 5 2 4 6 1 3 2.5 3.5: halves go to the even neighbour (2, 4).
    const tpkaart k = maakpkaart({3, 5, 2, 4, 6, 1, 3, 2.5L, 3.5L, ontbrekend}, 100, 12);
    ASSERT_TRUE(k.berekend);
    EXPECT_EQ(k.waarden, (std::vector<int32_t>{3, 5, 2, 4, 6, 1, 3, 2, 4}));
    EXPECT_EQ(k.minimum, 1);
    EXPECT_EQ(k.maximum, 6);
    EXPECT_EQ(k.xmax, 12);
    verwachtBijna(k.cgemiddelde, 30.0 / 9, 1e-15);
    verwachtBijna(k.pgemiddelde, 30.0 / 900, 1e-15);

    struct Geval {
        const char* naam;
        bool c;
        ext standaard, alfa;
        double lcl, ucl, ymin, ymax;
    } const gevallen[] = {
        // cb <- 10/3; cb + z*sqrt(cb) < 0 so lcl 0; ucl cb - z*sqrt(cb);
        // ymin <- 0 - 0.05*(6 - 1) < 0 becomes 0; ymax <- ucl + 0.05*(6 + 0.25).
        {"c 0.999", true, k.cgemiddelde, 0.001L, 0, 8.97529980673107, 0, 8.97529980673107 + 0.3125},
        // qnorm(0.05): lcl cb + qnorm(0.05)*sqrt(cb) > 0, below the smallest count 1.
        {"c 0.95", true, k.cgemiddelde, 0.05L, 0.330255215748303, 6.33641145091836, 0.330255215748303 - 0.05 * 5,
         6.33641145091836 + 0.05 * (6 - (0.330255215748303 - 0.25))},
        // pb <- cb/100; sp <- sqrt(pb*(1-pb)/100); lcl 0, ucl pb - z*sp.
        {"p 0.999", false, k.pgemiddelde, 0.001L, 0, 0.08880470087015, 0, 0.08880470087015 + 0.05 * (0.06 + 0.0025)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto r = k.grenzen(g.c, g.standaard, g.alfa);
        ASSERT_TRUE(r.has_value());
        // ZET is exact to about 1e-10.
        verwachtBijna(r->ondergrens, g.lcl, 1e-9, 1e-9);
        verwachtBijna(r->bovengrens, g.ucl, 1e-9, 1e-9);
        verwachtBijna(r->ymin, g.ymin, 1e-9, 1e-9);
        verwachtBijna(r->ymax, g.ymax, 1e-9, 1e-9);
    }
    // A p chart never shows a range above 1.
    const tpkaart hoog = maakpkaart({8, 9, 7}, 10);
    const auto h = hoog.grenzen(false, hoog.pgemiddelde, 0.001L);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->ymax, 1);
    EXPECT_EQ(hoog.punt(false, 1), 0.9L);
    EXPECT_EQ(hoog.punt(true, 1), 9);
    Punt punt;
    EXPECT_EQ(kaartlabel("cl", k.pgemiddelde, 4), "cl = 0.0333");
}

TEST(Regelkaart, RefusalsOfThePAndCCharts)
{
    tsetup d;
    tvariabele* v = voegtoe(d, "fouten", soortgeheel);
    for (const int32_t w : {3, 0, 7, 99})
        d.voegrecordtoe()->zetint(o(v), w);
    struct Geval {
        const char* naam;
        bool c;
        int32_t geinspecteerd;
        bool goed;
    } const gevallen[] = {
        {"p: 100 inspected above 99", false, 100, true},
        {"p: 99 inspected equals the largest count", false, 99, false},
        // The number inspected means nothing for a c chart.
        {"c: counts of 99 with 10 inspected", true, 10, true},
        {"c: counts of 99 with 0 inspected", true, 0, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tmeldingvanger meldingen;
        std::string melding;
        EXPECT_EQ(controleerpkaartvariabele(d, *v, g.c, g.geinspecteerd, melding), g.goed);
        EXPECT_TRUE(meldingen.teksten.empty());
        if (!g.goed) {
            EXPECT_EQ(melding, "Deze variabele gaat niet");
        }
    }
    // No count of 1 or more, and negative counts, are refused for both charts.
    {
        tsetup z;
        tvariabele* nul = voegtoe(z, "nul", soortgeheel);
        tvariabele* neg = voegtoe(z, "neg", soortgeheel);
        for (const int32_t w : {0, 0}) {
            tpersoon* p = z.voegrecordtoe();
            p->zetint(o(nul), w);
            p->zetint(o(neg), w - 3);
        }
        z.personen->Items(0)->zetint(o(neg), 5);
        tmeldingvanger meldingen;
        std::string melding;
        for (const bool c : {true, false}) {
            EXPECT_FALSE(controleerpkaartvariabele(z, *nul, c, 100, melding));
            EXPECT_FALSE(controleerpkaartvariabele(z, *neg, c, 100, melding));
        }
        EXPECT_TRUE(meldingen.teksten.empty());
    }
    // No samples at all.
    {
        tsetup leeg;
        tvariabele* w = voegtoe(leeg, "w", soortgeheel);
        leeg.voegrecordtoe()->zetint(o(w), ontbrekendint);
        tmeldingvanger meldingen;
        const tpkaart k = maakpkaart(leeg, *w, 100);
        EXPECT_FALSE(k.berekend);
        EXPECT_EQ(k.melding, "Te weinig waarnemingen");
        EXPECT_TRUE(meldingen.teksten.empty());
    }
    // Typed standards whose square root does not exist.
    const tpkaart k = maakpkaart(d, *v, 100);
    ASSERT_TRUE(k.berekend);
    EXPECT_EQ(k.waarden, (std::vector<int32_t>{3, 0, 7, 99}));
    EXPECT_EQ(k.xmax, 4);
    struct Standaard {
        bool c;
        ext waarde;
        const char* melding;
    } const standaarden[] = {
        {true, -0.5L, cstandaardtekst}, {false, -0.01L, pstandaardtekst}, {false, 1.5L, pstandaardtekst},
        {true, 0, nullptr},            {false, 1, nullptr},             {false, 0, nullptr},
    };
    for (const auto& s : standaarden) {
        SCOPED_TRACE(static_cast<double>(s.waarde));
        tmeldingvanger meldingen;
        std::string reden;
        const auto g = k.grenzen(s.c, s.waarde, 0.001L, &reden);
        EXPECT_EQ(g.has_value(), s.melding == nullptr);
        EXPECT_TRUE(meldingen.teksten.empty());
        if (s.melding)
            EXPECT_EQ(reden, s.melding);
        else
            EXPECT_EQ(g->ondergrens, g->bovengrens);
    }
}
