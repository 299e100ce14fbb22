// The lab's kinds: the check of each parameter page and the laws of the draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "core/toeval.h"
#include "modules/generators/toeval.h"

namespace {

// chi2.ppf(0.999, df) for df = 1..60, scipy.stats.
constexpr double toevaltest_chi2kritiek[60] = {
    10.8276, 13.8155, 16.2662, 18.4668, 20.5150, 22.4577, 24.3219, 26.1245, 27.8772, 29.5883, 31.2641, 32.9095,
    34.5282, 36.1233, 37.6973, 39.2524, 40.7902, 42.3124, 43.8202, 45.3147, 46.7970, 48.2679, 49.7282, 51.1786,
    52.6197, 54.0520, 55.4760, 56.8923, 58.3012, 59.7031, 61.0983, 62.4872, 63.8701, 65.2472, 66.6188, 67.9852,
    69.3465, 70.7029, 72.0547, 73.4020, 74.7449, 76.0838, 77.4186, 78.7495, 80.0767, 81.4003, 82.7204, 84.0371,
    85.3506, 86.6608, 87.9680, 89.2722, 90.5734, 91.8718, 93.1675, 94.4605, 95.7510, 97.0388, 98.3242, 99.6072};
// kstwo.ppf(0.999, 10000), scipy.stats: the one-sample KS critical distance.
constexpr double toevaltest_kskritiek = 0.0194775;
// The KS distance above holds for this sample size only; change the two together.
constexpr int toevaltest_n = 10000;

// Starts a generator that must accept its settings. A function that returns a value cannot use
// ASSERT, so after a refusal the failure is recorded with its message and the test goes on with
// the generator as it is.
ttoeval toevalsgecontroleerd(const ttoevalinstellingen& in)
{
    ttoeval t;
    std::string melding;
    EXPECT_TRUE(t.startparameters(in, melding)) << melding;
    return t;
}

// The generator comes in by reference, so a second call goes on where the first one stopped.
// Values are narrowed from ext to double for the statistics.
std::vector<double> toevaltest_trek(ttoeval& t, int n)
{
    std::vector<double> x;
    for (int i = 0; i < n; ++i)
        x.push_back(static_cast<double>(t.geefrandom()));
    return x;
}

// Kolmogorov-Smirnov distance of the sample to a continuous cdf.
double toevaltest_ksafstand(std::vector<double> x, const std::function<double(double)>& F)
{
    // The sample was passed by value, so sorting leaves the caller's order alone.
    std::sort(x.begin(), x.end());
    const double n = static_cast<double>(x.size());
    double d = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const double f = F(x[i]);
        // The empirical cdf jumps from i/n to (i+1)/n at x[i], so the largest gap lies at one side
        // of a jump and both sides must be tried. With n = 4, i = 1 and f = 0.6 the gaps are -0.1
        // and 0.35, and d becomes at least 0.35.
        d = std::max({d, (i + 1) / n - f, f - i / n});
    }
    return d;
}

// Pearson's chi-square of whole-number counts against a pmf, with the tails
// pooled until every class expects at least 5. Values the pmf gives
// probability 0 must never come up.
void toevaltest_chi2(const std::vector<double>& x, int laagste, int hoogste, const std::function<double(int)>& pmf)
{
    std::map<int, int> tel;
    for (double v : x) {
        // These checks come before the cast to int, which would hide a fraction. A failing ASSERT
        // leaves only this helper; the calling test goes on with its next row.
        ASSERT_EQ(v, std::floor(v));
        ASSERT_GE(v, laagste);
        ASSERT_LE(v, hoogste);
        ++tel[static_cast<int>(v)];
    }
    const double n = static_cast<double>(x.size());
    std::vector<double> verwacht, gezien;
    double e = 0, o = 0;
    for (int k = laagste; k <= hoogste; ++k) {
        // e and o gather the expected and seen counts of the class being built. They run on over
        // several values of k until the class is large enough to close.
        e += n * pmf(k);
        o += tel.count(k) ? tel[k] : 0;
        // A class closes only if it expects at least 5 and the values above k together do so too,
        // otherwise the last class would be too thin. For bernoulli 0.3 with 10000 draws, k = 0
        // closes with 7000 because 3000 remain; k = 1 has nothing above it and stays open for the
        // step after the loop. The inner sum starts again at laagste for each k, so the work grows
        // with the square of the range.
        if (e >= 5 && n * (1 - [&] { double s = 0; for (int j = laagste; j <= k; ++j) s += pmf(j); return s; }()) >= 5) {
            verwacht.push_back(e);
            gezien.push_back(o);
            e = o = 0;
        }
    }
    // What is left becomes a class of its own if it is large enough, or if no class was closed at
    // all, since back() on an empty vector is undefined. Otherwise it joins the last class, so
    // that no draw is dropped from the sum.
    if (e >= 5 || verwacht.empty()) {
        verwacht.push_back(e);
        gezien.push_back(o);
    } else {
        verwacht.back() += e;
        gezien.back() += o;
    }
    // Two classes are the least that leave a degree of freedom, and 61 classes use the last of the
    // 60 critical values.
    ASSERT_GE(verwacht.size(), 2u);
    ASSERT_LE(verwacht.size(), 61u);
    double chi2 = 0;
    for (size_t i = 0; i < verwacht.size(); ++i)
        chi2 += (gezien[i] - verwacht[i]) * (gezien[i] - verwacht[i]) / verwacht[i];
    // There is one degree of freedom less than there are classes, and the table starts at df = 1,
    // hence the 2: two classes read entry 0, which is 10.8276.
    EXPECT_LT(chi2, toevaltest_chi2kritiek[verwacht.size() - 2]) << "klassen " << verwacht.size();
}

// Natural logarithm of n over k. Working with lgamma avoids forming the factorials; the laws below
// add and subtract these logarithms and take exp once at the end.
double toevaltest_lnkeuze(double n, double k) { return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1); }

// The standard normal cdf. Using erfc rather than 1 + erf keeps small values in the lower tail
// accurate; z = 0 gives 0.5.
double toevaltest_phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

} // namespace

TEST(ToevalSoorten, ControleBereikEnDecimalen)
{
    // One row of the table: zet changes the default settings, and the other fields are what the
    // check must give back. The bounds and decimalen count only if goed is true; refused rows
    // carry zeros there.
    struct geval {
        const char* naam;
        std::function<void(ttoevalinstellingen&)> zet;
        bool goed;
        const char* melding;
        double onder, boven;
        int decimalen;
    };
    // Each row names only what differs from the defaults, so changing a default in
    // ttoevalinstellingen can break rows that do not mention it. A refused row with an empty text
    // expects a refusal without a message. Some bounds can be followed by hand: uniform gets a
    // tenth of its width on both sides, so 0..0.05 shows -0.005..0.055, and the poisson rows fit
    // the mean plus three roots, 1 + 3 = 4 and 9 + 9 = 18.
    const geval gevallen[] = {
        {"geheel 1..6", [](auto& i) { i.soort = 1; }, true, "", 0.5, 6.5, 0},
        {"geheel 6..6", [](auto& i) { i.soort = 1; i.geheelvan = 6; }, false, "", 0, 0, 0},
        {"uniform 0..1", [](auto& i) { i.soort = 0; }, true, "", -0.1, 1.1, 3},
        {"uniform 0..0.05", [](auto& i) { i.soort = 0; i.uniformtot = 0.05L; }, true, "", -0.005, 0.055, 5},
        {"zonder 11 uit 10", [](auto& i) { i.soort = 2; i.pertrekking = 11; }, false, "Te weinig getallen in de lijst", 0, 0, 0},
        {"zonder 10 uit 10", [](auto& i) { i.soort = 2; i.pertrekking = 10; }, true, "", 1, 10, 0},
        {"bernoulli 1", [](auto& i) { i.soort = 3; i.kanssucces = "1"; }, false, "", 0, 0, 0},
        {"bernoulli 0,5", [](auto& i) { i.soort = 3; i.kanssucces = "0,5"; }, true, "", 0, 1, 0},
        {"bernoulli tekst", [](auto& i) { i.soort = 3; i.kanssucces = "x"; }, false, "x is geen correct getal", 0, 0, 0},
        {"binomiaal 10 0.5", [](auto& i) { i.soort = 4; }, true, "", 0, 15, 0},
        // 50 -/+ 4 sqrt(49.5)
        {"binomiaal 100 0.5", [](auto& i) { i.soort = 4; i.binaantal = 100; }, true, "", 50 - 4 * std::sqrt(49.5),
         50 + 4 * std::sqrt(49.5), 0},
        {"normaal 0 1", [](auto& i) { i.soort = 5; }, true, "", -3, 3, 3},
        {"normaal s 0", [](auto& i) { i.soort = 5; i.normsigma = "0"; }, false, "", 0, 0, 0},
        {"poisson 1", [](auto& i) { i.soort = 6; }, true, "", 0, 4, 0},
        {"poisson 9", [](auto& i) { i.soort = 6; i.lambda = 9; }, true, "", 0, 18, 0},
        {"exponentieel 9", [](auto& i) { i.soort = 7; i.expgemiddelde = 9; }, true, "", 0, 18, 4},
        // The display range stays as it was: 1 to 10 before any other check.
        {"gooien 1..6 tot 4", [](auto& i) { i.soort = 8; i.pertrekking = 5; }, true, "", 1, 10, 0},
        {"gooien getal buiten", [](auto& i) { i.soort = 8; i.gooigetal = 7; }, false, "Het getal ligt niet tussen Van en tot", 0, 0, 0},
        {"gooien van boven tot", [](auto& i) { i.soort = 8; i.gooivan = 7; }, false, "Van is groter dan tot", 0, 0, 0},
        {"lijst", [](auto& i) { i.soort = 9; }, true, "", 76, 87, 1},
        {"lijst woord", [](auto& i) { i.soort = 9; i.lijst = {"1;a;3"}; }, false, "Verkeerd getal in lijst", 0, 0, 0},
        {"lijst eindigt op ;", [](auto& i) { i.soort = 9; i.lijst = {"1;2;"}; }, false, "Verkeerd getal in lijst", 0, 0, 0},
        {"lijst leeg", [](auto& i) { i.soort = 9; i.lijst = {"", "  "}; }, false, "Verkeerd getal in lijst", 0, 0, 0},
        {"lijst 85.0 geheel", [](auto& i) { i.soort = 9; i.lijst = {"85.0\t3", "4;5"}; }, true, "", 3, 85, 0},
        {"lijst zonder te kort", [](auto& i) { i.soort = 10; i.pertrekking = 5; }, false, "Te weinig getallen in de lijst", 0, 0, 0},
        {"verschillend 7 uit 6", [](auto& i) { i.soort = 11; i.uniekaantal = 7; }, false, "Niet genoeg getallen", 0, 0, 0},
        {"wild shots", [](auto& i) { i.soort = 12; }, true, "", -3, 5, 3},
        {"wild shots kans 2", [](auto& i) { i.soort = 12; i.wildkans = "2"; }, false, "", 0, 0, 0},
        {"hyper 30 10 15", [](auto& i) { i.soort = 13; }, true, "", 0, 10, 0},
        {"hyper steekproef 31", [](auto& i) { i.soort = 13; i.hypersteekproef = 31; }, false, "", 0, 0, 0},
        {"driehoek 1 3 4", [](auto& i) { i.soort = 14; }, true, "", 1, 4, 3},
        {"driehoek top onder min", [](auto& i) { i.soort = 14; i.driehoektop = 0.5L; }, false, "", 0, 0, 0},
        {"driehoek breedte 0", [](auto& i) { i.soort = 14; i.driehoekmin = i.driehoektop = i.driehoekmax = 2; }, false,
         "Minimum en maximum mogen niet gelijk zijn", 0, 0, 0},
        // Sides too narrow for their squares, and a range beyond the reals.
        {"driehoek top vlak bij min", [](auto& i) { i.soort = 14; i.driehoekmin = 0; i.driehoektop = 1e-2500L; i.driehoekmax = 1; },
         true, "", 0, 1, 3},
        {"driehoek top vlak bij max", [](auto& i) { i.soort = 14; i.driehoekmin = -1; i.driehoektop = 0; i.driehoekmax = 1e-2500L; },
         true, "", -1, 0, 3},
        {"driehoek smaller dan een kwadraat", [](auto& i) { i.soort = 14; i.driehoekmin = 0; i.driehoektop = 1e-2500L; i.driehoekmax = 2e-2500L; },
         false, "Minimum en maximum mogen niet gelijk zijn", 0, 0, 0},
        {"driehoek oneindig breed", [](auto& i) { i.soort = 14; i.driehoekmin = -1e4932L; i.driehoektop = 0; i.driehoekmax = 1e4932L; },
         false, "Minimum en maximum liggen te ver uit elkaar", 0, 0, 0},
        {"soort 15", [](auto& i) { i.soort = 15; }, false, "Onbekende soort toevalsgetallen", 0, 0, 0},
        {"te veel per trekking", [](auto& i) { i.pertrekking = 100001; }, false, "Too many draws", 0, 0, 0},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Settings and generator are new for each row, so no row depends on an earlier one.
        ttoevalinstellingen in;
        g.zet(in);
        ttoeval t;
        // Filled beforehand to show that the check overwrites the message: rows that expect an
        // empty text fail if the old one stays.
        std::string melding = "oud";
        EXPECT_EQ(t.startparameters(in, melding), g.goed);
        EXPECT_EQ(melding, g.melding);
        if (g.goed) {
            EXPECT_NEAR(static_cast<double>(t.ondergrens), g.onder, 1e-9);
            EXPECT_NEAR(static_cast<double>(t.bovengrens), g.boven, 1e-9);
            EXPECT_EQ(t.decimalen, g.decimalen);
        }
    }
}

TEST(ToevalSoorten, GooienTotHeeftEenGetalPerTrekking)
{
    ttoevalinstellingen in;
    in.pertrekking = 5;
    // Kinds 8 and 11 must bring the 5 numbers per draw back to 1, while kind 1 shows that the
    // setting is otherwise kept.
    for (int soort : {8, 11, 1}) {
        in.soort = soort;
        EXPECT_EQ(toevalsgecontroleerd(in).simaantal, soort == 1 ? 5 : 1);
    }
}

// Continuous kinds against their distribution functions (KS at alpha 0.001).
TEST(ToevalSoorten, ContinueSoortenVolgenHunVerdeling)
{
    // At alpha 0.001 a correct generator still fails about one row in a thousand, so the seed is
    // fixed to keep the outcome the same. The rows share one stream: adding or moving a row gives
    // the later ones other draws.
    const tvastzaad vast(12345);
    // F must be a full cdf, 0 below the range and 1 above it, since it is evaluated at whatever
    // value is drawn.
    struct geval {
        const char* naam;
        std::function<void(ttoevalinstellingen&)> zet;
        std::function<double(double)> F;
    };
    // The rows with the top at an end drop one of the two sides, where the general formula would
    // divide by zero. In the wild shots row wildkans is the weight of the first normal: 0.3 for
    // mean 0 and 0.7 for mean 5. That row also mixes a decimal comma and a decimal point, so both
    // must be read.
    const geval gevallen[] = {
        {"uniform -2..5", [](auto& i) { i.soort = 0; i.uniformvan = -2; i.uniformtot = 5; },
         [](double x) { return std::clamp((x + 2) / 7, 0.0, 1.0); }},
        {"normaal 10 2", [](auto& i) { i.soort = 5; i.normmu = "10"; i.normsigma = "2"; },
         [](double x) { return toevaltest_phi((x - 10) / 2); }},
        {"exponentieel 6", [](auto& i) { i.soort = 7; i.expgemiddelde = 6; },
         [](double x) { return x < 0 ? 0 : 1 - std::exp(-x / 6); }},
        // Triangle cdf: (x-a)^2/((b-a)(c-a)) up to the top c, then 1 - (b-x)^2/((b-a)(b-c)).
        {"driehoek 1 3 4", [](auto& i) { i.soort = 14; },
         [](double x) {
             if (x <= 1) return 0.0;
             if (x >= 4) return 1.0;
             // With a = 1, c = 3 and b = 4 the divisors are 3 * 2 = 6 and 3 * 1 = 3. Both branches
             // give 2/3 at the top, 4/6 and 1 - 1/3, so the cdf has no jump there.
             return x <= 3 ? (x - 1) * (x - 1) / 6 : 1 - (4 - x) * (4 - x) / 3;
         }},
        {"driehoek top aan min", [](auto& i) { i.soort = 14; i.driehoekmin = i.driehoektop = 2; i.driehoekmax = 5; },
         [](double x) { return x <= 2 ? 0.0 : x >= 5 ? 1.0 : 1 - (5 - x) * (5 - x) / 9; }},
        {"driehoek top aan max", [](auto& i) { i.soort = 14; i.driehoekmin = 2; i.driehoektop = i.driehoekmax = 5; },
         [](double x) { return x <= 2 ? 0.0 : x >= 5 ? 1.0 : (x - 2) * (x - 2) / 9; }},
        // A top a hair above the minimum draws as a top at the minimum.
        {"driehoek top vlak bij min", [](auto& i) { i.soort = 14; i.driehoekmin = 0; i.driehoektop = 1e-2500L; i.driehoekmax = 1; },
         [](double x) { return x <= 0 ? 0.0 : x >= 1 ? 1.0 : 1 - (1 - x) * (1 - x); }},
        {"wild shots", [](auto& i) { i.soort = 12; i.wildm1 = "0"; i.wilds1 = "1"; i.wildm2 = "5"; i.wilds2 = "0,5"; i.wildkans = "0.3"; },
         [](double x) { return 0.3 * toevaltest_phi(x) + 0.7 * toevaltest_phi((x - 5) / 0.5); }},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ttoevalinstellingen in;
        g.zet(in);
        ttoeval t = toevalsgecontroleerd(in);
        const auto x = toevaltest_trek(t, toevaltest_n);
        EXPECT_LT(toevaltest_ksafstand(x, g.F), toevaltest_kskritiek);
        // The KS distance hardly notices a few draws just outside the triangle, so each value is
        // held against the minimum and maximum as well.
        if (in.soort == 14) {
            for (double v : x) {
                ASSERT_GE(v, static_cast<double>(in.driehoekmin));
                ASSERT_LE(v, static_cast<double>(in.driehoekmax));
            }
        }
    }
}

// The number of throws until d different faces of m have come up: a chain
// on the number seen so far, pmf by forward recursion over the throws.
std::vector<double> toevaltest_verschillendwet(int m, int d, int maxworpen)
{
    std::vector<double> pmf(static_cast<size_t>(maxworpen + 1), 0);
    // staat[j] is the chance that exactly j different faces have been seen and the throwing still
    // goes on. Before the first throw all of it sits at 0.
    std::vector<double> staat(static_cast<size_t>(d + 1), 0);
    staat[0] = 1;
    for (int t = 1; t <= maxworpen; ++t) {
        // The next state is built in a separate vector, so that one throw cannot move the same
        // chance two steps up.
        std::vector<double> nieuw(staat.size(), 0);
        for (int j = 0; j < d; ++j) {
            // With j faces seen, a throw repeats one with chance j / m and brings a new one with
            // (m - j) / m. For m = 6 and j = 1 that is 1/6 and 5/6.
            nieuw[static_cast<size_t>(j)] += staat[static_cast<size_t>(j)] * j / m;
            nieuw[static_cast<size_t>(j + 1)] += staat[static_cast<size_t>(j)] * (m - j) / m;
        }
        // What reaches d at throw t is the chance of stopping there. It is then cleared, or it
        // would be counted again at later throws. For m = 6 and d = 2 this gives 0 at t = 1, 5/6
        // at t = 2 and 5/36 at t = 3.
        pmf[static_cast<size_t>(t)] = nieuw[static_cast<size_t>(d)];
        nieuw[static_cast<size_t>(d)] = 0;
        staat = nieuw;
    }
    return pmf;
}

// Whole-number kinds against their laws (Pearson chi-square at alpha 0.001).
TEST(ToevalSoorten, GeheleSoortenVolgenHunWet)
{
    const tvastzaad vast(2024);
    // Computed once, because the chi-square helper asks for the pmf of the same value many times.
    // The 400 must not be below hoogste in the row that uses it, or the lookup runs past the end.
    const auto verschillend = toevaltest_verschillendwet(6, 6, 400);
    // laagste and hoogste bound both the classes and the draws that are accepted. For kinds
    // without an upper limit, hoogste lies so far in the tail that a draw beyond it means an
    // error.
    struct geval {
        const char* naam;
        std::function<void(ttoevalinstellingen&)> zet;
        int laagste, hoogste;
        std::function<double(int)> pmf;
    };
    // The hypergeometric row is (10 over k) * (20 over 15 - k) / (30 over 15). Throwing for a
    // second 4 needs one earlier hit in x - 1 places: x = 2 gives 1/36 and x = 3 gives 2 * 1/36 *
    // 5/6. The list is spread over two lines with two kinds of separator and must be read as four
    // numbers, so the double 2 has chance one half.
    const geval gevallen[] = {
        {"geheel -3..8", [](auto& i) { i.soort = 1; i.geheelvan = -3; i.geheeltot = 8; }, -3, 8,
         [](int) { return 1.0 / 12; }},
        {"bernoulli 0.3", [](auto& i) { i.soort = 3; i.kanssucces = "0.3"; }, 0, 1,
         [](int k) { return k ? 0.3 : 0.7; }},
        {"binomiaal 20 0.3", [](auto& i) { i.soort = 4; i.binaantal = 20; i.binkans = "0.3"; }, 0, 20,
         [](int k) { return std::exp(toevaltest_lnkeuze(20, k) + k * std::log(0.3) + (20 - k) * std::log(0.7)); }},
        {"poisson 3.5", [](auto& i) { i.soort = 6; i.lambda = 3.5L; }, 0, 60,
         [](int k) { return std::exp(k * std::log(3.5) - 3.5 - std::lgamma(k + 1.0)); }},
        {"hyper 30 10 15", [](auto& i) { i.soort = 13; }, 0, 10,
         [](int k) { return std::exp(toevaltest_lnkeuze(10, k) + toevaltest_lnkeuze(20, 15 - k) - toevaltest_lnkeuze(30, 15)); }},
        // Throws until the 4 has come up twice: 2 + a negative binomial (2, 1/6) count of misses.
        {"gooien tot 2x4", [](auto& i) { i.soort = 8; i.gooikeer = 2; }, 2, 400,
         [](int x) { return x < 2 ? 0 : (x - 1) * std::pow(1.0 / 6, 2) * std::pow(5.0 / 6, x - 2); }},
        {"verschillend 6 uit 6", [](auto& i) { i.soort = 11; i.uniekaantal = 6; }, 6, 400,
         [&](int x) { return verschillend[static_cast<size_t>(x)]; }},
        {"lijst 2;2;5;9", [](auto& i) { i.soort = 9; i.lijst = {"2;2", "5 9"}; }, 2, 9,
         [](int x) { return x == 2 ? 0.5 : (x == 5 || x == 9) ? 0.25 : 0; }},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ttoevalinstellingen in;
        g.zet(in);
        ttoeval t = toevalsgecontroleerd(in);
        toevaltest_chi2(toevaltest_trek(t, toevaltest_n), g.laagste, g.hoogste, g.pmf);
    }
}

TEST(ToevalSoorten, ZonderTerugleggingEenPermutatiePerTrekking)
{
    const tvastzaad vast(7);
    ttoevalinstellingen in;
    in.soort = 2;
    in.pertrekking = 10;
    ttoeval t = toevalsgecontroleerd(in);
    std::vector<int> eerste(10, 0);
    for (int d = 0; d < 2000; ++d) {
        // Each draw begins with vulpot; geefvolgende(k) then reads place k of that draw.
        t.vulpot();
        std::set<int> gezien;
        for (int k = 0; k < 10; ++k)
            gezien.insert(static_cast<int>(t.geefvolgende(k)));
        // Ten reads that give ten different numbers mean that each number came up exactly once.
        ASSERT_EQ(gezien, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // Reading place 0 again must return the number of the loop above, as reading does not use
        // it up. The numbers start at 1 and the counters at 0.
        ++eerste[static_cast<size_t>(t.geefvolgende(0)) - 1];
    }
    // The first place is uniform over the urn: chi-square, 9 df.
    double chi2 = 0;
    // 2000 draws over 10 numbers make 200 expected for each. Entry 8 of the critical values
    // belongs to 9 degrees of freedom.
    for (int c : eerste)
        chi2 += (c - 200.0) * (c - 200.0) / 200.0;
    EXPECT_LT(chi2, toevaltest_chi2kritiek[8]);

    // A list without replacement: no position twice within one draw, every
    // position over many draws.
    in.soort = 10;
    in.pertrekking = 3;
    in.lijst = {"7;7;7.5;8"};
    t = toevalsgecontroleerd(in);
    EXPECT_EQ(t.decimalen, 1);
    std::multiset<double> alles;
    for (int d = 0; d < 500; ++d) {
        t.vulpot();
        // The list holds 7 twice, so equal values prove nothing about repeats. The places in pot
        // are compared instead, and only the first 3 belong to this draw.
        std::set<int32_t> plaatsen(t.pot.begin(), t.pot.begin() + 3);
        ASSERT_EQ(plaatsen.size(), 3u);
        for (int k = 0; k < 3; ++k)
            alles.insert(static_cast<double>(t.geefvolgende(k)));
    }
    // 500 draws of 3 make 1500, so no value outside the list came up. The exact comparison works
    // because 7, 7.5 and 8 are exact in binary.
    EXPECT_EQ(alles.count(7.0) + alles.count(7.5) + alles.count(8.0), 1500u);
    // 8 stands only at the last place of the list, so this shows that the last place can be drawn.
    EXPECT_GT(alles.count(8.0), 0u);
}

TEST(ToevalSoorten, WorpenTekstVanGooienTot)
{
    const tvastzaad vast(99);
    ttoevalinstellingen in;
    in.soort = 8;
    in.gooigetal = 6;
    ttoeval t = toevalsgecontroleerd(in);
    for (int d = 0; d < 200; ++d) {
        // The value drawn is the number of throws, which the text in worpen must match.
        const int n = static_cast<int>(t.geefrandom());
        // A throw takes two characters, a digit and a space, so short texts are complete and their
        // spaces count the throws. Reaching 200 characters takes about 100 throws without a 6,
        // which is so rare that the other branch hardly ever runs; the last part of the test
        // therefore forces it.
        if (t.worpen.size() < 200) {
            // Every throw is written, the last one is the 6.
            EXPECT_EQ(static_cast<int>(std::count(t.worpen.begin(), t.worpen.end(), ' ')), n);
            EXPECT_EQ(t.worpen.substr(t.worpen.size() - 2), "6 ");
        } else {
            EXPECT_EQ(t.worpen.substr(t.worpen.size() - 4), "....");
        }
    }
    // A face that needs many throws truncates the text.
    in.gooikeer = 200;
    // 200 sixes need at least 200 throws, or 400 characters, so the text is cut off whatever the
    // seed.
    t = toevalsgecontroleerd(in);
    t.geefrandom();
    EXPECT_EQ(t.worpen.substr(t.worpen.size() - 4), "....");
    // The limit leaves a little room above 200 for the dots that end the text.
    EXPECT_LT(t.worpen.size(), 210u);
}
