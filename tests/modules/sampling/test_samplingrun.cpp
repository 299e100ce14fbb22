// The run of the sampling-distribution window: seeded sampling
// distributions against theory, the stock and its refills, the keys of the
// statistics, missing statistics, and the two animation phases.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/toeval.h"
#include "core/vars.h"
#include "modules/sampling/samplingrun.h"

namespace {

tsamplingrun normaalrun(int32_t n, ext mu = 10, ext sigma = 2)
{
    tsamplingrun r;
    r.populatie.vorm = vormnormaal;
    r.populatie.gemnormaal = mu;
    r.populatie.sprnormaal = sigma;
    r.keuze.vorm = vormnormaal;
    r.begin(n);
    return r;
}

void toon(tsamplingrun& r, int32_t m, bool snel = true)
{
    r.wachtrij += m;
    r.toonuitvoer(snel, true);
}

} // namespace

TEST(samplingrun, steekproevenverdelingVanHetGemiddelde)
{
    const tvastzaad vast(4242);
    const int32_t n = 25, aantal = 4000;
    const ext mu = 10, sigma = 2;
    tsamplingrun r = normaalrun(n, mu, sigma);
    toon(r, aantal);
    ASSERT_EQ(r.volgnummer, aantal);
    ASSERT_EQ(r.uitkomsten.Count(), aantal);
    const tuitkomst& k = r.uitkomsten.kentallen;
    // Standard errors: of the mean of the means sigma/sqrt(n)/sqrt(N); of
    // their SD about sd/sqrt(2(N-1)); of the mean of the variances
    // sigma² sqrt(2/(n-1)) / sqrt(N).
    const ext sdgem = sigma / std::sqrt(static_cast<ext>(n));
    EXPECT_NEAR(k.gemiddelde, mu, 3 * sdgem / std::sqrt(static_cast<ext>(aantal)));
    EXPECT_NEAR(k.standaardafwijking, sdgem, 3 * sdgem / std::sqrt(2.0L * (aantal - 1)));

    r.keuze.statistiek = statvariantie;
    r.herkey();
    EXPECT_NEAR(r.uitkomsten.kentallen.gemiddelde, sigma * sigma,
                3 * sigma * sigma * std::sqrt(2.0L / (n - 1)) / std::sqrt(static_cast<ext>(aantal)));
}

TEST(samplingrun, voorraadAanvullenEnVrijgeven)
{
    const tvastzaad vast(1);
    tsamplingrun r = normaalrun(5);
    EXPECT_EQ(r.voorraad.size(), 30u);
    toon(r, 1, false);
    EXPECT_EQ(r.volgnummer, 1);
    EXPECT_FALSE(r.huidigesample->zichtbaar);
    for (const auto& w : r.huidigesample->waarden)
        EXPECT_FALSE(w->zichtbaar);
    // 29 in stock: 30 steps need a refill of 25.
    r.wachtrij = 30;
    const tsamplingstap s = r.toonuitvoer(true, true);
    EXPECT_TRUE(s.aangevuld);
    EXPECT_EQ(s.getoond, 30);
    EXPECT_EQ(r.voorraad.size(), 55u);
    // Only the 14 newest of the old stock kept their observations.
    for (size_t i = 0; i < 55; ++i)
        EXPECT_EQ(r.voorraad[i]->waarden.empty(), i < 16) << i;
    // Every shown sample but the current one is marked shown.
    for (int32_t i = 0; i < r.volgnummer - 1; ++i)
        EXPECT_TRUE(r.voorraad[static_cast<size_t>(i)]->zichtbaar);

    // After Stop a step shows what is left and no more.
    r.wachtrij = 100;
    EXPECT_EQ(r.toonuitvoer(true, false).getoond, 24);
    r.wachtrij = 1;
    EXPECT_EQ(r.toonuitvoer(true, false).getoond, 0);
    EXPECT_EQ(r.volgnummer, 55);
}

TEST(samplingrun, sleutelsVanDeStatistieken)
{
    tuitkomst u;
    u.gemiddelde = 3;
    u.standaardafwijking = 2;
    u.mediaan = 2.5L;
    u.kwartiel1 = 1;
    u.kwartiel3 = 4.5L;
    u.minimum = -1;
    u.maximum = 9;
    u.scheefheid = 0.5L;
    u.kurtosis = -0.25L;
    u.somafgerond = 7;
    u.ztoetswaarde = 1.5L;
    u.ttoetswaarde = 2.5L;
    u.chitoetswaarde = 11;
    const ext verwacht[] = {3, 2, 4, 2.5L, 3.5L, -1, 9, 0.5L, -0.25L};
    tstatistiekkeuze k;
    for (int32_t s = 0; s < 9; ++s) {
        k.statistiek = s;
        EXPECT_EQ(sleutelvan(u, k), verwacht[s]) << s;
    }
    k.vorm = vormproporties;
    k.proportieofaantal = 0;
    EXPECT_EQ(sleutelvan(u, k), 3);
    k.proportieofaantal = 1;
    EXPECT_EQ(sleutelvan(u, k), 7);
    k.toetspagina = true;
    EXPECT_EQ(sleutelvan(u, k), 1.5L);
    k.vorm = vormnormaal;
    k.toets = 1;
    EXPECT_EQ(sleutelvan(u, k), 2.5L);
    k.toets = 2;
    EXPECT_EQ(sleutelvan(u, k), 11);
    // A missing SD has no variance either.
    u.standaardafwijking = ontbrekend;
    k = {};
    k.statistiek = statvariantie;
    EXPECT_EQ(sleutelvan(u, k), ontbrekend);
}

TEST(samplingrun, toetswaarden)
{
    // By hand: n = 4, m = 1.5, s = 0.5.
    tuitkomst u;
    u.gemiddelde = 1.5L;
    u.standaardafwijking = 0.5L;
    ttoetsparameters t;
    t.mu0z = 1;
    t.sigmaz = 2;
    t.mu0t = 1;
    t.sigma0chi = 0.25L;
    berekentoetswaarden(u, 4, vormnormaal, t);
    EXPECT_NEAR(u.ztoetswaarde, 0.5L, 1e-15);
    EXPECT_NEAR(u.ttoetswaarde, 2, 1e-15);
    EXPECT_NEAR(u.chitoetswaarde, 12, 1e-15);
    // No spread: t is +6 or -6 by the mean against mu0.
    u.standaardafwijking = 0;
    berekentoetswaarden(u, 4, vormnormaal, t);
    EXPECT_EQ(u.ttoetswaarde, 6);
    u.gemiddelde = 0.5L;
    berekentoetswaarden(u, 4, vormnormaal, t);
    EXPECT_EQ(u.ttoetswaarde, -6);
    // Yes/no: (0.5 - 0.3) / sqrt(0.21 / 25).
    u.gemiddelde = 0.5L;
    t.p0 = 0.3L;
    berekentoetswaarden(u, 25, vormproporties, t);
    EXPECT_NEAR(u.ztoetswaarde, 0.2L / std::sqrt(0.21L / 25), 1e-15);
    t.p0 = 1;
    berekentoetswaarden(u, 25, vormproporties, t);
    EXPECT_EQ(u.ztoetswaarde, ontbrekend);
}

TEST(samplingrun, ontbrekendeStatistiekBlijftBuitenDeVerdeling)
{
    // Samples of one have no SD: shown and counted, but not in the distribution.
    const tvastzaad vast(3);
    tsamplingrun r = normaalrun(1);
    r.keuze.statistiek = statsd;
    r.herkey();
    toon(r, 10);
    EXPECT_EQ(r.volgnummer, 10);
    EXPECT_EQ(r.uitkomsten.Count(), 0);
    EXPECT_EQ(r.minwaarde, ontbrekend);
    r.keuze.statistiek = statgemiddelde;
    r.herkey();
    EXPECT_EQ(r.uitkomsten.Count(), 10);
    EXPECT_LT(r.maxwaarde, 100);
}

TEST(samplingrun, nieuweStatistiekVoorAlleSteekproeven)
{
    const tvastzaad vast(9);
    tsamplingrun r = normaalrun(6);
    toon(r, 12);
    r.keuze.statistiek = statmaximum;
    r.herkey();
    ext laagste = ontbrekend;
    for (const auto& u : r.voorraad) {
        EXPECT_EQ(u->waarde, u->maximum);
        laagste = std::min(laagste, u->maximum);
    }
    EXPECT_EQ(r.minwaarde, laagste);
    ASSERT_EQ(r.uitkomsten.Count(), 12);
    for (int i = 1; i < 12; ++i)
        EXPECT_LE(r.uitkomsten.sleutel(i - 1), r.uitkomsten.sleutel(i));
    // Later samples are keyed on the new choice when drawn and when shown.
    r.opvoorraad(1);
    EXPECT_EQ(r.voorraad.back()->waarde, r.voorraad.back()->maximum);
}

TEST(samplingrun, snelleTikken)
{
    const struct {
        int64_t ms;
        int32_t stappen;
    } gevallen[] = {{0, 1}, {40, 1}, {60, 2}, {250, 3}, {1000, 11}, {5000, 11}, {-20, 1}};
    for (const auto& g : gevallen)
        EXPECT_EQ(snelstappen(1000, 1000 + g.ms), g.stappen) << g.ms;
}

TEST(samplingrun, stappenEnAnimatieinterval)
{
    // Not fast: one sample, the previous tick kept.
    int64_t vorig = 1000;
    EXPECT_EQ(samplingstappen(false, 1250, vorig), 1);
    EXPECT_EQ(vorig, 1000);
    // Fast: 250 ms is 2.5 tenths, 2 by half to even, so 3; the tick is kept.
    EXPECT_EQ(samplingstappen(true, 1250, vorig), 3);
    EXPECT_EQ(vorig, 1250);
    // 100 ms over the observations below 10, 200 below 100, 300 from 100,
    // rounded, at least 1.
    const std::pair<int32_t, int32_t> intervallen[] = {{0, 100}, {1, 100}, {3, 33}, {7, 14},  {9, 11},
                                                       {10, 20}, {15, 13}, {99, 2}, {100, 3}, {1000, 1}};
    for (auto [n, ms] : intervallen)
        EXPECT_EQ(samplinganimatieinterval(n), ms) << n;
}

TEST(samplingrun, valanimatieFaseEen)
{
    tpositionarray w = maakposities(6);
    tvalanimatie a;
    a.beginfase1(6, 0, w);
    // One step is 300/6 = 50 ms; a tick at once still moves one step.
    EXPECT_FALSE(a.fase1(0, w));
    EXPECT_EQ(a.stap, 1);
    // Three step times late: three steps.
    EXPECT_FALSE(a.fase1(150, w));
    EXPECT_EQ(a.stap, 4);
    EXPECT_FALSE(w[0]->zichtbaar);
    EXPECT_FALSE(a.fase1(450, w));
    EXPECT_EQ(a.stap, 10);
    EXPECT_TRUE(w[0]->zichtbaar);
    EXPECT_FALSE(w[1]->zichtbaar);
    // A long stall ends the sample exactly at 10 n.
    EXPECT_TRUE(a.fase1(100000, w));
    EXPECT_EQ(a.stap, 60);
    for (const auto& p : w)
        EXPECT_TRUE(p->zichtbaar);

    // The falling dot: at the top first, at its place by its tenth step.
    for (int s = 0; s < 10; ++s) {
        const int32_t rij = tvalanimatie::valrij1(30 + s, 10, 90);
        EXPECT_GE(rij, 10);
        EXPECT_LE(rij, 90);
        if (s > 0) {
            EXPECT_GE(rij, tvalanimatie::valrij1(30 + s - 1, 10, 90));
        }
    }
    EXPECT_EQ(tvalanimatie::valrij1(30, 10, 90), 10);
    EXPECT_EQ(tvalanimatie::valrij1(39, 10, 90), 90);
}

TEST(samplingrun, valanimatieFaseTwee)
{
    tvalanimatie a;
    int tikken = 0;
    while (!a.fase2())
        ++tikken;
    EXPECT_EQ(tikken, 19);
    EXPECT_EQ(tvalanimatie::valrij2(4, 20, 200), 20);
    EXPECT_EQ(tvalanimatie::valrij2(5, 20, 200), 20);
    EXPECT_EQ(tvalanimatie::valrij2(20, 20, 200), 200);
    EXPECT_EQ(tvalanimatie::valrij2(11, 20, 200), (9 * 20 + 6 * 200) / 15);
}
