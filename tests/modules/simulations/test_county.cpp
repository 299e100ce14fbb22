#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "core/base/codepage.h"
#include "core/base/ext80.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "modules/simulations/county.h"

namespace {

struct CountyKomma {
    char oud = systeemdecimaalteken;
    CountyKomma() { systeemdecimaalteken = ','; }
    ~CountyKomma() { systeemdecimaalteken = oud; }
};

std::vector<tcounty> countyfixture(const std::vector<std::pair<std::string, int32_t>>& rijen)
{
    std::vector<tcounty> t;
    for (const auto& [naam, p] : rijen)
        t.push_back(maakcounty("S", naam, p));
    return t;
}

std::string countynamen(const std::vector<tcounty>& t)
{
    std::string s;
    for (const tcounty& r : t)
        s += r.county;
    return s;
}

} // namespace

TEST(Counties, BuiltInTableHoldsTheFixedFacts)
{
    const std::vector<tcounty> t = leescountyresource();
    ASSERT_EQ(t.size(), 3143u);
    std::set<std::string> staten;
    int texas = 0, dc = 0;
    for (const tcounty& r : t) {
        staten.insert(r.state);
        texas += r.state == "Texas";
        dc += r.state == "District of Columbia";
        EXPECT_EQ(r.cases, 0);
    }
    EXPECT_EQ(staten.size(), 51u);
    EXPECT_EQ(texas, 254);
    EXPECT_EQ(dc, 1);
    const std::vector<std::tuple<std::string, std::string, int32_t>> eerste = {
        {"Texas", "Loving County", 45},       {"Hawaii", "Kalawao County", 83},  {"Texas", "King County", 286},
        {"Nebraska", "Arthur County", 339},   {"Texas", "Kenedy County", 369},   {"Montana", "Petroleum County", 440}};
    for (size_t i = 0; i < eerste.size(); ++i)
        EXPECT_EQ(std::tie(t[i].state, t[i].county, t[i].population), eerste[i]) << i;
    EXPECT_EQ(t[3140].county, "Harris County");
    EXPECT_EQ(t[3140].population, 4070989);
    EXPECT_EQ(t[3141].county, "Cook County");
    EXPECT_EQ(t[3142].state, "California");
    EXPECT_EQ(t[3142].county, "Los Angeles County");
    EXPECT_EQ(t[3142].population, 9848011);
    for (size_t i = 1; i < t.size(); ++i)
        EXPECT_LE(t[i - 1].population, t[i].population);
    // The one name outside ASCII: byte 241 of the code page.
    int tilde = 0;
    for (const tcounty& r : t)
        if (utf8naarcp(r.county).find('\xF1') != std::string::npos) {
            ++tilde;
            EXPECT_EQ(r.county, "Do\xC3\xB1" "a Ana County");
        }
    EXPECT_EQ(tilde, 1);
}

TEST(Counties, DamagedTableTextIsRefused)
{
    std::string goed;
    for (int i = 0; i < countyaantal; ++i)
        goed += "S;C" + std::to_string(i) + ";" + std::to_string(i + 1) + "\r\n";
    std::vector<tcounty> t;
    ASSERT_TRUE(leescountytabel(goed, t));
    EXPECT_EQ(t.size(), 3143u);
    EXPECT_EQ(t[5].county, "C5");
    const std::vector<std::string> slecht = {
        goed.substr(0, goed.rfind("S;")),  // one row short
        goed + "S;X;1\n",                  // one row too many
        "S;C;12x\n" + goed.substr(goed.find('\n') + 1),
        "S;;12\n" + goed.substr(goed.find('\n') + 1),
        "S;C;-4\n" + goed.substr(goed.find('\n') + 1),
        "S;C;99999999999\n" + goed.substr(goed.find('\n') + 1),
        "S;C\n" + goed.substr(goed.find('\n') + 1),
    };
    for (const std::string& s : slecht) {
        EXPECT_FALSE(leescountytabel(s, t));
        EXPECT_EQ(t.size(), 3143u);
        EXPECT_EQ(t[0].county, "C0");
    }
}

TEST(Counties, TextsCompareByCodePageBytes)
{
    // n with tilde is byte 241, above every ASCII letter.
    EXPECT_LT(countytekstvergelijk("Doz", "Do\xC3\xB1"), 0);
    EXPECT_LT(countytekstvergelijk("Do", "Doa"), 0);
    EXPECT_LT(countytekstvergelijk("Zeta", "alpha"), 0);
    EXPECT_EQ(countytekstvergelijk("Adams", "Adams"), 0);
}

TEST(Counties, QuicksortLeavesTiesAsHoaresPartitionDoes)
{
    // The order an independent Python transcription of the same quicksort
    // gives for these keys (with ties): DIGKHBLEJACF.
    std::vector<tcounty> t = countyfixture({{"A", 5}, {"B", 3}, {"C", 5}, {"D", 1}, {"E", 3}, {"F", 5},
                                            {"G", 2}, {"H", 3}, {"I", 1}, {"J", 5}, {"K", 2}, {"L", 3}});
    tcounties m(t);
    m.sorteer(2, 0, 11);
    EXPECT_EQ(countynamen(t), "DIGKHBLEJACF");
    m.reverse();
    EXPECT_EQ(countynamen(t), "FCAJELBHKGID");
}

TEST(Counties, SummaryOfAFixtureAgainstADirectComputation)
{
    // Distinct percentages; groups and means computed in Python by sorting
    // cases / population directly: (0, 0.5, 450), (0.7, 3, 633.33), (3.333, 4.2, 400).
    const int32_t pops[] = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    const int32_t cases[] = {3, 1, 10, 3, 21, 6, 0, 9, 25, 7};
    std::vector<tcounty> t;
    for (int i = 0; i < 10; ++i)
    {
        t.push_back(maakcounty("S", std::string(1, static_cast<char>('a' + i)), pops[i]));
        t.back().cases = cases[i];
        t.back().percentage = static_cast<ext>(cases[i]) / pops[i];
    }
    tcounties m(t);
    m.sortkolom = 1;
    m.bepaalmat(2);
    const double verwacht[3][3] = {{0.0, 0.5, 450.0}, {0.7, 3.0, 633.3333333333334}, {3.3333333333333335, 4.2, 400.0}};
    for (int g = 0; g < 3; ++g) {
        EXPECT_NEAR(static_cast<double>(100 * m.mat[g].laagste), verwacht[g][0], 1e-12) << g;
        EXPECT_NEAR(static_cast<double>(100 * m.mat[g].hoogste), verwacht[g][1], 1e-12) << g;
        EXPECT_NEAR(static_cast<double>(m.mat[g].gemiddeldepopulatie), verwacht[g][2], 1e-9) << g;
    }
    // Back in the order of the sort column.
    EXPECT_EQ(countynamen(t), "abcdefghij");
}

TEST(Counties, SummaryLeavesTiesAsTwoSortsInTurn)
{
    // Ties in both the percentage and the sort column: the order after
    // sorting on the percentage and then on the population, from an
    // independent Python transcription of the quicksort run twice in turn
    // (exact fractions as keys). The population sort of the stored order
    // alone gives GKCAHBLEJFDI.
    const int32_t pops[] = {100, 200, 100, 400, 200, 300, 100, 200, 400, 300, 100, 200};
    const int32_t cases[] = {1, 2, 3, 4, 0, 3, 2, 4, 8, 0, 1, 6};
    std::vector<tcounty> t;
    for (int i = 0; i < 12; ++i) {
        t.push_back(maakcounty("S", std::string(1, static_cast<char>('A' + i)), pops[i]));
        t.back().cases = cases[i];
        t.back().percentage = static_cast<ext>(cases[i]) / pops[i];
    }
    tcounties m(t);
    m.sortkolom = 2;
    m.bepaalmat(3);
    EXPECT_EQ(countynamen(t), "AGCKLHEBFJDI");
    // Lowest three E, J, K; highest three H, L, C.
    EXPECT_EQ(m.mat[0].laagste, 0);
    EXPECT_NEAR(static_cast<double>(m.mat[0].gemiddeldepopulatie), 200.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(m.mat[2].gemiddeldepopulatie), 500.0 / 3, 1e-12);
    EXPECT_NEAR(static_cast<double>(m.mat[2].hoogste), 0.03, 1e-15);
}

TEST(Counties, KIsClampedSoTheGroupsNeverOverlap)
{
    EXPECT_EQ(countyk(0), 1);
    EXPECT_EQ(countyk(-7), 1);
    EXPECT_EQ(countyk(1571), 1571);
    EXPECT_EQ(countyk(1572), 1571);
    EXPECT_EQ(countyk(5000), 1571);
    std::vector<tcounty> t = leescountyresource();
    tcounties m(t);
    const tvastzaad vast(12345);
    m.prepareer(0.014L, 5000);
    EXPECT_EQ(m.somtekst(0, 2, 5000), "middelste 1");
    EXPECT_LE(m.mat[0].hoogste, m.mat[1].laagste);
    EXPECT_LE(m.mat[1].hoogste, m.mat[2].laagste);
}

TEST(Counties, DefaultRunShowsTheLawOfSmallNumbers)
{
    const CountyKomma komma;
    std::vector<tcounty> t = leescountyresource();
    tcounties m(t);
    const tvastzaad vast(12345);
    m.prepareer(0.014L, 100);
    // By state after the opening.
    for (size_t i = 1; i < t.size(); ++i)
        ASSERT_LE(countytekstvergelijk(t[i - 1].state, t[i].state), 0);
    // The groups' bounds from the percentages sorted directly.
    std::vector<ext> pct;
    for (const tcounty& r : t)
        pct.push_back(static_cast<ext>(r.cases) / r.population);
    std::sort(pct.begin(), pct.end());
    EXPECT_EQ(m.mat[0].laagste, pct[0]);
    EXPECT_EQ(m.mat[0].hoogste, pct[99]);
    EXPECT_EQ(m.mat[1].laagste, pct[100]);
    EXPECT_EQ(m.mat[1].hoogste, pct[3042]);
    EXPECT_EQ(m.mat[2].laagste, pct[3043]);
    EXPECT_EQ(m.mat[2].hoogste, pct[3142]);
    EXPECT_EQ(m.mat[0].hoogste, 0);  // the lowest group has no cases
    EXPECT_GT(m.mat[2].laagste, 0);
    EXPECT_LT(m.mat[0].gemiddeldepopulatie, m.mat[1].gemiddeldepopulatie / 2);
    EXPECT_LT(m.mat[2].gemiddeldepopulatie, m.mat[1].gemiddeldepopulatie / 2);
    EXPECT_EQ(m.somtekst(0, 1, 100), "100 counties met de laagste percentages");
    EXPECT_EQ(m.somtekst(0, 2, 100), "middelste 2943");
    EXPECT_EQ(m.somtekst(0, 3, 100), "100 counties met de hoogste percentages");
    EXPECT_EQ(m.somtekst(1, 0, 100), "laagste-hoogste\rpercentage");
    EXPECT_EQ(m.somtekst(1, 1, 100), "0,0000 -  0,0000");
    EXPECT_EQ(m.celtekst(0, 0), "State");
    EXPECT_EQ(m.celtekst(1, 0), "County");
    EXPECT_EQ(m.celtekst(4, 0), "Kanker perc");
}

TEST(Counties, CellTextsOfOneCounty)
{
    const CountyKomma komma;
    std::vector<tcounty> t = {tcounty{"Texas", "Loving County", 45, 1, 1.0L / 45},
                              tcounty{"California", "Los Angeles County", 9848011, 1379, 1379.0L / 9848011}};
    tcounties m(t);
    EXPECT_EQ(m.celtekst(1, 1), "Loving County");
    EXPECT_EQ(m.celtekst(4, 1), "2,222");
    EXPECT_EQ(m.celtekst(2, 2), "9 848 011");
    EXPECT_EQ(m.celtekst(3, 2), "1379");
    EXPECT_EQ(m.celtekst(4, 2), "0,014");
    EXPECT_EQ(m.celtekst(0, 3), "");
}

TEST(Counties, ClicksSortAndCarryTheDirectionOver)
{
    std::vector<tcounty> t = leescountyresource();
    tcounties m(t);
    const tvastzaad vast(7);
    m.prepareer(0.014L, 100);
    m.klikkolom(1);
    m.klikkolom(1);
    EXPECT_FALSE(m.oplopend);
    for (size_t i = 1; i < t.size(); ++i)
        ASSERT_GE(countytekstvergelijk(t[i - 1].county, t[i].county), 0);
    m.klikkolom(2);
    EXPECT_EQ(m.sortkolom, 2);
    EXPECT_EQ(t.front().county, "Los Angeles County");
    EXPECT_EQ(t.back().county, "Loving County");
    // A new simulation leaves the table ascending on its column.
    m.klikkolom(3);
    m.vul(0.014L);
    m.bepaalmat(100);
    for (size_t i = 1; i < t.size(); ++i)
        ASSERT_LE(t[i - 1].cases, t[i].cases);
    m.klikkolom(7);  // outside the columns: nothing changes
    EXPECT_EQ(m.sortkolom, 3);
}

TEST(Counties, SeededCasesFollowTheBinomial)
{
    std::vector<tcounty> t = leescountyresource();
    tcounties m(t);
    const tvastzaad vast(12345);
    // dbinom(k, 45, 0.01) and dbinom(k, 83, 0.01), k = 0..3, from scipy.stats.binom.pmf.
    const double dbinom[2][4] = {
        {0.6361854860638709, 0.2891752209381232, 0.06426116020847188, 0.00930380433994711},
        {0.43423132679181164, 0.3640525265022264, 0.15076922814738644, 0.04111888040383273}};
    // The two smallest counties alone, many times; the whole table fewer.
    std::vector<tcounty> klein2(t.begin(), t.begin() + 2);
    tcounties mk(klein2);
    ASSERT_EQ(klein2[0].population, 45);
    ASSERT_EQ(klein2[1].population, 83);
    constexpr int herhalingen = 4000;
    int klein[2][4] = {};
    for (int h = 0; h < herhalingen; ++h) {
        mk.vul(1);
        for (int i = 0; i < 2; ++i)
            if (klein2[i].cases < 4)
                ++klein[i][klein2[i].cases];
    }
    // Per size class: the sum of the cases against its binomial mean and variance.
    const int32_t grenzen[] = {0, 5000, 50000, 500000, 20000000};
    double som[4] = {}, verwacht[4] = {}, variantie[4] = {};
    for (int h = 0; h < 10; ++h) {
        m.vul(1);
        for (const tcounty& r : t) {
            int klasse = 0;
            while (r.population >= grenzen[klasse + 1])
                ++klasse;
            som[klasse] += r.cases;
            verwacht[klasse] += r.population * 0.01;
            variantie[klasse] += r.population * 0.01 * 0.99;
        }
    }
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k) {
            const double p = dbinom[i][k];
            EXPECT_NEAR(klein[i][k] / double(herhalingen), p, 4 * std::sqrt(p * (1 - p) / herhalingen)) << i << k;
        }
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(som[k], verwacht[k], 4 * std::sqrt(variantie[k])) << k;
}

TEST(Counties, NamesSortAsTheirBytesAfterRecordsAreAdded)
{
    // Names that share their first sixteen bytes or more, differ only in
    // length, or carry the code-page byte 241 (n with tilde) above z.
    std::vector<tcounty> t = countyfixture({{"Prince of Wales-Outer", 1}, {"Prince of Wales-Hyder", 2}, {"Dona", 3},
                                            {"Do\xC3\xB1" "a", 4}, {"Doz", 5}, {"Prince of Wales", 6}});
    tcounties m(t);
    m.sorteer(1, 0, static_cast<int32_t>(t.size()) - 1);
    const auto volgorde = [&t] {
        std::vector<int32_t> p;
        for (const tcounty& r : t)
            p.push_back(r.population);
        return p;
    };
    EXPECT_EQ(volgorde(), (std::vector<int32_t>{3, 5, 4, 6, 2, 1}));
    // A record added later sorts among the others by its bytes as well.
    t.push_back(maakcounty("S", "Prince of Wales-I", 7));
    m.sorteer(1, 0, static_cast<int32_t>(t.size()) - 1);
    EXPECT_EQ(volgorde(), (std::vector<int32_t>{3, 5, 4, 6, 2, 7, 1}));
}

TEST(Counties, PercentagesSortAsRealsWhateverTheirSign)
{
    // Distinct values, so the order is the one any sort gives: negative
    // ones, the smallest subnormal, neighbours one unit apart, infinity.
    const ext klein = std::numeric_limits<ext>::denorm_min();
    const ext kwart = 0.25L, naast = std::nextafter(kwart, ext(1));
    const std::vector<ext> waarden = {naast, -1, 1, klein, static_cast<ext>(INFINITY), 0, -klein, kwart, -0.5L, 1e-300L};
    std::vector<tcounty> t;
    for (size_t i = 0; i < waarden.size(); ++i) {
        t.push_back(maakcounty("S", std::string(1, static_cast<char>('a' + i)), 1));
        t.back().percentage = waarden[i];
    }
    tcounties m(t);
    m.sorteer(4, 0, static_cast<int32_t>(t.size()) - 1);
    std::vector<ext> verwacht = waarden;
    std::sort(verwacht.begin(), verwacht.end());
    for (size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(t[i].percentage, verwacht[i]) << i;
}

// A plain transcription of Hoare's quicksort on the middle key, record by
// record, as the reference for the sorts on ranks.
template <class Kleiner>
void countyreferentie(std::vector<tcounty>& a, int32_t lo, int32_t hi, Kleiner kleiner)
{
    const tcounty pivot = a[static_cast<size_t>((lo + hi) / 2)];
    int32_t i = lo, j = hi;
    do {
        while (kleiner(a[static_cast<size_t>(i)], pivot))
            ++i;
        while (kleiner(pivot, a[static_cast<size_t>(j)]))
            --j;
        if (i <= j) {
            std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j)
        countyreferentie(a, lo, j, kleiner);
    if (i < hi)
        countyreferentie(a, i, hi, kleiner);
}

TEST(Counties, WholeTableSortsAsAPlainQuicksort)
{
    // The built-in table at chances with no ties, a few, many (zero cases)
    // and all keys equal, on every column and after the summary.
    const std::vector<std::function<bool(const tcounty&, const tcounty&)>> kleiner = {
        [](const tcounty& x, const tcounty& y) { return countytekstvergelijk(x.state, y.state) < 0; },
        [](const tcounty& x, const tcounty& y) { return countytekstvergelijk(x.county, y.county) < 0; },
        [](const tcounty& x, const tcounty& y) { return x.population < y.population; },
        [](const tcounty& x, const tcounty& y) { return x.cases < y.cases; },
        [](const tcounty& x, const tcounty& y) { return x.percentage < y.percentage; }};
    const auto zelfde = [](const std::vector<tcounty>& x, const std::vector<tcounty>& y) {
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i].state != y[i].state || x[i].county != y[i].county)
                return false;
        return true;
    };
    const int32_t n = countyaantal;
    for (const ext kans : {0.0L, 0.014L, 10.0L, 100.0L}) {
        std::vector<tcounty> t = leescountyresource();
        tcounties m(t);
        const tvastzaad vast(99);
        m.vul(kans);
        for (int32_t c = 0; c < 5; ++c) {
            std::vector<tcounty> ref = t;
            countyreferentie(ref, 0, n - 1, kleiner[static_cast<size_t>(c)]);
            m.sorteer(c, 0, n - 1);
            EXPECT_TRUE(zelfde(t, ref)) << static_cast<double>(kans) << " " << c;
        }
        std::vector<tcounty> ref = t;
        countyreferentie(ref, 0, n - 1, kleiner[4]);
        ext som = 0;
        for (int32_t i = 0; i < 100; ++i)
            som += ref[static_cast<size_t>(i)].population;
        countyreferentie(ref, 0, n - 1, kleiner[1]);
        m.sortkolom = 1;
        m.bepaalmat(100);
        EXPECT_TRUE(zelfde(t, ref)) << static_cast<double>(kans);
        EXPECT_EQ(m.mat[0].gemiddeldepopulatie, som / 100) << static_cast<double>(kans);
    }
}

TEST(Counties, FewDistinctKeysSortAsAPlainQuicksort)
{
    // Ranges on both sides of the 64-place words of the partitions' masks,
    // and a table too large for ranks and places in 32-bit words, with keys
    // of two, three and twelve values: ties everywhere, so every partition
    // runs in full, on whole tables and on a range inside one.
    std::mt19937 toeval(5021);
    const auto kleiner = [](const tcounty& x, const tcounty& y) { return x.cases < y.cases; };
    for (const int32_t n : {17, 63, 64, 65, 127, 128, 129, 191, 300, 1000, 40000})
        for (const int32_t waarden : {2, 3, 12}) {
            std::vector<tcounty> t;
            for (int32_t i = 0; i < n; ++i) {
                t.push_back(maakcounty("S", "c" + std::to_string(i), 1000));
                t.back().cases = static_cast<int32_t>(toeval() % static_cast<uint32_t>(waarden));
            }
            for (const auto& [lo, hi] : {std::pair{0, n - 1}, std::pair{n / 5, n - 1 - n / 7}}) {
                std::vector<tcounty> ref = t, uit = t;
                countyreferentie(ref, lo, hi, kleiner);
                tcounties m(uit);
                m.sorteer(3, lo, hi);
                EXPECT_EQ(countynamen(uit), countynamen(ref)) << n << " " << waarden << " " << lo;
            }
        }
}

TEST(Counties, PercentagesOneUnitApartSortAsAPlainQuicksort)
{
    // Shares that differ only in the last bits of the high word, which the
    // ranking gives over to the places, or only in the low word, with ties
    // among them: the order and the tie order of a plain quicksort.
    std::mt19937 toeval(5021);
    std::vector<tcounty> t;
    for (int32_t i = 0; i < 40; ++i) {
        t.push_back(maakcounty("S", "p" + std::to_string(i), 1));
        const auto a = static_cast<int>(toeval() % 4), b = static_cast<int>(toeval() % 2);
        const auto c = static_cast<int>(toeval() % 2);
        t.back().percentage = 1 + std::ldexp(ext(a), -47) + std::ldexp(ext(b), -60) + std::ldexp(ext(c), -30);
    }
    std::vector<tcounty> ref = t;
    countyreferentie(ref, 0, 39, [](const tcounty& x, const tcounty& y) { return x.percentage < y.percentage; });
    tcounties m(t);
    m.sorteer(4, 0, 39);
    EXPECT_EQ(countynamen(t), countynamen(ref));
}

// Writes every seeded result of the summary and the table's order after it to
// the file named in QUIBEX_COUNTYDUMP, to compare two builds byte for byte.
TEST(Counties, DISABLED_DumpSeededRuns)
{
    const char* pad = std::getenv("QUIBEX_COUNTYDUMP");
    ASSERT_NE(pad, nullptr);
    std::FILE* uit = std::fopen(pad, "w");
    ASSERT_NE(uit, nullptr);
    const std::vector<tcounty> bron = leescountyresource();
    std::map<std::pair<std::string, std::string>, int> nummer;
    for (size_t i = 0; i < bron.size(); ++i)
        nummer[{bron[i].state, bron[i].county}] = static_cast<int>(i);
    const auto schrijf = [&](const std::vector<tcounty>& t, const tcounties& m) {
        for (const tcountygroep& g : m.mat)
            for (const ext x : {g.laagste, g.hoogste, g.gemiddeldepopulatie}) {
                uint8_t b[10] = {};
                putExt80(b, x);
                for (const uint8_t c : b)
                    std::fprintf(uit, "%02x", c);
                std::fprintf(uit, " ");
            }
        std::fprintf(uit, "\n");
        for (const tcounty& r : t)
            std::fprintf(uit, "%d:%d ", nummer[{r.state, r.county}], r.cases);
        std::fprintf(uit, "\n");
    };
    for (const ext kans : {0.0L, 0.014L, 0.3L, 2.0L, 10.0L, 100.0L})
        for (int32_t c = 0; c < 5; ++c)
            for (const int32_t k : {1, 100, 1571}) {
                std::vector<tcounty> t = bron;
                tcounties m(t);
                const tvastzaad vast(20261217u + static_cast<uint32_t>(c * 7 + k));
                std::fprintf(uit, "kans %g kolom %d k %d\n", static_cast<double>(kans), c, k);
                m.prepareer(kans, k);
                schrijf(t, m);
                m.klikkolom(c);
                for (int run = 0; run < 3; ++run) {
                    m.vul(kans);
                    m.bepaalmat(k);
                    schrijf(t, m);
                }
                for (int32_t d = 0; d < 5; ++d) {
                    m.klikkolom((c + d + 1) % 5);
                    schrijf(t, m);
                }
            }
    std::fclose(uit);
}
