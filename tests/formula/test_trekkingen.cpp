// Random draws: the generator's sequence from a fixed seed through the
// formula language, the edge cases of every draw, and goodness-of-fit tests
// of the binomial, Poisson and normal draws (fixed seeds, so each test is
// deterministic; the bounds are the 0.9999 quantiles).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/toeval.h"
#include "formula/trekkingen.h"
#include "formulebouwer.h"

namespace {
// The values of a formula evaluated `n` times for the first record.
std::vector<ext> trek(const std::string& tekst, int n)
{
    auto d = formuletest::maakproefset();
    const auto v = formuletest::vertaal(tekst, *d);
    EXPECT_TRUE(v.gelukt) << v.fout;
    tgegrecord cel;
    std::vector<ext> r;
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        r.push_back(evalueerformule(v.code, v.constanten, ok, *d, cel, d->personen->Items(0), 1));
        EXPECT_TRUE(ok);
    }
    return r;
}

// Pearson's chi-square of counts against class probabilities; draws go to
// the class `klasse` gives them.
double chikwadraat(int n, const std::vector<double>& kansen, const std::function<int()>& klasse)
{
    std::vector<int> tellingen(kansen.size(), 0);
    for (int i = 0; i < n; ++i)
        ++tellingen[static_cast<size_t>(klasse())];
    double chi = 0;
    for (size_t k = 0; k < kansen.size(); ++k) {
        const double e = n * kansen[k];
        chi += (tellingen[k] - e) * (tellingen[k] - e) / e;
    }
    return chi;
}

// z statistics of the sample mean and variance against the mean, variance
// and fourth central moment of the distribution: Var(s^2) ~ (mu4 - sigma^4) / n.
void toetsmomenten(const std::vector<double>& x, double mu, double var, double mu4)
{
    const double n = static_cast<double>(x.size());
    double s = 0, q = 0;
    for (double v : x)
        s += v;
    const double m = s / n;
    for (double v : x)
        q += (v - m) * (v - m);
    const double s2 = q / (n - 1);
    EXPECT_LT(std::fabs((m - mu) / std::sqrt(var / n)), 3.9) << "mean " << m;
    EXPECT_LT(std::fabs((s2 - var) / std::sqrt((mu4 - var * var) / n)), 3.9) << "variance " << s2;
}

// chi2.ppf(0.9999, df) from scipy.
constexpr double chi2_5 = 25.74483195905612, chi2_7 = 29.87750390922517, chi2_9 = 33.719948438964906,
                 chi2_10 = 35.564013941952396, chi2_14 = 42.5792889531133;
} // namespace

TEST(Trekkingen, SequenceOfTheGenerator)
{
    // Seeds from 12345 by seed * 134775813 + 1 mod 2^32, computed in Python.
    const uint32_t zaden[] = {1655067934u, 1242767767u, 342459380u};
    randseed = 12345;
    const auto u = trek("Random(0)", 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(u[static_cast<size_t>(i)], zaden[i] / 4294967296.0L);
    randseed = 12345;
    EXPECT_EQ(trek("Random(6)", 10), (std::vector<ext>{2, 1, 0, 3, 3, 2, 2, 0, 0, 5}));  // (seed * 6) >> 32
    randseed = 12345;
    EXPECT_EQ(trek("Random(5,6)", 10), (std::vector<ext>{2, 1, 0, 3, 3, 2, 2, 0, 0, 5}));  // round(5.6) = 6
    randseed = 12345;
    EXPECT_EQ(trek("Uniform(10)", 1)[0], zaden[0] / 4294967296.0L * 10);
    // The Poisson, binomial and normal draws of the same seed, by the same
    // algorithms written independently in Python.
    randseed = 12345;
    EXPECT_EQ(trek("Poisson(3)", 10), (std::vector<ext>{2, 4, 0, 5, 5, 1, 3, 2, 3, 3}));
    randseed = 12345;
    EXPECT_EQ(trek("Binomial(10; 0,3)", 10), (std::vector<ext>{4, 1, 5, 3, 3, 2, 4, 2, 4, 3}));
    randseed = 12345;
    const auto z = trek("Norm(5; 2)", 3);
    const double zpy[] = {4.32396810623241, 0.754735290941321, 3.960183970472701};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(static_cast<double>(z[static_cast<size_t>(i)]), zpy[i], 1e-12);
}

TEST(Trekkingen, EdgeCases)
{
    randseed = 99;
    EXPECT_EQ(trek("Random(0,4)", 5), std::vector<ext>(5, 0));
    EXPECT_EQ(trek("Poisson(0) + Poisson(-1)", 3), std::vector<ext>(3, 0));
    EXPECT_EQ(trek("Binomial(10; 0)", 3), std::vector<ext>(3, 0));
    EXPECT_EQ(trek("Binomial(10; 1)", 3), std::vector<ext>(3, 10));
    EXPECT_EQ(trek("Binomial(0; 0,5) + Binomial(-4; 0,5)", 3), std::vector<ext>(3, 0));
    EXPECT_EQ(trek("Bernouilli(1) + 2 Bernouilli(0)", 3), std::vector<ext>(3, 1));
    for (ext r : trek("Uniform(-2)", 50))
        EXPECT_TRUE(r <= 0 && r > -2);
    for (ext r : trek("exponentieel(3)", 50))
        EXPECT_GE(r, 0);
    // The generator's state 0 gives U = 0; the draws still end with a number.
    randseed = 649090867u;  // 649090867 * 134775813 + 1 = 0 mod 2^32
    EXPECT_EQ(trek("Poisson(2)", 1)[0], 0);
    EXPECT_THROW(poissongetal(3e9L), OverflowError);
    EXPECT_THROW(binomiaalgetal(3e9L, 0.5L), OverflowError);
}

TEST(Trekkingen, OneTrialIsABernoulliExperiment)
{
    randseed = 2024;
    std::vector<double> x;
    for (int i = 0; i < 20000; ++i)
        x.push_back(binomiaalgetal(1, 0.3L));
    toetsmomenten(x, 0.3, 0.21, 0.21 * (1 - 3 * 0.21));  // Bernoulli: mu4 = pq(1 - 3pq)
}

TEST(Trekkingen, RandomAndBernoulliFrequencies)
{
    randseed = 7;
    const std::vector<double> zesde(6, 1.0 / 6);
    EXPECT_LT(chikwadraat(60000, zesde, [] { return static_cast<int>(randomgetal(6)); }), chi2_5);
    std::vector<double> x;
    for (int i = 0; i < 20000; ++i)
        x.push_back(static_cast<double>(bernoulligetal(0.25L)));
    toetsmomenten(x, 0.25, 0.1875, 0.1875 * (1 - 3 * 0.1875));
}

TEST(Trekkingen, PoissonDraws)
{
    // scipy.stats.poisson.pmf(k, 4) for k = 0..9, then sf(9, 4).
    const std::vector<double> p4 = {0.01831563888873418, 0.07326255555493673, 0.1465251111098734, 0.1953668148131645,
                                    0.1953668148131645,  0.1562934518505317,  0.10419563456702101, 0.0595403626097263,
                                    0.029770181304863145, 0.013231191691050304, 0.008132242796933871};
    randseed = 1;
    EXPECT_LT(chikwadraat(20000, p4, [] { return std::min(poissongetal(4), 10); }), chi2_10);
    std::vector<double> x;
    for (int i = 0; i < 20000; ++i)
        x.push_back(poissongetal(4));
    toetsmomenten(x, 4, 4, 4 + 3 * 16);  // mu4 = lambda + 3 lambda^2

    // A large mean by transformed rejection: classes cut at 2436, 2460, 2476,
    // 2488, 2500, 2512, 2524, 2540, 2564 (scipy poisson.cdf differences).
    const std::vector<double> p2500 = {0.10167123296399345, 0.11345730528701602, 0.10497814590700422,
                                       0.09016715451719243, 0.09504511986808145, 0.09459438816973664,
                                       0.08891464178171582, 0.10253287062274796, 0.1097367599758029,
                                       0.09890238090670911};
    const int grenzen[] = {2436, 2460, 2476, 2488, 2500, 2512, 2524, 2540, 2564};
    randseed = 2;
    EXPECT_LT(chikwadraat(20000, p2500, [&] {
                  const int k = poissongetal(2500);
                  int c = 0;
                  while (c < 9 && k > grenzen[c])
                      ++c;
                  return c;
              }),
              chi2_9);
    x.clear();
    for (int i = 0; i < 20000; ++i)
        x.push_back(poissongetal(2500));
    toetsmomenten(x, 2500, 2500, 2500 + 3 * 2500.0 * 2500);
}

TEST(Trekkingen, BinomialDraws)
{
    // scipy binom(20, 0.3): cdf(2), pmf(3..10), sf(10).
    const std::vector<double> p20 = {0.03548313229846864, 0.0716036722052621,  0.1304209743738704,
                                     0.17886305056987964, 0.1916389827534426,  0.16426198521723662,
                                     0.11439673970486108, 0.06536956554563499, 0.03081708090008503,
                                     0.017144816431258418};
    randseed = 3;
    EXPECT_LT(chikwadraat(20000, p20, [] { return std::clamp(binomiaalgetal(20, 0.3L), 2, 11) - 2; }), chi2_9);
    auto binommu4 = [](double n, double p) { const double pq = p * (1 - p); return n * pq * (1 + 3 * (n - 2) * pq); };
    std::vector<double> x;
    for (int i = 0; i < 20000; ++i)
        x.push_back(binomiaalgetal(20, 0.3L));
    toetsmomenten(x, 6, 4.2, binommu4(20, 0.3));

    // More than 200 trials with p > 0.95: n minus a Poisson draw of mean n (1 - p);
    // the classes are those of scipy poisson(10): cdf(3), pmf(4..16), sf(16).
    const std::vector<double> p10 = {0.010336050675925726, 0.01891663740103538, 0.03783327480207079,
                                     0.06305545800345125, 0.090079225719216,  0.11259903214902009,
                                     0.12511003572113372, 0.12511003572113372, 0.11373639611012128,
                                     0.09478033009176805, 0.07290794622443705, 0.052077104446026146,
                                     0.034718069630684245, 0.02169879351917759, 0.027041609784801086};
    randseed = 4;
    EXPECT_LT(chikwadraat(20000, p10, [] { return std::clamp(1000 - binomiaalgetal(1000, 0.99L), 3, 17) - 3; }),
              chi2_14);

    // A million trials by transformed rejection: classes cut at 399265, 399510,
    // 399755, 400000, 400244, 400489, 400734 (scipy binom.cdf differences).
    const std::vector<double> p1e6 = {0.06688793595259797, 0.09196397794368942, 0.15002636220831117,
                                      0.19155603711670527, 0.19072340353960204, 0.1499904228571748,
                                      0.09194190707649452, 0.06690995330542482};
    const int grenzen[] = {399265, 399510, 399755, 400000, 400244, 400489, 400734};
    randseed = 5;
    EXPECT_LT(chikwadraat(20000, p1e6, [&] {
                  const int k = binomiaalgetal(1e6L, 0.4L);
                  int c = 0;
                  while (c < 7 && k > grenzen[c])
                      ++c;
                  return c;
              }),
              chi2_7);
    x.clear();
    for (int i = 0; i < 20000; ++i)
        x.push_back(binomiaalgetal(1e6L, 0.6L));
    toetsmomenten(x, 600000, 240000, binommu4(1e6, 0.6));
}

TEST(Trekkingen, NormalDraws)
{
    // Deciles of N(10, 2) from scipy.stats.norm.ppf.
    const double decielen[] = {7.436896868910799, 8.316757532854172, 8.951198974583917, 9.4933057937284, 10.0,
                               10.5066942062716,  11.048801025416081, 11.683242467145828, 12.5631031310892};
    randseed = 6;
    EXPECT_LT(chikwadraat(20000, std::vector<double>(10, 0.1), [&] {
                  bool ok = true;
                  const double z = static_cast<double>(normaletrekking(10, 2, ok));
                  int c = 0;
                  while (c < 9 && z > decielen[c])
                      ++c;
                  return c;
              }),
              chi2_9);
    std::vector<double> x;
    for (int i = 0; i < 20000; ++i) {
        bool ok = true;
        x.push_back(static_cast<double>(normaletrekking(10, 2, ok)));
    }
    toetsmomenten(x, 10, 4, 3 * 16);
    bool ok = true;
    EXPECT_EQ(normaletrekking(5, 0, ok), ontbrekend);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(normaletrekking(5, -1, ok), ontbrekend);
    EXPECT_FALSE(ok);
}
