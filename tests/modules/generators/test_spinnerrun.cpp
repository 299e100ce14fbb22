// The spinner's rounds: start checks, outcomes against their distributions,
// the result data set, statistics and counts, and the pointer-angle law.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "core/indeling.h"
#include "core/numbertext.h"
#include "core/quantiles.h"
#include "core/toeval.h"
#include "core/variabele.h"
#include "modules/generators/spinnerrun.h"
#include "tests/modules/generators/ballenhulp.h"

namespace {

ext srwaarde(const tsetup& s, int32_t rec, int32_t kol)
{
    tgegrecord w;
    const tvariabele& v = *(*s.variabelen)[kol];
    s.leeswaarde(v, (*s.personen)[rec], w);
    return v.soort == soortreal ? w.realwaarde : static_cast<ext>(w.intwaarde);
}

// A run of `rondes` rounds of `n` spinners, every round added.
std::unique_ptr<tspinnerrun> srdraai(tspinner& d, int32_t soort, const tspinnerverdeling& v, int32_t n,
                                     int32_t rondes)
{
    d.aantalperkeer = n;
    d.aantalkeer = rondes;
    std::string fout;
    EXPECT_TRUE(spinnerkanstarten(d, soort, v, fout)) << fout;
    auto run = std::make_unique<tspinnerrun>(d, soort, v);
    while (!run->klaar()) {
        run->ronde();
        run->voegtoe();
    }
    return run;
}

std::vector<ext> srkolom(const tspinnerrun& run, int32_t spinner)
{
    std::vector<ext> x;
    for (int32_t r = 0; r < run.records(); ++r)
        x.push_back(srwaarde(*run.resultaat, r, run.eerstespinnervar + spinner));
    return x;
}

// Kolmogorov-Smirnov distance of a sample to a continuous distribution function.
template <class F>
double srksafstand(std::vector<ext> x, F cdf)
{
    std::sort(x.begin(), x.end());
    const double n = static_cast<double>(x.size());
    double d = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double f = static_cast<double>(cdf(x[i]));
        d = std::max({d, (i + 1) / n - f, f - i / n});
    }
    return d;
}

std::vector<int64_t> srtel(const std::vector<ext>& x, const std::vector<ext>& waarden)
{
    std::vector<int64_t> n(waarden.size(), 0);
    for (ext v : x) {
        const auto it = std::find(waarden.begin(), waarden.end(), v);
        EXPECT_NE(it, waarden.end()) << "unexpected outcome " << static_cast<double>(v);
        if (it != waarden.end())
            ++n[static_cast<size_t>(it - waarden.begin())];
    }
    return n;
}

// scipy.stats.kstwo.ppf(0.999, 10000): the KS distance exceeded by chance once in a thousand samples.
constexpr double srksgrens = 0.019477480457299547;
// scipy.stats.chi2.ppf(0.999, df) for df 1 and 5 (2 and 6 are in ballenhulp.h).
constexpr double srchi1 = 10.827566170662733, srchi5 = 20.515005652432873;

tspinnerverdeling srverdeling(int32_t soort)
{
    tspinnerverdeling v;
    v.soort = soort;
    return v;
}

} // namespace

TEST(Spinnerrun, DecimalenVolgenBereikEnSigma)
{
    // max(0, round(-log10(range)) + 3)
    const std::pair<ext, int32_t> gevallen[] = {{1, 3}, {100, 1}, {0.05L, 4}, {15, 2}, {1e6L, 0}, {0.3L, 4}, {3, 3}};
    for (auto [bereik, dec] : gevallen)
        EXPECT_EQ(spinnerdecimalen(bereik), dec) << static_cast<double>(bereik);
}

TEST(Spinnerrun, HoekwetBereiktUitkomstOpDraaiduur)
{
    const ext tweepi = 2 * std::acos(static_cast<ext>(-1));
    for (ext r : {0.0L, 0.25L, 0.7L, 0.999L}) {
        const ext D = 2500;
        EXPECT_NEAR(static_cast<double>(spinnerhoek(r, D, 0)), 0, 1e-12);
        // 2 pi (r + 2) (2 D t - t^2) / D^2: the closed form of the deceleration.
        const ext t = 1000;
        EXPECT_NEAR(static_cast<double>(spinnerhoek(r, D, t)),
                    static_cast<double>(tweepi * (r + 2) * (2 * D * t - t * t) / (D * D)), 1e-9);
        // Just before the end the pointer is within a hair of its outcome, plus two turns.
        EXPECT_NEAR(static_cast<double>(spinnerhoek(r, D, D - 1e-3L)), static_cast<double>(tweepi * (r + 2)), 1e-6);
        EXPECT_DOUBLE_EQ(static_cast<double>(spinnerhoek(r, D, D)), static_cast<double>(tweepi * r));
        EXPECT_DOUBLE_EQ(static_cast<double>(spinnerhoek(r, D, D + 500)), static_cast<double>(tweepi * r));
        // Never turning back: the angle grows until the spin ends.
        ext vorige = -1;
        for (ext s = 0; s < D; s += 50) {
            const ext a = spinnerhoek(r, D, s);
            EXPECT_GT(a, vorige);
            vorige = a;
        }
    }
}

TEST(Spinnerrun, UitkomstOpSectorgrenzen)
{
    tspinner d;  // red 3, yellow 2, green 5
    d.maakkleurtabellen();
    d.aantalballen = d.totaal;
    d.willekeurigeposities = false;
    const std::pair<ext, int32_t> gevallen[] = {{0.0L, 0},      {0.2999L, 0}, {0.3L, 1},  {0.4999L, 1},
                                                {0.5L, 2},      {0.99999L, 2}};
    for (auto [u, entry] : gevallen)
        EXPECT_EQ(d.uitkomst(0, u), entry) << static_cast<double>(u);
    // Random positions: sector t of the table, whatever order it has.
    d.willekeurigeposities = true;
    d.maakkleursectoren();
    for (int32_t t = 0; t < 10; ++t) {
        EXPECT_EQ(d.uitkomst(0, (t + 0.0L) / 10), d.kleursectoren[t]);
        EXPECT_EQ(d.uitkomst(0, (t + 0.999L) / 10), d.kleursectoren[t]);
    }
}

TEST(Spinnerrun, StartcontrolesWeigerenMetMelding)
{
    struct geval {
        const char* naam;
        int32_t soort;
        tspinnerverdeling v;
        int32_t spinners, rondes;
        bool leeg;
    };
    tspinnerverdeling omgekeerd = srverdeling(spinneruniformcontinu);
    omgekeerd.van = 2;
    omgekeerd.tot = 1;
    tspinnerverdeling discreet = srverdeling(spinneruniformdiscreet);
    discreet.vanheel = 7;
    discreet.totheel = 6;
    tspinnerverdeling kans = srverdeling(spinnerbernoulli);
    kans.p = 1.5L;
    tspinnerverdeling sigma = srverdeling(spinnernormaal);
    sigma.sigma = 0;
    const geval gevallen[] = {
        {"no spinners", spinnerkleursoort, {}, 0, 10, false},
        {"no rounds", spinnerkleursoort, {}, 1, 0, false},
        {"no colour sectors", spinnerkleursoort, {}, 1, 10, true},
        {"no numbers", spinnergetalsoort, {}, 1, 10, true},
        {"range reversed", spinnerverdelingssoort, omgekeerd, 1, 10, false},
        {"discrete reversed", spinnerverdelingssoort, discreet, 1, 10, false},
        {"p above 1", spinnerverdelingssoort, kans, 1, 10, false},
        {"sigma 0", spinnerverdelingssoort, sigma, 1, 10, false},
        // 100000 reals of 10 bytes do not fit one record.
        {"record too large", spinnerverdelingssoort, srverdeling(spinnernormaal), 100000, 10, false},
        // 1000 whole numbers by 100 000 000 rounds is far beyond the limit.
        {"run too large", spinnerkleursoort, {}, 1000, 100000000, false},
    };
    for (const geval& g : gevallen) {
        tspinner d;
        if (g.leeg) {
            for (tbal& b : d.ballen)
                b.aantal = 0;
            d.getallenlijst.clear();
            d.lijstverwerkt = false;
        }
        d.aantalperkeer = g.spinners;
        d.aantalkeer = g.rondes;
        std::string fout;
        EXPECT_FALSE(spinnerkanstarten(d, g.soort, g.v, fout)) << g.naam;
        EXPECT_FALSE(fout.empty()) << g.naam;
    }
    tspinner slecht;
    slecht.getallenlijst = {"1 2 1..2 3"};
    slecht.lijstverwerkt = false;
    std::string fout;
    EXPECT_FALSE(spinnerkanstarten(slecht, spinnergetalsoort, {}, fout));
    EXPECT_EQ(fout, "Verkeerd getal in lijst");
}

TEST(Spinnerrun, KleurenVolgenDeAandelen)
{
    const tvastzaad vast(12345);
    tspinner d;
    d.willekeurigeposities = true;
    d.maakkleursectoren();
    auto run = srdraai(d, spinnerkleursoort, {}, 1, 10000);
    // Categories: red 0, yellow 1, green 2.
    const auto n = srtel(srkolom(*run, 0), {0, 1, 2});
    EXPECT_LT(ballenchikwadraat(n, {0.3, 0.2, 0.5}), ballenchigrens(2));
    // The counts table holds the same counts, its margins the rounds.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(run->tellingen[k][0], n[k]);
        EXPECT_EQ(run->tellingen[k][1], n[k]);
    }
    EXPECT_EQ(run->tellingen[3][0], 10000);
    EXPECT_EQ(run->tellingen[3][1], 10000);
}

TEST(Spinnerrun, GetallenVolgenDeAandelen)
{
    const tvastzaad vast(777);
    tspinner d;  // eight 11s, two 12s, 13, 14, 25, 26, 27 once
    d.willekeurigeposities = true;
    d.maakgetalsectoren();
    auto run = srdraai(d, spinnergetalsoort, {}, 1, 10000);
    const auto n = srtel(srkolom(*run, 0), {11, 12, 13, 14, 25, 26, 27});
    const double e = 1.0 / 15;
    EXPECT_LT(ballenchikwadraat(n, {8 * e, 2 * e, e, e, e, e, e}), ballenchigrens(6));
}

TEST(Spinnerrun, VerdelingenVolgenHunVerdelingsfunctie)
{
    const tvastzaad vast(4242);
    {
        tspinner d;
        tspinnerverdeling v = srverdeling(spinneruniformcontinu);
        v.van = -2;
        v.tot = 3;
        auto run = srdraai(d, spinnerverdelingssoort, v, 1, 10000);
        const auto x = srkolom(*run, 0);
        EXPECT_LT(srksafstand(x, [](ext y) { return std::clamp<ext>((y + 2) / 5, 0, 1); }), srksgrens);
        EXPECT_EQ(run->spinnervariabele(0)->decimalen, 2);  // range 5
    }
    {
        tspinner d;
        tspinnerverdeling v = srverdeling(spinnernormaal);
        v.mu = 100;
        v.sigma = 15;
        d.aantalkeer = 10000;
        std::string fout;
        ASSERT_TRUE(spinnerkanstarten(d, spinnerverdelingssoort, v, fout));
        tspinnerrun run(d, spinnerverdelingssoort, v);
        int afwijkend = 0;
        while (!run.klaar()) {
            run.ronde();
            // Every outcome is the normal quantile of its fraction (tabled against scipy below).
            afwijkend += run.laatstewaarden[0] != ZET(run.fracties[0]) * 15 + 100;
            run.voegtoe();
        }
        EXPECT_EQ(afwijkend, 0);
        const auto x = srkolom(run, 0);
        EXPECT_LT(srksafstand(x, [](ext y) { return 0.5L * std::erfc(-(y - 100) / (15 * std::sqrt(2.0L))); }),
                  srksgrens);
        EXPECT_EQ(run.spinnervariabele(0)->decimalen, 2);
        EXPECT_EQ(run.variabele(3)->decimalen, 4);  // "Gemiddelde"
    }
    {
        tspinner d;
        tspinnerverdeling v = srverdeling(spinneruniformdiscreet);
        v.vanheel = -3;
        v.totheel = 2;
        auto run = srdraai(d, spinnerverdelingssoort, v, 1, 10000);
        const auto n = srtel(srkolom(*run, 0), {-3, -2, -1, 0, 1, 2});
        EXPECT_LT(ballenchikwadraat(n, std::vector<double>(6, 1.0 / 6)), srchi5);
        EXPECT_EQ(run->spinnervariabele(0)->soort, soortgeheel);
    }
    {
        tspinner d;
        tspinnerverdeling v = srverdeling(spinnerbernoulli);
        v.p = 0.25L;
        auto run = srdraai(d, spinnerverdelingssoort, v, 1, 10000);
        const auto n = srtel(srkolom(*run, 0), {0, 1});
        EXPECT_LT(ballenchikwadraat(n, {0.75, 0.25}), srchi1);
    }
}

TEST(Spinnerrun, NormaleKwantielVanVasteFracties)
{
    // scipy.stats.norm.ppf. Beyond five standard deviations the quantile
    // keeps its rational first estimate (absolute error below 4.5e-4).
    EXPECT_NEAR(static_cast<double>(ZET(1e-10L)), -6.361340902404056, 4.5e-4);
    const std::pair<ext, double> gevallen[] = {{0.001L, -3.090232306167813},
                                               {0.025L, -1.9599639845400545}, {0.3L, -0.5244005127080409},
                                               {0.5L, 0.0},                   {0.9L, 1.2815515655446004},
                                               {0.999999L, 4.753424308817087}};
    tspinner d;
    tspinnerverdeling v = srverdeling(spinnernormaal);
    v.mu = 10;
    v.sigma = 2;
    d.aantalperkeer = 1;
    std::string fout;
    ASSERT_TRUE(spinnerkanstarten(d, spinnerverdelingssoort, v, fout));
    tspinnerrun run(d, spinnerverdelingssoort, v);
    for (auto [r, z] : gevallen) {
        EXPECT_NEAR(static_cast<double>(run.waarde(r)), z * 2 + 10, 1e-9) << static_cast<double>(r);
    }
}

TEST(Spinnerrun, NulfractieBereiktDeKwantielNiet)
{
    tspinner d;
    tspinnerverdeling v = srverdeling(spinnernormaal);
    std::string fout;
    ASSERT_TRUE(spinnerkanstarten(d, spinnerverdelingssoort, v, fout));
    tspinnerrun run(d, spinnerverdelingssoort, v);
    // Seed 0 gives the fraction 1/2^32 first; find a seed whose first draw is exactly 0.
    // seed' = seed * 134775813 + 1 = 0 (mod 2^32) for seed = -1/134775813 mod 2^32.
    uint32_t inv = 1;
    for (int i = 0; i < 6; ++i)
        inv *= 2 - 134775813u * inv;  // Newton's step for the inverse modulo 2^32
    const uint32_t nulzaad = static_cast<uint32_t>(0u - inv);
    randseed = nulzaad;
    ASSERT_EQ(trekuniform(), 0);
    randseed = nulzaad;
    EXPECT_NO_THROW(run.ronde());
    EXPECT_GT(run.fracties[0], 0);
    EXPECT_TRUE(std::isfinite(static_cast<double>(run.laatstewaarden[0])));
}

TEST(Spinnerrun, ResultaatsetPerSoort)
{
    {
        tspinner d;  // red 3, yellow 2, green 5, purple 0, blue 0
        d.ballen[3].aantal = 4;  // purple gets sectors, blue stays empty
        d.controleertotaal();
        auto run = srdraai(d, spinnerkleursoort, {}, 2, 5);
        const tvarlist& vars = *run->resultaat->variabelen;
        ASSERT_EQ(vars.Count(), 6);
        const char* namen[] = {"Rood", "Geel", "Groen", "Paars", "Spinner1", "Spinner2"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(vars[i]->naam, namen[i]);
        EXPECT_EQ(vars[0]->soort, soortgeheel);
        EXPECT_EQ(vars[4]->soort, soortcategorie);
        EXPECT_EQ(run->categorieen, 4);
        // Category codes in entry order, labelled with the colour names.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(vars[5]->indeling->labels->geeflabel(k), namen[k]);
        // The leading colour counts of each round add up to the spinners.
        for (int32_t r = 0; r < run->records(); ++r) {
            ext som = 0;
            for (int k = 0; k < 4; ++k)
                som += srwaarde(*run->resultaat, r, k);
            EXPECT_EQ(som, 2);
        }
    }
    {
        tspinner d;
        d.getallenlijst = {"1 2,5 2 3"};
        d.lijstverwerkt = false;
        auto run = srdraai(d, spinnergetalsoort, {}, 3, 4);
        const tvarlist& vars = *run->resultaat->variabelen;
        ASSERT_EQ(vars.Count(), 7);
        const char* namen[] = {"Minimum", "Maximum", "Som", "Gemiddelde", "S1", "S2", "S3"};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(vars[i]->naam, namen[i]);
        EXPECT_EQ(vars[4]->soort, soortreal);
        EXPECT_EQ(vars[4]->decimalen, 1);
        EXPECT_EQ(vars[3]->decimalen, 3);
        // Each round's statistics are those of its three outcomes.
        for (int32_t r = 0; r < run->records(); ++r) {
            const ext a = srwaarde(*run->resultaat, r, 4), b = srwaarde(*run->resultaat, r, 5),
                      c = srwaarde(*run->resultaat, r, 6);
            EXPECT_EQ(srwaarde(*run->resultaat, r, 0), std::min({a, b, c}));
            EXPECT_EQ(srwaarde(*run->resultaat, r, 1), std::max({a, b, c}));
            EXPECT_NEAR(static_cast<double>(srwaarde(*run->resultaat, r, 2)), static_cast<double>(a + b + c), 1e-12);
            EXPECT_NEAR(static_cast<double>(srwaarde(*run->resultaat, r, 3)), static_cast<double>((a + b + c) / 3),
                        1e-12);
        }
        run->maakteksten();
        EXPECT_EQ(run->uitkomstteksten[0], vastetekst(1, run->laatstewaarden[0]));
    }
    {
        // Whole numbers too large for a whole-number cell are kept as reals.
        tspinner d;
        d.getallenlijst = {"3000000000 5"};
        d.lijstverwerkt = false;
        auto run = srdraai(d, spinnergetalsoort, {}, 1, 20);
        EXPECT_EQ(run->spinnervariabele(0)->soort, soortreal);
        for (ext x : srkolom(*run, 0))
            EXPECT_TRUE(x == 3000000000.0L || x == 5) << static_cast<double>(x);
    }
    {
        tspinner d;
        tspinnerverdeling v = srverdeling(spinneruniformdiscreet);
        auto run = srdraai(d, spinnerverdelingssoort, v, 1, 3);
        EXPECT_EQ(run->spinnervariabele(0)->soort, soortgeheel);
        EXPECT_EQ(run->variabele(0)->soort, soortreal);
    }
}

TEST(Spinnerrun, KentallenPerSpinner)
{
    const tvastzaad vast(99);
    tspinner d;
    tspinnerverdeling v = srverdeling(spinnernormaal);
    v.mu = 5;
    v.sigma = 2;
    auto run = srdraai(d, spinnerverdelingssoort, v, 3, 200);
    for (int32_t i = 0; i < 3; ++i) {
        // Two-pass mean and sample standard deviation of the stored outcomes.
        const auto x = srkolom(*run, i);
        long double m = 0;
        for (ext y : x)
            m += y;
        m /= x.size();
        long double q = 0;
        for (ext y : x)
            q += (y - m) * (y - m);
        const double sd = std::sqrt(static_cast<double>(q / (x.size() - 1)));
        const tspinnerstatistiek s = run->statistiek(i);
        EXPECT_NEAR(static_cast<double>(s.gemiddelde), static_cast<double>(m), 1e-9);
        EXPECT_NEAR(static_cast<double>(s.standaardafwijking), sd, 1e-9);
        EXPECT_EQ(s.minimum, *std::min_element(x.begin(), x.end()));
        EXPECT_EQ(s.maximum, *std::max_element(x.begin(), x.end()));
    }
    // One record has no spread yet.
    tspinner e;
    auto een = srdraai(e, spinnerverdelingssoort, v, 1, 1);
    EXPECT_EQ(een->statistiek(0).standaardafwijking, balontbreekt);
    EXPECT_EQ(spinnerkentaltekst(*een, 1, 0, 3), "...");
    EXPECT_NE(spinnerkentaltekst(*run, 1, 0, 3), "...");
    EXPECT_EQ(spinnerkentaltekst(*run, 2, 0, 3), vastetekst(3, run->statistieken[0].minimum));
}

TEST(Spinnerrun, KentallenVanHeleUitkomsten)
{
    // Whole outcomes of every kind, and one range so wide that its squares
    // pass 2^62 over the rounds: sums, extremes and counts against the
    // stored outcomes summed exactly.
    struct geval {
        const char* naam;
        int32_t soort;
        tspinnerverdeling v;
        const char* lijst;
    };
    tspinnerverdeling discreet = srverdeling(spinneruniformdiscreet);
    discreet.vanheel = -3;
    discreet.totheel = 9;
    tspinnerverdeling breed = discreet;
    breed.vanheel = -2000000000;
    breed.totheel = 2000000000;
    tspinnerverdeling bernoulli = srverdeling(spinnerbernoulli);
    bernoulli.p = 0.3L;
    const geval gevallen[] = {{"kleuren", spinnerkleursoort, {}, ""},
                              {"getallen", spinnergetalsoort, {}, "-7 0 4 4 12"},
                              {"discreet", spinnerverdelingssoort, discreet, ""},
                              {"breed", spinnerverdelingssoort, breed, ""},
                              {"bernoulli", spinnerverdelingssoort, bernoulli, ""}};
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tvastzaad vast(4242);
        tspinner d;
        if (g.soort == spinnergetalsoort) {
            d.getallenlijst = {g.lijst};
            d.lijstverwerkt = false;
        }
        auto run = srdraai(d, g.soort, g.v, 3, 300);
        for (int32_t i = 0; i < 3; ++i) {
            const auto x = srkolom(*run, i);
            __int128 som = 0, kwadraten = 0;
            std::map<int64_t, int32_t> aantal;
            for (ext y : x) {
                const auto k = static_cast<int64_t>(y);
                ASSERT_EQ(static_cast<ext>(k), y);
                som += k;
                kwadraten += static_cast<__int128>(k) * k;
                ++aantal[k];
            }
            const tspinnerstatistiek s = run->statistiek(i);
            EXPECT_EQ(s.som, static_cast<ext>(som));
            if (g.v.totheel < 1000000) {
                EXPECT_EQ(s.kwadratensom, static_cast<ext>(kwadraten));
            } else {
                EXPECT_NEAR(static_cast<double>(s.kwadratensom), static_cast<double>(kwadraten),
                            1e-15 * static_cast<double>(kwadraten));
            }
            EXPECT_EQ(s.minimum, *std::min_element(x.begin(), x.end()));
            EXPECT_EQ(s.maximum, *std::max_element(x.begin(), x.end()));
            EXPECT_NEAR(static_cast<double>(s.gemiddelde), static_cast<double>(som) / 300,
                        1e-12 * std::max(1.0, std::fabs(static_cast<double>(som) / 300)));
            if (g.soort == spinnerkleursoort) {
                for (const auto& [k, n] : aantal)
                    EXPECT_EQ(run->tellingen[static_cast<size_t>(k)][static_cast<size_t>(i)], n) << k;
            }
        }
    }
}

TEST(Spinnerrun, OnafgemaakteRondeWordtVervangen)
{
    const tvastzaad vast(5);
    tspinner d;
    d.aantalkeer = 10;
    std::string fout;
    ASSERT_TRUE(spinnerkanstarten(d, spinnerkleursoort, {}, fout));
    tspinnerrun run(d, spinnerkleursoort, {});
    run.ronde();
    run.ronde();  // the first is dropped, not added
    run.voegtoe();
    run.voegtoe();  // nothing left to add
    EXPECT_EQ(run.records(), 1);
    EXPECT_EQ(run.tellingen[run.categorieen][1], 1);
}

// Extremes found while a round is shown but not yet added (the window draws
// between the two) are stale once it is added: the next search sees the
// new record, in every column.
TEST(Spinnerrun, ExtremenNaEenGetoondeRonde)
{
    const tvastzaad vast(8);
    tspinner d;
    tspinnerverdeling v = srverdeling(spinneruniformdiscreet);
    v.vanheel = 1;
    v.totheel = 1000;
    d.aantalperkeer = 2;
    d.aantalkeer = 50;
    std::string fout;
    ASSERT_TRUE(spinnerkanstarten(d, spinnerverdelingssoort, v, fout)) << fout;
    tspinnerrun run(d, spinnerverdelingssoort, v);
    tsetup& s = *run.resultaat;
    for (int32_t r = 0; r < 50; ++r) {
        run.ronde();
        for (const auto& var : s.variabelen->items())
            s.bepaalextremen(*var);
        run.voegtoe();
        for (int32_t k = 0; k < s.variabelen->Count(); ++k) {
            tvariabele& var = *(*s.variabelen)[k];
            ASSERT_FALSE(var.extremengeldig) << r << " " << var.naam;
            s.bepaalextremen(var);
            ext mn = 1e300L, mx = -1e300L;
            for (int32_t i = 0; i <= r; ++i) {
                mn = std::min(mn, srwaarde(s, i, k));
                mx = std::max(mx, srwaarde(s, i, k));
            }
            if (var.soort == soortgeheel) {
                ASSERT_EQ(static_cast<ext>(var.minint), mn) << r << " " << var.naam;
                ASSERT_EQ(static_cast<ext>(var.maxint), mx) << r << " " << var.naam;
            } else if (mn < mx) {
                ASSERT_EQ(var.minreal, mn) << r << " " << var.naam;
                ASSERT_EQ(var.maxreal, mx) << r << " " << var.naam;
            }
        }
    }
}

TEST(Spinnerrun, HeleUitkomstenPerCelUitDeGenerator)
{
    // The outcomes of each draw recomputed from the generator's own rule
    // (seed := seed * 134775813 + 1 mod 2^32, fraction seed / 2^32): uniform
    // on -3..2 is floor(6 seed / 2^32) - 3, the Bernoulli outcome 1 below
    // p = 0.25, i.e. seed < 2^30. Three spinners, 40 rounds; the round's
    // minimum, maximum and sum follow from the same outcomes.
    for (const int32_t soort : {spinneruniformdiscreet, spinnerbernoulli}) {
        SCOPED_TRACE(soort);
        const tvastzaad vast(31337);
        tspinner d;
        tspinnerverdeling v = srverdeling(soort);
        v.vanheel = -3;
        v.totheel = 2;
        v.p = 0.25L;
        d.aantalperkeer = 3;
        d.aantalkeer = 40;
        std::string fout;
        ASSERT_TRUE(spinnerkanstarten(d, spinnerverdelingssoort, v, fout)) << fout;
        tspinnerrun run(d, spinnerverdelingssoort, v);
        // The rounds' draws start here, whatever setting up drew.
        randseed = 31337;
        uint32_t zaad = 31337;
        for (int32_t r = 0; r < 40; ++r) {
            if (r == 20) {
                // A statistic made valid between rounds is invalid again after one.
                run.resultaat->bepaalextremen(*run.spinnervariabele(1));
                run.resultaat->gewijzigd = false;
            }
            run.ronde();
            run.voegtoe();
            int64_t som = 0, mn = 99, mx = -99;
            for (int32_t i = 0; i < 3; ++i) {
                zaad = zaad * 134775813u + 1u;
                const int64_t x = soort == spinnerbernoulli ? (zaad < (1u << 30) ? 1 : 0)
                                                            : int64_t((uint64_t(zaad) * 6) >> 32) - 3;
                som += x;
                mn = std::min(mn, x);
                mx = std::max(mx, x);
                ASSERT_EQ(srwaarde(*run.resultaat, r, run.eerstespinnervar + i), x) << r << " " << i;
            }
            EXPECT_EQ(srwaarde(*run.resultaat, r, 0), mn);
            EXPECT_EQ(srwaarde(*run.resultaat, r, 1), mx);
            EXPECT_EQ(srwaarde(*run.resultaat, r, 2), som);
        }
        EXPECT_FALSE(run.spinnervariabele(1)->extremengeldig);
        EXPECT_TRUE(run.resultaat->gewijzigd);
    }
}

// Whole-number rounds against the generator's own draws: the same seed
// through trekuniform gives every fraction, and each outcome is computed
// here exactly (floor(u n) + van in 80 bits, u < p), at the edges of the
// integer path: one value, 2^21 values and one more, a negative lower
// bound, p at 0, 1, a power of two and a value that is no multiple of 2^-32.
TEST(Spinnerrun, HeleRondesVolgenDeTrekkingen)
{
    struct geval {
        int32_t soort;
        int32_t van, tot;
        ext p;
    };
    const geval gevallen[] = {
        {spinneruniformdiscreet, 1, 6, 0},
        {spinneruniformdiscreet, 7, 7, 0},
        {spinneruniformdiscreet, -3, 9, 0},
        {spinneruniformdiscreet, 0, (1 << 21) - 1, 0},
        {spinneruniformdiscreet, 0, 1 << 21, 0},
        {spinnerbernoulli, 0, 0, 0},
        {spinnerbernoulli, 0, 0, 1},
        {spinnerbernoulli, 0, 0, 0.5L},
        {spinnerbernoulli, 0, 0, 0.3L},
        {spinnerbernoulli, 0, 0, 0x1p-33L},
    };
    constexpr int32_t spinners = 7, rondes = 40;
    for (const geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.soort << " " << g.van << ".." << g.tot << " p " << double(g.p));
        tspinnerverdeling v = srverdeling(g.soort);
        v.vanheel = g.van;
        v.totheel = g.tot;
        v.p = g.p;
        std::vector<ext> u;
        {
            const tvastzaad vast(99);
            for (int32_t i = 0; i < spinners * rondes; ++i)
                u.push_back(trekuniform());
        }
        tspinner d;
        d.aantalperkeer = spinners;
        d.aantalkeer = rondes;
        std::string fout;
        ASSERT_TRUE(spinnerkanstarten(d, spinnerverdelingssoort, v, fout)) << fout;
        tspinnerrun run(d, spinnerverdelingssoort, v);
        // Seeded once the document and run are made: the default wheel draws its sectors.
        const tvastzaad vast(99);
        const ext n = ext(int64_t(g.tot) - g.van + 1);
        for (int32_t r = 0; r < rondes; ++r) {
            run.ronde();
            run.voegtoe();
            ext kleinste = INFINITY, grootste = -INFINITY, som = 0;
            for (int32_t i = 0; i < spinners; ++i) {
                const ext f = u[size_t(r * spinners + i)];
                const ext k = g.soort == spinnerbernoulli ? (f < g.p ? 1 : 0) : std::floor(f * n) + g.van;
                EXPECT_EQ(std::memcmp(&run.fracties[i], &f, 10), 0) << r << " " << i;
                EXPECT_EQ(run.laatstewaarden[i], k);
                EXPECT_EQ(std::memcmp(&run.laatstewaarden[i], &k, 10), 0);
                EXPECT_EQ(srwaarde(*run.resultaat, r, run.eerstespinnervar + i), k) << r << " " << i;
                kleinste = std::min(kleinste, k);
                grootste = std::max(grootste, k);
                som += k;
            }
            // The leading cells: minimum, maximum, sum and mean of the round.
            EXPECT_EQ(srwaarde(*run.resultaat, r, 0), kleinste);
            EXPECT_EQ(srwaarde(*run.resultaat, r, 1), grootste);
            EXPECT_EQ(srwaarde(*run.resultaat, r, 2), som);
            EXPECT_EQ(srwaarde(*run.resultaat, r, 3), som / spinners);
            EXPECT_EQ(d.minimum, kleinste);
            EXPECT_EQ(d.som, som);
        }
    }
}
