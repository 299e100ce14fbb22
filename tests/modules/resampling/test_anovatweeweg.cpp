// The two-way ANOVA simulation: tables of both models, the replay of
// effects on stored outcomes, the model and effect switches, against
// scipy and against the sums of squares computed here from the values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/toeval.h"
#include "core/vars.h"
#include "modules/resampling/anovasimulatie.h"
#include "tests/modules/resampling/anovatabelhulp.h"

namespace {

// 2 x 2 cells of 3, in cell order (0,0), (0,1), (1,0), (1,1).
const double tweeweegwaarden[] = {4.1, 5.3, 4.8, 6.2, 5.9, 7.1, 5.0, 4.4, 5.6, 9.3, 8.1, 8.8};

// Two-way ANOVA by deviations from the cell, row, column and grand means,
// in double: rows, columns, interaction, error F with interaction, then
// rows and columns F of the additive model.
std::vector<double> tweewegdirect(const t_twoanova& a)
{
    const int R = a.aantalrijen, C = a.aantalkolommen, n = a.percel;
    const auto y = [&](int r, int c, int i) {
        return static_cast<double>(a.waarden[static_cast<size_t>((r * C + c) * n + i)] + a.rijeffecten[r] +
                                   a.kolomeffecten[c] + a.interactie[static_cast<size_t>(r * C + c)]);
    };
    std::vector<double> rm(R, 0), cm(C, 0), cel(R * C, 0);
    double G = 0;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c)
            for (int i = 0; i < n; ++i) {
                rm[r] += y(r, c, i) / (C * n);
                cm[c] += y(r, c, i) / (R * n);
                cel[r * C + c] += y(r, c, i) / n;
                G += y(r, c, i) / (R * C * n);
            }
    double ssa = 0, ssb = 0, ssab = 0, sse = 0;
    for (int r = 0; r < R; ++r)
        ssa += C * n * (rm[r] - G) * (rm[r] - G);
    for (int c = 0; c < C; ++c)
        ssb += R * n * (cm[c] - G) * (cm[c] - G);
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            const double d = cel[r * C + c] - rm[r] - cm[c] + G;
            ssab += n * d * d;
            for (int i = 0; i < n; ++i)
                sse += (y(r, c, i) - cel[r * C + c]) * (y(r, c, i) - cel[r * C + c]);
        }
    const double dfa = R - 1, dfb = C - 1, dfab = dfa * dfb, dfe = R * C * (n - 1);
    const double mse = sse / dfe, msr = (sse + ssab) / (dfe + dfab);
    return {ssa / dfa / mse, ssb / dfb / mse, ssab / dfab / mse, ssa / dfa / msr, ssb / dfb / msr};
}

std::vector<double> tweewegvan(const tuitkomstF& o)
{
    return {static_cast<double>(o.frijen), static_cast<double>(o.fkolommen), static_cast<double>(o.finteractie),
            static_cast<double>(o.frijenadditief), static_cast<double>(o.fkolommenadditief)};
}

void tweewegvergelijk(const std::vector<double>& a, const std::vector<double>& b, double tol)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], tol * std::max(1.0, std::fabs(b[i]))) << i;
}

} // namespace

class AnovaTweeweg : public ::testing::Test {
protected:
    const tvastzaad vast{2468};
    tanovasimulatie s;

    void SetUp() override
    {
        s.nieuwetwoanova(2, 5, 1, 2, 3);
        for (int i = 0; i < 12; ++i)
            sim_twoanova->waarden[static_cast<size_t>(i)] = tweeweegwaarden[i];
        sim_twoanova->bereken();
        s.uitkomstentwee.push_back(tuitkomstF::createtwoanova(*sim_twoanova, 0, true));
    }
    void TearDown() override { sim_twoanova.reset(); }

    // Row 1 +0.5, column 2 -1.0, interaction of cell (2,1) +0.25, by clicks of sigma/20.
    void verschuif()
    {
        for (int i = 0; i < 10; ++i)
            s.verschuifeffect(3, +1);
        for (int i = 0; i < 20; ++i)
            s.verschuifeffect(2, -1);
        for (int i = 0; i < 5; ++i)
            s.verschuifeffect(105, +1);
    }
};

// scipy: the sums of squares by deviations, p by stats.f.sf with
// (1, 8) and, pooled, (1, 9) degrees of freedom.
TEST_F(AnovaTweeweg, TablesOfBothModels)
{
    const char* const met[5][6] = {
        {"Rijen", "1", "5.0700", "5.0700", "13.7336", "0.0060"},
        {"Kolommen", "1", "21.8700", "21.8700", "59.2415", "0.0001"},
        {"Interactie", "1", "3.2033", "3.2033", "8.6772", "0.0185"},
        {"Error", "8", "2.9533", "0.3692", "", ""},
        {"Totaal", "11", "33.0967", "", "", ""},
    };
    const char* const zonder[4][6] = {
        {"Rijen", "1", "5.0700", "5.0700", "7.4115", "0.0235"},
        {"Kolommen", "1", "21.8700", "21.8700", "31.9702", "0.0003"},
        {"Error", "9", "6.1567", "0.6841", "", ""},
        {"Totaal", "11", "33.0967", "", "", ""},
    };
    verwachtanovatabel([](int kolom, int rij) { return geefcel2(*sim_twoanova, true, kolom, rij); }, met);
    verwachtanovatabel([](int kolom, int rij) { return geefcel2(*sim_twoanova, false, kolom, rij); }, zonder);
    EXPECT_EQ(geefcel2(*sim_twoanova, false, 0, 5), "");
}

// The same sample with the effects added, by scipy as above: the stored
// outcome gets the F ratios of both models, the error stays.
TEST_F(AnovaTweeweg, EffectsReplayOnStoredOutcomesInBothModels)
{
    const ext fout = sim_twoanova->kwsomfout;
    verschuif();
    EXPECT_NEAR(sim_twoanova->kolomeffecten[1], -1.0, 1e-15);
    EXPECT_NEAR(sim_twoanova->rijeffecten[0], 0.5, 1e-15);
    EXPECT_NEAR(sim_twoanova->interactie[2], 0.25, 1e-15);
    EXPECT_NEAR(sim_twoanova->kwsomfout, fout, 1e-12);
    const std::vector<double> scipy = {6.953160270880373, 20.158577878103866, 6.704853273137696, 4.25563188394674,
                                       12.337913036803949};
    tweewegvergelijk(tweewegvan(*s.uitkomstentwee[0]), scipy, 1e-10);
    EXPECT_NEAR(sim_twoanova->frijen, scipy[0], 1e-10);
    EXPECT_NEAR(sim_twoanova->pkolommenadditief, 0.006592289248263559, 1e-10);
    EXPECT_NEAR(s.uitkomstentwee[0]->waarde, scipy[0], 1e-10);
    EXPECT_NEAR(s.maxf, scipy[0], 1e-10);

    // Without interaction every stored outcome shows the pooled-error F.
    s.kiesmodel(false);
    EXPECT_NEAR(s.uitkomstentwee[0]->waarde, scipy[3], 1e-10);
    verschuif();  // replayed in the model without interaction as well
    tweewegvergelijk(tweewegvan(*s.uitkomstentwee[0]), tweewegdirect(*sim_twoanova), 1e-10);
    EXPECT_NEAR(s.uitkomstentwee[0]->waarde, tweewegdirect(*sim_twoanova)[3], 1e-10);

    s.shiftsnultwee();
    tweewegvergelijk(tweewegvan(*s.uitkomstentwee[0]),
                     {13.733634311512429, 59.24153498871336, 8.67720090293452, 7.411478072550096, 31.97022198159183},
                     1e-10);
}

TEST_F(AnovaTweeweg, ModelAndEffectSwitches)
{
    s.kiesmodel(true);
    s.kieseffect(2);
    int32_t df1 = 0, df2 = 0;
    s.tweewegvrijheidsgraden(df1, df2);
    EXPECT_EQ(df1, 1);
    EXPECT_EQ(df2, 8);
    EXPECT_NEAR(s.uitkomstentwee[0]->waarde, 8.67720090293452, 1e-10);

    s.kiesmodel(false);  // no interaction to test: back to rows
    EXPECT_EQ(s.getoetsteffect, 0);
    s.tweewegvrijheidsgraden(df1, df2);
    EXPECT_EQ(df2, 9);
    s.kieseffect(2);  // not in this model
    EXPECT_EQ(s.getoetsteffect, 1);
    EXPECT_NEAR(s.uitkomstentwee[0]->waarde, 31.97022198159183, 1e-10);
    EXPECT_NEAR(s.maxf, 31.97022198159183, 1e-10);

    // Arrows outside the design change nothing.
    const std::vector<double> voor = tweewegvan(*s.uitkomstentwee[0]);
    for (int tag : {0, 5, 102, 110, 124})
        s.verschuifeffect(tag, +1);
    tweewegvergelijk(tweewegvan(*s.uitkomstentwee[0]), voor, 0);
}

TEST_F(AnovaTweeweg, NewDesignClearsOutcomesAndReplaySkipsForeignOnes)
{
    auto vreemd = std::make_unique<tuitkomstF>();
    vreemd->rijgemiddelden = {1, 2, 3};
    vreemd->kolomgemiddelden = {1, 2};
    vreemd->celgemiddelden = {1, 2, 3, 4, 5, 6};
    vreemd->waarde = 42;
    s.uitkomstentwee.push_back(std::move(vreemd));
    s.verschuifeffect(1, +1);
    EXPECT_EQ(s.uitkomstentwee[1]->waarde, 42);

    s.maxf = 50;
    s.nieuwetwoanova(5, -20, 3, 5, 4);
    EXPECT_TRUE(s.uitkomstentwee.empty());
    EXPECT_EQ(s.maxf, 3.0L);
    for (ext e : sim_twoanova->interactie)
        EXPECT_EQ(e, 0);
    s.wistwee();
    EXPECT_EQ(s.uitkomstentwee.size(), 1u);
}

// All values equal: no error spread, so every F is missing, shown "...".
TEST_F(AnovaTweeweg, NoErrorSpreadGivesMissingF)
{
    for (ext& w : sim_twoanova->waarden)
        w = 3;
    sim_twoanova->bereken();
    s.uitkomstentwee.push_back(tuitkomstF::createtwoanova(*sim_twoanova, 0, true));
    s.verschuifeffect(1, +1);
    EXPECT_FALSE(bruikbaar(s.uitkomstentwee[1]->waarde));
    EXPECT_FALSE(bruikbaar(s.uitkomstentwee[1]->frijenadditief));
    EXPECT_EQ(geefcel2(*sim_twoanova, true, 4, 2), "...");
    EXPECT_EQ(geefcel2(*sim_twoanova, true, 5, 2), "...");
}

// Drawn samples of three designs, with effects, against the deviations
// computed here from the values.
TEST(AnovaTweewegTrekken, DrawnDesignsAgreeWithDirectSums)
{
    struct ontwerp {
        int R, C, n;
    };
    for (const ontwerp o : {ontwerp{2, 2, 3}, ontwerp{4, 3, 10}, ontwerp{5, 5, 100}}) {
        const tvastzaad vast(99);
        tanovasimulatie s;
        s.nieuwetwoanova(o.R, 50, 10, o.C, o.n);
        s.maaktwoanova(3);
        ASSERT_EQ(s.uitkomstentwee.size(), 3u);
        tweewegvergelijk(tweewegvan(*s.uitkomstentwee.back()), tweewegdirect(*sim_twoanova), 1e-9);
        s.verschuifeffect(1, +1);
        s.verschuifeffect(o.C + 2, -1);
        s.verschuifeffect(100 + 5 * (o.R - 1) + o.C - 1, +1);
        tweewegvergelijk(tweewegvan(*s.uitkomstentwee.back()), tweewegdirect(*sim_twoanova), 1e-9);
        tweewegvergelijk({double(sim_twoanova->frijen), double(sim_twoanova->fkolommen),
                          double(sim_twoanova->finteractie), double(sim_twoanova->frijenadditief),
                          double(sim_twoanova->fkolommenadditief)},
                         tweewegdirect(*sim_twoanova), 1e-9);
    }
    sim_twoanova.reset();
}

// First opening: the default designs, one outcome each; again: the same
// data sets and no outcomes.
TEST(AnovaTweewegTrekken, DefaultsOnFirstOpeningKeptOnTheNext)
{
    const tvastzaad vast(5);
    sim_anova.reset();
    sim_twoanova.reset();
    {
        tanovasimulatie s;
        s.prepareeenweg();
        s.preparetweeweg();
        EXPECT_EQ(s.uitkomstentwee.size(), 1u);
        const char* const df[] = {"3", "2", "6", "108", "119"};
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(geefcel2(*sim_twoanova, true, 1, r), df[r - 1]);
        s.verschuifeffect(1, +1);
    }
    const t_twoanova* zelfde = sim_twoanova.get();
    tanovasimulatie s;
    s.prepareeenweg();
    s.preparetweeweg();
    EXPECT_EQ(sim_twoanova.get(), zelfde);
    EXPECT_TRUE(s.uitkomstentwee.empty());
    EXPECT_TRUE(s.uitkomstenanova.empty());
    EXPECT_NEAR(sim_twoanova->kolomeffecten[0], 0.5, 1e-15);
    sim_anova.reset();
    sim_twoanova.reset();
}
