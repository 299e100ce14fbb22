// The test page's numbers: the test statistics of fixed samples against
// scipy, the default sliders against the t quantile, the expected ranges,
// seeded runs under the null hypothesis, and re-keying after a change of
// hypothesis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/toeval.h"
#include "core/vars.h"
#include "modules/sampling/samplingrun.h"
#include "modules/sampling/samplingtoets.h"
#include "tests/modules/sampling/sortlijsthulp.h"

namespace {

tuitkomst stt_uitkomst(const std::vector<ext>& x)
{
    const tsortlist s = gesorteerdelijst(x);
    tuitkomst u;
    kopieerkentallen(s.kentallen, u);
    return u;
}

tsamplingrun stt_run(int32_t n)
{
    tsamplingrun r;
    r.populatie.vorm = vormnormaal;
    r.populatie.gemnormaal = 0;
    r.populatie.sprnormaal = 1;
    r.keuze.vorm = vormnormaal;
    r.keuze.toetspagina = true;
    r.begin(n);
    return r;
}

// A run of samples of `n` whose `aantal` statistics of `toets` are shown.
tsamplingrun stt_getoond(int32_t toets, int32_t n, int32_t aantal)
{
    tsamplingrun r = stt_run(n);
    r.keuze.toets = toets;
    r.wachtrij = aantal;
    r.toonuitvoer(true, true);
    return r;
}

} // namespace

TEST(samplingtoets, toetswaardenVanVasteSteekproeven)
{
    // scipy 1.10: x below; z = (mean - 5) / (1.5 / sqrt 10); t =
    // stats.ttest_1samp(x, mu0).statistic; chi = 9 * var(x, ddof=1) / 0.8**2;
    // the proportion 7/20 against 0.5: (0.35 - 0.5) / sqrt(0.25 / 20).
    const std::vector<ext> x = {4.1L, 5.3L, 6.2L, 3.8L, 5.9L, 4.7L, 5.5L, 6.8L, 4.4L, 5.0L};
    struct geval {
        ext mu0t;
        ext t;
    } gevallen[] = {{5, 0.5617980391273917L}, {4.5L, 2.2141452130314856L}};
    for (const geval& g : gevallen) {
        tuitkomst u = stt_uitkomst(x);
        ttoetsparameters p;
        p.mu0z = 5;
        p.sigmaz = 1.5L;
        p.mu0t = g.mu0t;
        p.sigma0chi = 0.8L;
        berekentoetswaarden(u, 10, vormnormaal, p);
        EXPECT_NEAR(u.ztoetswaarde, 0.3583914681524162L, 1e-12);
        EXPECT_NEAR(u.ttoetswaarde, g.t, 1e-12) << g.mu0t;
        EXPECT_NEAR(u.chitoetswaarde, 12.8765625L, 1e-12);
    }
    std::vector<ext> ja(20, 0);
    std::fill(ja.begin(), ja.begin() + 7, 1);
    tuitkomst u = stt_uitkomst(ja);
    ttoetsparameters p;
    p.p0 = 0.5L;
    berekentoetswaarden(u, 20, vormproporties, p);
    EXPECT_NEAR(u.ztoetswaarde, -1.341640786499874L, 1e-12);
}

TEST(samplingtoets, delingDoorNulGeeftOntbrekend)
{
    tuitkomst u = stt_uitkomst({2, 3, 4});
    ttoetsparameters p;
    p.sigma0chi = 0;
    p.sigmaz = 0;
    berekentoetswaarden(u, 3, vormnormaal, p);
    EXPECT_EQ(u.chitoetswaarde, ontbrekend);
    EXPECT_EQ(u.ztoetswaarde, 0);  // a sigma of 0 gives z = 0 for every sample
    for (ext p0 : {0.0L, 1.0L}) {
        tuitkomst j = stt_uitkomst({0, 1, 1});
        p.p0 = p0;
        berekentoetswaarden(j, 3, vormproporties, p);
        EXPECT_EQ(j.ztoetswaarde, ontbrekend) << p0;
    }
    // No spread: t is +6 or -6 by the mean against mu0.
    tuitkomst g = stt_uitkomst({3, 3, 3});
    p.mu0t = 2;
    berekentoetswaarden(g, 3, vormnormaal, p);
    EXPECT_EQ(g.ttoetswaarde, 6);
    p.mu0t = 3;
    berekentoetswaarden(g, 3, vormnormaal, p);
    EXPECT_EQ(g.ttoetswaarde, -6);
}

TEST(samplingtoets, verdelingEnStandaardschuiven)
{
    // scipy: stats.t.ppf(0.975, df).
    struct geval {
        int32_t n;
        ext kritiek;
    } gevallen[] = {{10, 2.2621571627409915L}, {5, 2.7764451051977987L}, {30, 2.045229642132703L}};
    for (const geval& g : gevallen) {
        ext l = 0, r = 0;
        standaardschuiven(toetst, false, g.n, l, r);
        EXPECT_NEAR(r, g.kritiek, 1e-9) << g.n;
        EXPECT_NEAR(l, -g.kritiek, 1e-9) << g.n;
        const tverdeling t = toetsverdelingvan(toetst, false, g.n);
        EXPECT_EQ(t.soort, verdelingT);
        EXPECT_EQ(t.geheel1, g.n - 1);
        EXPECT_NEAR(t.verdelingsfunctie(g.kritiek), 0.975L, 1e-9);
    }
    ext l = 0, r = 0;
    standaardschuiven(toetsz, false, 10, l, r);
    EXPECT_EQ(l, -1.96L);
    EXPECT_EQ(r, 1.96L);
    standaardschuiven(toetschi, false, 10, l, r);
    EXPECT_EQ(l, 2.5L);
    EXPECT_EQ(r, 15);
    // The yes/no population has the z-test alone, whatever the other list shows.
    standaardschuiven(toetschi, true, 10, l, r);
    EXPECT_EQ(r, 1.96L);
    EXPECT_EQ(toetsverdelingvan(toetst, true, 10).soort, verdelingNormaal);
    const tverdeling c = toetsverdelingvan(toetschi, false, 10);
    EXPECT_EQ(c.soort, verdelingChikwadraat);
    EXPECT_EQ(c.geheel1, 9);
    // Samples of one still give a curve.
    EXPECT_EQ(toetsverdelingvan(toetst, false, 1).geheel1, 1);
}

TEST(samplingtoets, verwachtBereik)
{
    struct geval {
        const char* naam;
        tverwachtvraag v;
        ext onder, boven;
    } gevallen[] = {
        // 9 -+ 3 sqrt(18), the lower end raised to 0.
        {"chi-kwadraat toetspagina", {true, false, toetschi, 10, 0, false}, 0, 21.727922061357855L},
        {"t toetspagina", {true, false, toetst, 10, 0, false}, -3, 3},
        {"z toetspagina", {true, false, toetsz, 10, 0, false}, -3, 3},
        {"ja/nee toetspagina", {true, true, toetschi, 10, 0.5L, false}, -3, 3},
        {"chi-kwadraat verdelingspagina", {false, false, toetschi, 10, 0, false}, 0, 18},
        // 5 -+ 3 sqrt(2.5), and divided by 10 for the proportion.
        {"ja/nee aantal", {false, true, toetsz, 10, 0.5L, false}, 0.25658350974743094L, 9.743416490252569L},
        {"ja/nee proportie", {false, true, toetsz, 10, 0.5L, true}, 0.025658350974743094L, 0.9743416490252569L},
        // Bounds cut to 0 and n.
        {"ja/nee scheef", {false, true, toetsz, 4, 0.9L, false}, 4 * 0.9L - 3 * std::sqrt(4 * 0.9L * 0.1L), 4},
        // Without a spread the old range stays.
        {"ja/nee p = 1", {false, true, toetsz, 10, 1, false}, 7, 8},
        {"ja/nee n = 0", {false, true, toetsz, 0, 0.5L, false}, 7, 8},
    };
    for (const geval& g : gevallen) {
        ext onder = 7, boven = 8;
        verwachtbereik(g.v, onder, boven);
        EXPECT_NEAR(onder, g.onder, 1e-12) << g.naam;
        EXPECT_NEAR(boven, g.boven, 1e-12) << g.naam;
    }
}

TEST(samplingtoets, nulhypotheseT)
{
    // Samples of 10 from N(0, 1), mu0 = 0: 5 % of the t values lie beyond
    // the default sliders, within three standard errors sqrt(.05 .95 / 1000).
    const tvastzaad vast(20261216);
    tsamplingrun r = stt_getoond(toetst, 10, 1000);
    ASSERT_EQ(r.uitkomsten.Count(), 1000);
    ext l = 0, rr = 0;
    standaardschuiven(toetst, false, 10, l, rr);
    int buiten = 0;
    for (const auto& u : r.uitkomsten.items)
        buiten += u->waarde <= l || u->waarde >= rr;
    EXPECT_NEAR(buiten / 1000.0, 0.05, 3 * std::sqrt(0.05 * 0.95 / 1000));
}

TEST(samplingtoets, nulhypotheseChiKwadraat)
{
    // (n - 1) s² / 1 of samples of 10 from N(0, 1) follows chi-square(9):
    // Kolmogorov-Smirnov, D below the 1 % point 1.628 / sqrt(1000)
    // (scipy stats.kstwo.ppf(0.99, 1000) = 0.0513).
    const tvastzaad vast(7);
    tsamplingrun r = stt_getoond(toetschi, 10, 1000);
    ASSERT_EQ(r.uitkomsten.Count(), 1000);
    const tverdeling chi = toetsverdelingvan(toetschi, false, 10);
    ext d = 0;
    for (int i = 0; i < 1000; ++i) {
        const ext f = chi.verdelingsfunctie(r.uitkomsten.sleutel(i));
        d = std::max({d, f - i / 1000.0L, (i + 1) / 1000.0L - f});
    }
    EXPECT_LT(d, 0.0513L);
}

TEST(samplingtoets, nieuweHypotheseHerberekentElkeWaarde)
{
    const tvastzaad vast(3);
    tsamplingrun r = stt_getoond(toetst, 8, 40);
    r.toets.mu0t = 0.7L;
    r.toets.sigma0chi = 0;
    r.herbereken();
    r.toetsherkey(-3, 3);
    int32_t zonderchi = 0;
    for (const auto& u : r.voorraad) {
        const ext t = (u->gemiddelde - 0.7L) / (u->standaardafwijking / std::sqrt(8.0L));
        EXPECT_NEAR(u->ttoetswaarde, t, 1e-12);
        EXPECT_EQ(u->waarde, u->ttoetswaarde);
        zonderchi += u->chitoetswaarde == ontbrekend;
    }
    EXPECT_EQ(zonderchi, static_cast<int32_t>(r.voorraad.size()));
    // The extremes start at the expected range and take in every key.
    EXPECT_LE(r.minwaarde, -3);
    EXPECT_GE(r.maxwaarde, 3);
    EXPECT_EQ(r.uitkomsten.Count(), r.volgnummer);
    // A chi-square with sigma0 = 0 has no values: left out, the run goes on.
    r.keuze.toets = toetschi;
    r.toetsherkey(0, 20);
    EXPECT_EQ(r.uitkomsten.Count(), 0);
    r.wachtrij = 5;
    EXPECT_EQ(r.toonuitvoer(true, true).getoond, 5);
    EXPECT_EQ(r.volgnummer, 45);
}
