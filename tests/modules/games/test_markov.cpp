// Markov matrices: the examples, the check and the units, powers and state
// development against exact rational arithmetic (Python fractions), limits
// against the eigenvector of eigenvalue 1 (numpy.linalg.eig), and the walk.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/numbertext.h"
#include "core/toeval.h"
#include "modules/games/markov/markov.h"
#include "modules/games/markov/markovgrafiek.h"

using namespace varsmarkov;

namespace {

// Parses the text with leesgetal instead of taking a C++ double, because 0.1 as a double would
// bring its 53-bit rounding error into an ext cell and spoil the exact column sums. A parse
// failure is recorded but does not stop the test; v starts at 0.
ext mk_getal(const char* t)
{
    ext v = 0;
    std::string melding;
    EXPECT_TRUE(leesgetal(t, v, melding)) << t;
    return v;
}

// The tolerance is relative above 1 and absolute below it: 269.2 may be off by about 2.7e-10,
// while an expected 7.9e-31 only asks for a result within 1e-12 of zero.
void mk_verwacht(ext waarde, double verwacht, const std::string& waar)
{
    EXPECT_NEAR(static_cast<double>(waarde), verwacht, 1e-12 * std::max(1.0, std::fabs(verwacht))) << waar;
}

} // namespace

// Runs controleer before berekentotaal for each example size and compares the flags they leave
// behind. The 8 x 8 case shows that a valid vector with a total of 100 is not enough for stippen:
// the matrix must be Markov as well.
TEST(MarkovDocument, VoorbeeldenHunControleEnEenheden)
{
    struct Geval {
        int32_t n;
        bool ismarkov;
        std::vector<double> vector;
        int32_t totaal;
        bool stippen;
    };
    // The 8 x 8 example's column 4 sums to 0.75.
    const Geval gevallen[] = {
        {2, true, {1, 0}, 1, true},
        {3, true, {1, 0, 0}, 1, true},
        {4, true, {50, 50, 0, 0}, 100, true},
        {5, true, {50, 50, 0, 0, 0}, 100, true},
        {6, true, {50, 50, 0, 0, 0, 0}, 100, true},
        {7, true, {1, 0, 0, 0, 0, 0, 0}, 1, true},
        {8, false, {25, 25, 25, 25, 0, 0, 0, 0}, 100, false},
        {9, true, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 1, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.n);
        auto m = tmatrix::createmarkov(g.n);
        m->controleer();
        m->berekentotaal();
        EXPECT_EQ(m->ismarkov, g.ismarkov);
        EXPECT_TRUE(m->vectorgeldig);
        // The matrix keeps its values from index 1, the expected list from 0, hence the shift by
        // one.
        for (int32_t i = 1; i <= g.n; ++i)
            EXPECT_EQ(m->vector.waarden[static_cast<size_t>(i)], g.vector[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(m->totaal, g.totaal);
        EXPECT_EQ(m->stippen, g.stippen);
        EXPECT_EQ(m->naam, "Matrix1");
        // Category names are capital letters counted from 64, so n = 2 ends at "B" and n = 9 at
        // "I".
        EXPECT_EQ(m->categorieen[static_cast<size_t>(g.n)], std::string(1, static_cast<char>(64 + g.n)));
        // Every arrow carries its cell.
        for (int32_t i = 1; i <= g.n; ++i)
            for (int32_t j = 1; j <= g.n; ++j) {
                // The arrow is stored at the node it enters: punten[i].verbindingen[j] runs from j
                // to i. This matches cellen(i, j), where the column is the state left and the row
                // the state reached.
                const tverbinding& v = m->punten[static_cast<size_t>(i)].verbindingen[static_cast<size_t>(j)];
                EXPECT_EQ(v.van, j);
                EXPECT_EQ(v.naar, i);
                EXPECT_EQ(v.waarde, m->cellen(i, j));
            }
    }
    // A matrix never checked counts as not Markov.
    auto m = tmatrix::createmarkov(4);
    EXPECT_FALSE(m->stippen);
    EXPECT_EQ(m->punten[1].plaatsing, 1);
    EXPECT_EQ(m->punten[3].plaatsing, 0);
}

TEST(MarkovDocument, ControleVanKolommenEnVector)
{
    // Sums in 80 bits (mpmath at 64-bit precision): 0.1 + 0.2 + 0.7 is
    // exactly 1, 0.35 + 0.45 + 0.2 is 0.99999999999999999995.
    struct Kolom {
        const char* a;
        const char* b;
        const char* c;
        bool markov;
    };
    // Only column 1 is replaced; the other columns of the 3 x 3 example already sum to 1, so the
    // verdict hangs on this one sum. The second row misses 1 by about 5e-20 and is still refused,
    // so controleer compares without any tolerance.
    for (const Kolom& k : {Kolom{"0.1", "0.2", "0.7", true}, Kolom{"0.35", "0.45", "0.2", false}}) {
        SCOPED_TRACE(k.a);
        auto m = tmatrix::createmarkov(3);
        m->cellen(1, 1) = mk_getal(k.a);
        m->cellen(2, 1) = mk_getal(k.b);
        m->cellen(3, 1) = mk_getal(k.c);
        m->controleer();
        EXPECT_EQ(m->ismarkov, k.markov);
    }

    struct Vector {
        std::vector<ext> w;  // waarden 1..3
        bool geldig;
        int32_t totaal;
        bool stippen;
    };
    // Validity follows the running sums, so order matters: -1, 2, 0 dips to -1 and fails, while 2,
    // -1, 0 runs 2, 1, 1 and passes. The total counts whole positive entries only, so both give 2
    // and 2.5 gives 0. An all-zero vector is invalid yet keeps stippen true, because no entry in
    // it is a bad unit count. At 200 units the dots are still allowed, at 201 no longer.
    const Vector vectoren[] = {
        {{0, 0, 0}, false, 0, true},
        {{-1, 2, 0}, false, 2, false},  // a negative running sum; -1 is no unit
        {{2, -1, 0}, true, 2, false},
        {{2.5, 0, 0}, true, 0, false},
        {{100, 100, 0}, true, 200, true},
        {{100, 100, 1}, true, 201, false},
        {{1e30L, 0, 0}, true, 201, false},
    };
    for (const Vector& v : vectoren) {
        SCOPED_TRACE(static_cast<double>(v.w[0]));
        auto m = tmatrix::createmarkov(3);
        for (size_t i = 0; i < 3; ++i)
            m->vector.waarden[i + 1] = v.w[i];
        m->controleer();
        m->berekentotaal();
        EXPECT_EQ(m->vectorgeldig, v.geldig);
        EXPECT_EQ(m->stippen, v.stippen);
        // Above maxstippen the exact total is left open, because an entry such as 1e30 cannot be
        // held in an int32_t; it only has to come out over the limit.
        if (v.totaal <= maxstippen)
            EXPECT_EQ(m->totaal, v.totaal);
        else
            EXPECT_GT(m->totaal, maxstippen);
    }
}

// Exact powers and states of the examples (Python fractions, repeated
// products): cells (row, column) of M^k and states after k steps, with the
// maximum and sum of the state.
TEST(MarkovRekenen, MachtenEnToestandenVanDeVoorbeelden)
{
    struct Cel {
        int32_t n, k, i, j;
        double waarde;
    };
    // Two entries can be checked by hand: in the 4 x 4 example cell (2, 1) of M^5 is 0.5^5 =
    // 0.03125, and cell (1, 1) of M^100 is 0.5^100, about 7.9e-31.
    const Cel cellen[] = {
        {2, 100, 1, 1, 1.0}, {2, 100, 2, 1, 0.0},
        {4, 2, 3, 1, 0.5}, {4, 2, 3, 2, 0.25}, {4, 5, 2, 1, 0.03125}, {4, 5, 3, 1, 0.65625},
        // Absorbing: from A into C with 2/3, into D with 1/3.
        {4, 100, 3, 1, 2.0 / 3}, {4, 100, 3, 2, 1.0 / 3}, {4, 100, 4, 1, 1.0 / 3}, {4, 100, 1, 1, 7.888609052210118e-31},
        {5, 5, 1, 2, 0.3125}, {5, 5, 2, 3, 0.46875}, {5, 100, 1, 1, 0.2000000002499335}, {5, 100, 2, 5, 0.32000000357756975},
        {6, 5, 1, 3, 0.09375}, {6, 100, 1, 3, 1.3971706719323402e-10},
        {7, 5, 2, 1, 0.15625}, {7, 100, 2, 2, 7.442908036942062e-09},
        {8, 5, 1, 1, 0.05859375}, {8, 5, 1, 2, 0.0595703125}, {8, 100, 3, 4, 8.01800546345376e-14},
        {9, 5, 9, 9, 1.0}, {9, 5, 1, 9, 0.0},
    };
    // Keeps the hundred powers per example size, so that they are computed once and not again for
    // each cell in the table.
    std::map<int32_t, std::vector<tcellen>> machten;
    for (const Cel& c : cellen) {
        if (!machten.count(c.n))
            machten[c.n] = berekenmachten(*tmatrix::createmarkov(c.n));
        // Power k sits at index k - 1, without an entry for the identity. The size is asserted
        // first because k = 100 reads index 99.
        ASSERT_EQ(machten[c.n].size(), 100u);
        mk_verwacht(machten[c.n][static_cast<size_t>(c.k - 1)](c.i, c.j), c.waarde,
                    "n=" + std::to_string(c.n) + " M^" + std::to_string(c.k));
    }

    struct Toestand {
        int32_t n, stap;
        std::vector<double> w;
        double maximum, som;
    };
    // The loss in the 8 x 8 example can be followed by hand: category 4 starts with 25 and its
    // column passes on 0.75 of that, so step 1 drops 6.25 and the sum falls from 100 to 93.75.
    const Toestand toestanden[] = {
        {4, 1, {25, 25, 25, 25}, 25, 100},
        {4, 10, {0.048828125, 0.048828125, 49.951171875, 49.951171875}, 49.951171875, 100},
        {4, 1000, {4.6663180925160944e-300, 4.6663180925160944e-300, 50, 50}, 50, 100},
        {5, 10, {20.458984375, 30.95703125, 24.90234375, 15.380859375, 8.30078125}, 30.95703125, 100},
        {5, 1000, {20, 32, 24, 16, 8}, 32, 100},
        {6, 10, {4.345703125, 4.345703125, 2.685546875, 2.685546875, 42.96875, 42.96875}, 42.96875, 100},
        {7, 10, {0.0322265625, 0.060546875, 0.041015625, 0.0361328125, 0.021484375, 0.6748046875, 0.1337890625},
         0.6748046875, 1},
        {7, 1000, {8.217224962751614e-79, 1.5505546687608513e-78, 1.0445288985691798e-78, 9.264517763833212e-79,
                   5.535521650776394e-79, 0.8, 0.2}, 0.8, 1},
        // Not Markov: the mass leaving through column 4 is lost.
        {8, 1, {18.75, 18.75, 18.75, 18.75, 6.25, 6.25, 6.25, 0}, 18.75, 93.75},
        {8, 10, {1.4078378677368164, 1.4078378677368164, 1.4078378677368164, 1.4078378677368164, 23.592162132263184,
                 23.592162132263184, 23.592162132263184, 0}, 23.592162132263184, 76.40783786773682},
        {3, 1000, {1, 0, 0}, 1, 1},
    };
    for (const Toestand& t : toestanden) {
        const std::string waar = "n=" + std::to_string(t.n) + " stap " + std::to_string(t.stap);
        const auto v = berekentoestanden(*tmatrix::createmarkov(t.n));
        // Unlike the powers, the states include the start at index 0, so index and step number
        // agree and there is one more state than there are steps.
        ASSERT_EQ(v.size(), static_cast<size_t>(aantalstappen + 1));
        const tvector& s = v[static_cast<size_t>(t.stap)];
        for (int32_t i = 1; i <= t.n; ++i)
            mk_verwacht(s.waarden[static_cast<size_t>(i)], t.w[static_cast<size_t>(i - 1)], waar);
        mk_verwacht(s.maximum, t.maximum, waar);
        mk_verwacht(s.som, t.som, waar);
        // The slot after the last category repeats the sum, so that a chart can draw it as one
        // more line with index n + 1.
        mk_verwacht(s.waarden[static_cast<size_t>(t.n + 1)], t.som, waar);
    }
}

TEST(MarkovRekenen, PeriodiekErgodischEnLeslie)
{
    // Periodic: the swap alternates between itself and the identity.
    tmatrix wissel(2);
    // Only the two swap cells are set; the test relies on a new matrix having zeros elsewhere.
    // Products of zeros and ones are exact, so the comparisons below need no tolerance.
    wissel.cellen(1, 2) = wissel.cellen(2, 1) = 1;
    wissel.vector.waarden[1] = 7;
    const auto wm = berekenmachten(wissel);
    for (int32_t k : {1, 2, 99, 100}) {
        const bool oneven = k % 2 == 1;
        EXPECT_EQ(wm[static_cast<size_t>(k - 1)](1, 1), oneven ? 0 : 1) << k;
        EXPECT_EQ(wm[static_cast<size_t>(k - 1)](2, 1), oneven ? 1 : 0) << k;
    }
    const auto wt = berekentoestanden(wissel);
    // After an odd number of steps the 7 units are in category 2, after an even number back in
    // category 1; a chain like this never settles.
    EXPECT_EQ(wt[999].waarden[2], 7);
    EXPECT_EQ(wt[1000].waarden[1], 7);

    // Ergodic: M^100 and the state after 1000 steps against the normalised
    // eigenvector of eigenvalue 1 (numpy.linalg.eig): 9/28, 3/7, 1/4.
    tmatrix e(3);
    // Each inner triple is a column of the matrix, not a row, so the loop below swaps the indices
    // while filling.
    const char* kolommen[3][3] = {{"0.5", "0.3", "0.2"}, {"0.2", "0.6", "0.2"}, {"0.3", "0.3", "0.4"}};
    for (int32_t j = 1; j <= 3; ++j)
        for (int32_t i = 1; i <= 3; ++i)
            e.cellen(i, j) = mk_getal(kolommen[j - 1][i - 1]);
    e.vector.waarden[1] = 1;
    const double pi[3] = {0.3214285714285715, 0.42857142857142855, 0.25000000000000006};
    const auto em = berekenmachten(e);
    const auto et = berekentoestanden(e);
    // In the limit every column of M^100 equals the eigenvector, whatever the starting category.
    // The state matches it unscaled because the start vector sums to 1.
    for (int32_t i = 1; i <= 3; ++i) {
        for (int32_t j = 1; j <= 3; ++j)
            EXPECT_NEAR(static_cast<double>(em[99](i, j)), pi[i - 1], 1e-14);
        EXPECT_NEAR(static_cast<double>(et[1000].waarden[static_cast<size_t>(i)]), pi[i - 1], 1e-14);
    }
    // The 5 x 5 example's limit: (0.2, 0.32, 0.24, 0.16, 0.08) of its eigenvector.
    const auto v5 = berekentoestanden(*tmatrix::createmarkov(5));
    const double pi5[5] = {0.2, 0.32, 0.24, 0.16, 0.08};
    // This example starts with a total of 100, so its limit is the normalised eigenvector times
    // 100.
    for (int32_t i = 1; i <= 5; ++i)
        EXPECT_NEAR(static_cast<double>(v5[1000].waarden[static_cast<size_t>(i)]), 100 * pi5[i - 1], 1e-10);

    // Leslie: births 1.5 and 1.2 from ages 2 and 3, survival 0.8 and 0.5
    // (Python fractions).
    tmatrix l(3);
    // Births fill the first row and survival the cells under the diagonal. The columns sum to 0.8,
    // 2 and 1.2, so the matrix is not Markov, but powers and states are computed all the same.
    l.cellen(1, 2) = mk_getal("1.5");
    l.cellen(1, 3) = mk_getal("1.2");
    l.cellen(2, 1) = mk_getal("0.8");
    l.cellen(3, 2) = mk_getal("0.5");
    l.vector.waarden[1] = 100;
    l.vector.waarden[2] = 50;
    l.vector.waarden[3] = 20;
    l.controleer();
    EXPECT_FALSE(l.ismarkov);
    const auto lt = berekentoestanden(l);
    const double s10[3] = {874.395648, 553.955328, 221.73696};
    for (int32_t i = 1; i <= 3; ++i)
        mk_verwacht(lt[10].waarden[static_cast<size_t>(i)], s10[i - 1], "Leslie stap 10");
    // By hand: (100, 50, 20) becomes (99, 80, 25) and then (150, 79.2, 40), with sum 269.2 and
    // maximum 150.
    mk_verwacht(lt[2].som, 269.2, "Leslie som stap 2");
    mk_verwacht(lt[2].maximum, 150, "Leslie maximum stap 2");
    const auto lm = berekenmachten(l);
    // These triples are rows. Row 1 times the start vector gives 447.8976 + 344.2176 + 82.280448 =
    // 874.395648, the first value of state 10 above.
    const double p10[3][3] = {{4.478976, 6.884352, 4.1140224}, {2.7426816, 4.478976, 2.7869184},
                              {1.161216, 1.714176, 0.995328}};
    for (int32_t i = 1; i <= 3; ++i)
        for (int32_t j = 1; j <= 3; ++j)
            mk_verwacht(lm[9](i, j), p10[i - 1][j - 1], "Leslie M^10");
}

TEST(MarkovWandeling, KiesindexNooitBuitenDeCategorieen)
{
    // Running sums of the column (0, 0.5, 0.5) with an empty first row.
    const ext rij[4] = {0, 0, 0.5, 1};
    // Category i takes the draws above sum i - 1 up to and including sum i. Category 1 has no
    // width here, so a draw of 0 must skip it, and 0.5 still belongs to category 2.
    EXPECT_EQ(kiesindex(rij, 3, 0), 2);  // a draw of exactly 0 goes where the column leads
    EXPECT_EQ(kiesindex(rij, 3, 0.25L), 2);
    EXPECT_EQ(kiesindex(rij, 3, 0.5L), 2);
    EXPECT_EQ(kiesindex(rij, 3, 0.5000001L), 3);
    // Sums that stop a hair below 1.
    const ext kort[3] = {0, 0.5L, 0.99999999999999999995L};
    // The draw lies above the last sum, which rounding can cause. It must fall back to the last
    // category and not to index 3, which does not exist.
    EXPECT_EQ(kiesindex(kort, 2, 0.999999999999999999999L), 2);
}

TEST(MarkovWandeling, EenStapVolgtDeKolom)
{
    // 200 units from category A of a column (0.2, 0.5, 0.3): the counts after
    // one step against the column by Pearson's chi-square (R's chisq.test);
    // the 0.999 quantile of chi-square with 2 degrees of freedom is
    // 13.8155 (scipy.stats.chi2.ppf).
    const tvastzaad vast(12345);
    tmatrix m(3);
    m.cellen(1, 1) = mk_getal("0.2");
    m.cellen(2, 1) = mk_getal("0.5");
    m.cellen(3, 1) = mk_getal("0.3");
    // Categories 2 and 3 lead only to themselves. That makes their columns sum to 1, which the
    // matrix needs to count as Markov and to allow dots.
    m.cellen(2, 2) = m.cellen(3, 3) = 1;
    m.vector.waarden[1] = 200;
    // The check and the total come before the walk, since stippen depends on both; 200 units is
    // the largest total for which it is still true.
    m.controleer();
    m.berekentotaal();
    ASSERT_TRUE(m.stippen);
    twandeling w;
    // Starting the walk makes one position per unit and also writes the counts into the nodes of
    // m, so the matrix itself changes.
    w.start(m);
    ASSERT_EQ(w.posities.size(), 200u);
    EXPECT_EQ(m.punten[1].aantal, 200);
    w.stap(m);
    int tel[4] = {};
    for (int32_t p : w.posities) {
        // Fatal checks, because p is used as an index into tel straight after them.
        ASSERT_GE(p, 1);
        ASSERT_LE(p, 3);
        ++tel[p];
    }
    // With 200 units the expected counts are 40, 100 and 60; index 0 is unused, as in tel.
    const double kans[4] = {0, 0.2, 0.5, 0.3};
    double chi = 0;
    for (int i = 1; i <= 3; ++i)
        chi += (tel[i] - 200 * kans[i]) * (tel[i] - 200 * kans[i]) / (200 * kans[i]);
    EXPECT_LT(chi, 13.8155);
    // The units keep their start colour.
    for (int32_t k : w.kleuren)
        EXPECT_EQ(k, 1);

    // The same seed, the same walk.
    const auto eerste = w.posities;
    twandeling opnieuw;
    {
        // Seeding again before start, and not just before stap, repeats the whole series of draws,
        // so the positions must agree unit by unit.
        const tvastzaad zelfde(12345);
        opnieuw.start(m);
        opnieuw.stap(m);
    }
    EXPECT_EQ(opnieuw.posities, eerste);
}

// The chart's lines and step marks on a plot area from (40, 10) to (540,
// 210) for steps 0.4999 .. 10 and shares 0 .. 1, by hand: step k lies at
// 40 + (k - 0.4999) / 9.5001 * 500 (66.32, 118.95, 171.58 ... rounded) and
// share v at 210 - 200 v.
TEST(MarkovGrafiek, LinesAndStepMarksInPixels)
{
    // The left edge is at 0.4999 and not at a whole step, so the first mark stands a little inside
    // the plot area.
    const tgrafiekschaal s{0.4999L, 10, 40, 540, 0, 1, 10, 210};
    std::vector<tvector> toestanden(3, tvector(2));
    const ext waarden[3][3] = {{0.5L, 0.5L, 1}, {0.25L, 0.75L, 1}, {0.75L, 0.25L, 1}};
    // The third value of each state is its sum, placed in the slot after the two categories.
    for (size_t k = 0; k < 3; ++k)
        for (size_t i = 0; i < 3; ++i)
            toestanden[k].waarden[i + 1] = waarden[k][i];
    tgrafiekbeeld b;
    // Index 0 is unused and category 2 is switched off, so exactly two lines should come back.
    b.lijnen = {false, true, false, true};  // the first category and the sum
    b.toestanden = &toestanden;
    using P = std::vector<std::pair<int32_t, int32_t>>;
    struct geval {
        int32_t stap;
        P een, som;
    };
    // State k is drawn at step mark k + 1, and the line is first carried level from the left edge.
    // Shares 0.5, 0.25 and 0.75 give heights 110, 160 and 60, at x = 66, 119 and 172. With the
    // start state alone the line is a short level stub from 40 to 60.
    for (const geval& g : {geval{2, {{40, 110}, {66, 110}, {119, 160}, {172, 60}}, {{40, 10}, {66, 10}, {119, 10}, {172, 10}}},
                           geval{0, {{40, 110}, {60, 110}}, {{40, 10}, {60, 10}}}}) {
        SCOPED_TRACE(g.stap);
        const auto lijnen = grafieklijnen(b, 2, g.stap, s);
        ASSERT_EQ(lijnen.size(), 2u);
        // Each result carries its own line number, since a line that is switched off is left out
        // and positions in the list no longer match categories.
        EXPECT_EQ(lijnen[0].lijn, 1);
        EXPECT_EQ(lijnen[1].lijn, 3);
        for (size_t l = 0; l < 2; ++l) {
            P punten;
            for (const auto& p : lijnen[l].punten)
                punten.emplace_back(p.x, p.y);
            EXPECT_EQ(punten, l == 0 ? g.een : g.som);
        }
    }
    // The marks run from the first whole step inside the scale to its end: step 4 falls at 40 +
    // 3.5001 / 9.5001 * 500 = 224.2, and step 10 exactly on the right edge.
    EXPECT_EQ(grafiekstreepjes(s), (P{{1, 66}, {2, 119}, {3, 172}, {4, 224}, {5, 277}, {6, 329}, {7, 382}, {8, 435},
                                      {9, 487}, {10, 540}}));
}
