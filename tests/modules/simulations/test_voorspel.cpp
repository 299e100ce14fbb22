#include <gtest/gtest.h>

#include <cmath>

#include "core/vars.h"
#include "modules/simulations/voorspel.h"

namespace {

std::string voorspelafwisselend(int n, char eerste)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(((i % 2) ^ (eerste - '0')) + '0');
    return s;
}

struct VoorspelKomma {
    char oud = systeemdecimaalteken;
    VoorspelKomma() { systeemdecimaalteken = ','; }
    ~VoorspelKomma() { systeemdecimaalteken = oud; }
};

} // namespace

TEST(Voorspel, TrainingOnAlternatingTaps)
{
    const VoorspelKomma komma;
    ttikcontexten t = tikcontexten();
    tvoorspeller v(t);
    v.startleren(voorspelafwisselend(40, '0'));
    // The 37 updates done in Python: context 010 (index 2) seen 19 times,
    // always followed by 1, so 1 - 0.5 * 0.85^19; context 101 (index 5)
    // 18 times, always by 0, so 0.5 * 0.85^18; the others stay at 0.5.
    const int32_t occ[8] = {0, 0, 19, 0, 0, 18, 0, 0};
    const int32_t ones[8] = {0, 0, 19, 0, 0, 0, 0, 0};
    const double est[8] = {0.5, 0.5, 0.9772002758326386, 0.5, 0.5, 0.0268232049027781, 0.5, 0.5};
    int32_t som = 0;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t[i].occurrences, occ[i]) << i;
        EXPECT_EQ(t[i].ones, ones[i]) << i;
        EXPECT_NEAR(static_cast<double>(t[i].estimate), est[i], 1e-15) << i;
        som += t[i].occurrences;
    }
    EXPECT_EQ(som, 37);
    // t38..t40 = 1, 0, 1: context 101, always followed by 0.
    EXPECT_EQ(v.prediction, '0');
    EXPECT_EQ(v.voorspellingen, "0");
    EXPECT_EQ(tikceltekst(t, 3, 1, 0), "0,5000");
    EXPECT_EQ(tikceltekst(t, 3, 3, 0), "0,9772");
    EXPECT_EQ(tikceltekst(t, 0, 5, 0), "001");
    EXPECT_EQ(tikceltekst(t, 3, 0, 1), "x x x 1");
    EXPECT_EQ(v.scoretekst(), ".....");
}

TEST(Voorspel, UnseenContextAndLabels)
{
    ttikcontexten t = tikcontexten();
    const char* const labels[8] = {"000", "100", "010", "110", "001", "101", "011", "111"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(t[i].label, labels[i]);
    tvoorspeller v(t);
    v.startleren(std::string(40, '0'));
    // Only context 000 was seen; an estimate of exactly one half predicts 0.
    EXPECT_EQ(t[7].estimate, 0.5L);
    EXPECT_EQ(voorspel(t, 1, 1, 1), '0');
    t[7].estimate = 0.5000001L;
    EXPECT_EQ(voorspel(t, 1, 1, 1), '1');
}

TEST(Voorspel, TrainingKeys)
{
    EXPECT_EQ(trainingstoets(0, '0'), ttrainingstoets::neem);
    EXPECT_EQ(trainingstoets(39, '1'), ttrainingstoets::neem);
    EXPECT_EQ(trainingstoets(12, '2'), ttrainingstoets::weiger);
    EXPECT_EQ(trainingstoets(12, '\b'), ttrainingstoets::weiger);
    // The 41st key, whatever it is, starts the game and is no tap.
    EXPECT_EQ(trainingstoets(40, 'x'), ttrainingstoets::start);
    EXPECT_EQ(trainingstoets(40, '1'), ttrainingstoets::start);
}

TEST(Voorspel, AlternatingGameAfterAllZeros)
{
    const VoorspelKomma komma;
    ttikcontexten t = tikcontexten();
    tvoorspeller v(t);
    EXPECT_FALSE(v.tik('1'));  // no game before training
    v.startleren(std::string(40, '0'));
    ASSERT_TRUE(v.tik('1'));
    EXPECT_EQ(v.scoretekst(), "0,0 %");
    EXPECT_FALSE(v.tik('x'));
    EXPECT_EQ(v.total, 1);
    for (char ch : voorspelafwisselend(199, '0'))
        ASSERT_TRUE(v.tik(ch));
    // Python, the same rules: 198 hits in 200 taps; hits 98 after tap 100.
    EXPECT_EQ(v.hits, 198);
    EXPECT_EQ(v.score.size(), 201u);
    EXPECT_EQ(v.score[2], 1);
    EXPECT_EQ(v.score[100], 98);
    EXPECT_EQ(v.score[200], 198);
    EXPECT_EQ(v.scoretekst(), "99,0 %");
    EXPECT_EQ(v.taps.size(), 200u);
    EXPECT_EQ(v.voorspellingen.size(), 201u);
    const auto lijn = tikgrafieklijn(v);
    ASSERT_EQ(lijn.size(), 200u);
    EXPECT_EQ(lijn[0].second, 0);
    EXPECT_NEAR(static_cast<double>(lijn[199].second), 99.0, 1e-12);
}

TEST(Voorspel, GameEndsAtTap9999WithEveryTapInTheHistory)
{
    ttikcontexten t = tikcontexten();
    tvoorspeller v(t);
    v.startleren(voorspelafwisselend(40, '0'));
    int n = 0;
    while (v.tik(n % 2 ? '1' : '0'))
        ++n;
    EXPECT_EQ(n, 9999);
    EXPECT_TRUE(v.klaar());
    EXPECT_EQ(v.total, 9999);
    // Alternating on from the training: every prediction right.
    EXPECT_EQ(v.hits, 9999);
    EXPECT_EQ(v.score.size(), 10000u);
    EXPECT_EQ(v.score[9999], 9999);
    EXPECT_EQ(tikgrafieklijn(v).size(), 9999u);
    EXPECT_EQ(tikgrafiekmax(9999), 10000);
}

TEST(Voorspel, ChartRangeAndTapAreaLayout)
{
    EXPECT_EQ(tikgrafiekmax(0), 10);
    EXPECT_EQ(tikgrafiekmax(9), 10);
    EXPECT_EQ(tikgrafiekmax(10), 25);
    EXPECT_EQ(tikgrafiekmax(24), 25);
    EXPECT_EQ(tikgrafiekmax(25), 50);
    // Cells of 10 x 12 and a margin text of 100: margin 120, 86 cells a row
    // in 1000 pixels, rows of 48 in 400 pixels: 8 rows.
    ttikindeling d = tikindeling(1000, 400, 10, 12, 100, 0);
    EXPECT_EQ(d.marge, 120);
    EXPECT_EQ(d.perrij, 86);
    EXPECT_EQ(d.rijen, 8);
    EXPECT_EQ(d.eerste, 0);
    EXPECT_EQ(d.celx(0), 130);
    EXPECT_EQ(d.rijy(86), 72);
    // The last free cell still shows from the top; one more scrolls one row.
    EXPECT_EQ(tikindeling(1000, 400, 10, 12, 100, 8 * 86 - 1).eerste, 0);
    d = tikindeling(1000, 400, 10, 12, 100, 8 * 86);
    EXPECT_EQ(d.eerste, 86);
    EXPECT_EQ(d.rijy(8 * 86), 7 * 48 + 24);
    // The newest row lies inside the area.
    EXPECT_LE(d.rijy(8 * 86) + 3 * 12, 400);
    // The logs move by width div cellw - 1 = 99 once more than
    // (400 div 48 - 1) x 99 + 86 = 779 taps are shown.
    EXPECT_EQ(d.schuif, 99);
    EXPECT_EQ(d.capaciteit, 779);
    EXPECT_EQ(tikindeling(1000, 400, 10, 12, 100, 779).verschoven, 0);
    EXPECT_EQ(tikindeling(1000, 400, 10, 12, 100, 780).verschoven, 99);
    EXPECT_EQ(tikindeling(1000, 400, 10, 12, 100, 878).verschoven, 99);
    EXPECT_EQ(tikindeling(1000, 400, 10, 12, 100, 879).verschoven, 198);
    // 545 x 300 with cells of 10 x 12 and a margin text of 80: 545 div 10 - 1
    // = 53, (545 - 100) div 10 - 2 = 42 a row, (300 div 48 - 1) x 53 + 42 = 307.
    d = tikindeling(545, 300, 10, 12, 80, 0);
    EXPECT_EQ(d.perrij, 42);
    EXPECT_EQ(d.schuif, 53);
    EXPECT_EQ(d.capaciteit, 307);
    // A tiny area still lays out one cell a row.
    d = tikindeling(20, 5, 10, 12, 100, 50);
    EXPECT_EQ(d.perrij, 1);
    EXPECT_EQ(d.rijen, 1);
    EXPECT_EQ(d.eerste, 50);
}
