// Two-way analysis of variance against R 4.2.2. The table with interaction
// holds type III sums of squares under sum-to-zero effect coding, the table
// without interaction those of the additive model:
//   options(contrasts = c("contr.sum", "contr.poly"))
//   drop1(lm(y ~ A * B), . ~ ., test = "F")      with interaction (no empty cells)
//   drop1(lm(y ~ A + B), test = "F")             without interaction
// With empty cells the interaction columns are those of the program's rule
// (a filled cell with a filled cell above it and one to its left), so R fits
// the same effect-coded design matrices: SSE_k <- sum(resid(lm(y ~ X_k - 1))^2)
// for the six models, rows = SSE6 - SSE4, columns = SSE5 - SSE4, interaction
// = SSE3 - SSE4. Levene over the filled cells:
//   cel <- interaction(A, B, drop = TRUE)
//   anova(lm(abs(resid(fit)) ~ cel))             fit: model with or without interaction
//   anova(lm(abs(y - ave(y, cel, FUN = median)) ~ cel))
#include <gtest/gtest.h>

#include <cmath>

#include "analyses/tweeweg.h"
#include "analyses/tweeweggrafiek.h"
#include "analyses/tweewegtekst.h"
#include "tests/analyses/uitslagcellen.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"

namespace {

// Reference values for one tested source. The field order matters because the tables below fill
// these structs by position: sum of squares, F, p, then degrees of freedom. The mean square is not
// stored; tweewegBron derives it as ss / df.
struct tweewegBronRef {
    double ss, f, p;
    int df;
};

// One complete reference table. For the additive model interactie is left as {}, which gives
// zeros, and the tests do not compare that member.
struct tweewegTabelRef {
    tweewegBronRef rijen, kolommen, interactie;
    // Error sum of squares and its degrees of freedom. The denominator of F is sse / dfe: in the
    // balanced case 12 / 12 = 1 with interaction and 21 / 14 = 1.5 without, so the same row sum of
    // squares 72 gives F = 72 and F = 48.
    double sse;
    int dfe;
};

struct tweewegLeveneRef {
    double w, p;
    // df1 is the number of filled cells minus one and df2 the number of records minus the filled
    // cells, whichever model supplied the residuals. The 23 records in 9 cells give 8 and 14.
    int df1, df2;
};

// One data set with its expected results. A new member has to be added to the positional
// initialisers in tweewegGevallen as well, in the same place.
struct tweewegGeval {
    const char* naam;
    int a, b;
    // An empty inner vector stands for a cell without records; it still has to be present, because
    // cells are found by position i * b + j.
    std::vector<std::vector<double>> cellen;  // row by row
    double sst;
    tweewegTabelRef met, zonder;
    // One median result serves both models: deviations from a cell's own median do not depend on
    // whether the interaction is fitted.
    tweewegLeveneRef levenemet, levenezonder, levenemediaan;
    // Fitted cell values, including those for empty cells, where the model still predicts a value.
    // Row 1, column 2 of the third data set has no records, yet expects 7.97916666667 with
    // interaction and 8.58637691746 without.
    std::vector<double> fitmet, fitzonder;  // every cell, row by row
};

// Nine cells of a 3 x 3 layout, row by row, holding 2, 3, 1, 4, 2, 3, 3, 1 and 4 records, 23 in
// all. The other cases and the refusal test take cells away from this set, so changing a value
// here invalidates their R references too.
const std::vector<std::vector<double>> tweewegOngebalanceerd = {
    {5.1, 4.8}, {6.2, 6.8, 6.0}, {7.4}, {4.2, 4.6, 4.0, 4.9}, {5.9, 6.3}, {8.1, 7.6, 7.9},
    {3.8, 4.1, 3.5}, {6.6}, {9.0, 8.4, 8.8, 9.3}};

// Takes the cells by value, so the shared data set stays intact while the copy is emptied. The
// indices count row by row: in a 3 x 3 layout index 5 is row 1, column 2. The vector keeps its
// length, which keeps the other positions valid.
std::vector<std::vector<double>> tweewegZonder(std::vector<std::vector<double>> c, std::initializer_list<int> leeg)
{
    for (const int i : leeg)
        c[static_cast<size_t>(i)].clear();
    return c;
}

// Returns a reference to one table, built on the first call. Tests pick cases by index (0 for the
// balanced one, 2 for the empty inner cell), so insert new cases at the end. Degrees of freedom
// can be checked by hand: with cell 5 empty, 20 records in 8 filled cells leave 20 - 8 = 12 for
// error and 8 - 1 - 2 - 2 = 3 for interaction, while the additive model leaves 20 - 5 = 15.
const std::vector<tweewegGeval>& tweewegGevallen()
{
    static const std::vector<tweewegGeval> g = {
        {"gebalanceerd 2 x 3", 2, 3,
         {{10, 12, 11}, {14, 15, 13}, {9, 8, 10}, {13, 14, 15}, {16, 18, 17}, {15, 14, 16}},
         136,
         {{72, 72, 2.04716248400244e-06, 1}, {43, 21.5, 0.000107872647907692, 2}, {9, 4.5, 0.0348154255454783, 2}, 12, 12},
         {{72, 48, 7.00217182732229e-06, 1}, {43, 14.3333333333333, 0.000409520121365857, 2}, {}, 21, 14},
         {0, 1, 5, 12}, {0.0400000000000007, 0.998858202087012, 5, 12}, {0, 1, 5, 12},
         {11, 14, 9, 14, 17, 15},
         {10.5, 13.5, 10, 14.5, 17.5, 14}},
        {"ongebalanceerd 3 x 3", 3, 3, tweewegOngebalanceerd,
         73.3086956521739,
         {{0.294426919032599, 1.21711915348122, 0.325573604803717, 2},
          {45.8953732912723, 189.724968330063, 7.22220633129857e-11, 2},
          {4.16178012463728, 8.60210458832509, 0.00101118010560082, 4}, 1.69333333333333, 14},
         {{0.353636542029403, 0.543581076799109, 0.589902556890765, 2},
          {64.8508587642516, 99.6834191289199, 1.83110374567275e-10, 2}, {}, 5.85511345797061, 18},
         {1.00688128006094, 0.472740953615796, 8, 14}, {1.31461503679095, 0.312533087773312, 8, 14},
         {0.644012464757382, 0.72989830567145, 8, 14},
         {4.95, 6.33333333333, 7.4, 4.425, 6.1, 7.86666666667, 3.8, 6.6, 8.875},
         {4.41564150136, 6.36593406593, 8.37091479949, 4.19262166405, 6.14291422863, 8.14789496218, 4.46607678036,
          6.41636934494, 8.42135007849}},
        {"lege cel binnenin (rij 1, kolom 2)", 3, 3, tweewegZonder(tweewegOngebalanceerd, {5}),
         63.9455,
         {{0.161148576749136, 0.617164762017969, 0.555745317464231, 2},
          {31.6680895539117, 121.282045100088, 1.09724758603012e-08, 2},
          {3.55457146335524, 9.07550160856658, 0.00206391539322167, 3}, 1.56666666666666, 12},
         {{0.00676186997808603, 0.00990268828515271, 0.990152649342157, 2},
          {48.8308452033115, 71.5122651450051, 2.13919626716717e-08, 2}, {}, 5.1212381300219, 15},
         {1.04650198652618, 0.44997291386409, 7, 12}, {2.37717539965456, 0.0897908415512794, 7, 12},
         {0.663072776280323, 0.699374196849511, 7, 12},
         {4.95, 6.33333333333, 7.4, 4.425, 6.1, 7.97916666667, 3.8, 6.6, 8.875},
         {4.36325785245, 6.3184806428, 8.61804236669, 4.33159240321, 6.28681519357, 8.58637691746, 4.31570489408,
          6.27092768444, 8.57048940833}},
        {"lege cel in de eerste rij (rij 0, kolom 1)", 3, 3, tweewegZonder(tweewegOngebalanceerd, {1}),
         72.9255,
         {{0.298432934926957, 1.32965169026862, 0.300889809406373, 2},
          {45.1248368651194, 201.051253359443, 5.92161706804983e-10, 2},
          {4.15141774891775, 12.3309438086666, 0.000562728224766271, 3}, 1.34666666666667, 12},
         {{0.357332251082252, 0.487441021371081, 0.623594092844058, 2},
          {64.3795544733045, 87.8208885227637, 5.2365934845865e-09, 2}, {}, 5.49808441558442, 15},
         {1.02643138727239, 0.46111622690601, 7, 12}, {1.32458170993054, 0.31882787000071, 7, 12},
         {0.973638516179951, 0.491537430570584, 7, 12},
         {4.95, 5.82083333333, 7.4, 4.425, 6.1, 7.86666666667, 3.8, 6.6, 8.875},
         {4.44707792208, 6.43928571429, 8.40584415584, 4.18214285714, 6.17435064935, 8.14090909091, 4.45909090909,
          6.4512987013, 8.41785714286}},
    };
    return g;
}

// Turns the cell layout into the record form that berekentweeweg reads: three parallel vectors
// with zero-based row and column numbers. Empty cells add no records but their levels keep their
// names, which is how a level without observations can reach the analysis.
ttweeweginvoer tweewegInvoer(int a, int b, const std::vector<std::vector<double>>& cellen, ext verschuiving = 0)
{
    ttweeweginvoer in;
    in.variabelenaam = "y";
    in.rijvariabele = "A";
    in.kolomvariabele = "B";
    in.decimalen = 1;
    for (int i = 0; i < a; ++i)
        in.rijnamen.push_back("r" + std::to_string(i + 1));
    for (int j = 0; j < b; ++j)
        in.kolomnamen.push_back("k" + std::to_string(j + 1));
    for (int i = 0; i < a; ++i)
        for (int j = 0; j < b; ++j)
            for (const double y : cellen[static_cast<size_t>(i * b + j)]) {
                in.rij.push_back(i);
                in.kolom.push_back(j);
                // The detour through text gives the extended value nearest to the decimal number,
                // where widening the double 5.1 would carry its rounding error along.
                // std::to_string writes six decimals, so test data with more digits would be
                // rounded here. The offset is added afterwards, in extended precision.
                in.waarde.push_back(verschuiving + std::strtold(std::to_string(y).c_str(), nullptr));
            }
    return in;
}

// Compares one source line with R. The caller chooses rel for the sums of squares and F, since
// these lose digits when the data are shifted; the p value has its own fixed tolerance.
void tweewegBron(const ttweewegbron& b, const tweewegBronRef& r, int dfe, double rel)
{
    EXPECT_EQ(b.df, r.df);
    verwachtBijna(b.ss, r.ss, rel, 1e-12);
    // The expected mean square follows from the reference, for example 43 / 2 = 21.5 for the
    // columns of the balanced case.
    verwachtBijna(b.ms, r.ss / r.df, rel, 1e-12);
    // A failing ASSERT leaves only this helper, not the test that called it, so the remaining
    // sources are still compared.
    ASSERT_TRUE(b.fgeldig);
    verwachtBijna(b.f, r.f, rel);
    verwachtBijna(b.kans, r.p, 1e-7);
}

void tweewegLevene(const tlevenetoets& l, const tweewegLeveneRef& r)
{
    ASSERT_TRUE(l.geldig);
    EXPECT_EQ(l.df1, r.df1);
    EXPECT_EQ(l.df2, r.df2);
    // The extra 1e-12 matters for references that are exactly 0, such as the balanced case, where
    // the deviations in each cell are 1, 0 and 1 and the statistic vanishes; a purely relative
    // tolerance would then demand an exact zero.
    verwachtBijna(l.statistiek, r.w, 1e-8, 1e-12);
    verwachtBijna(l.kans, r.p, 1e-8, 1e-12);
}

} // namespace

TEST(TweewegAnova, AgainstR)
{
    for (const tweewegGeval& g : tweewegGevallen()) {
        // Adding a constant leaves sums of squares, F and p unchanged, so the same references
        // serve twice. At 1e7 the squared values are near 1e14 while the sums of squares are at
        // most 136, so a formula that subtracts large totals would lose its digits here.
        for (const ext verschuiving : {0.0L, 1e7L}) {
            SCOPED_TRACE(std::string(g.naam) + " + " + std::to_string(static_cast<double>(verschuiving)));
            // Data at an offset of 1e7 keep the digits of the sums of squares.
            const double rel = verschuiving == 0 ? 1e-9 : 1e-7;
            const ttweeweguitslag u = berekentweeweg(tweewegInvoer(g.a, g.b, g.cellen, verschuiving), false);
            // The numbers below mean nothing after a refusal, so the test stops here and prints
            // the message that came with it.
            ASSERT_TRUE(u.berekend) << u.melding;
            ASSERT_TRUE(u.met.geldig);
            ASSERT_TRUE(u.zonder.geldig);
            tweewegBron(u.met.rijen, g.met.rijen, g.met.dfe, rel);
            tweewegBron(u.met.kolommen, g.met.kolommen, g.met.dfe, rel);
            tweewegBron(u.met.interactie, g.met.interactie, g.met.dfe, rel);
            EXPECT_EQ(u.met.fout.df, g.met.dfe);
            verwachtBijna(u.met.fout.ss, g.met.sse, rel);
            tweewegBron(u.zonder.rijen, g.zonder.rijen, g.zonder.dfe, rel);
            tweewegBron(u.zonder.kolommen, g.zonder.kolommen, g.zonder.dfe, rel);
            EXPECT_EQ(u.zonder.fout.df, g.zonder.dfe);
            verwachtBijna(u.zonder.fout.ss, g.zonder.sse, rel);
            verwachtBijna(u.met.sstotaal, g.sst, rel);
            // The total always loses one degree of freedom for the grand mean: 23 records give 22.
            EXPECT_EQ(u.met.dftotaal, u.aantalwaarnemingen - 1);
            for (int i = 0; i < g.a; ++i)
                for (int j = 0; j < g.b; ++j) {
                    const ttweewegcel& c = u.cellen[static_cast<size_t>(i)][static_cast<size_t>(j)];
                    // Fitted values move along with the data, unlike the sums of squares, so the
                    // offset is taken off before comparing.
                    verwachtBijna(c.schattingmet - verschuiving, g.fitmet[static_cast<size_t>(i * g.b + j)], 1e-10);
                    verwachtBijna(c.schattingzonder - verschuiving, g.fitzonder[static_cast<size_t>(i * g.b + j)], 1e-10);
                }
            tweewegLevene(u.levenemet, g.levenemet);
            tweewegLevene(u.levenezonder, g.levenezonder);
            // The second argument switches Levene's test to deviations from the cell medians. Both
            // models must then give the same result, hence the single reference for the two
            // checks.
            const ttweeweguitslag m = berekentweeweg(tweewegInvoer(g.a, g.b, g.cellen, verschuiving), true);
            tweewegLevene(m.levenemet, g.levenemediaan);
            tweewegLevene(m.levenezonder, g.levenemediaan);
        }
    }
}

TEST(TweewegAnova, BalancedTablesAddUp)
{
    const tweewegGeval& g = tweewegGevallen()[0];
    const ttweeweguitslag u = berekentweeweg(tweewegInvoer(g.a, g.b, g.cellen), false);
    verwachtBijna(u.met.rijen.ss + u.met.kolommen.ss + u.met.interactie.ss + u.met.fout.ss, u.met.sstotaal, 1e-15);
    // With orthogonal effects, dropping the interaction does not change the row and column sums of
    // squares; its 9 moves to the error term, 12 + 9 = 21. The difference should be zero, so the
    // tolerance is absolute.
    EXPECT_NEAR(static_cast<double>(u.met.rijen.ss - u.zonder.rijen.ss), 0, 1e-14);
    EXPECT_NEAR(static_cast<double>(u.met.kolommen.ss - u.zonder.kolommen.ss), 0, 1e-14);
    // Margins and grand total.
    EXPECT_EQ(u.cellen[0][3].aantal, 9);
    verwachtBijna(u.cellen[0][3].gemiddelde, 102.0 / 9, 1e-15);
    verwachtBijna(u.cellen[2][1].gemiddelde, 15.5, 1e-15);
    verwachtBijna(u.cellen[2][3].gemiddelde, 240.0 / 18, 1e-15);
    verwachtBijna(u.laagstegemiddelde, 9, 1e-15);
    verwachtBijna(u.hoogstegemiddelde, 17, 1e-15);
}

// Patterns of empty cells for which the interaction rule does not give the
// cell-means model: the table with interaction is not computed (never a
// value from a singular fit), the additive table still is. R: drop1(lm(y ~ A + B)).
TEST(TweewegAnova, SingularInteractionDesignIsNotComputed)
{
    struct {
        const char* naam;
        ttweeweginvoer invoer;
        tweewegTabelRef zonder;
        double sst;
        tweewegLeveneRef levenezonder;
    } gevallen[] = {
        // Cells (0, 1) and (1, 0) empty: three interaction columns for two degrees of freedom.
        {"twee hoeken leeg", tweewegInvoer(3, 3, tweewegZonder(tweewegOngebalanceerd, {1, 3})),
         {{1.12254653679654, 1.47531602195085, 0.270640885573155, 2},
          {48.5825465367966, 63.8500115081644, 8.83565675315573e-07, 2}, {}, 4.18487012987013, 11},
         56.4175, {3.50034626021615, 0.0453017325614805, 6, 9}},
        // As many columns as degrees of freedom, but linearly dependent ones.
        {"afhankelijke kolommen", {}, {{9.20885833333335, 15.5186795329616, 4.79791253931735e-05, 4},
                                       {35.9814166666667, 80.8473832738169, 4.41953902689018e-09, 3}, {}, 2.07691666666666, 14},
         85.3417090909091, {2.26573426573427, 0.0979215911761132, 10, 11}},
    };
    // y = 3 + 0.5 i + 1.1 j + c(0.2, -0.3)[t] (1 + 0.1 i) + 0.05 i j, two per filled cell.
    const int patroon[5][4] = {{1, 1, 0, 0}, {1, 0, 0, 0}, {1, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}};
    std::vector<std::vector<double>> cellen(20);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            if (patroon[i][j])
                for (const double e : {0.2, -0.3})
                    cellen[static_cast<size_t>(i * 4 + j)].push_back(3 + 0.5 * i + 1.1 * j + e * (1 + 0.1 * i) + 0.05 * i * j);
    gevallen[1].invoer = tweewegInvoer(5, 4, cellen);

    for (auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const ttweeweguitslag u = berekentweeweg(g.invoer, false);
        // The analysis as a whole succeeds; only the parts that rest on the interaction model are
        // marked invalid, so callers have to look at the separate flags as well.
        ASSERT_TRUE(u.berekend);
        EXPECT_FALSE(u.met.geldig);
        EXPECT_FALSE(u.schattingmetgeldig);
        EXPECT_FALSE(u.levenemet.geldig);
        ASSERT_TRUE(u.zonder.geldig);
        tweewegBron(u.zonder.rijen, g.zonder.rijen, g.zonder.dfe, 1e-8);
        tweewegBron(u.zonder.kolommen, g.zonder.kolommen, g.zonder.dfe, 1e-8);
        EXPECT_EQ(u.zonder.fout.df, g.zonder.dfe);
        verwachtBijna(u.zonder.fout.ss, g.zonder.sse, 1e-8);
        verwachtBijna(u.zonder.sstotaal, g.sst, 1e-9);
        tweewegLevene(u.levenezonder, g.levenezonder);
        // Nothing of the failed table reaches the grid.
        const tuitslagtabel t = tweewegtabel(u, g.invoer, true);
        EXPECT_EQ(t.tekst(1, 0), "A");
        for (int r = 1; r < 6; ++r)
            for (int c = 1; c < 6; ++c)
                EXPECT_EQ(t.tekst(r, c), "") << r << " " << c;
    }
}

// A level without records makes its effect inestimable, so unlike a single empty cell it stops
// both tables. The message is compared literally, line break included.
TEST(TweewegAnova, LevelsWithoutRecordsAreRefused)
{
    auto cellen = tweewegOngebalanceerd;
    for (const int i : {3, 4, 5})
        cellen[static_cast<size_t>(i)].clear();  // row 1 empty
    ttweeweguitslag u = berekentweeweg(tweewegInvoer(3, 3, cellen), false);
    EXPECT_FALSE(u.berekend);
    EXPECT_EQ(u.melding, "Er zijn rijen zonder waarnemingen\nANOVA kan nier worden uigevoerd");
    EXPECT_FALSE(u.met.geldig);
    EXPECT_FALSE(u.zonder.geldig);

    // Rows are checked first.
    cellen[2].clear();
    cellen[8].clear();  // column 2 empty as well
    u = berekentweeweg(tweewegInvoer(3, 3, cellen), false);
    EXPECT_EQ(u.melding, "Er zijn rijen zonder waarnemingen\nANOVA kan nier worden uigevoerd");
    // Start again from the full data, otherwise the empty row would hide the column message.
    cellen = tweewegOngebalanceerd;
    for (const int i : {2, 5, 8})
        cellen[static_cast<size_t>(i)].clear();
    u = berekentweeweg(tweewegInvoer(3, 3, cellen), false);
    EXPECT_EQ(u.melding, "Er zijn kolommen zonder waarnemingen\nANOVA kan nier worden uigevoerd");
}

TEST(TweewegAnova, LimitsAndDegenerateDesigns)
{
    // More filled cells than the vectors hold.
    {
        ttweeweginvoer in;
        // 40 x 26 = 1040 cells, each with one record, which exceeds the limit of 1000. Repeated
        // names do no harm to this test because records refer to levels by number.
        for (int i = 0; i < 40; ++i)
            in.rijnamen.push_back("r");
        for (int j = 0; j < 26; ++j)
            in.kolomnamen.push_back("k");
        for (int i = 0; i < 40; ++i)
            for (int j = 0; j < 26; ++j) {
                in.rij.push_back(i);
                in.kolom.push_back(j);
                in.waarde.push_back(i + j);
            }
        const ttweeweguitslag u = berekentweeweg(in, false);
        EXPECT_FALSE(u.berekend);
        EXPECT_EQ(u.melding, "Te veel cellen met waarnemingen: ten hoogste 1000");
    }
    // One record per cell: no error degrees of freedom with interaction, the
    // additive table stands. R: drop1(lm(y ~ A + B)) for y = c(1,2,4, 2,5,5):
    // rows SS 4.16666666666667 F 6.25, error 1.33333333333334 on 2 df.
    {
        // Six records in six cells leave 6 - 6 = 0 degrees of freedom for error with interaction,
        // and 6 - 1 - 1 - 2 = 2 without. F for the rows is 4.1667 / (1.3333 / 2) = 6.25.
        const ttweeweguitslag u = berekentweeweg(tweewegInvoer(2, 3, {{1}, {2}, {4}, {2}, {5}, {5}}), false);
        ASSERT_TRUE(u.berekend);
        EXPECT_FALSE(u.met.geldig);
        ASSERT_TRUE(u.zonder.geldig);
        verwachtBijna(u.zonder.rijen.ss, 4.16666666666667, 1e-13);
        verwachtBijna(u.zonder.rijen.f, 6.25, 1e-13);
        verwachtBijna(u.zonder.fout.ss, 1.33333333333334, 1e-13);
        EXPECT_EQ(u.zonder.fout.df, 2);
        EXPECT_FALSE(u.levenemet.geldig);  // every deviation from a single record is 0
    }
    // A factor with one level has nothing to test.
    {
        // One row level leaves 1 - 1 = 0 degrees of freedom for the rows. The analysis still
        // counts as computed, but neither table is valid.
        const ttweeweguitslag u = berekentweeweg(tweewegInvoer(1, 2, {{1, 2}, {3, 5}}), false);
        ASSERT_TRUE(u.berekend);
        EXPECT_FALSE(u.met.geldig);
        EXPECT_FALSE(u.zonder.geldig);
    }
}

TEST(TweewegAnovaTekst, GridsAndOutput)
{
    bouwer::Punt punt;
    // The case with an empty inner cell, so that the grid has to show a cell without a mean.
    const tweewegGeval& g = tweewegGevallen()[2];
    const ttweeweginvoer in = tweewegInvoer(g.a, g.b, g.cellen);
    const ttweeweguitslag u = berekentweeweg(in, false);

    const tuitslagtabel m = tweewegmiddeltabel(u, in);
    // One heading line, three levels and the totals. Grid positions are therefore one higher than
    // cell numbers: the empty cell (1, 2) appears at (2, 3) as an asterisk with count 0.
    ASSERT_EQ(m.rijen(), 5);
    ASSERT_EQ(m.kolommen(), 5);
    verwachtcellen(m, {{0, 0, "B\nA"}, {0, 1, "k1"}, {0, 4, "Totaal"}, {4, 0, "Totaal"}, {1, 1, "4.950\n(2)"},
                       {2, 3, "*\n(0)"}});
    EXPECT_EQ(m.tekst(4, 4), "5.985\n(20)");  // R: mean(y)

    // Column 1 holds degrees of freedom, column 2 sums of squares, column 3 mean squares. The
    // error line has no F, so its column 4 stays blank. The degrees of freedom add up: 2 + 2 + 3 +
    // 12 = 19.
    const tuitslagtabel t = tweewegtabel(u, in, true);
    verwachtcellen(t, {{0, 3, "Kwadraten Som\nGemiddelde"}, {1, 0, "A"}, {2, 0, "B"}, {3, 0, "Interactie"},
                       {3, 1, "3"}, {3, 2, "3.5546"}, {4, 0, "Error"}, {4, 1, "12"}, {4, 4, ""}, {5, 0, "Totaal"},
                       {5, 1, "19"}, {5, 2, "63.9455"}});
    const tuitslagtabel z = tweewegtabel(u, in, false);
    // Without interaction that line is left out rather than blanked, so Error moves up from row 4
    // to row 3.
    EXPECT_EQ(z.rijen(), 5);
    EXPECT_EQ(z.tekst(3, 0), "Error");
    EXPECT_EQ(z.tekst(3, 1), "15");

    // The order of the pieces is part of what is tested: variable name, means, then Levene, table
    // and picture for the model with interaction, followed by the table and picture for the one
    // without. Picture numbers 0 and 1 tell the two graphs apart.
    const tuitslaglijst uit = tweeweguitvoer(u, in);
    ASSERT_EQ(uit.size(), 8u);
    EXPECT_EQ(uit[0].tekst, "Variabele  y");
    EXPECT_EQ(uit[1].tabelinhoud.titel, "Gemiddeldes");
    EXPECT_EQ(uit[2].tabelinhoud.titel, "Levene's test voor gelijkheid van varianties");
    EXPECT_EQ(uit[2].tabelinhoud.tekst(1, 2), "7");
    EXPECT_EQ(uit[3].tabelinhoud.titel, "Variantie analyse met interactie");
    EXPECT_EQ(uit[4].soort, tuitslagstuk::plaatje);
    EXPECT_EQ(uit[4].plaatjenummer, 0);
    EXPECT_EQ(uit[6].tabelinhoud.titel, "Variantie analyse zonder interactie");
    EXPECT_EQ(uit[7].plaatjenummer, 1);
}

TEST(TweewegGrafiek, ColoursWrapAndPositions)
{
    // The 13 colours as 0x00BBGGRR, then again from red.
    EXPECT_EQ(kleurentabelkleur(0), 0x0000FFu);
    EXPECT_EQ(kleurentabelkleur(1), 0xFF0000u);
    EXPECT_EQ(kleurentabelkleur(12), 0x000000u);
    EXPECT_EQ(kleurentabelkleur(13), 0x0000FFu);
    // 27 - 2 * 13 = 1, so the second wrap ends at blue again. A negative index must also give a
    // colour, here black.
    EXPECT_EQ(kleurentabelkleur(27), 0xFF0000u);
    EXPECT_EQ(kleurentabelkleur(-1), 0x000000u);
    EXPECT_EQ(tweeweglijnkleur(true, 14), kleurentabelkleur(0));
    EXPECT_EQ(tweeweglijnkleur(false, 2), 0x000000u);
    EXPECT_EQ(tweewegmarkeervulling(true, 2, 3), kleurentabelkleur(1));
    EXPECT_EQ(tweewegmarkeervulling(true, 2, 4), 0xFFFFFFu);
    // With false the border follows the last argument, the position, instead of the line: position
    // 20 takes index 19, and 19 - 13 = 6.
    EXPECT_EQ(tweewegmarkeerrand(false, 1, 20), kleurentabelkleur(6));
    EXPECT_EQ(tweewegmarkering(4), ttweewegmarkering::vierkant);
    EXPECT_EQ(tweewegmarkering(5), ttweewegmarkering::cirkel);
    EXPECT_EQ(tweewegmarkering(3), ttweewegmarkering::ruit);
    EXPECT_EQ(tweewegmarkering(7), ttweewegmarkering::geen);

    // Twenty row levels as lines: every one has a colour from the table.
    std::vector<std::vector<double>> cellen;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 2; ++j)
            cellen.push_back({static_cast<double>(i), i + j + 0.5});
    const ttweeweguitslag u = berekentweeweg(tweewegInvoer(20, 2, cellen), false);
    ttweeweggrafiek g;
    // Fills g, which the checks below read, so a false result has to end the test.
    ASSERT_TRUE(bepaaltweeweggrafiek(u, true, true, 300, 330, 10, 30, g));
    EXPECT_EQ(g.lijnen, 20);
    EXPECT_EQ(g.posities, 2);
    EXPECT_EQ(g.as, 50);
    // The baseline is the height less the bottom margin, 330 - 30 = 300, and the top margin puts
    // the highest axis value at 10. Pixel rows count downwards, so g.y falls as the value rises.
    EXPECT_EQ(g.basis, 300);
    EXPECT_EQ(g.x(1), 133);  // 50 + 250 / 3, rounded
    EXPECT_EQ(g.y(g.begin), 300);
    EXPECT_EQ(g.y(g.einde), 10);
    EXPECT_LE(g.begin, u.laagstegemiddelde);
    EXPECT_GE(g.einde, u.hoogstegemiddelde);
    verwachtBijna(tweewegpunt(u, true, true, 3, 2), 2.75, 1e-15);   // cell (2, 1): mean of 2 and 3.5
    verwachtBijna(tweewegpunt(u, true, false, 2, 3), 2.75, 1e-15);  // the same cell, columns as lines
    EXPECT_EQ(tweewegpunt(u, true, true, 21, 1), ontbrekend);
}
