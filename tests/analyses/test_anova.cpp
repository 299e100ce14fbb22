// One-way analysis of variance, Levene, Kruskal-Wallis and Tukey-Kramer
// against R 4.2.2. Groups that are empty take no part (R: droplevels), so
// every reference is R's on the groups with data:
//   fd <- droplevels(factor(g, levels = ...))
//   anova(lm(y ~ fd))                                   SSB, SSW, F, p
//   anova(lm(abs(y - ave(y, fd)) ~ fd))                 Levene around the means
//   anova(lm(abs(y - ave(y, fd, FUN = median)) ~ fd))   Levene around the medians
//   kruskal.test(y, fd); tapply(rank(y), fd, mean)      K, p, mean ranks
//   TukeyHSD(aov(y ~ fd))                               diff (negated: ours is i - j), p adj
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "analyses/anova.h"
#include "analyses/anovatekst.h"
#include "analyses/tukey.h"
#include "tests/analyses/uitslagcellen.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"

namespace {

constexpr double anovaNaN = std::numeric_limits<double>::quiet_NaN();
// AS 190 truncates its sums at terms of 1e-4: a few units in the fourth decimal.
constexpr double anovaTukeyMarge = 4e-4;

struct anovaPaarRef {
    int i, j;
    double verschil, kans;  // R: -diff, p adj
};

struct anovaGeval {
    const char* naam;
    std::vector<std::string> namen;
    std::vector<std::vector<double>> groepen;
    double ssb, ssw, f, p;
    int df1, df2;
    double levene, levenep, bf, bfp;  // around means, around medians
    double kw, kwp;
    std::vector<double> gemrang;  // NaN for an empty group
    std::vector<anovaPaarRef> paren;
    // Homogeneous subsets: group names by ascending mean, and per name its subsets.
    std::vector<std::string> volgorde;
    std::vector<std::vector<int32_t>> deelverzamelingen;
};

const std::vector<anovaGeval>& anovaGevallen()
{
    static const std::vector<anovaGeval> g = {
        {"gebalanceerd, lege groep C",
         {"A", "B", "C", "D"},
         {{12, 15, 11, 15, 13}, {18, 15, 17, 20, 19}, {}, {14, 16, 13, 15, 12}},
         60.4, 37.6, 9.63829787234042, 0.00318985260159866, 2, 12,
         0.119205298013245, 0.888663532628668, 0.0714285714285715, 0.931455608616758,
         8.04744525547445, 0.017886256975748,
         {5.0, 12.5, anovaNaN, 6.5},
         {{0, 1, -4.6, 0.00382543410334}, {0, 3, -0.8, 0.75972137053929}, {1, 3, 3.8, 0.01365847573114}},
         {"A", "D", "B", "C"},
         {{0}, {0}, {1}, {}}},
        {"ongebalanceerd, lege groep q",
         {"p", "q", "r", "s", "t"},
         {{4.2, 5.1, 3.9}, {}, {6.3, 5.8, 7.1, 6.3, 5.5, 6.9}, {4.8, 5.1, 5.9, 4.4}, {7.2, 8.1, 6.3, 7.7, 6.9, 8.4, 7.5}},
         25.8865238095238, 6.95547619047619, 19.849318225904, 1.21730628208769e-05, 3, 16,
         0.103599495964193, 0.956765749114908, 0.114782930667407, 0.950157040837346,
         14.9985298877859, 0.00181790570978805,
         {2.83333333333333, anovaNaN, 10.91666666666667, 5.375, 16.35714285714286},
         {{0, 2, -1.91666666667, 4.08574468636e-03},
          {0, 3, -0.65, 5.81482017678e-01},
          {0, 4, -3.04285714286, 2.82142853562e-05},
          {2, 3, 1.26666666667, 4.00298085455e-02},
          {2, 4, -1.12619047619, 3.33199039723e-02},
          {3, 4, -2.39285714286, 1.47065961898e-04}},
         {"p", "s", "r", "t", "q"},
         {{0}, {0}, {1}, {2}, {}}},
        // Only A and C differ: the middle group lies in both subsets.
        {"A < B < C, alleen A en C verschillen",
         {"A", "B", "C"},
         {{8, 11, 14, 9, 13}, {10.5, 13.5, 16.5, 11.5, 15.5}, {13, 16, 19, 14, 18}},
         62.5, 78, 4.80769230769231, 0.0292758606096227, 2, 12,
         anovaNaN, anovaNaN, anovaNaN, anovaNaN,
         5.80071684587813, 0.0550035020060697,
         {},
         {{0, 1, -2.5, 0.3035064966347}, {0, 2, -5.0, 0.0231385570099}, {1, 2, -2.5, 0.3035064966347}},
         {"A", "B", "C"},
         {{0}, {0, 1}, {1}}},
    };
    return g;
}

tanovainvoer anovaInvoer(const anovaGeval& g, ext verschuiving = 0)
{
    tanovainvoer in;
    in.variabelenaam = "y";
    in.decimalen = 1;
    in.namen = g.namen;
    for (const auto& groep : g.groepen) {
        in.waarden.emplace_back();
        for (const double x : groep)
            // Decimal fractions as the data file holds them: the 80-bit value of the text.
            in.waarden.back().push_back(verschuiving + std::strtold(std::to_string(x).c_str(), nullptr));
    }
    return in;
}

void anovaVergelijk(const anovaGeval& g, const tanovauitslag& u)
{
    SCOPED_TRACE(g.naam);
    ASSERT_TRUE(u.anovageldig);
    EXPECT_EQ(u.aantalgroepen, static_cast<int32_t>(g.namen.size()));
    EXPECT_EQ(u.dftussen, g.df1);
    EXPECT_EQ(u.dfbinnen, g.df2);
    verwachtBijna(u.sstussen, g.ssb, 1e-9);
    verwachtBijna(u.ssbinnen, g.ssw, 1e-9);
    verwachtBijna(u.sstotaal, g.ssb + g.ssw, 1e-9);
    verwachtBijna(u.f, g.f, 1e-9);
    verwachtBijna(u.fkans, g.p, 1e-7);

    ASSERT_TRUE(u.kruskal.geldig);
    EXPECT_EQ(u.kruskal.df, g.df1);
    verwachtBijna(u.kruskal.k, g.kw, 1e-9);
    verwachtBijna(u.kruskal.kans, g.kwp, 1e-7);
    for (size_t i = 0; i < g.gemrang.size(); ++i) {
        const tanovagroep& gr = u.groepen[i];
        if (std::isnan(g.gemrang[i]))
            EXPECT_EQ(gr.aantal, 0);
        else
            verwachtBijna(gr.rangsom / gr.aantal, g.gemrang[i], 1e-12);
    }

    ASSERT_TRUE(u.posthoc.geldig);
    for (const anovaPaarRef& r : g.paren) {
        const tposthocpaar& p = u.posthoc.paren[static_cast<size_t>(paarindex(r.i, r.j, u.aantalgroepen))];
        EXPECT_EQ(p.groep1, r.i);
        EXPECT_EQ(p.groep2, r.j);
        EXPECT_TRUE(p.berekend);
        verwachtBijna(p.verschil, r.verschil, 1e-9);
        EXPECT_NEAR(static_cast<double>(p.kans), r.kans, anovaTukeyMarge) << p.naam;
    }
    // Pairs with an empty group are listed but not computed.
    int berekend = 0;
    for (const tposthocpaar& p : u.posthoc.paren)
        berekend += p.berekend;
    EXPECT_EQ(berekend, static_cast<int>(g.paren.size()));

    ASSERT_EQ(u.posthoc.volgorde.size(), g.volgorde.size());
    for (size_t r = 0; r < g.volgorde.size(); ++r) {
        EXPECT_EQ(u.groepen[static_cast<size_t>(u.posthoc.volgorde[r])].naam, g.volgorde[r]);
        EXPECT_EQ(u.posthoc.deelverzamelingen[r], g.deelverzamelingen[r]) << g.volgorde[r];
    }
}

} // namespace

TEST(EenwegAnova, AgainstRWithEmptyGroups)
{
    for (const anovaGeval& g : anovaGevallen()) {
        anovaVergelijk(g, berekenanova(anovaInvoer(g), false));
        if (std::isnan(g.levene))
            continue;
        const tanovauitslag gem = berekenanova(anovaInvoer(g), false);
        const tanovauitslag med = berekenanova(anovaInvoer(g), true);
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(gem.levene.geldig);
        ASSERT_TRUE(med.levene.geldig);
        EXPECT_FALSE(gem.levene.mediaan);
        EXPECT_TRUE(med.levene.mediaan);
        EXPECT_EQ(gem.levene.df1, g.df1);
        EXPECT_EQ(gem.levene.df2, g.df2);
        verwachtBijna(gem.levene.statistiek, g.levene, 1e-9);
        verwachtBijna(gem.levene.kans, g.levenep, 1e-8);
        verwachtBijna(med.levene.statistiek, g.bf, 1e-9);
        verwachtBijna(med.levene.kans, g.bfp, 1e-8);
    }
}

// Values that share an offset of 1e6 to 1e8 give the same analysis: the sums
// of squares are taken around the means. (A sum of squared values at 1e8
// would keep about two digits of these sums.)
TEST(EenwegAnova, LargeOffsetKeepsItsDigits)
{
    for (const ext verschuiving : {1e6L, 1e7L, 1e8L}) {
        for (const anovaGeval& g : anovaGevallen()) {
            SCOPED_TRACE(static_cast<double>(verschuiving));
            const tanovauitslag u = berekenanova(anovaInvoer(g, verschuiving), false);
            ASSERT_TRUE(u.anovageldig);
            verwachtBijna(u.sstussen, g.ssb, 1e-8);
            verwachtBijna(u.ssbinnen, g.ssw, 1e-8);
            verwachtBijna(u.f, g.f, 1e-8);
            verwachtBijna(u.kruskal.k, g.kw, 1e-12);
            if (!std::isnan(g.levene))
                verwachtBijna(u.levene.statistiek, g.levene, 1e-7);
        }
    }
}

TEST(EenwegAnova, WhatCannotBeComputedIsMarked)
{
    // One group with data: nothing to compare.
    {
        tanovainvoer in;
        in.namen = {"a", "b"};
        in.waarden = {{1, 2, 3}, {}};
        const tanovauitslag u = berekenanova(in, false);
        EXPECT_FALSE(u.anovageldig);
        EXPECT_FALSE(u.levene.geldig);
        EXPECT_FALSE(u.kruskal.geldig);
        EXPECT_FALSE(u.posthoc.geldig);
        EXPECT_EQ(u.gevuld, 1);
    }
    // One observation per group: no error degrees of freedom.
    {
        tanovainvoer in;
        in.namen = {"a", "b", "c"};
        in.waarden = {{1}, {2}, {4}};
        const tanovauitslag u = berekenanova(in, false);
        EXPECT_FALSE(u.anovageldig);
        EXPECT_FALSE(u.levene.geldig);
        ASSERT_TRUE(u.kruskal.geldig);  // ranks need no spread: R kruskal.test gives 2, p 0.367879441171442
        verwachtBijna(u.kruskal.k, 2, 1e-15);
        verwachtBijna(u.kruskal.kans, 0.367879441171442, 1e-9);
    }
    // Every value equal: the tie correction is 0 and K does not exist.
    {
        tanovainvoer in;
        in.namen = {"a", "b"};
        in.waarden = {{5, 5, 5}, {5, 5}};
        const tanovauitslag u = berekenanova(in, false);
        EXPECT_FALSE(u.kruskal.geldig);
        EXPECT_FALSE(u.levene.geldig);  // every deviation 0
        ASSERT_TRUE(u.anovageldig);
        EXPECT_FALSE(u.fgeldig);        // MSW 0: F shows "..."
        EXPECT_FALSE(u.posthoc.geldig);
        EXPECT_EQ(anovatabel(u).tekst(1, 4), "...");
        EXPECT_EQ(anovatabel(u).tekst(1, 5), "...");
    }
    // Constant groups that differ: MSW is 0, the table stays with "..." for
    // F; R kruskal.test(c(1,1,1,2,2,2), g) gives 5, p 0.0253473186775.
    {
        tanovainvoer in;
        in.namen = {"a", "b"};
        in.waarden = {{1, 1, 1}, {2, 2, 2}};
        const tanovauitslag u = berekenanova(in, false);
        ASSERT_TRUE(u.anovageldig);
        EXPECT_FALSE(u.fgeldig);
        verwachtBijna(u.sstussen, 1.5, 1e-15);
        EXPECT_EQ(u.ssbinnen, 0);
        ASSERT_TRUE(u.kruskal.geldig);
        verwachtBijna(u.kruskal.k, 5, 1e-15);
        verwachtBijna(u.kruskal.kans, 0.0253473186775, 1e-9);
    }
    // Values that are no number are left out, never sorted.
    {
        tanovainvoer in;
        in.namen = {"a", "b"};
        in.waarden = {{1, NAN, 2, ontbrekend}, {3, INFINITY, 4}};
        const tanovauitslag u = berekenanova(in, false);
        EXPECT_EQ(u.aantalwaarnemingen, 4);
        EXPECT_TRUE(u.anovageldig);
    }
}

TEST(EenwegAnova, EqualMeansGiveProbabilityOne)
{
    tanovainvoer in;
    in.namen = {"a", "b", "c"};
    in.waarden = {{1, 2, 3}, {3, 2, 1}, {0, 4, 2}};
    const tanovauitslag u = berekenanova(in, false);
    ASSERT_TRUE(u.posthoc.geldig);
    for (const tposthocpaar& p : u.posthoc.paren) {
        EXPECT_EQ(p.verschil, 0);
        EXPECT_EQ(p.kans, 1);
    }
    EXPECT_EQ(u.posthoc.aantaldeelverzamelingen, 1);
}

// The subsets are the maximal runs of neighbours (by mean) in which no pair
// differs. Each case gives the pairs that differ and the runs worked out by
// hand; the notes say what a search from subset heads gave instead.
TEST(EenwegAnova, HomogeneousSubsetsAreTheMaximalRuns)
{
    struct geval {
        const char* naam;
        int g;
        std::vector<std::pair<int, int>> verschillen;
        std::vector<std::pair<int32_t, int32_t>> runs;
    };
    for (const geval& c : {
             geval{"alleen A en C verschillen", 3, {{0, 2}}, {{0, 1}, {1, 2}}},
             geval{"geen verschil", 4, {}, {{0, 3}}},
             geval{"alle verschillen", 3, {{0, 1}, {0, 2}, {1, 2}}, {{0, 0}, {1, 1}, {2, 2}}},
             // Heads A, D, B: {A, B, C} was listed twice.
             geval{"geen subset twee keer", 4, {{0, 3}, {1, 3}}, {{0, 2}, {2, 3}}},
             // Head C took B and D, which differ, into one column.
             geval{"B en D verschillen", 4, {{0, 2}, {0, 3}, {1, 3}}, {{0, 1}, {1, 2}, {2, 3}}},
             // A and C alike across B, which differs from A: no run jumps a group.
             geval{"geen sprong over B", 3, {{0, 1}}, {{0, 0}, {1, 2}}},
             geval{"een groep apart", 4, {{0, 2}, {0, 3}, {1, 2}, {1, 3}}, {{0, 1}, {2, 3}}},
             geval{"een groep", 1, {}, {{0, 0}}},
             geval{"geen groepen", 0, {}, {}},
         }) {
        SCOPED_TRACE(c.naam);
        const auto verschilt = [&](int32_t p, int32_t q) {
            return std::find(c.verschillen.begin(), c.verschillen.end(), std::pair<int, int>{p, q}) !=
                   c.verschillen.end();
        };
        EXPECT_EQ(homogeneruns(c.g, verschilt), c.runs);
    }
}

// The same rule after the Tukey-Kramer probabilities, groups given out of
// order. P values of scipy.stats.studentized_range.sf (scipy 1.10) at
// q = |mean_i - mean_j| / sqrt(MSW / 2 (1 / n_i + 1 / n_j)), MSW = 1.
TEST(EenwegAnova, HomogeneousSubsetsFromTheProbabilities)
{
    struct paar {
        int i, j;
        double kans;
    };
    struct geval {
        const char* naam;
        std::vector<std::string> namen;
        std::vector<int32_t> aantallen;
        std::vector<ext> gemiddelden;
        int32_t df;
        std::vector<paar> paren;
        std::vector<std::string> volgorde;
        std::vector<std::vector<int32_t>> deelverzamelingen;
    };
    for (const geval& c : {
             // Only A-D and B-D differ: {A, B, C} and {C, D}, each once.
             geval{"C A D B, n = 10",
                   {"C", "A", "D", "B"},
                   {10, 10, 10, 10},
                   {1.0L, 0, 1.9L, 0.2L},
                   36,
                   {{1, 2, 0.00080347352297}, {2, 3, 0.0028861923948}, {0, 1, 0.132877791096}, {0, 3, 0.29516324114},
                    {0, 2, 0.202362134975}, {1, 3, 0.969741884968}},
                   {"A", "B", "C", "D"},
                   {{0}, {0}, {0, 1}, {1}}},
             // Means 0 1 2 3: neighbours alike, every other pair differs.
             geval{"0 1 2 3, n = 10",
                   {"A", "B", "C", "D"},
                   {10, 10, 10, 10},
                   {0, 1, 2, 3},
                   36,
                   {{0, 1, 0.132877791096}, {0, 2, 0.000416676286921}, {1, 3, 0.000416676286921}},
                   {"A", "B", "C", "D"},
                   {{0}, {0, 1}, {1, 2}, {2}}},
             // A differs from B but not from the small group C above it.
             geval{"n = 50, 50, 2",
                   {"A", "B", "C"},
                   {50, 50, 2},
                   {0, 0.7L, 0.9L},
                   99,
                   {{0, 1, 0.00200433040717}, {0, 2, 0.427968949506}, {1, 2, 0.958500933002}},
                   {"A", "B", "C"},
                   {{0}, {1}, {1}}},
         }) {
        SCOPED_TRACE(c.naam);
        const tposthocuitslag u = berekenposthoc(c.namen, c.aantallen, c.gemiddelden, 1, c.df);
        ASSERT_TRUE(u.geldig);
        const auto k = static_cast<int32_t>(c.namen.size());
        for (const paar& p : c.paren)
            EXPECT_NEAR(static_cast<double>(u.paren[static_cast<size_t>(paarindex(p.i, p.j, k))].kans), p.kans,
                        anovaTukeyMarge)
                << p.i << " " << p.j;
        std::vector<std::string> volgorde;
        for (const int32_t g : u.volgorde)
            volgorde.push_back(c.namen[static_cast<size_t>(g)]);
        EXPECT_EQ(volgorde, c.volgorde);
        EXPECT_EQ(u.deelverzamelingen, c.deelverzamelingen);
        EXPECT_EQ(u.aantaldeelverzamelingen, static_cast<int32_t>(c.deelverzamelingen.back().back() + 1));
    }
}

// Ranks of many tied runs that cross the groups, against ranks counted one
// by one over all values.
TEST(EenwegAnova, RankSumsOfTiesAcrossGroups)
{
    tanovainvoer in;
    in.namen = {"a", "b", "c", "d"};
    in.waarden.resize(4);
    uint32_t toestand = 12345;
    for (int t = 0; t < 400; ++t) {
        toestand = toestand * 1103515245u + 12345u;
        in.waarden[(toestand >> 16) % 4].push_back(static_cast<ext>((toestand >> 8) % 23));
    }
    std::vector<std::pair<ext, int>> alle;
    for (int g = 0; g < 4; ++g)
        for (const ext x : in.waarden[static_cast<size_t>(g)])
            alle.emplace_back(x, g);
    std::vector<ext> verwacht(4, 0);
    for (const auto& [x, g] : alle) {
        int kleiner = 0, gelijk = 0;
        for (const auto& [y, h] : alle) {
            kleiner += y < x;
            gelijk += y == x;
        }
        verwacht[static_cast<size_t>(g)] += kleiner + (gelijk + 1) / 2.0L;
    }
    const tanovauitslag u = berekenanova(in, false);
    for (size_t g = 0; g < 4; ++g)
        EXPECT_EQ(u.groepen[g].rangsom, verwacht[g]) << g;
}

TEST(EenwegAnovaTekst, GridsAndOutput)
{
    bouwer::Punt punt;
    const anovaGeval& g = anovaGevallen()[0];
    const tanovauitslag u = berekenanova(anovaInvoer(g), false);

    const tuitslagtabel anova = anovatabel(u);
    verwachtcellen(anova, {{0, 3, "Gem.kwad.som"}, {1, 0, "Tussen groepen"}, {1, 1, "2"}, {1, 2, "60.4"},
                           {1, 3, "30.2"}, {2, 1, "12"}, {3, 0, "Totaal"}, {3, 1, "14"}, {3, 2, "98"}, {2, 4, ""}});

    const tuitslagtabel levene = levenetabel(u.levene);
    verwachtcellen(levene, {{1, 0, "0.1192"}, {1, 1, "0.8887"}, {1, 3, "12"}});

    // The empty group keeps its row: count 0, no mean rank, "*" as mean.
    const tuitslagtabel kw = kruskaltabel(u);
    EXPECT_EQ(kw.rijen(), 5);
    verwachtcellen(kw, {{3, 0, "C"}, {3, 1, ""}, {3, 2, "0"}, {2, 1, "12.5"}});
    const tuitslagtabel groepen = anovagroepentabel(u, 1);
    EXPECT_EQ(groepen.tekst(3, 3), "*");
    EXPECT_EQ(groepen.tekst(1, 3), "13.200");

    // Pairs in class order; those with the empty group stay empty.
    const tuitslagtabel paren = posthocparentabel(u, 1);
    EXPECT_EQ(paren.rijen(), 7);
    EXPECT_EQ(paren.tekst(1, 0), "A - B");
    EXPECT_EQ(paren.tekst(1, 1), "-4.600");
    // R: TukeyHSD p adj 0.0038.
    verwachtcellen(paren, {{1, 2, "0.0038"}, {2, 0, "A - C"}, {2, 1, ""}, {2, 2, ""}});

    const tuitslagtabel sub = deelverzamelingtabel(u);
    ASSERT_EQ(sub.kolommen(), 3);
    verwachtcellen(sub, {{0, 0, "Locate"}, {0, 2, "2"}, {1, 0, "A"}, {1, 1, "13.200"}, {2, 1, "14.000"}, {3, 0, "B"},
                         {3, 2, "17.800"}, {3, 1, ""}, {4, 0, "C"}});

    EXPECT_EQ(kruskaltekst(u), "De toetsvariabele K is 8.05.\r"
                               "De toetsvariabele K is bij benadering chikwadraat verdeeld met  2 vrijheidsgraden.\r"
                               "P(chi-kwadraat >  8.05)=0.018");
    const std::vector<std::string> regels = kruskalregels(u);
    ASSERT_EQ(regels.size(), 3u);
    EXPECT_EQ(regels[1], "De toetsvariabele K is bij benadering chikwadraat verdeeld met 2 vrijheidsgraden.");
    EXPECT_EQ(regels[2], "P(chi-kwadraat >  8.05) =  0.02 ");

    const tuitslaglijst uit = anovauitvoer(u, "y", 1);
    ASSERT_EQ(uit.size(), 10u);
    EXPECT_EQ(uit[0].tekst, "Variabele  y");
    EXPECT_EQ(uit[1].tabelinhoud.titel, "Levene's test voor gelijkheid van varianties");
    EXPECT_EQ(uit[1].tabelinhoud.cellen[1][0].uitlijning, uitlijnrechts);
    EXPECT_EQ(uit[2].tabelinhoud.titel, "ANOVA tabel voor variabele  y");
    EXPECT_EQ(uit[3].tabelinhoud.titel, "Post Hoc");
    EXPECT_EQ(uit[3].tabelinhoud.cellen[1][1].uitlijning, uitlijnlinks);
    EXPECT_EQ(uit[4].tabelinhoud.titel, "Subset for alpha = .05");
    EXPECT_EQ(uit[4].tabelinhoud.cellen[0][1].uitlijning, uitlijnmidden);
    EXPECT_EQ(uit[4].tabelinhoud.cellen[1][0].uitlijning, uitlijnlinks);
    EXPECT_EQ(uit[4].tabelinhoud.cellen[1][1].uitlijning, uitlijnrechts);
    EXPECT_EQ(uit[5].tabelinhoud.titel, "Kruskall-Wallis");
    EXPECT_EQ(uit[6].tekst, "De toetsvariabele K is 8.05.");
    EXPECT_EQ(uit[8].tekst, "P(chi-kwadraat >  8.05) =  0.02 ");
    EXPECT_EQ(uit[9].soort, tuitslagstuk::plaatje);
    const std::vector<std::string> lijst = uit[2].tabelinhoud.maaklijst();
    EXPECT_EQ(lijst[0], "ANOVA tabel voor variabele  y");
    EXPECT_EQ(lijst[1], "Bron\tdf\tKwadratensom\tGem.kwad.som\tF\tp-waarde");
}

TEST(EenwegAnovaTekst, NotComputedShowsNoValues)
{
    tanovainvoer in;
    in.namen = {"a", "b"};
    in.waarden = {{1, 2}, {}};
    const tanovauitslag u = berekenanova(in, false);
    const tuitslagtabel anova = anovatabel(u);
    EXPECT_EQ(anova.tekst(0, 0), "Bron");
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(anova.tekst(r, c), "");
    EXPECT_EQ(levenetabel(u.levene).tekst(1, 0), "");
    EXPECT_EQ(kruskaltekst(u), "De toetsvariabele K kan niet worden berekend.");
    EXPECT_EQ(kruskaltabel(u).tekst(1, 2), "");
    EXPECT_EQ(deelverzamelingtabel(u).kolommen(), 1);
    // A grid larger than the table reads empty cells.
    EXPECT_EQ(anova.tekst(40, 2), "");
}
