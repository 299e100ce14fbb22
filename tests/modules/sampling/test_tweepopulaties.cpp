// The two-populations model: the statistics of a pair against independent
// values, the null distributions and slider places, seeded runs whose
// statistics follow their null distributions, the populations with their
// shift and mouse drawing, the stock runner, the 2 x 2 table, the dots and
// the animation of a pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

#include "core/toeval.h"
#include "core/vars.h"
#include "modules/sampling/distsampling.h"
#include "modules/sampling/tweepopulaties.h"
#include "modules/sampling/tweepopulatiestekening.h"
#include "tests/modules/sampling/sortlijsthulp.h"

namespace {

tuitkomst2 tp_paar(const std::vector<double>& a, const std::vector<double>& b)
{
    tsortlist s1 = gesorteerdelijst(a), s2 = gesorteerdelijst(b);
    tuitkomst2 u;
    tweestatistieken(u, s1, s2);
    return u;
}

// The largest distance between the empirical distribution of the values and F.
double tp_ksafstand(std::vector<ext> w, const tverdeling& v)
{
    std::sort(w.begin(), w.end());
    const double n = static_cast<double>(w.size());
    double d = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double f = static_cast<double>(v.verdelingsfunctie(w[i]));
        d = std::max({d, std::abs((i + 1) / n - f), std::abs(f - i / n)});
    }
    return d;
}

// The statistics of every shown pair of a seeded run.
std::vector<ext> tp_draai(ttweerun& r, int32_t paren, int32_t statistiek)
{
    r.keuze.vorm = r.populaties.vorm;
    r.keuze.statistiek = statistiek;
    r.begin(6, 15, -3, 3);
    r.wachtrij = paren;
    r.toonuitvoer(true);
    std::vector<ext> w;
    for (const auto& it : r.uitkomsten.items)
        w.push_back(it->waarde);
    return w;
}

} // namespace

TEST(Tweepopulaties, StatistiekenVanEenPaarTegenScipy)
{
    // scipy.stats 1.10: ttest_ind (equal_var True and False), the variance
    // ratio with ddof=1, the rank sum of sample 1 from rankdata (tie-free
    // data), levene(center='mean').
    struct geval {
        std::vector<double> a, b;
        double t, welch, f, w, levene;
    };
    const geval gevallen[] = {
        {{4.2, 5.1, 3.9, 6.3, 5.4, 4.8}, {5.9, 6.1, 7.4, 5.2, 6.8, 7.7, 6.0, 5.5},
         -2.8936237814104038, -2.9071883723725045, 0.9413141314131411, 27.0, 0.10964335273657856},
        {{12.5, 9.75, 14.0, 11.25}, {10.5, 8.0, 13.5, 7.25, 9.0},
         1.499212705681299, 1.5577320544551212, 0.5351056578050444, 26.0, 0.439416875892286},
    };
    for (const geval& g : gevallen) {
        const tuitkomst2 u = tp_paar(g.a, g.b);
        EXPECT_NEAR(u.tgepooldwaarde, g.t, 1e-12);
        EXPECT_NEAR(u.zongepooldwaarde, g.welch, 1e-12);
        EXPECT_NEAR(u.fverhoudingwaarde, g.f, 1e-12);
        EXPECT_EQ(u.rangsomw, g.w);
        EXPECT_NEAR(u.levene, g.levene, 1e-12);
        EXPECT_EQ(u.totaal, static_cast<int32_t>(g.a.size() + g.b.size()));
    }
    // {1, 3} and {2, 4}: t = -1/sqrt(2) by hand; the absolute deviations are
    // all 1, so Levene has no spread to divide by and is missing.
    const tuitkomst2 u = tp_paar({1, 3}, {2, 4});
    EXPECT_NEAR(u.tgepooldwaarde, -0.7071067811865475, 1e-12);
    EXPECT_EQ(u.fverhoudingwaarde, 1);
    EXPECT_EQ(u.levene, ontbrekend);
    // A tie ranks sample 1 first: 1, 2 (sample 1), 2, 3, 4 gives 1 + 2 + 4.
    EXPECT_EQ(tp_paar({1, 2, 3}, {2, 4}).rangsomw, 7);
    // Samples of one have no spread: no t, F or Welch.
    const tuitkomst2 een = tp_paar({3}, {5});
    EXPECT_EQ(een.tgepooldwaarde, ontbrekend);
    EXPECT_EQ(een.zongepooldwaarde, ontbrekend);
    EXPECT_EQ(een.fverhoudingwaarde, ontbrekend);
    EXPECT_EQ(een.levene, ontbrekend);
}

TEST(Tweepopulaties, TweeProportiesTegenScipy)
{
    // scipy.stats.chi2_contingency(correction=False); z by the pooled
    // formula, whose square is that statistic.
    struct geval {
        int n1, n2, g1, g2;
        double z, chi;
    };
    const geval gevallen[] = {
        {10, 10, 3, 7, -1.7888543819998317, 3.2},
        {15, 15, 4, 9, -1.84219031545903, 3.393665158371041},
        {12, 20, 2, 9, -1.6336999323546135, 2.6689754689754692},
        {8, 5, 8, 5, 0, 0},  // all ones: no spread, both 0
        {8, 5, 0, 0, 0, 0},
    };
    for (const geval& g : gevallen) {
        tuitkomst2 u;
        tweeproportiestatistieken(u, g.n1, g.n2, g.g1, g.g2);
        EXPECT_NEAR(u.zproportie, g.z, 1e-12) << g.n1 << " " << g.g1;
        EXPECT_NEAR(u.chikwadraatwaarde, g.chi, 1e-12);
        EXPECT_NEAR(u.zproportie * u.zproportie, u.chikwadraatwaarde, 1e-12);
    }
    // The expected counts of chi2_contingency for 2 of 12 and 9 of 20.
    tuitkomst2 u;
    tweeproportiestatistieken(u, 12, 20, 2, 9);
    const ttweetabel t = tweetabel(u);
    EXPECT_EQ(t.rood1, 10);
    EXPECT_EQ(t.rood2, 11);
    EXPECT_NEAR(t.verwachtgroen1, 4.125, 1e-15);
    EXPECT_NEAR(t.verwachtrood1, 7.875, 1e-15);
    EXPECT_NEAR(t.verwachtgroen2, 6.875, 1e-15);
    EXPECT_NEAR(t.verwachtrood2, 13.125, 1e-15);
    // No ones at all: the green cells expect nothing.
    tweeproportiestatistieken(u, 10, 10, 0, 0);
    EXPECT_EQ(tweetabel(u).verwachtgroen1, 0);
    EXPECT_EQ(tweetabel(u).verwachtrood2, 10);
}

TEST(Tweepopulaties, NulverdelingenEnSchuifplaatsen)
{
    // scipy.stats: t.cdf(-1.96, 19), f.ppf(0.025/0.975, 5, 14),
    // f.ppf(0.95, 1, 19), chi2.ppf(0.025/0.975, 1); the rank sum's normal
    // approximation has mean n1(N+1)/2 = 66 and SD sqrt(n1 n2 (N+1)/12).
    ttweekeuze k;
    ext l = 0, r = 0;
    tweeschuifstart(k, 6, 15, l, r);
    EXPECT_EQ(l, -1.96L);
    EXPECT_EQ(r, 1.96L);
    const tverdeling t = tweetoetsverdeling(k, 6, 15);
    EXPECT_EQ(t.soort, verdelingT);
    EXPECT_EQ(t.geheel1, 19);
    const ttweeschuiftelling s = tweeschuiven({}, l, r, t);
    EXPECT_NEAR(s.kanslinks, 0.03241448964448464, 1e-9);
    EXPECT_NEAR(s.kansrechts, 0.03241448964448464, 1e-9);

    k.statistiek = tweefverhouding;
    tweeschuifstart(k, 6, 15, l, r);
    EXPECT_NEAR(l, 0.15490366697779517, 1e-9);
    EXPECT_NEAR(r, 3.6634231139830873, 1e-9);
    // Levene moves only the right slider.
    k.statistiek = tweelevene;
    tweeschuifstart(k, 6, 15, l, r);
    EXPECT_NEAR(l, 0.15490366697779517, 1e-9);
    EXPECT_NEAR(r, 4.380749692331793, 1e-9);
    k.statistiek = tweewilcoxon;
    tweeschuifstart(k, 6, 15, l, r);
    EXPECT_NEAR(l, 66 - 2 * 12.84523257866513, 1e-9);
    EXPECT_NEAR(r, 66 + 2 * 12.84523257866513, 1e-9);
    k.vorm = tweeproporties;
    k.toets = tweechikwadraat;
    tweeschuifstart(k, 6, 15, l, r);
    EXPECT_NEAR(l, 0.0009820691171752555, 1e-9);
    EXPECT_NEAR(r, 5.023886187314888, 1e-9);

    // The axis before any pair: the rank sum's by hand, m = 63, s = sqrt(165).
    ttweekeuze w;
    w.statistiek = tweewilcoxon;
    ext onder = 0, boven = 0;
    tweegrenzen(w, 6, 15, onder, boven);
    EXPECT_NEAR(onder, 63 - 3 * std::sqrt(165.0L), 1e-12);
    EXPECT_NEAR(boven, 63 + 3 * std::sqrt(165.0L), 1e-12);
    // Samples of one still get a curve.
    w.statistiek = tweefverhouding;
    EXPECT_EQ(tweetoetsverdeling(w, 1, 1).geheel1, 1);
}

TEST(Tweepopulaties, GelijkePopulatiesVolgenHunNulverdeling)
{
    // Kolmogorov's asymptotic critical value at alpha = 0.01 is
    // 1.6276 / sqrt(n). (This seed's values, written out once, gave
    // scipy.stats.kstest p = 0.26 against t(19) and p = 0.85 against f(5, 14).)
    const double grens = 1.6276 / std::sqrt(2000.0);
    const tvastzaad vast(20102);
    ttweerun r;
    r.populaties.vorm = tweenormaal;
    r.populaties.gemnormaal1 = r.populaties.gemnormaal2 = 10;
    r.populaties.sprnormaal1 = r.populaties.sprnormaal2 = 3;
    ttweekeuze k;
    const std::vector<ext> t = tp_draai(r, 2000, tweetgepoold);
    ASSERT_EQ(t.size(), 2000u);
    EXPECT_LT(tp_ksafstand(t, tweetoetsverdeling(k, 6, 15)), grens);
    k.statistiek = tweefverhouding;
    const std::vector<ext> f = tp_draai(r, 2000, tweefverhouding);
    EXPECT_LT(tp_ksafstand(f, tweetoetsverdeling(k, 6, 15)), grens);
    // With population 2 two SDs higher the t values move far to the left.
    r.populaties.gemnormaal2 = 16;
    const std::vector<ext> verschoven = tp_draai(r, 2000, tweetgepoold);
    ext som = 0;
    for (ext v : verschoven)
        som += v;
    EXPECT_LT(som / 2000, -3);
    k.statistiek = tweetgepoold;
    EXPECT_GT(tp_ksafstand(verschoven, tweetoetsverdeling(k, 6, 15)), 0.5);
}

TEST(Tweepopulaties, RoosterVormenEnFiguren)
{
    tdistsampling doc;
    ttweepopulaties p;
    // Uniform from 5 to 35: mean 20 and SD 30/sqrt(12).
    p.vorm = tweeuniform;
    p.vulgmat(doc);
    EXPECT_NEAR(p.pop1.kentallen().gem, 20, 1e-12);
    EXPECT_NEAR(p.pop1.kentallen().sd, 8.660254037844386, 1e-12);
    EXPECT_EQ(p.maxhoogte, 0.025L);
    // The exponential with mean 10 cut at 40, constant within each cell
    // (moments of that step density summed in python).
    p.vorm = tweeexponentieel;
    p.vulgmat(doc);
    EXPECT_NEAR(p.pop1.kentallen().gem, 9.255788831981988, 1e-12);
    EXPECT_NEAR(p.pop1.kentallen().sd, 8.342138255188528, 1e-12);
    // "scheef rechts": population 2 the same 81 bars, scale 1.4 x 196.
    p.vorm = tweescheefrechts;
    p.vulgmat(doc);
    EXPECT_NEAR(p.maxhoogte, 274.4L, 1e-12);
    for (int i = 0; i <= 80; ++i)
        EXPECT_EQ(p.pop2.cel(i), p.pop1.cel(i));
    EXPECT_EQ(p.pop1.cel(0), 40);  // table A read backwards
    const tvastzaad vast(5);
    p.vorm = tweeuniform;
    p.vulgmat(doc);
    for (int i = 0; i < 500; ++i) {
        const ext x = p.trek(2);
        ASSERT_GE(x, 5);
        ASSERT_LE(x, 35);
    }
}

TEST(Tweepopulaties, SchuivenHeenEnTerugHerstelt)
{
    tdistsampling doc;
    ttweepopulaties p;
    p.vorm = tweetweetoppig;
    p.vulgmat(doc);
    const auto voor = p.pop2.cellen;
    const ext gem = p.pop2.kentallen().gem;
    for (int i = 0; i < 3; ++i)
        p.pop2.schuif(+1);
    p.pop2.berekeningen();
    // Three cells are 1.5 to the right; the mass of cells 78..80 went out of view.
    EXPECT_EQ(p.pop2.cel(3), voor[80 + 0]);
    EXPECT_GT(p.pop2.cel(81), 0);
    EXPECT_GT(p.pop2.kentallen().gem, gem + 1);
    for (int i = 0; i < 3; ++i)
        p.pop2.schuif(-1);
    p.pop2.berekeningen();
    EXPECT_EQ(p.pop2.cellen, voor);
    EXPECT_NEAR(p.pop2.kentallen().gem, gem, 1e-15);
    // Population 1 is not moved by it.
    EXPECT_EQ(p.pop1.cel(0), voor[80]);
    // What passes cell 160 is lost: 82 cells right and back leave cell 79 empty.
    for (int i = 0; i < 82; ++i)
        p.pop2.schuif(+1);
    for (int i = 0; i < 82; ++i)
        p.pop2.schuif(-1);
    EXPECT_EQ(p.pop2.cel(79), 0);
    EXPECT_EQ(p.pop2.cel(0), voor[80]);
}

TEST(Tweepopulaties, TekenenMetDeMuis)
{
    tdistsampling doc;
    ttweepopulaties p;
    p.vorm = tweevvorm;
    p.vulgmat(doc);
    tmuisteken m;
    m.pixellinks = 10;
    m.pixelrechts = 10 + 81 * 4;
    m.celbreedte = 4;
    m.pixelboven = 20;
    m.pixelonder = 120;
    m.x = 10 + 4 * 5 + 1;  // cell 5
    m.y = 70;              // half the scale
    bool naareigen = false;
    ASSERT_TRUE(tweetekenmetmuis(p, 1, doc, m, naareigen));
    EXPECT_TRUE(naareigen);
    EXPECT_EQ(p.vorm, tweeeigen);
    EXPECT_EQ(doc.populatie, tweeeigen);
    EXPECT_NEAR(p.pop1.cel(5), 280, 1e-12);  // half of 1.4 x 400
    EXPECT_EQ(p.pop2.cel(5), 350);           // population 2 keeps the V
    EXPECT_EQ(doc.eigenverdeling1[5], p.pop1.cel(5));
    EXPECT_EQ(doc.eigenverdeling2[5], 350);
    EXPECT_EQ(doc.maxhoogteeigen, p.maxhoogte);
    // Now on "eigen verdeling", population 2: only its own bars.
    m.y = 120;
    ASSERT_TRUE(tweetekenmetmuis(p, 2, doc, m, naareigen));
    EXPECT_FALSE(naareigen);
    EXPECT_EQ(p.pop2.cel(5), 0);
    EXPECT_EQ(doc.eigenverdeling2[5], 0);
    EXPECT_NEAR(p.pop1.cel(5), 280, 1e-12);
    // The uniform shape and the parametric ones take no drawing on either picture.
    for (int32_t vorm : {tweeuniform, tweenormaal, tweeproporties}) {
        p.vorm = vorm;
        p.vulgmat(doc);
        const auto voor1 = p.pop1.cellen, voor2 = p.pop2.cellen;
        EXPECT_FALSE(tweetekenmetmuis(p, 1, doc, m, naareigen));
        EXPECT_FALSE(tweetekenmetmuis(p, 2, doc, m, naareigen));
        EXPECT_EQ(p.pop1.cellen, voor1);
        EXPECT_EQ(p.pop2.cellen, voor2);
    }
}

TEST(Tweepopulaties, DocumentHerstelPopulatie2MaarDeKeuzeKopieert)
{
    tdistsampling doc;
    doc.populatie = tweeproporties;
    doc.proportie1 = 0.3L;
    doc.proportie2 = 0.6L;
    doc.gemnormaal2 = 2;
    doc.sprnormaal2 = 3;
    ttweepopulaties p;
    p.uitdocument(doc);
    EXPECT_EQ(p.proportie2, 0.6L);
    EXPECT_EQ(p.gemnormaal2, 2);
    EXPECT_EQ(p.sprnormaal2, 3);
    // A choice of shape, and "Maak verdelingen gelijk", copy population 1.
    p.gelijken();
    EXPECT_EQ(p.proportie2, 0.3L);
    // The own bars of population 2 come back; without any, a copy of population 1.
    doc.populatie = tweeeigen;
    for (int i = 0; i <= 80; ++i) {
        doc.eigenverdeling1[static_cast<size_t>(i)] = 10;
        doc.eigenverdeling2[static_cast<size_t>(i)] = i < 40 ? 0 : 5;
    }
    p.uitdocument(doc);
    EXPECT_EQ(p.pop2.cel(10), 0);
    EXPECT_EQ(p.pop2.cel(50), 5);
    EXPECT_GT(p.pop2.kentallen().gem, 20);
    doc.eigenverdeling2.fill(0);
    p.uitdocument(doc);
    EXPECT_EQ(p.pop2.cel(10), 10);
}

TEST(Tweepopulaties, StartBezwaren)
{
    ttweepopulaties p;
    EXPECT_EQ(tweestartbezwaar(p, 6, 15), "");
    p.sprnormaal2 = 0;
    EXPECT_NE(tweestartbezwaar(p, 6, 15).find("populatie 2"), std::string::npos);
    p.sprnormaal2 = -1;
    EXPECT_FALSE(tweestartbezwaar(p, 6, 15).empty());
    p.vorm = tweeuniform;
    EXPECT_EQ(tweestartbezwaar(p, 6, 15), "");
    EXPECT_FALSE(tweestartbezwaar(p, 0, 15).empty());
    // A size past the fields' end, still in a field nobody left, is refused.
    EXPECT_TRUE(tweestartbezwaar(p, tweemaxomvang, tweemaxomvang).empty());
    EXPECT_EQ(tweestartbezwaar(p, 6, tweemaxomvang + 1), "Steekproef te groot: hoogstens 10000 waarnemingen.");
    EXPECT_FALSE(tweestartbezwaar(p, 119001, 6).empty());
}

TEST(Tweepopulaties, VoorraadStappenEnVrijgaveVanWaarden)
{
    const tvastzaad vast(7);
    ttweerun r;
    r.populaties.vorm = tweescheeflinks;
    tdistsampling doc;
    doc.omvang1 = 99;  // the document may differ: the run's sizes count
    r.populaties.vulgmat(doc);
    r.begin(6, 15, -3, 3);
    r.wachtrij = 1;
    ttweestap s = r.toonuitvoer(false);
    EXPECT_TRUE(s.aangevuld);
    EXPECT_EQ(r.voorraad.size(), 25u);
    EXPECT_EQ(r.volgnummer, 1);
    ASSERT_EQ(r.huidigesample, r.voorraad[0].get());
    EXPECT_EQ(r.huidigesample->kentallen.waarden.size(), 6u);
    EXPECT_EQ(r.huidigesample->kentallen.waarden2.size(), 15u);
    EXPECT_FALSE(r.huidigesample->zichtbaar);  // the animation reveals it
    for (int i = 1; i < 25; ++i) {
        r.wachtrij = 1;
        EXPECT_FALSE(r.toonuitvoer(false).aangevuld);
    }
    r.wachtrij = 1;
    EXPECT_TRUE(r.toonuitvoer(false).aangevuld);  // the 26th step
    EXPECT_EQ(r.voorraad.size(), 50u);
    // Only the pair shown keeps its values; all shown before are visible.
    EXPECT_TRUE(r.voorraad[0]->kentallen.waarden.empty());
    EXPECT_TRUE(r.voorraad[24]->kentallen.waarden2.empty());
    EXPECT_TRUE(r.voorraad[24]->zichtbaar);
    EXPECT_EQ(r.voorraad[25]->kentallen.waarden.size(), 6u);
    EXPECT_EQ(r.uitkomsten.Count(), 26);
    EXPECT_TRUE(std::is_sorted(r.uitkomsten.items.begin(), r.uitkomsten.items.end(),
                               [](const auto& a, const auto& b) { return a->waarde < b->waarde; }));
    // A pass of 999 keeps values for its last pair only.
    r.wachtrij = 999;
    s = r.toonuitvoer(true);
    EXPECT_EQ(s.getoond, 999);
    EXPECT_EQ(r.volgnummer, 1025);
    EXPECT_EQ(r.huidigesample->kentallen.waarden.size(), 6u);
    EXPECT_TRUE(r.huidigesample->zichtbaar);
    EXPECT_TRUE(r.huidigesample->kentallen.waarden[0]->zichtbaar);
    // Another statistic for every pair: the rank sums of 6 of 21 lie in 21..111.
    r.keuze.statistiek = tweewilcoxon;
    r.herkey(24, 101);
    EXPECT_EQ(r.uitkomsten.Count(), 1025);
    EXPECT_GE(r.uitkomsten.sleutel(0), 21);
    EXPECT_LE(r.uitkomsten.sleutel(1024), 111);
    EXPECT_LE(r.ondergrens, r.uitkomsten.sleutel(0));
}

TEST(Tweepopulaties, OntbrekendeStatistiekBlijftBuitenDeVerdeling)
{
    const tvastzaad vast(3);
    ttweerun r;
    r.populaties.vorm = tweenormaal;
    r.begin(1, 1, -3, 3);
    r.wachtrij = 30;
    r.toonuitvoer(true);
    EXPECT_EQ(r.volgnummer, 30);
    EXPECT_EQ(r.uitkomsten.Count(), 0);
    EXPECT_EQ(r.ondergrens, -3);
    EXPECT_EQ(r.bovengrens, 3);
    // The rank sum exists for samples of one.
    r.keuze.statistiek = tweewilcoxon;
    r.herkey(0, 2);
    EXPECT_EQ(r.uitkomsten.Count(), 30);
}

TEST(Tweepopulaties, KlassenEnSchuiftellingen)
{
    // (hi - lo) / 100 between 0.5 and 1.5 becomes exactly 1.
    EXPECT_EQ(tweeklassen(20, 140).breedte, 1);
    EXPECT_NEAR(tweeklassen(-3, 3).breedte, 0.06L, 1e-15);
    const ttweeklassen k = tweeklassen(0, 100);
    EXPECT_EQ(k.asmin, -10);
    EXPECT_EQ(k.asmax, 110);
    EXPECT_EQ(k.aantal, 121);
    // A value outside the axis is not counted; the top one is in the extra class.
    const std::vector<int32_t> tel = tweeteller({-10, -10.5L, 0.4L, 110, 111}, k);
    EXPECT_EQ(tel[0], 1);
    EXPECT_EQ(tel[10], 1);
    EXPECT_EQ(tel[120], 1);
    int32_t som = 0;
    for (int32_t t : tel)
        som += t;
    EXPECT_EQ(som, 3);
    // A value at the left slider counts left of it, one at the right between.
    tverdeling n;
    n.soort = verdelingNormaal;
    n.reeel2 = 1;
    const ttweeschuiftelling s = tweeschuiven({-2, -1, 0, 1, 2}, -1, 1, n);
    EXPECT_EQ(s.links, 2);
    EXPECT_EQ(s.tussen, 2);
    EXPECT_EQ(s.rechts, 1);
}

TEST(Tweepopulaties, StippenVanDeSteekproeven)
{
    auto maak = [](std::vector<double> v) {
        tpositionarray a = maakposities(v.size());
        for (size_t i = 0; i < v.size(); ++i)
            a[i]->waarde = v[i];
        return a;
    };
    // Equal values pile: heights 4 and 4 + round(sqrt(64)); 8 pixels apart both lie at 4.
    tpositionarray a = maak({10, 10, 12}), b = maak({10, 10});
    tweezetdots(a, b, false, 4, 0, 200, 190);
    EXPECT_EQ(200 - a[0]->ypos, 4);
    EXPECT_EQ(200 - a[1]->ypos, 12);
    EXPECT_EQ(200 - a[2]->ypos, 4);
    EXPECT_EQ(a[2]->xpos, 48);
    // Sample 2 piles on its own dots, from the base line again.
    EXPECT_EQ(200 - b[0]->ypos, 4);
    EXPECT_EQ(200 - b[1]->ypos, 12);
    // Yes/no: 3 zeros and 2 ones in sample 1, a zero in sample 2.
    tpositionarray j1 = maak({0, 1, 0, 1, 0}), j2 = maak({0});
    tweezetdots(j1, j2, true, 100, 0, 200, 190);
    EXPECT_EQ(200 - j1[0]->ypos, 4);
    EXPECT_EQ(200 - j1[2]->ypos, 12);
    EXPECT_EQ(200 - j1[4]->ypos, 20);
    EXPECT_EQ(200 - j2[0]->ypos, 28);
    EXPECT_EQ(200 - j1[3]->ypos, 12);
    // A pile taller than the room is squeezed: 20 equal values reach 160 in a room of 80.
    tpositionarray hoog = maak(std::vector<double>(20, 5)), leeg;
    tweezetdots(hoog, leeg, false, 1, 0, 100, 80);
    EXPECT_EQ(100 - hoog[19]->ypos, 78);  // 156, halved
    for (auto& w : hoog)
        EXPECT_GE(w->ypos, 100 - 80);
}

// Yes/no columns are squeezed by their final heights: 12 zeros make a column
// of 4 + 12 * 8 = 100 with its top dot at 92. Room 98: 92 * 98 / 100 = 90.16;
// room 50: 92 / 2 = 46; room 100: no squeeze.
TEST(Tweepopulaties, JaneeKolommenGeknepenNaarHunHoogte)
{
    struct Geval {
        int32_t ruimte, boven, tweede;
    };
    for (const Geval g : {Geval{98, 90, 12}, Geval{50, 46, 6}, Geval{100, 92, 12}}) {
        tpositionarray a = maakposities(12), b = maakposities(0);
        for (auto& w : a)
            w->waarde = 0;
        tweezetdots(a, b, true, 100, 0, 200, g.ruimte);
        EXPECT_EQ(200 - a[11]->ypos, g.boven) << g.ruimte;
        EXPECT_EQ(200 - a[1]->ypos, g.tweede) << g.ruimte;  // 12 * r / 100, rounded half to even
    }
}

TEST(Tweepopulaties, AnimatieVanEenPaar)
{
    // Animation intervals for n1 = 6, 50, 5000: round(1000/60), round(2000/500), 1.
    EXPECT_EQ(tweeanimatieinterval(6), 17);
    EXPECT_EQ(tweeanimatieinterval(50), 4);
    EXPECT_EQ(tweeanimatieinterval(5000), 1);
    tuitkomst2 paar;
    paar.kentallen.waarden = maakposities(3);
    paar.kentallen.waarden2 = maakposities(2);
    ttweeanimatie a;
    a.begin(1000, 10, paar);
    EXPECT_FALSE(paar.kentallen.waarden[0]->zichtbaar);
    // A tick three intervals late moves three steps; an early one moves one.
    EXPECT_FALSE(a.tik(1030, paar));
    EXPECT_EQ(a.stap, 3);
    EXPECT_FALSE(a.tik(1031, paar));
    EXPECT_EQ(a.stap, 4);
    // The sample ends after exactly 30 steps, however large the last tick.
    EXPECT_FALSE(a.tik(1131, paar));
    EXPECT_EQ(a.stap, 14);
    EXPECT_TRUE(paar.kentallen.waarden[0]->zichtbaar);
    EXPECT_FALSE(paar.kentallen.waarden[1]->zichtbaar);
    EXPECT_TRUE(a.tik(5000, paar));
    EXPECT_EQ(a.fase, ttweeanimatie::sample2);
    EXPECT_TRUE(paar.kentallen.waarden[2]->zichtbaar);
    EXPECT_TRUE(a.tik(99999, paar));
    EXPECT_EQ(a.fase, ttweeanimatie::statistiek);
    // The statistic falls one step a tick, whatever time passed.
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(a.tik(200000 + i * 100000, paar));
    EXPECT_FALSE(paar.zichtbaar);
    EXPECT_TRUE(a.tik(0, paar));
    EXPECT_TRUE(paar.zichtbaar);
    EXPECT_EQ(a.fase, ttweeanimatie::klaar);
    // Five steps at the top, then down in five.
    EXPECT_EQ(ttweeanimatie::valrij(14, 20, 120), 20);
    EXPECT_EQ(ttweeanimatie::valrij(17, 20, 120), 60);
    EXPECT_EQ(ttweeanimatie::statrij(3, 104), 4);
    EXPECT_EQ(ttweeanimatie::statrij(9, 104), 84);
}

TEST(Tweepopulaties, DichtheidshistogramDeeltDoorDeGetoondeParen)
{
    // 300 shown pairs, three in each of 100 classes of width 0.06 from -3:
    // a density of 3 / (300 x 0.06) = 1/6, drawn against the t(19) peak
    // 0.39372980729260343 (scipy.stats.t.pdf(0, 19)) over the plot height.
    auto hoogte = [](int32_t invoorraad) {
        ttweerun r;
        r.ondergrens = -3;
        r.bovengrens = 3;
        for (int32_t i = 0; i < 300 + invoorraad; ++i) {
            auto u = std::make_unique<tuitkomst2>();
            u->waarde = -3 + 0.06L * (i % 100) + 0.03L;
            u->zichtbaar = i < 300;
            if (i < 300)
                r.uitkomsten.voegsorteertoe(u->waarde);
            r.voorraad.push_back(std::move(u));
        }
        r.volgnummer = 300;
        r.uitkomsten.berekenkentallen();
        ttweekeuze k;
        const tverdeling t = tweetoetsverdeling(k, 6, 15);
        ttweeverdelingsbeeld v;
        v.run = &r;
        v.toetsverdeling = &t;
        TBitmap b;
        tsamplingindeling ind;
        t_schuif *l = nullptr, *re = nullptr;
        tekentweeverdeling(b, 900, 300, v, ind, l, re);
        // The red bar under the value 0.03, counted from the base line up.
        const int32_t x = ind.kolom(0.03L);
        int32_t h = 0;
        while (h < ind.plothoogte() && b.Image().pixelColor(x, ind.basis - 1 - h) == QColor(255, 0, 0))
            ++h;
        return std::pair{h, ind.plothoogte()};
    };
    const auto [h1, plot] = hoogte(201);
    const auto [h2, plot2] = hoogte(2000);
    EXPECT_EQ(h1, h2);
    EXPECT_NEAR(h1, plot / 6.0 / 0.39372980729260343, 2);
}

// A null curve that rises without bound at 0 (chi-square with 1 df, F with
// 1 df in the numerator) stops at the top of the plot, below the title.
TEST(Tweepopulaties, SteileKrommeBlijftOnderDeTitel)
{
    struct geval {
        const char* naam;
        int32_t soort, df1, df2;
    };
    const geval gevallen[] = {{"chi2(1)", verdelingChikwadraat, 1, 0}, {"F(1,10)", verdelingF, 1, 10}};
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ttweerun r;
        tverdeling t;
        t.soort = g.soort;
        t.geheel1 = g.df1;
        t.geheel2 = g.df2;
        ttweeverdelingsbeeld v;
        v.run = &r;
        v.toetsverdeling = &t;
        v.grensonder = 0;
        v.grensboven = 10;
        TBitmap b;
        tsamplingindeling ind;
        t_schuif *l = nullptr, *re = nullptr;
        tekentweeverdeling(b, 900, 300, v, ind, l, re);
        // The curve's steep start, left of the (blue) title.
        const QImage beeld = b.Image();
        int hoogstblauw = beeld.height();
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = ind.links; x < ind.links + 20; ++x)
                if (beeld.pixelColor(x, y) == QColor(0, 0, 255))
                    hoogstblauw = std::min(hoogstblauw, y);
        ASSERT_LT(hoogstblauw, ind.basis);  // the curve is drawn
        EXPECT_GE(hoogstblauw, ind.boven - 1);  // a 2-pixel pen on the top row
    }
}

// Many pairs on one value: that class is far denser than the t peak, and
// its bar fills the plot up to the vertical axis' top and no further, so it
// never reaches the title; the curve shares the raised scale.
TEST(Tweepopulaties, DichteKlasseBlijftOnderDeTitel)
{
    ttweerun r;
    r.ondergrens = -3;
    r.bovengrens = 3;
    for (int32_t i = 0; i < 600; ++i) {
        auto u = std::make_unique<tuitkomst2>();
        u->waarde = i < 500 ? 0.03L : -3 + 0.01L * i;
        u->zichtbaar = true;
        r.uitkomsten.voegsorteertoe(u->waarde);
        r.voorraad.push_back(std::move(u));
    }
    r.volgnummer = 600;
    r.uitkomsten.berekenkentallen();
    ttweekeuze k;
    const tverdeling t = tweetoetsverdeling(k, 25, 25);
    ttweeverdelingsbeeld v;
    v.run = &r;
    v.toetsverdeling = &t;
    TBitmap b;
    tsamplingindeling ind;
    t_schuif *l = nullptr, *re = nullptr;
    tekentweeverdeling(b, 900, 300, v, ind, l, re);
    const QImage beeld = b.Image();
    int hoogsterood = beeld.height();
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixelColor(x, y) == QColor(255, 0, 0))
                hoogsterood = std::min(hoogsterood, y);
    EXPECT_GE(hoogsterood, ind.boven);
    EXPECT_LE(hoogsterood, ind.boven + 1);
    // Below the title's line: 11-point bold from row 10.
    TCanvas meet;
    meet.Font.Size = 11;
    meet.Font.Style = fsBold;
    EXPECT_GT(hoogsterood, 10 + meet.TextHeight("H"));
}


namespace {

// The stock as it was filled before: each sample drawn into the list's own
// items and those items sorted.
std::vector<tuitkomst2> tp_oudevoorraad(const ttweepopulaties& p, const ttweekeuze& k, int32_t n1, int32_t n2, int paren)
{
    std::vector<tuitkomst2> uit(static_cast<size_t>(paren));
    tsortlist s1, s2;
    for (auto& u : uit) {
        for (auto [s, n, pop] : {std::tuple{&s1, n1, 1}, std::tuple{&s2, n2, 2}}) {
            s->items.clear();
            for (int32_t i = 0; i < n; ++i)
                s->Add(p.trek(pop));
        }
        if (p.vorm == tweeproporties) {
            int32_t g1 = 0, g2 = 0;
            for (const auto& w : s1.items)
                g1 += w->waarde == 1;
            for (const auto& w : s2.items)
                g2 += w->waarde == 1;
            tweeproportiestatistieken(u, n1, n2, g1, g2);
        } else {
            s1.sorteer();
            s1.berekenkentallen();
            s2.sorteer();
            s2.berekenkentallen();
            tweestatistieken(u, s1, s2);
        }
        u.waarde = tweesleutel(u, k);
    }
    return uit;
}

bool tp_bitgelijk(ext a, ext b) { return std::memcmp(&a, &b, 10) == 0; }

} // namespace

TEST(Tweepopulaties, VoorraadRekentAlsDeGesorteerdeLijst)
{
    // Every statistic of every pair, to the bit, as the items' sort gave it,
    // on shapes with and without ties and sizes from 1 up.
    struct geval {
        int32_t vorm, statistiek, n1, n2;
    };
    const geval gevallen[] = {
        {tweenormaal, tweetgepoold, 1, 1},     {tweenormaal, tweewilcoxon, 2, 3},
        {tweescheeflinks, tweefverhouding, 6, 15}, {tweeuniform, tweelevene, 200, 37},
        {tweeproporties, tweetgepoold, 30, 12}, {tweenormaal, tweetgepoold, 1000, 999},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "vorm " << g.vorm << ", n " << g.n1 << " en " << g.n2);
        ttweerun r;
        r.populaties.vorm = g.vorm;
        tdistsampling doc;
        r.populaties.vulgmat(doc);
        r.keuze.vorm = g.vorm;
        r.keuze.statistiek = g.statistiek;
        std::vector<tuitkomst2> oud;
        {
            const tvastzaad vast(11);
            oud = tp_oudevoorraad(r.populaties, r.keuze, g.n1, g.n2, 40);
        }
        const tvastzaad vast(11);
        r.begin(g.n1, g.n2, -3, 3);
        r.opvoorraad(40);
        ASSERT_EQ(r.voorraad.size(), oud.size());
        for (size_t i = 0; i < oud.size(); ++i) {
            const tuitkomst2& a = oud[i];
            const tuitkomst2& b = *r.voorraad[i];
            const ext tuitkomst2::*velden[] = {
                &tuitkomst2::gemiddelde1, &tuitkomst2::gemiddelde2, &tuitkomst2::sd1, &tuitkomst2::sd2,
                &tuitkomst2::gepooldevariantie, &tuitkomst2::rangsomw, &tuitkomst2::tgepooldwaarde,
                &tuitkomst2::zongepooldwaarde, &tuitkomst2::fverhoudingwaarde, &tuitkomst2::chikwadraatwaarde,
                &tuitkomst2::levene, &tuitkomst2::zproportie, &tuitkomst2::minimum1, &tuitkomst2::maximum1,
                &tuitkomst2::mediaan1, &tuitkomst2::kwartiel1van1, &tuitkomst2::kwartiel3van1,
                &tuitkomst2::scheefheid1, &tuitkomst2::minimum2, &tuitkomst2::maximum2, &tuitkomst2::mediaan2,
                &tuitkomst2::kwartiel1van2, &tuitkomst2::kwartiel3van2, &tuitkomst2::scheefheid2,
                &tuitkomst2::waarde};
            for (size_t v = 0; v < std::size(velden); ++v)
                EXPECT_TRUE(tp_bitgelijk(a.*velden[v], b.*velden[v])) << "paar " << i << ", veld " << v;
            EXPECT_EQ(std::tie(a.omvang1, a.omvang2, a.totaal, a.groen1, a.groen2, a.groentotaal, a.nietgroentotaal),
                      std::tie(b.omvang1, b.omvang2, b.totaal, b.groen1, b.groen2, b.groentotaal, b.nietgroentotaal))
                << "paar " << i;
        }
    }
}

TEST(Tweepopulaties, GrootsteTurboBlijftBinnenDeTijd)
{
    // The largest samples the fields take, 1000 pairs at once from a drawn
    // shape (the slowest to draw from): well within a step of the program.
    const tvastzaad vast(2);
    ttweerun r;
    r.populaties.vorm = tweescheeflinks;
    tdistsampling doc;
    r.populaties.vulgmat(doc);
    r.keuze.vorm = tweescheeflinks;
    r.begin(tweemaxomvang, tweemaxomvang, -3, 3);
    r.voorraadaantal = 1000;
    r.wachtrij = 1000;
    const std::clock_t begin = std::clock();
    r.toonuitvoer(true);
    const double seconden = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
    EXPECT_EQ(r.volgnummer, 1000);
    EXPECT_LT(seconden, 60.0);
}
