// The dice sums: scale tops, fixed-seed runs against reference values and
// the exact distributions, the grid texts and the result data set.
#include <gtest/gtest.h>

#include <cmath>

#include "core/setup.h"
#include "core/toeval.h"
#include "core/variabele.h"
#include "modules/simulations/dobbelen.h"
#include "tests/core/datasetbouwer.h"

namespace {

tdobbelexperiment dobbelrun(int32_t dobbelstenen, int32_t worpen, int32_t experimenten)
{
    tdobbelexperiment d;
    d.dobbelstenen = dobbelstenen;
    d.zetworpen(worpen);
    d.start();
    for (int32_t e = 0; e < experimenten; ++e)
        d.maakexperiment();
    return d;
}

} // namespace

TEST(DobbelSchaal, TopRondDertigWorpen)
{
    // From a Python transcription of the rule (round half to even): N < 30
    // gives the next multiple of 5 above N; from 30 on an estimate
    // e = 3 sqrt(N/7) + N/6 (three dice 3 sqrt(0.107 * 0.893 N) + 0.107 N)
    // rounded up to 25, 50 or 100.
    struct geval {
        int32_t worpen, dobbelstenen, top;
    };
    const geval gevallen[] = {
        {0, 1, 5},   {1, 1, 5},    {20, 2, 25},    {29, 1, 30},    {30, 1, 25},  {30, 3, 25},
        {31, 2, 25}, {400, 1, 100}, {1000, 2, 300}, {4000, 3, 500}, {4000, 1, 800},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(dobbelmaximum(g.worpen, g.dobbelstenen), g.top) << g.worpen << " " << g.dobbelstenen;
    EXPECT_EQ(dobbeltotaalmaximum(29), 30);
    EXPECT_EQ(dobbeltotaalmaximum(30), 50);
    EXPECT_EQ(dobbeltotaalmaximum(79), 100);
    EXPECT_EQ(dobbeltotaalmaximum(80), 100);
    EXPECT_EQ(dobbeltotaalmaximum(250), 300);
}

TEST(DobbelExperiment, DrieDobbelstenenTegenReferentie)
{
    const tvastzaad vast(777);
    const bouwer::Punt punt;
    const bouwer::Schakelaars s(false, false);
    // Python replay of the generator (index = high 32 bits of seed * 6, three
    // per throw); totals, numpy.mean and numpy.std(ddof=1) per eye sum.
    const int32_t totaal[16] = {1, 1, 12, 9, 17, 26, 25, 35, 31, 25, 31, 20, 8, 3, 3, 3};
    const char* gem[16] = {"0.20", "0.20", "2.40", "1.80", "3.40", "5.20", "5.00", "7.00",
                           "6.20", "5.00", "6.20", "4.00", "1.60", "0.60", "0.60", "0.60"};
    const char* sd[16] = {"0.45", "0.45", "0.89", "1.64", "2.19", "0.84", "1.22", "2.45",
                          "1.48", "1.00", "2.59", "1.87", "1.14", "0.89", "0.89", "0.55"};
    const tdobbelexperiment d = dobbelrun(3, 50, 5);
    ASSERT_EQ(d.klaar(), 5);
    ASSERT_EQ(d.klassen(), 16);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(d.totaal(k), totaal[k]) << k;
        EXPECT_EQ(d.geefsomtekst(k + 1, 0), std::to_string(k + 3));
        EXPECT_EQ(d.geefsomtekst(k + 1, 1), gem[k]) << k;
        EXPECT_EQ(d.geefsomtekst(k + 1, 2), sd[k]) << k;
    }
    EXPECT_EQ(d.geefsomtekst(0, 0), "Som ogen");
    EXPECT_EQ(d.totaaltop(), dobbeltotaalmaximum(35));
}

TEST(DobbelExperiment, SommenVolgenHunExacteVerdeling)
{
    const tvastzaad vast(31337);
    // Exact distributions of the sum of 1, 2, 3 dice (counts of 6^n outcomes);
    // chi-square limits from scipy.stats.chi2.ppf(0.999, 5n).
    const std::vector<std::vector<double>> wegen = {
        {1, 1, 1, 1, 1, 1},
        {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1},
        {1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1},
    };
    const double grens[] = {20.5150, 29.5883, 37.6973};
    for (int n = 1; n <= 3; ++n) {
        const tdobbelexperiment d = dobbelrun(n, 4000, 5);
        const double worpen = 20000, totaal = std::pow(6.0, n);
        double chi = 0;
        for (int k = 0; k <= 5 * n; ++k) {
            const double e = worpen * wegen[n - 1][k] / totaal;
            chi += std::pow(d.totaal(k) - e, 2) / e;
        }
        EXPECT_LT(chi, grens[n - 1]) << n;
    }
}

TEST(DobbelExperiment, GestoptExperimentBlijftBuitenDeTotalen)
{
    const tvastzaad vast(3);
    tdobbelexperiment d = dobbelrun(2, 10, 2);
    for (int t = 0; t < 4; ++t)
        d.volgendeworp();
    ASSERT_EQ(d.aantal(), 3);
    EXPECT_EQ(d.klaar(), 2);
    int32_t som = 0;
    for (int k = 0; k < d.klassen(); ++k)
        som += d.totaal(k);
    EXPECT_EQ(som, 20);
    int32_t gedeeltelijk = 0;
    for (int c = 1; c <= 11; ++c)
        gedeeltelijk += std::stoi(d.geefceltekst(c, 3));
    EXPECT_EQ(gedeeltelijk, 4);
    EXPECT_EQ(d.maaksetup()->personen->Count(), 3);
}

TEST(DobbelExperiment, SamenvattingVoorWeinigExperimenten)
{
    const tvastzaad vast(11);
    tdobbelexperiment d;
    d.start();
    EXPECT_EQ(d.geefsomtekst(1, 1), "...");
    EXPECT_EQ(d.geefsomtekst(1, 2), "...");
    d.maakexperiment();
    EXPECT_NE(d.geefsomtekst(1, 1), "...");
    EXPECT_EQ(d.geefsomtekst(1, 2), "...");
    EXPECT_EQ(d.totaaltop(), dobbelmaximum(30, 1)); // one tally: the experiment chart's top
    d.maakexperiment();
    EXPECT_NE(d.geefsomtekst(1, 2), "...");
    EXPECT_EQ(d.geefsomtekst(0, 0), "Ogen");
}

TEST(DobbelExperiment, GridEnResultaatsetup)
{
    const tvastzaad vast(21);
    tdobbelexperiment d = dobbelrun(3, 12, 4);
    EXPECT_EQ(d.geefceltekst(0, 0), "Nr");
    EXPECT_EQ(d.geefceltekst(1, 0), "3");
    EXPECT_EQ(d.geefceltekst(16, 0), "18");
    EXPECT_EQ(d.geefceltekst(0, 4), "4");
    EXPECT_EQ(d.geefceltekst(0, 5), "");
    const auto s = d.maaksetup();
    ASSERT_EQ(s->variabelen->Count(), 16);
    EXPECT_EQ((*s->variabelen)[0]->naam, "V3");
    EXPECT_EQ((*s->variabelen)[15]->naam, "V18");
    ASSERT_EQ(s->personen->Count(), 4);
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k < 16; ++k) {
            tgegrecord w;
            s->leeswaarde(*(*s->variabelen)[k], (*s->personen)[e], w);
            EXPECT_EQ(w.intwaarde, d.tellingen()[e].teller[k]);
            EXPECT_EQ(std::to_string(w.intwaarde), d.geefceltekst(k + 1, e + 1));
        }
    // Another number of dice clears everything.
    d.zetdobbelstenen(1);
    EXPECT_EQ(d.aantal(), 0);
    EXPECT_EQ(d.geefceltekst(6, 0), "6");
    EXPECT_EQ(d.geefceltekst(0, 1), "");
    d.zetworpen(0);
    EXPECT_EQ(d.worpen, 1); // every experiment ends
}
