// Paired and independent two-group tests against R 4.2.
// Signed ranks: zero differences keep the lowest ranks (Pratt), so with
// zeros the reference is R's own arithmetic on rank(abs(d)):
//   W = sum(rank(abs(d))[d > 0]), E = n(n+1)/4 - m(m+1)/4,
//   V = (n(n+1)(2n+1) - m(m+1)(2m+1))/24 - sum(t^3 - t)/48 (ties among d != 0);
// without zeros that is wilcox.test(x1, x2, paired = TRUE, exact = FALSE,
// correct = FALSE), whose V and p-value agree. Rank sum: the first group's
// rank sum and z of wilcox.test(g1, g2, exact = FALSE, correct = FALSE)
// (R reports W - n1(n1+1)/2). t tests: t.test(x1, x2, paired = TRUE),
// t.test(g2, g1, var.equal = TRUE), and for unequal variances the statistic
// of t.test(g2, g1) with p = 2 * pt(-abs(t), min(n1, n2) - 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/grenzen.h"
#include "analyses/tweegroep.h"
#include "core/setup.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"

using namespace bouwer;

namespace {

constexpr double tweegroeprel = 1e-12;

// Both groups' means and spreads, and the rank sum with its normal
// approximation, against a case's values.
template <class U, class G>
void verwachtgroepenenrangsom(const U& u, const G& g)
{
    verwachtBijna(u.gemiddelde1, g.gem1, tweegroeprel);
    verwachtBijna(u.spreiding1, g.sd1, tweegroeprel);
    verwachtBijna(u.gemiddelde2, g.gem2, tweegroeprel);
    verwachtBijna(u.spreiding2, g.sd2, tweegroeprel);
    verwachtBijna(u.rangsom, g.w, tweegroeprel);
    verwachtBijna(u.verwachting, g.e, tweegroeprel);
    verwachtBijna(u.variantie, g.var, tweegroeprel);
    verwachtBijna(u.z, g.z, tweegroeprel);
    verwachtBijna(u.pz, g.pz, 1e-9);  // the normal tail is good to about 1e-10
}

struct tparengeval {
    const char* naam;
    std::vector<ext> x1, x2;
    double gem1, sd1, gem2, sd2;
    int nullen;
    double w, e, var, z, pz;
    double t, pt, sdd;
};

const tparengeval parengevallen[] = {
    // Ties among |d|, no zeros: R's wilcox.test gives V = 52, p = 0.012005083120981157.
    {"PA", {10, 12, 15, 14, 14, 18, 13, 16, 9, 17}, {8, 13, 12, 11, 12, 14, 11, 13, 10, 12},
     13.8, 2.8982753492378879, 11.6, 1.7126976771553504, 0,
     52, 27.5, 95.125, 2.5119948776699785, 0.012005083120981157,
     3.6005951888938745, 0.0057429728276380751, 1.9321835661585918},
    // Four zero differences and ties among the rest.
    {"PB", {5, 7, 7, 9, 6, 8, 10, 4, 6, 9, 8, 7}, {5, 6, 8, 7, 6, 5, 7, 4, 7, 6, 8, 5},
     7.166666666666667, 1.7494587907710375, 6.166666666666667, 1.2673044646258476, 4,
     56, 34, 153.875, 1.7735304439396657, 0.076140851831687145,
     2.2532028485964322, 0.045632906787249822, 1.5374122295716148},
    // Decimal data, all |d| distinct.
    {"PC", {72.5L, 68.1L, 80.3L, 75.0L, 66.4L, 71.9L, 79.2L, 70.0L}, {70.1L, 69.0L, 76.8L, 71.2L, 66.9L, 68.5L, 77.0L, 69.4L},
     72.924999999999997, 4.9816090343812176, 71.112499999999997, 3.7798100859321324, 0,
     32, 18, 51, 1.9603921176392136, 0.049949976454746435,
     2.7692886104658432, 0.02772249219935095, 1.8512061705045968},
};

TEST(Paren, TegenR)
{
    for (const auto& g : parengevallen) {
        SCOPED_TRACE(g.naam);
        const tparenuitslag u = berekenparen(g.x1, g.x2);
        EXPECT_EQ(u.aantalparen, static_cast<int32_t>(g.x1.size()));
        EXPECT_EQ(u.nullen, g.nullen);
        verwachtgroepenenrangsom(u, g);
        verwachtBijna(u.t, g.t, tweegroeprel);
        verwachtBijna(u.pt, g.pt, 1e-10);
        verwachtBijna(u.spreidingverschil, g.sdd, tweegroeprel);
        EXPECT_EQ(u.vrijheidsgraden, u.aantalparen - 1);
    }
}

TEST(Paren, SchermEnUitvoerteksten)
{
    Punt punt;
    const auto& g = parengevallen[0];
    const tparenuitslag u = berekenparen(g.x1, g.x2);
    const tparenteksten t = parenteksten(u);
    EXPECT_EQ(t.aantal, "Het aantal paren is 10");
    EXPECT_EQ(t.variabele1, "Gemiddelde 13.8\nSpreiding 2.89828");
    EXPECT_EQ(t.rangteken, "De som van de rangen is 52\nDe verwachte som onder de nulhypothese is 27.5\n"
                           "Bij normale benadering is de z-waarde 2.51199\nP( |Z| > 2.51) = 0.012");
    EXPECT_EQ(t.ttoets, "De t-toets:  3.6006 met  9 vrijheidsgraden.\nP( |T| > 3.60) = 0.006");
    const std::vector<std::string> verwacht = {
        "Rangtekentoets en de t-toets voor paarsgewijze verschillen", "",
        "Variabelevoor", "Gemiddelde13.8", "Spreiding2.89828", "",
        "Variabelena", "Gemiddelde11.6", "Spreiding1.7127", "",
        "Rangteken toets", "De som van de rangen is52", "De verwachte som onder de nulhypothese is27.5",
        "Bij normale benadering is de z-waarde2.51199", "P(|Z|>2.51)=0.012", "",
        "De t-toets voor paarsgewijze verschillen.", "De t-toets: 3.6006 met 9 vrijheidsgraden.",
        "P(|T|>3.60)=0.006"};
    EXPECT_EQ(parenuitvoer(u, "voor", "na"), verwacht);
}

TEST(Paren, ZonderVariantieGeenOudeWaarden)
{
    // Every difference 2: s_d = 0, so no t (R: t.test stops, "data are
    // essentially constant"); the signed ranks still have a variance
    // (R: V = 10, p = 0.045500263896358424).
    const tparenuitslag u = berekenparen({3, 5, 8, 2}, {1, 3, 6, 0});
    EXPECT_FALSE(bruikbaar(u.t));
    verwachtBijna(u.z, 2, tweegroeprel);
    verwachtBijna(u.pz, 0.045500263896358424, 1e-10);
    EXPECT_EQ(parenteksten(u).ttoets, "De berekeningen konden niet worden uitgevoerd.");

    // First a computation with results, then one where every difference is
    // 0: neither z nor t may survive from the earlier one.
    (void)berekenparen(parengevallen[0].x1, parengevallen[0].x2);
    const tparenuitslag nul = berekenparen({4, 6, 1}, {4, 6, 1});
    EXPECT_EQ(nul.nullen, 3);
    EXPECT_EQ(nul.rangsom, 0);
    EXPECT_EQ(nul.verwachting, 0);
    EXPECT_FALSE(bruikbaar(nul.z));
    EXPECT_FALSE(bruikbaar(nul.t));
    const tparenteksten t = parenteksten(nul);
    EXPECT_EQ(t.rangteken, "De som van de rangen is 0\nDe toets is niet mogelijk: de variantie is 0.");
    const auto regels = parenuitvoer(nul, "a", "b");
    EXPECT_NE(std::find(regels.begin(), regels.end(), geentoetsvariantie), regels.end());
    EXPECT_NE(std::find(regels.begin(), regels.end(), nietuitgevoerd), regels.end());
    for (const auto& r : regels) {
        EXPECT_EQ(r.find("E100"), std::string::npos) << r;
        EXPECT_EQ(r.find("z-waarde"), std::string::npos) << r;
    }
}

TEST(Paren, RandgevallenZonderDelingDoorNul)
{
    const tparenuitslag leeg = berekenparen({}, {});
    EXPECT_EQ(leeg.aantalparen, 0);
    EXPECT_FALSE(bruikbaar(leeg.z));
    EXPECT_FALSE(bruikbaar(leeg.t));
    EXPECT_EQ(parenteksten(leeg).variabele1, "Gemiddelde *\nSpreiding *");

    const tparenuitslag een = berekenparen({5}, {3});
    EXPECT_EQ(een.rangsom, 1);
    EXPECT_FALSE(bruikbaar(een.t));
    EXPECT_FALSE(bruikbaar(een.spreiding1));

    // All positive and distinct: W = n(n+1)/2; differences within 1e-15 tie.
    const tparenuitslag pos = berekenparen({2, 3, 5, 9}, {1, 1, 1, 1});
    EXPECT_EQ(pos.rangsom, 10);
    const tparenuitslag knoop = berekenparen({1 + 4e-16L, 1, 3}, {0, 2, 0});
    // |d| = 1 + 4e-16 and 1 share rank 1.5; only the first is positive, with d = 3 of rank 3.
    EXPECT_EQ(knoop.rangsom, 4.5L);
}

TEST(Paren, UitDatasetAlleenOpgenomenRecords)
{
    tsetup d;
    tvariabele* v1 = voegtoe(d, "voor", soortgeheel);
    tvariabele* v2 = voegtoe(d, "na", soortreal);
    const auto& g = parengevallen[0];
    for (size_t i = 0; i < g.x1.size(); ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(o(v1), static_cast<int32_t>(g.x1[i]));
        p->zetreal(o(v2), g.x2[i]);
    }
    // Filtered out: it would change every figure.
    tpersoon* uit = d.voegrecordtoe();
    uit->zetint(o(v1), 100);
    uit->zetreal(o(v2), -50);
    uit->meetellen = false;
    // Without a second value it is no pair.
    d.voegrecordtoe()->zetint(o(v1), 7);
    const tparenuitslag u = berekenparen(d, *v1, *v2);
    EXPECT_EQ(u.aantalparen, 10);
    verwachtBijna(u.rangsom, g.w, tweegroeprel);
    verwachtBijna(u.t, g.t, tweegroeprel);
}

struct tonafhankelijkgeval {
    const char* naam;
    std::vector<ext> g1, g2;
    double gem1, sd1, gem2, sd2;
    double w, e, var, z, pz;
    double tp, ptp, sp2;
    double tw, ptw;
    int dfw;
};

const tonafhankelijkgeval onafhankelijkgevallen[] = {
    // Ties; R's W = 19 = 55 - 8*9/2.
    {"IA", {3, 5, 5, 7, 8, 8, 8, 10}, {4, 6, 6, 9, 9, 11, 12, 12, 13},
     6.75, 2.2519832529192065, 9.1111111111111107, 3.1797973380564852,
     55, 72, 106.94117647058823, -1.6439039637473361, 0.10019604128991284,
     1.7444080449274582, 0.1015370996156354, 7.7592592592592586,
     1.7810779320435544, 0.11810867853874567, 7},
    {"IB", {23.1L, 25.4L, 22.8L, 27.9L, 24.6L, 26.0L}, {28.3L, 26.7L, 30.1L, 29.4L, 27.5L, 31.2L, 28.8L},
     24.966666666666669, 1.906480177360012, 28.857142857142858, 1.5349887544182452,
     23, 42, 49, -2.7142857142857144, 0.0066418854764266301,
     4.0801900654517524, 0.0018196144435376825, 2.9373160173160158,
     4.0076571127846652, 0.010245291782760662, 5},
};

void verwachtonafhankelijk(const tonafhankelijkuitslag& u, const tonafhankelijkgeval& g)
{
    EXPECT_TRUE(u.berekend);
    EXPECT_EQ(u.aantal1, static_cast<int32_t>(g.g1.size()));
    EXPECT_EQ(u.aantal2, static_cast<int32_t>(g.g2.size()));
    verwachtgroepenenrangsom(u, g);
    verwachtBijna(u.tgepoold, g.tp, tweegroeprel);
    verwachtBijna(u.ptgepoold, g.ptp, 1e-10);
    verwachtBijna(u.gepooldevariantie, g.sp2, tweegroeprel);
    EXPECT_EQ(u.vrijheidsgradengepoold, u.aantal - 2);
    verwachtBijna(u.tongelijk, g.tw, tweegroeprel);
    verwachtBijna(u.ptongelijk, g.ptw, 1e-10);
    EXPECT_EQ(u.vrijheidsgraden, g.dfw);
}

TEST(Onafhankelijk, TegenR)
{
    for (const auto& g : onafhankelijkgevallen) {
        SCOPED_TRACE(g.naam);
        verwachtonafhankelijk(berekenonafhankelijk(g.g1, g.g2), g);
    }
}

TEST(Onafhankelijk, Teksten)
{
    Punt punt;
    const tonafhankelijkuitslag u = berekenonafhankelijk(onafhankelijkgevallen[1].g1, onafhankelijkgevallen[1].g2);
    const tonafhankelijkteksten t = onafhankelijkteksten(u, "klas", "score");
    EXPECT_EQ(t.aantal1, "6");
    EXPECT_EQ(t.gemiddelde2, "28.8571");
    EXPECT_EQ(t.gesplitst, "De groep is gesplitst op variabele klas. De toetsvariabele is score");
    EXPECT_EQ(t.rangsom, " De rangsom van de eerste groep is          23\n"
                         " De verwachte som onder de nulhypothese is 42\n"
                         " Bij normale benadering is de z-waarde     -2.71429\n"
                         " P( |Z| > 2.71429 ) = 0.007");
    EXPECT_EQ(t.gelijk, "De gepoolde variantie is 2.93732\n"
                        "De t-toets heeft als waarde4.08019 met  11 vrijheidsgraden.\n"
                        "P( |T| >4.08019 ) = 0.00");
    EXPECT_EQ(t.ongelijk, "De t-toets heeft als waarde 4.00766 met  5 vrijheidsgraden\nP( |T| > 4.01) = 0.01");
    const auto regels = onafhankelijkuitvoer(u, "klas", "score");
    const std::vector<std::string> begin = {onafhankelijktitel, "", t.gesplitst, "Wilcoxon rangsom toets",
                                            " De rangsom van de eerste groep is          23"};
    ASSERT_GE(regels.size(), begin.size());
    EXPECT_EQ(std::vector<std::string>(regels.begin(), regels.begin() + 5), begin);
    EXPECT_EQ(regels.back(), "P( |T| > 4.01) = 0.01");
    EXPECT_EQ(regels.size(), 18u);
}

TEST(Onafhankelijk, ZonderVariantieZegtDeRegelDatHetNietKan)
{
    Punt punt;
    // Every value equal: no rank variance, no pooled variance, no standard error.
    const tonafhankelijkuitslag u = berekenonafhankelijk({4, 4, 4}, {4, 4});
    ASSERT_TRUE(u.berekend);
    EXPECT_FALSE(bruikbaar(u.z));
    EXPECT_FALSE(bruikbaar(u.tgepoold));
    EXPECT_FALSE(bruikbaar(u.tongelijk));
    const tonafhankelijkteksten t = onafhankelijkteksten(u, "s", "x");
    EXPECT_EQ(t.rangsom, " De rangsom van de eerste groep is          9\n"
                         " De verwachte som onder de nulhypothese is 9\n"
                         " De toets is niet mogelijk: de variantie is 0.");
    EXPECT_EQ(t.gelijk, "De gepoolde variantie is 0\nDe toets is niet mogelijk: de variantie is 0.");
    EXPECT_EQ(t.ongelijk, geentoetsvariantie);

    // One value per group: too few for either t test.
    const tonafhankelijkteksten klein = onafhankelijkteksten(berekenonafhankelijk({1}, {2}), "s", "x");
    EXPECT_EQ(klein.gelijk, geentoetsaantal);
    EXPECT_EQ(klein.ongelijk, geentoetsaantal);

    // An empty group fails the computation.
    const tonafhankelijkuitslag leeg = berekenonafhankelijk({1, 2}, {});
    EXPECT_FALSE(leeg.berekend);
    EXPECT_EQ(onafhankelijkuitvoer(leeg, "s", "x").back(), nietuitgevoerd);
}

// A data set for the independent tests: an integer split variable with the
// labels 1 and 2, and the values of case IA spread over the values 1, 2 and 3.
struct tonafhankelijkset {
    tsetup d;
    tvariabele* splits;
    tvariabele* toets;

    tonafhankelijkset()
    {
        splits = voegtoe(d, "klas", soortgeheel);
        splits->indeling->labels->voegtoe(1, "A");
        splits->indeling->labels->voegtoe(2, "B");
        toets = voegtoe(d, "score", soortreal);
        const auto& g = onafhankelijkgevallen[0];
        for (const ext x : g.g1)
            rij(1, x);
        for (size_t i = 0; i < g.g2.size(); ++i)
            rij(i % 2 ? 3 : 2, g.g2[i]);
        rij(1, 500)->meetellen = false;   // filtered out
        rij(2, ontbrekend);               // no test value
        rij(ontbrekendint, 7);            // no split value
        rij(4, 1);                        // in neither range
    }
    tpersoon* rij(int32_t s, ext x)
    {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(o(splits), s);
        p->zetreal(o(toets), x);
        return p;
    }
};

TEST(Onafhankelijk, UitDatasetMetFilterEnLabelgrenzen)
{
    tonafhankelijkset s;
    const auto grenzen = grenzenuitlabels(*s.splits, false);
    ASSERT_TRUE(grenzen.has_value());
    verwachtonafhankelijk(berekenonafhankelijk(s.d, *s.splits, *s.toets, *grenzen), onafhankelijkgevallen[0]);

    // New bounds: a fresh result, nothing kept from the previous one. With
    // the groups swapped the statistics change sign and the rank sum is the
    // other group's.
    const tgrenzen om{2, 4, 1, 1};
    const tonafhankelijkuitslag u = berekenonafhankelijk(s.d, *s.splits, *s.toets, om);
    EXPECT_EQ(u.aantal1, 9);
    EXPECT_EQ(u.aantal2, 8);
    verwachtBijna(u.tgepoold, -onafhankelijkgevallen[0].tp, tweegroeprel);
    verwachtBijna(u.z, -onafhankelijkgevallen[0].z, tweegroeprel);
    verwachtBijna(u.rangsom, 17 * 18 / 2 - onafhankelijkgevallen[0].w, tweegroeprel);
}

} // namespace
