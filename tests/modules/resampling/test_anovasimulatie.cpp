// The ANOVA simulation's one-way sampling, the replay of shifts on stored
// outcomes, the table texts and the F display's classes, histogram and
// slider, against scipy.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/toeval.h"
#include "core/vars.h"
#include "modules/resampling/anovasimulatie.h"
#include "tests/modules/resampling/anovatabelhulp.h"

namespace {

// Three groups of four, and a second sample of the same design.
const double anovaeerste[] = {5.1, 4.9, 6.2, 5.8, 6.5, 7.1, 6.8, 7.4, 4.2, 5.0, 4.6, 5.3};
const double anovatweede[] = {3.0, 3.4, 2.9, 3.8, 4.1, 4.5, 3.9, 4.0, 3.3, 3.1, 3.6, 2.8};

void anovavul(const double* v)
{
    for (int i = 0; i < 12; ++i)
        sim_anova->waarden[static_cast<size_t>(i)] = v[i];
    sim_anova->bereken();
}

} // namespace

// A simulation over a fresh 3 x 4 design holding both samples as outcomes.
class AnovaSimulatie : public ::testing::Test {
protected:
    const tvastzaad vast{12345};
    tanovasimulatie s;

    void SetUp() override
    {
        s.nieuweanova(3, 5, 1, 4);
        for (const double* v : {anovatweede, anovaeerste}) {
            anovavul(v);
            s.uitkomstenanova.push_back(tuitkomstF::createanova(*sim_anova));
        }
        tanovasimulatie::zetpwaarde();
    }
    void TearDown() override { sim_anova.reset(); }
};

// scipy 1.10 stats.f_oneway on the fixture, and on it with the shifts
// (+0.5, -1.0, 0) added to the groups.
TEST_F(AnovaSimulatie, ShiftsReplayOnEveryOutcomeAndShiftsZeroRestores)
{
    const ext binnen = sim_anova->kwsombinnen;
    for (int i = 0; i < 10; ++i)
        s.verschuifgroep(0, +1);  // 10 x sigma/20 = 0.5
    for (int i = 0; i < 20; ++i)
        s.verschuifgroep(1, -1);
    EXPECT_NEAR(sim_anova->effecten[0], 0.5, 1e-15);
    EXPECT_NEAR(sim_anova->effecten[1], -1.0, 1e-15);
    EXPECT_NEAR(sim_anova->kwsombinnen, binnen, 1e-12);  // "Binnen groepen" stays
    EXPECT_NEAR(sim_anova->fwaarde, 7.732960893854747, 1e-10);
    EXPECT_NEAR(sim_anova->pwaarde, 0.011106166212237284, 1e-10);
    EXPECT_NEAR(s.uitkomstenanova[0]->waarde, 4.3151658767772485, 1e-10);
    EXPECT_NEAR(s.uitkomstenanova[1]->fwaarde, 7.732960893854747, 1e-10);
    EXPECT_NEAR(s.maxf, 7.732960893854747, 1e-10);

    s.shiftsnul();
    EXPECT_NEAR(s.uitkomstenanova[0]->waarde, 9.007109004739334, 1e-10);
    EXPECT_NEAR(s.uitkomstenanova[1]->waarde, 19.73296089385476, 1e-10);
    EXPECT_NEAR(s.maxf, 19.73296089385476, 1e-10);
}

TEST_F(AnovaSimulatie, ReplaySkipsOutcomesOfAnotherDesignAndNewDesignClearsThem)
{
    auto vreemd = std::make_unique<tuitkomstF>();
    vreemd->groepsgemiddelden = {1, 2};  // two groups, not three
    vreemd->waarde = vreemd->fwaarde = 42;
    s.uitkomstenanova.push_back(std::move(vreemd));
    s.verschuifgroep(2, +1);
    EXPECT_EQ(s.uitkomstenanova[2]->waarde, 42);

    s.maxf = 50;
    s.nieuweanova(5, 50, 10, 10);
    EXPECT_TRUE(s.uitkomstenanova.empty());
    EXPECT_EQ(s.maxf, 3.0L);
    EXPECT_EQ(sim_anova->aantalgroepen, 5);
}

// The table of the first sample: sums of squares by hand, p by
// scipy.stats.f.sf(19.7330, 2, 9).
TEST_F(AnovaSimulatie, TableTexts)
{
    const char* const verwacht[3][6] = {
        {"Tussen groepen", "2", "9.8117", "4.9058", "19.7330", "0.0005"},
        {"Binnen groepen", "9", "2.2375", "0.2486", "", ""},
        {"Totaal", "11", "12.0492", "", "", ""},
    };
    verwachtanovatabel([](int kolom, int rij) { return geefcel1(*sim_anova, kolom, rij); }, verwacht);
}

// All values equal: no spread within groups, so F and p are missing, shown
// "..." and left out of the display, never a division by zero.
TEST_F(AnovaSimulatie, NoSpreadWithinGroupsGivesMissingF)
{
    for (ext& w : sim_anova->waarden)
        w = 7;
    sim_anova->bereken();
    tanovasimulatie::zetpwaarde();
    s.uitkomstenanova.push_back(tuitkomstF::createanova(*sim_anova));
    EXPECT_EQ(geefcel1(*sim_anova, 4, 1), "...");
    EXPECT_EQ(geefcel1(*sim_anova, 5, 1), "...");
    s.verschuifgroep(0, +1);  // shifted means, but still no spread within
    EXPECT_FALSE(bruikbaar(s.uitkomstenanova[2]->waarde));
    EXPECT_EQ(geefcel1(*sim_anova, 4, 1), "...");

    const tfklassen k = bepaalfklassen(s.maxf);
    int32_t onder = 0, boven = 0;
    fschuiftelling(s.uitkomstenanova, 3.0, onder, boven);
    EXPECT_EQ(onder + boven, 2);
    EXPECT_EQ(fklassetellingen(s.uitkomstenanova, k).size(), size_t(k.aantalklassen));
    zetfstippen(s.uitkomstenanova, 200, 150, 50, 20);
    EXPECT_FALSE(s.uitkomstenanova[2]->zichtbaar);
    EXPECT_TRUE(s.uitkomstenanova[0]->zichtbaar);
}

// Drawn samples against the textbook sums computed here in double from the
// values drawn.
TEST(AnovaSimulatieTrekken, DefaultDesignAndBatchesAgreeWithDirectSums)
{
    const tvastzaad vast(777);
    sim_anova.reset();
    tanovasimulatie s;
    s.prepareeenweg();
    ASSERT_EQ(s.uitkomstenanova.size(), 1u);
    EXPECT_EQ(geefcel1(*sim_anova, 1, 1), "3");
    EXPECT_EQ(geefcel1(*sim_anova, 1, 2), "36");
    EXPECT_EQ(geefcel1(*sim_anova, 1, 3), "39");

    s.maakanova(1000);
    ASSERT_EQ(s.uitkomstenanova.size(), 1001u);
    const t_anova& a = *sim_anova;
    double som = 0, gm[4] = {};
    for (int i = 0; i < 40; ++i) {
        som += static_cast<double>(a.waarden[static_cast<size_t>(i)]);
        gm[i / 10] += static_cast<double>(a.waarden[static_cast<size_t>(i)]) / 10;
    }
    double ssb = 0, ssw = 0;
    for (int i = 0; i < 40; ++i) {
        const double d = static_cast<double>(a.waarden[static_cast<size_t>(i)]) - gm[i / 10];
        ssw += d * d;
    }
    for (double m : gm)
        ssb += 10 * (m - som / 40) * (m - som / 40);
    EXPECT_NEAR(s.uitkomstenanova.back()->waarde, (ssb / 3) / (ssw / 36), 1e-9);
    ext grootste = 3;
    for (const auto& o : s.uitkomstenanova)
        grootste = std::max(grootste, o->waarde);
    EXPECT_EQ(s.maxf, grootste);

    s.wisanova();
    EXPECT_EQ(s.uitkomstenanova.size(), 1u);
    EXPECT_EQ(s.maxf, std::max<ext>(3, s.uitkomstenanova[0]->waarde));
    sim_anova.reset();
}

TEST(AnovaSimulatieFas, ClassesSnapAndCount)
{
    struct geval {
        double maxf, breedte;
        int klassen;
    };
    for (const geval g : {geval{3, 0.04125, 81}, geval{10, 0.1, 111}, geval{30, 0.4125, 81}, geval{60, 1, 67}}) {
        const tfklassen k = bepaalfklassen(g.maxf);
        EXPECT_NEAR(k.bereik, 1.1 * g.maxf, 1e-12) << g.maxf;
        EXPECT_NEAR(k.klassebreedte, g.breedte, 1e-15) << g.maxf;
        EXPECT_EQ(k.aantalklassen, g.klassen) << g.maxf;
    }
}

TEST(AnovaSimulatieFas, HistogramCountsAndDensityBars)
{
    EXPECT_FALSE(alshistogram(500));
    EXPECT_TRUE(alshistogram(501));
    for (double maxf : {3.0, 10.0, 60.0}) {
        const tfklassen k = bepaalfklassen(maxf);
        tuitkomstenF l;
        for (ext f : {ext(0), k.bereik, k.bereik + 0.01L, ext(ontbrekend), k.klassebreedte}) {
            l.push_back(std::make_unique<tuitkomstF>());
            l.back()->waarde = f;
        }
        const std::vector<int32_t> c = fklassetellingen(l, k);
        EXPECT_EQ(c[0], 1) << maxf;
        EXPECT_EQ(c[1], 1) << maxf;  // on a class border: the class above
        EXPECT_EQ(c[static_cast<size_t>(k.aantalklassen - 1)], 1) << maxf;  // at the axis maximum
    }
    // Every outcome in one class of width 0.04125: density 1/0.04125 per
    // outcome; with the curve's mode at 1 over 100 pixels that is 2424 px.
    const tfklassen k = bepaalfklassen(3);
    std::vector<int32_t> c(static_cast<size_t>(k.aantalklassen), 0);
    c[3] = 10;
    EXPECT_EQ(fstaafhoogten(c, k, 10, 100, 1)[3], std::lround(100 / 0.04125));
    EXPECT_EQ(fstaafhoogten(c, k, 0, 100, 1)[3], 0);
}

// scipy.stats.f.sf(3, 3, 36) and f.sf(2.5, 2, 9).
TEST(AnovaSimulatieFas, SliderTailAndCounts)
{
    EXPECT_NEAR(fstaartkans(3, 36, 3), 0.04317814325787937, 1e-12);
    EXPECT_NEAR(fstaartkans(2, 9, 2.5), 0.13693520992717229, 1e-12);
    tuitkomstenF l;
    for (ext f : {1.0L, 3.0L, 3.5L}) {
        l.push_back(std::make_unique<tuitkomstF>());
        l.back()->waarde = f;
    }
    int32_t onder = 0, boven = 0;
    fschuiftelling(l, 3, onder, boven);
    EXPECT_EQ(onder, 2);  // at the slider counts below
    EXPECT_EQ(boven, 1);
}

// Dots on one column pile up, a dot's width apart; a dot to the side of
// them stays on the base line.
TEST(AnovaSimulatieFas, DotsStackOverTheirF)
{
    tuitkomstenF l;
    for (ext f : {1.0L, 1.0L, 1.0L, 2.0L}) {
        l.push_back(std::make_unique<tuitkomstF>());
        l.back()->waarde = f;
    }
    zetfstippen(l, 200, 150, 50, 10);
    EXPECT_EQ(l[0]->xpos, 60);
    EXPECT_EQ(l[3]->xpos, 110);
    EXPECT_EQ(l[0]->ypos, 196);
    EXPECT_EQ(l[1]->ypos, 188);
    EXPECT_EQ(l[2]->ypos, 180);
    EXPECT_EQ(l[3]->ypos, 196);
}

// A sample's draws come apart from its figures: every observation gets a
// new draw, and a seeded run draws the same values again.
TEST(Anovasimulatie, DrawsComeApartFromTheFigures)
{
    std::vector<ext> eerste(12, ontbrekend), tweede(12, ontbrekend);
    {
        const tvastzaad vast(77);
        trekanovawaarden(eerste, 5, 2);
    }
    {
        const tvastzaad vast(77);
        trekanovawaarden(tweede, 5, 2);
    }
    EXPECT_EQ(eerste, tweede);
    for (const ext w : eerste)
        EXPECT_TRUE(bruikbaar(w));
    std::vector<ext> geen(3, 1);
    trekanovawaarden(geen, 0, 0);  // no spread: no draw
    EXPECT_EQ(geen, std::vector<ext>(3, ontbrekend));
}
