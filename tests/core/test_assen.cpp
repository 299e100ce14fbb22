/*
 * Checks how a range of values becomes ticks, labels and pixels, and what is then drawn. The free
 * functions that pick steps and bounds are tested on their own with tables of worked numbers.
 * After that t_as is followed from bepaalschaal, which settles range, first tick and step, through
 * berekenindeling, which gives the ticks with their pixels and labels, to teken. The t_assen tests
 * build on this: verdeelpanelen sizes the panel grid, and plaatsassen needs those sizes to place
 * the axes. Drawings are judged by the pixels of a bitmap or by recorded pieces of text. The
 * globals printerletterbreedte and actiefprofiel influence the results, so a change to them must
 * not leak into the next test.
 */
#include "core/assen.h"

#include <QDir>
#include <QImage>

#include <cmath>
#include <numbers>
#include <limits>

#include "core/tekenhulp.h"
#include "core/numbertext.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "platform/fonts.h"
#include "core/profile/instelobject.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/grafiekhulp.h"
#include "tests/platform/beeldhulp.h"
#include "tests/tekenopname.h"

namespace {

constexpr ext nan_ = std::numeric_limits<ext>::quiet_NaN();
constexpr ext inf_ = std::numeric_limits<ext>::infinity();

// Decimal comma and the profile's axis options as a new profile has them.
class Assen : public ::testing::Test {
protected:
    // HorizontalScaleMakesRoomForItsLabels sets this global to 40; left like that, later tests
    // would fit their labels with another letter width.
    void TearDown() override { printerletterbreedte = 0; }

    // Hides the free function of the same name, hence the :: in the call. The axis lies at y =
    // 300, which the expected label heights 304 and 300 - regelhoogte - 4 further on rely on.
    static t_as horizontaleas(ext lo, ext hi, int x1, int x2) { return ::horizontaleas(lo, hi, x1, x2, 300); }

    // Used to measure text where nothing has to be drawn.
    TCanvas meten;

private:
    // The expected labels such as "2,8" depend on this comma. googletest builds a new fixture for
    // each test, so both members are set up afresh every time.
    bouwer::Decimaalteken komma_{','};
    tnieuweasopties asopties_;
};

TEST_F(Assen, StepTable)
{
    struct geval {
        int mode;
        ext r;
        int stap;
    };
    // Rows lie close to the limits between spans: in mode 5 a range of 14.9 still gives 2 and 15
    // already gives 5; in mode 7 the step goes from 5 to 10 between 40.5 and 41.
    const geval gevallen[] = {
        {1, 12, 10}, {1, 35.9L, 20}, {1, 120, 70}, {2, 60, 25}, {2, 96, 40}, {3, 80, 25}, {4, 100, 30},
        {5, 14.9L, 2}, {5, 15, 5}, {6, 35, 10}, {7, 40.5L, 5}, {7, 41, 10}, {0, 110, 20}, {9, 23, 2},
        {-1, 24, 5},
        // Outside every span the step is left as it was.
        {5, 5, 99}, {1, 200, 99},
    };
    for (const geval& g : gevallen) {
        // 99 is a marker that no span yields: the last two rows expect it back, which shows that
        // kiesstap did not touch its reference argument.
        int stap = 99;
        kiesstap(g.mode, stap, g.r);
        EXPECT_EQ(stap, g.stap) << g.mode << " " << double(g.r);
    }
}

// The start is the first tick above the low end, not the low end itself: 0..8 starts at 2. For
// -250..-20 the bound -249.77 is the low end plus a thousandth of the range (0.23), so -250,
// though a multiple of 50, is passed over and the start becomes -200.
TEST_F(Assen, RoundedRangeStartsAboveItsLowEnd)
{
    // Worked by hand from the rule: r is the range brought into 12..120 by
    // powers of ten f, the step kiesstap(mode, r) * f.
    struct geval {
        ext lo, hi, start, stap;
    };
    const geval gevallen[] = {
        {0, 8, 2, 2},            // r 80, f 0.1, step 20 f
        {2.5L, 3.5L, 2.8L, 0.3L},  // r 100, f 0.01, step 30 f
        {-250, -20, -200, 50},   // r 23, f 10, step 5 f; -300 steps up past -249.77
        {0, 2.2e-30L, 5e-31L, 5e-31L},
        // No range to step through: a defined start and unit step.
        {3, 3, 3, 1}, {5, 1, 5, 1}, {nan_, 1, 0, 1}, {0, ontbrekend, 0, 1},
    };
    for (const geval& g : gevallen) {
        // No row expects -1, so an output that rondbereik leaves unset fails the checks below.
        ext start = -1, stap = -1;
        rondbereik(5, start, g.lo, g.hi, stap);
        // The tolerance follows the step. For the row with step 5e-31 it is 5e-40; a fixed 1e-9
        // would accept 0 there as well.
        EXPECT_NEAR(double(start), double(g.start), 1e-9 * std::fabs(double(g.stap))) << double(g.lo);
        EXPECT_NEAR(double(stap), double(g.stap), 1e-9 * std::fabs(double(g.stap))) << double(g.lo);
    }
    // A range among the smallest reals still gives a step above 0 (its
    // power of ten would otherwise fall to 0 and divide).
    ext start = -1, stap = -1;
    rondbereik(5, start, 0, 1e-4950L, stap);
    // Compared as ext on purpose: a double cannot hold a value this small and would turn it into
    // 0.
    EXPECT_GT(stap, 0);
    EXPECT_TRUE(std::isfinite(start));
}

TEST_F(Assen, NiceScaleForATableOfRanges)
{
    // Expected ticks worked by hand from the scaling rule; pixels from
    // x1 + (v - minimum) / (maximum - minimum) * (x2 - x1).
    struct geval {
        const char* naam;
        ext lo, hi;
        int x1, x2;
        ext min, max;  // the range after scaling
        // Ticks, pixels and labels run in parallel: index i is the same tick in each. The number
        // of ticks is asserted before the loop, so that indexing d.strepen stays within bounds.
        std::vector<ext> ticks;
        std::vector<int> pixels;
        std::vector<std::string> labels;  // empty: not checked
    };
    const std::vector<geval> gevallen = {
        {"unit steps", 0, 8, 20, 500, 0, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8},
         {20, 80, 140, 200, 260, 320, 380, 440, 500}, {"0", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {"through zero", -3, 7, 20, 520, -3, 7, {-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7},
         {20, 70, 120, 170, 220, 270, 320, 370, 420, 470, 520}, {}},
        {"negative", -250, -20, 20, 480, -250, -20, {-200, -150, -100, -50}, {120, 220, 320, 420},
         {"-200", "-150", "-100", "-50"}},
        {"negative unit steps", -7, -3, 20, 520, -7, -3, {-7, -6, -5, -4, -3}, {20, 145, 270, 395, 520}, {}},
        {"one value", 3, 3, 20, 520, 2.5L, 3.5L, {2.8L, 3.1L, 3.4L}, {170, 320, 470}, {"2,8", "3,1", "3,4"}},
        {"tiny", 0, 2.2e-30L, 20, 460, 0, 2.2e-30L, {0, 5e-31L, 1e-30L, 1.5e-30L, 2e-30L},
         {20, 120, 220, 320, 420}, {"0", "0", "0", "0", "0"}},
        // Steps of 5e89 would need the label of 1.5e90, written with all its
        // 91 digits, so the second pass takes steps of 1e90.
        {"huge range", 0, 2.6e90L, 20, 540, 0, 2.6e90L, {0, 1e90L, 2e90L}, {20, 220, 420}, {"0", "1E90", "2E90"}},
        // All equal at a magnitude where 0.5 does not register: widened by
        // 1e-12 of the value, 1e8 in all.
        {"all equal huge", 1e20L, 1e20L, 20, 520, 1e20L - 5e7L, 1e20L + 5e7L,
         {1e20L - 2e7L, 1e20L + 1e7L, 1e20L + 4e7L}, {170, 320, 470}, {}},
        {"missing", ontbrekend, ontbrekend, 20, 520, 0, 1, {0, 0.3L, 0.6L, 0.9L}, {20, 170, 320, 470},
         {"0", "0,3", "0,6", "0,9"}},
        {"no values", ontbrekend, -ontbrekend, 20, 520, 0, 1, {0, 0.3L, 0.6L, 0.9L}, {20, 170, 320, 470}, {}},
        {"not a number", nan_, inf_, 20, 520, 0, 1, {0, 0.3L, 0.6L, 0.9L}, {20, 170, 320, 470}, {}},
        {"one end missing", 5, ontbrekend, 20, 520, 4.5L, 5.5L, {4.8L, 5.1L, 5.4L}, {170, 320, 470},
         {"4,8", "5,1", "5,4"}},
        {"reversed", 10, 0, 20, 520, 0, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {20, 70, 120, 170, 220, 270, 320, 370, 420, 470, 520}, {}},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        t_as as = horizontaleas(g.lo, g.hi, g.x1, g.x2);
        as.bepaalschaal(meten, true);
        // Exact comparison, as the range is either kept, swapped or replaced: 10..0 becomes 0..10,
        // the single value 3 becomes 2.5..3.5, and a range without usable ends becomes 0..1.
        EXPECT_EQ(as.minimum, g.min);
        EXPECT_EQ(as.maximum, g.max);
        // Makes berekenindeling use the eerstestreep and stap that bepaalschaal has just found.
        // With an equal division the ticks would be spread from minimum to maximum, and 2.5..3.5
        // would not get its tick at 2.8.
        as.gelijkeverdeling = false;
        const tasindeling d = as.berekenindeling(meten, true);
        ASSERT_EQ(d.strepen.size(), g.ticks.size());
        for (size_t i = 0; i < g.ticks.size(); ++i) {
            const ext tol = 1e-9L * fabsl(as.stap);
            // The subtraction is done in ext before the conversion. Around 1e20 neighbouring
            // doubles lie 16384 apart, far more than the tolerance of 0.03 that a step of 3e7
            // gives.
            EXPECT_NEAR(double(d.strepen[i].waarde - g.ticks[i]), 0.0, double(tol)) << i;
            EXPECT_EQ(d.strepen[i].pixel, g.pixels[i]) << i;
            // geefpixel must agree with the layout, or curves and points would drift away from the
            // ticks they belong to.
            EXPECT_EQ(as.geefpixel(g.ticks[i]), g.pixels[i]) << i;
            EXPECT_EQ(d.strepen[i].tekst.find('*'), std::string::npos);
            EXPECT_FALSE(d.strepen[i].tekst.empty());
            if (!g.labels.empty()) {
                EXPECT_EQ(d.strepen[i].tekst, g.labels[i]) << i;
            }
        }
        EXPECT_TRUE(std::isfinite(as.pixelstap));
        EXPECT_TRUE(std::isfinite(as.eerstepixel));
    }
}

TEST_F(Assen, VerticalScaleTakesWiderStepsUntilLabelsFit)
{
    // 0..100 with lines 14 high: steps 30 need 100/3 pixels a step; on a
    // 40-pixel axis modes 5, 4 and 3 still give 30, mode 2 gives 40.
    struct geval {
        int hoogte;
        bool herhaal;
        ext stap;
        // Counts the steps that fit, not the tick marks: 0, 30, 60, 90 is four marks but an aantal
        // of 3.
        int aantal;
    };
    const geval gevallen[] = {{100, true, 30, 3}, {40, true, 40, 2}, {40, false, 30, 3}};
    for (const geval& g : gevallen) {
        t_as as;
        as.minimum = 0;
        as.maximum = 100;
        // Equal x ends with different y ends make this a vertical axis, where the height of a line
        // decides the fit rather than the width of a label.
        as.x1 = as.x2 = 50;
        as.y1 = 10;
        as.y2 = 10 + g.hoogte;
        as.regelhoogte = 14;
        // On 40 pixels a step of 30 leaves 40 * 30 / 100 = 12 pixels, less than the line height of
        // 14; a step of 40 leaves 16. With herhaal false no wider step is tried and 30 stands
        // although the lines do not fit.
        as.bepaalschaal(meten, g.herhaal);
        EXPECT_EQ(as.eerstestreep, 0);
        EXPECT_EQ(as.stap, g.stap) << g.hoogte;
        EXPECT_EQ(as.aantalstrepen, g.aantal) << g.hoogte;
    }
}

TEST_F(Assen, HorizontalScaleMakesRoomForItsLabels)
{
    // On a narrow axis long labels force fewer ticks; every label that is
    // written during the fit test fits the room per tick.
    t_as as = horizontaleas(100000, 900000, 0, 120);
    as.bepaalschaal(meten, true);
    TCanvas c;
    // The axis measures its labels in the small font, so the comparison has to be made in that
    // font too.
    c.Font = kleinfont();
    // aantalstrepen counts intervals, so there is one label more than that to share the 120
    // pixels.
    const int ruimte = int(std::lround(120.0 / (as.aantalstrepen + 1)));
    EXPECT_LE(c.TextWidth(getalnaartekst(-1, as.eerstestreep)), ruimte);
    const int ruim = as.aantalstrepen;
    // A printer with wide characters leaves more room per label.
    printerletterbreedte = 40;
    as = horizontaleas(100000, 900000, 0, 120);
    as.bepaalschaal(meten, true);
    EXPECT_GE(as.aantalstrepen, ruim);
    EXPECT_GT(as.stap, 0);
}

TEST_F(Assen, LabelsThatWouldTouchAreLeftOut)
{
    t_as as = horizontaleas(1000, 3000, 20, 120);
    // Twenty intervals on 100 pixels leave 5 pixels a tick, too little for a label of four digits,
    // so some labels have to give way.
    as.aantalstrepen = 20;
    const tasindeling d = as.berekenindeling(meten, true);
    // The ticks themselves all stay: leaving out a label clears metlabel but does not remove the
    // entry.
    ASSERT_EQ(d.strepen.size(), 21u);
    EXPECT_TRUE(d.strepen.front().metlabel);
    const tasstreep* vorige = nullptr;
    int getekend = 0;
    for (const tasstreep& s : d.strepen) {
        if (!s.metlabel)
            continue;
        ++getekend;
        if (vorige) {
            // The gap is measured from the last label that was kept, not from the previous tick,
            // whose label may have been left out.
            EXPECT_GE(s.labelx - (vorige->labelx + vorige->labelbreedte), 3);
        }
        vorige = &s;
    }
    // Both bounds are needed: a layout that drops everything after the first label would pass the
    // gap check too.
    EXPECT_GT(getekend, 1);
    EXPECT_LT(getekend, 21);
}

TEST_F(Assen, LabelPlacementAndZeroLabel)
{
    t_as v = verticaleas(1e-12L, 1, 60, 20, 220);  // a tick this close to zero reads "0"
    v.aantalstrepen = 4;
    tasindeling d = v.berekenindeling(meten, true);
    ASSERT_EQ(d.strepen.size(), 5u);
    EXPECT_EQ(d.strepen[0].tekst, "0");
    EXPECT_EQ(d.strepen[0].pixel, 220);
    EXPECT_EQ(d.strepen[4].pixel, 20);
    // Pixels count downward while values rise upward, so the step is negative: (20 - 220) / 4 =
    // -50.
    EXPECT_EQ(v.pixelstap, -50);
    for (const tasstreep& s : d.strepen) {
        EXPECT_EQ(s.labelx + s.labelbreedte, 60 - 7);  // right end 7 pixels left of the axis
        // Puts the middle of the text line level with the tick.
        EXPECT_EQ(s.labely, s.pixel - v.regelhoogte / 2);
    }
    // Moves the labels to the other side of the axis: here they start 5 pixels to its right, at 60
    // + 5, and for the horizontal axis below they come to stand above the line.
    v.andersom = true;
    d = v.berekenindeling(meten, true);
    EXPECT_EQ(d.strepen[2].labelx, 65);

    t_as h = horizontaleas(0, 10, 0, 100);
    h.aantalstrepen = 2;
    d = h.berekenindeling(meten, true);
    // Horizontal labels are centred on their tick, which lies at 50, halfway along 0..100.
    EXPECT_EQ(d.strepen[1].labelx, 50 - d.strepen[1].labelbreedte / 2);
    EXPECT_EQ(d.strepen[1].labely, 304);
    h.andersom = true;
    d = h.berekenindeling(meten, true);
    EXPECT_EQ(d.strepen[1].labely, 300 - h.regelhoogte - 4);
}

TEST_F(Assen, DrawingNeverDividesByZero)
{
    // Axes set up badly by a window: no ticks or a sane fallback, all pixels safe.
    struct geval {
        const char* naam;
        ext lo, hi;
        int aantal;
        bool gelijk;
        ext eerste, stap;
        size_t strepen;
    };
    // An unusable step falls back to an equal division, so 5 intervals give 6 ticks. Without a
    // usable range there are no ticks, and with 0 intervals just the one at the start. A tiny step
    // or a huge count stops at 1001 ticks, which keeps the layout from running on or filling
    // memory.
    const geval gevallen[] = {
        {"zero range", 5, 5, 5, true, 0, 0, 0},
        {"missing range", ontbrekend, ontbrekend, 5, true, 0, 0, 0},
        {"no intervals", 0, 10, 0, true, 0, 0, 1},
        {"negative intervals", 0, 10, -3, true, 0, 0, 0},
        {"zero step", 0, 10, 5, false, 0, 0, 6},
        {"step not a number", 0, 10, 5, false, 0, nan_, 6},
        {"first tick missing", 0, 10, 5, false, ontbrekend, 2, 6},
        {"tiny step", 0, 10, 5, false, 0, 1e-30L, 1001},
        {"huge tick count", 0, 10, 2000000000, true, 0, 0, 1001},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        t_as as = horizontaleas(g.lo, g.hi, 20, 520);
        as.aantalstrepen = g.aantal;
        as.gelijkeverdeling = g.gelijk;
        as.eerstestreep = g.eerste;
        as.stap = g.stap;
        const tasindeling d = as.berekenindeling(meten, true);
        EXPECT_EQ(d.strepen.size(), g.strepen);
        for (const tasstreep& s : d.strepen) {
            EXPECT_GE(s.pixel, 20);
            EXPECT_LE(s.pixel, 520);
        }
        EXPECT_TRUE(std::isfinite(as.pixelstap));
        EXPECT_TRUE(std::isfinite(as.eerstepixel));
        EXPECT_GE(as.geeflabelbreedte(meten), 0);
        TBitmap b(600, 400);
        // No assertion follows: the check is that drawing with these settings runs through, after
        // the layout has been inspected separately.
        as.teken(b.Canvas(), true, true, "x");
    }
    // With nothing set, both directions of the mapping give 0.
    t_as leeg;
    EXPECT_EQ(leeg.geefpixel(3), 0);
    EXPECT_EQ(leeg.geefwaarde(7), 0);
}

TEST_F(Assen, PixelMappingBothWays)
{
    // 8 units on 400 pixels is 50 pixels a unit: 0 lies 2 units from the left, at 100 + 2 * 50 =
    // 200, and pixel 300 reads back as 2.
    t_as h = horizontaleas(-2, 6, 100, 500);
    EXPECT_EQ(h.geefpixel(-2), 100);
    EXPECT_EQ(h.geefpixel(0), 200);
    EXPECT_EQ(h.geefpixel(6), 500);
    // A missing value gets a pixel far to the side of this axis, so it cannot be taken for a real
    // point on it.
    EXPECT_EQ(h.geefpixel(ontbrekend), 16000);
    EXPECT_EQ(h.geefwaarde(300), 2);
    t_as v = verticaleas(0, 50, 40, 10, 210);
    EXPECT_EQ(v.geefpixel(0), 210);
    EXPECT_EQ(v.geefpixel(25), 110);
    EXPECT_EQ(v.geefpixel(50), 10);
    // The vertical axis has 4 pixels a unit and counts from the bottom: (210 - 60) / 4 = 37.5.
    EXPECT_EQ(v.geefwaarde(60), 37.5L);
}

TEST_F(Assen, AxisLayoutForValueAndDecimals)
{
    // Worked by hand from the rule (k, q and m as it names them).
    struct geval {
        int d;
        ext lo, hi;
        // tweede is the second tick, not the step; the step is tweede - eerste. In the row -5..5
        // they are -6 and -4, so the step is 2.
        ext eerste, tweede;
        // Counts ticks here, unlike aantalstrepen of t_as: 0..100 by 20 gives 6. The last tick
        // stays within the range, so 2.3..9.7 runs from 2 to 9 and gives 8.
        int aantal;
    };
    const geval gevallen[] = {
        {2, 0, 0.035L, 0, 0.01L, 4},      // below 5 units: one unit of the last decimal
        {0, 0, 100, 0, 20, 6},            // k 1, q 100, m 20
        {1, 2.3L, 9.7L, 2, 3, 8},         // k 0, q 74, m 10
        {0, -5, 5, -6, -4, 6},            // -5/2 rounds to -2 (halves to even), so one step down
        {0, 100, 0, 0, 20, 6},            // reversed
        {0, 0, 1.1e30L, 0, 2e29L, 6},     // k 29: no limit on the exponent, so no runaway count
        {2, 0, 1e-30L, 0, 0.01L, 1},
        {30, 0, 1, 0, 0.2L, 6},           // decimals beyond the text's 18
        {0, ontbrekend, 5, 0, 1, 1},
        {0, nan_, 5, 0, 1, 1},
    };
    for (const geval& g : gevallen) {
        ext eerste = -1, tweede = -1;
        int aantal = -1;
        bepaalasindeling(g.d, eerste, tweede, g.lo, g.hi, aantal);
        // Relative for large steps, with a floor at 1e-12. For the step of 2e29 an absolute 1e-12
        // would be finer than a double can tell apart.
        const double tol = 1e-12 * std::max(1.0, std::fabs(double(g.tweede)));
        EXPECT_NEAR(double(eerste), double(g.eerste), tol) << double(g.lo) << ".." << double(g.hi);
        EXPECT_NEAR(double(tweede), double(g.tweede), tol) << double(g.lo) << ".." << double(g.hi);
        EXPECT_EQ(aantal, g.aantal) << double(g.lo) << ".." << double(g.hi);
    }
    ext eerste, tweede;
    int aantal;
    bepaalasindeling(2, eerste, tweede, 0, 0.03L, aantal);
    EXPECT_NEAR(double(tweede - eerste), 0.01, 1e-15);
}

TEST_F(Assen, NiceMaximum)
{
    // The maximum comes out above a positive value even when that is round already: 40 gives 45.
    // Zero, a negative value and a missing one come back unchanged.
    const std::pair<ext, ext> gevallen[] = {
        {37, 40}, {40, 45}, {1234, 1400}, {0.37L, 0.4L}, {-2, -2}, {0, 0}, {ontbrekend, ontbrekend},
    };
    for (const auto& [x, m] : gevallen)
        EXPECT_NEAR(double(mooiemaximum(x)), double(m), 1e-12 * std::fabs(double(m))) << double(x);
}

TEST_F(Assen, ProfileEnlargesAndBoldsLabelsAndTheFontComesBack)
{
    TBitmap b(400, 300);
    TCanvas& c = b.Canvas();
    c.Font = kleinfont();
    t_as as = horizontaleas(0, 10, 20, 380);
    as.aantalstrepen = 5;
    as.teken(c, true, true, "");
    // Taken before the profile changes, as the base for the comparisons below; regelhoogte is
    // filled in by teken.
    const int gewoon = as.regelhoogte;
    const int breed = as.geeflabelbreedte(c);

    // The existing axis has to pick this up at its next call, without being built again.
    actiefprofiel->selbol_extra_assen = 4;
    as.teken(c, true, true, "");
    TCanvas m;
    m.Font = kleinfont();
    m.Font.Size += 4;
    EXPECT_EQ(as.regelhoogte, m.TextHeight("h"));
    EXPECT_GT(as.regelhoogte, gewoon);
    EXPECT_EQ(c.Font, kleinfont());

    // A font unlike the small one, so that the checks prove the caller's own font is put back; a
    // method that simply left kleinfont behind would have passed the check above.
    c.Font.Name = "Times New Roman";
    const TFont voor = c.Font;
    as.bepaalschaal(c, true);
    EXPECT_EQ(c.Font, voor);
    as.geeflabelbreedte(c);
    EXPECT_EQ(c.Font, voor);

    // The enlargement is switched off first, so that the extra width compared with breed comes
    // from the bold letters alone.
    actiefprofiel->selbol_extra_assen = 0;
    actiefprofiel->selbol_asbold = true;
    EXPECT_GT(as.geeflabelbreedte(c), breed);
}

TEST_F(Assen, LabelWidthIsWidestLabelPlusTwoLetters)
{
    t_as v;
    v.minimum = 0;
    v.maximum = 2000;
    v.aantalstrepen = 4;
    TCanvas m;
    m.Font = kleinfont();
    EXPECT_EQ(v.geeflabelbreedte(meten), m.TextWidth("2000") + m.TextWidth("hh"));
    // geeflabelbreedte lays out the ticks to find the widest label and leaves the step behind in
    // the axis: 2000 / 4 = 500.
    EXPECT_EQ(v.stap, 500);
}

TEST_F(Assen, DrawnAxisShowsTicksLabelsArrowAndTitles)
{
    TBitmap b(400, 300);
    TCanvas& c = b.Canvas();
    t_as h = horizontaleas(0, 10, 40, 360);
    // The fixture's y = 300 would fall just outside this bitmap of 300 rows, so the axis is moved
    // up.
    h.y1 = h.y2 = 200;
    h.aantalstrepen = 5;
    h.pijl = true;
    h.teken(c, true, true, "tijd");
    const QImage beeld = b.Image();
    EXPECT_FALSE(inkt(beeld, QRect(40, 204, 330, 20)).isEmpty());  // labels below
    EXPECT_TRUE(inkt(beeld, QRect(0, 0, 400, 190)).isEmpty());      // nothing above, but the arrow
    EXPECT_EQ(beeld.pixel(358, 200), qRgb(0, 0, 0));
    EXPECT_EQ(c.Brush.Color, clWhite);

    TBitmap vb(300, 300);
    t_as v = verticaleas(0, 100, 150, 40, 240);
    v.aantalstrepen = 4;
    v.pijl = true;
    v.teken(vb.Canvas(), true, true, "Frequentie");
    const QImage vbeeld = vb.Image();
    EXPECT_EQ(vbeeld.pixel(150, 41), qRgb(0, 0, 0));  // the arrowhead at the top
    // The long title stands turned left of the labels, reading upward from
    // y1 plus its own width.
    TCanvas m;
    m.Font = kleinfont();
    // Left edge of the widest label, which ends 7 pixels left of the axis at x = 150. The search
    // for the title stops before it, so that digits do not count as title.
    const int labels = 150 - 7 - m.TextWidth("100");
    // The title's limit on the left: the label width that geeflabelbreedte would give, plus 10
    // pixels.
    const int links = 150 - m.TextWidth("100") - m.TextWidth("hh") - 10;
    const QRect titel = inkt(vbeeld, QRect(0, 0, labels - 1, 300));
    ASSERT_FALSE(titel.isEmpty());
    EXPECT_GE(titel.left(), links);
    // Taller than wide shows that the text really is turned.
    EXPECT_GT(titel.height(), titel.width());
    EXPECT_GE(titel.top(), 40);
    EXPECT_LE(titel.bottom(), 40 + m.TextWidth("Frequentie"));
}

// A turned title longer than its axis is shortened to the axis: it ends
// within the plot's height, clear of the labels of the axis below, on a
// picture of a 1024 x 768 window and on a small one.
TEST_F(Assen, ALongVerticalTitleStaysWithinItsAxis)
{
    const std::string lang = "Gemiddelde lengte van de leerlingen van klas 3b in centimeters, gemeten per jaar";
    for (const auto& [breedte, hoogte] : {std::pair{1024, 768}, std::pair{400, 300}}) {
        SCOPED_TRACE(hoogte);
        topnamedoek doek(breedte, hoogte);
        // The axis ends at half the picture's height, so the title gets 344 pixels on the large
        // picture and 160 on the small one.
        const int boven = 40, onder = hoogte / 2;
        t_as v = verticaleas(0, 100, 150, boven, onder);
        v.aantalstrepen = 4;
        v.teken(doek.canvas(), true, true, lang);
        t_as h = horizontaleas(0, 10, 150, breedte - 40);
        h.y1 = h.y2 = onder;
        h.aantalstrepen = 5;
        h.teken(doek.canvas(), true, true, "tijd");
        const topnamestuk* titel = nullptr;
        for (const topnamestuk& s : doek.stukken())
            if (s.soort == topnamesoort::tekst && s.gedraaid)
                titel = &s;
        ASSERT_NE(titel, nullptr);
        // Together with the next check this pins down how the title is shortened: it has changed,
        // but its first ten characters stand, so the cut comes later in the text.
        EXPECT_NE(titel->tekst, lang);
        EXPECT_EQ(titel->tekst.substr(0, 10), lang.substr(0, 10));
        // One pixel of slack at either end for rounding of the turned text's outline.
        EXPECT_GE(titel->omtrek.top(), boven - 1);
        EXPECT_LE(titel->omtrek.bottom(), onder + 1);
        EXPECT_TRUE(netjesbinnen(doek));
    }
    // A title that fits stays whole.
    topnamedoek doek(1024, 768);
    verticaleas(0, 100, 150, 40, 600).teken(doek.canvas(), true, true, "Frequentie");
    const std::vector<std::string> t = doek.teksten();
    EXPECT_NE(std::find(t.begin(), t.end(), "Frequentie"), t.end());
}

TEST_F(Assen, CategoryAxisShowsValueLabels)
{
    tvariabele var("klas", 16);
    var.indeling->labels->voegtoe(1, "laag");
    var.indeling->labels->voegtoe(2, "midden");
    var.indeling->labels->voegtoe(3, "hoog");
    // Lies outside the axis range 0..4 on purpose.
    var.indeling->labels->voegtoe(9, "ver weg");
    TBitmap b(500, 100);
    t_as as = horizontaleas(0, 4, 20, 420);
    as.y1 = as.y2 = 40;
    as.tekenmetlabels(b.Canvas(), var);
    // 400 pixels for 4 units, so value 1 falls at x = 120 and value 3 at 320, the columns examined
    // below.
    EXPECT_EQ(as.pixelstap, 100);
    EXPECT_EQ(as.eerstepixel, 20);
    const QImage beeld = b.Image();
    // One pixel below the axis line at y = 40, so it is the tick mark that is found and not the
    // line itself.
    EXPECT_EQ(beeld.pixel(120, 41), qRgb(0, 0, 0));
    EXPECT_EQ(beeld.pixel(320, 41), qRgb(0, 0, 0));
    EXPECT_LT(inkt(beeld).right(), 430);  // the label of 9 lies beyond the axis
    EXPECT_EQ(b.Canvas().Font, kleinfont());
}

TEST_F(Assen, PanelGrid)
{
    // The number of columns is the smallest k with k * k at least n: 4 panels fit in 2 columns, 5
    // need 3. Zero and negative counts are treated as one panel.
    const std::pair<int, int> kolommen[] = {{1, 1}, {2, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}, {16, 4}, {17, 5},
                                            {0, 1}, {-3, 1}};
    for (const auto& [n, k] : kolommen) {
        t_assen a;
        a.aantalpanelen = n;
        a.breedte = 800;
        a.hoogte = 600;
        a.verdeelpanelen();
        EXPECT_EQ(a.kolommen, k) << n;
        EXPECT_GT(a.plothoogte, 0) << n;
    }
    t_assen a;
    a.aantalpanelen = 5;
    a.breedte = 800;
    a.hoogte = 600;
    a.linkermarge = 10;
    a.bovenmarge = 20;
    a.ondermarge = 30;
    a.labelbreedte = 40;
    a.tussenruimte = 15;
    a.verdeelpanelen();
    // (800 - 2*40*3 - 10 - 40) div 3 and (600 - 20 - 2*15*2 - 15 - 30) div 2.
    EXPECT_EQ(a.plotbreedte, 170);
    EXPECT_EQ(a.plothoogte, 237);
    // A panel is its plot plus the margins on both sides: 170 + 2 * 40 = 250, and in height 237 +
    // 2 * 15 = 267.
    EXPECT_EQ(a.panelbreedte, 250);
    EXPECT_EQ(a.panelhoogte, 267);
    // Panels are numbered from 0, row by row. With 3 columns, number 4 is the second column of the
    // second row: x1 = 50 + 250 = 300 and the top is 50 + 267 = 317.
    a.plaatsassen(4);
    EXPECT_EQ(a.xas.x1, 300);
    EXPECT_EQ(a.xas.x2, 470);
    EXPECT_EQ(a.xas.y1, 554);
    EXPECT_EQ(a.yas.x1, 300);
    EXPECT_EQ(a.yas.y1, 317);
    EXPECT_EQ(a.yas.y2, 554);
    // -1 puts the axes in the place of the first panel.
    a.plaatsassen(-1);
    EXPECT_EQ(a.xas.x1, 50);
    EXPECT_EQ(a.xas.y1, 287);

    // The margins alone take more than 10 pixels; the plot width must stop at 0 and not go
    // negative.
    a.breedte = 10;
    a.verdeelpanelen();
    EXPECT_EQ(a.plotbreedte, 0);
}

TEST_F(Assen, PanelColourNameAndLegend)
{
    TBitmap b(400, 300);
    t_assen a;
    a.canvas = &b.Canvas();
    a.breedte = 400;
    a.hoogte = 300;
    a.aantalpanelen = 2;
    a.labelbreedte = 30;
    a.tussenruimte = 30;
    a.xas.maximum = 10;
    a.yas.maximum = 10;
    // Needs the canvas to measure on, and passes the line height on to the axes, which would
    // otherwise place their labels by another one.
    a.bepaalregelhoogte();
    EXPECT_GT(a.regelhoogte, 0);
    EXPECT_EQ(a.xas.regelhoogte, a.regelhoogte);
    a.verdeelpanelen();
    a.teken(1, true, false, true, true, "", "", {"jongens", "meisjes"});
    // The swatch of panel 1 in its group colour, just above the plot's corner.
    const QImage beeld = b.Image();
    const QPoint vlak(a.xas.x1 + a.regelhoogte / 2, a.yas.y1 - 4 - a.regelhoogte / 2);
    EXPECT_EQ(beeld.pixelColor(vlak), kleurvanbgr(groepkleuren[1]));
    // Fixes the byte order of the colour table: the first group must come out red, where a mix-up
    // of red and blue would give blue.
    EXPECT_EQ(kleurvanbgr(groepkleuren[0]), QColor(255, 0, 0));
    EXPECT_EQ(b.Canvas().Brush.Color, clWhite);

    TBitmap l(400, 300);
    // t_assen draws through a pointer, so the same object can go on to another bitmap; the bitmap
    // has to outlive that use.
    a.canvas = &l.Canvas();
    a.aantalpanelen = 1;
    a.verdeelpanelen();
    a.teken(-1, false, true, true, true, "", "", {"a", "b", "c", "d"});
    const QImage legenda = l.Image();
    // The four names share the width of 400 equally, so a swatch starts at every 100 pixels, along
    // the bottom edge.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(legenda.pixelColor(i * 100 + 2, 300 - 2), kleurvanbgr(groepkleuren[size_t(i)])) << i;
}

// The standard normal's range, -4..4 by 0..0.5, over a 400 by 300 plot at
// (40, 40).
void normaalvlak(t_assen& a)
{
    a.xas.minimum = -4;
    a.xas.maximum = 4;
    a.xas.x1 = 40;
    a.xas.x2 = 440;
    a.xas.y1 = a.xas.y2 = 340;
    a.yas.maximum = 0.5L;
    a.yas.x1 = a.yas.x2 = 40;
    a.yas.y1 = 40;
    a.yas.y2 = 340;
}

TEST_F(Assen, NormalCurvePoints)
{
    t_assen a;
    normaalvlak(a);
    const std::vector<QPoint> d = a.berekendichtheid(false, 0, 1);
    // 101 points of the curve, plus one on the baseline at either end that closes the outline for
    // filling. Point k of the curve is therefore d[1 + k].
    ASSERT_EQ(d.size(), 103u);
    EXPECT_EQ(d.front(), QPoint(40, 340));
    EXPECT_EQ(d.back(), QPoint(440, 340));
    // scipy.stats.norm.pdf(0) = 0.3989422804014327, pdf(1) = 0.24197072451914337;
    // y = 340 - 300 / 0.5 * pdf. Point k = 75 lies at x = 4 * 25^2 / 2500 = 1.
    EXPECT_EQ(d[1 + 50], QPoint(240, begrensint(340 - 600 * 0.3989422804014327L)));
    EXPECT_EQ(d[1 + 75], QPoint(290, begrensint(340 - 600 * 0.24197072451914337L)));
    EXPECT_EQ(d[1 + 0], QPoint(40, 340));

    a.krommefactor = 0.5L;
    // The factor scales the height: half of 600 pixels a unit leaves 300.
    EXPECT_EQ(a.berekendichtheid(false, 0, 1)[1 + 50].y(), begrensint(340 - 300 * 0.3989422804014327L));
    a.krommefactor = 1;

    // scipy.stats.norm.cdf(2) = 0.9772498680518208, cdf(0.8) = 0.7881446014166034.
    a.yas.maximum = 1;
    // The cumulative curve takes equal steps in x, while the density packs its points closer
    // around the mean. So k = 75 lies at 4 * 25 / 50 = 2 here, not at 1, and k = 60 at 0.8.
    const std::vector<QPoint> c = a.berekendichtheid(true, 0, 1);
    EXPECT_EQ(c[1 + 50], QPoint(240, 190));
    EXPECT_EQ(c[1 + 75], QPoint(340, begrensint(340 - 300 * 0.9772498680518208L)));
    EXPECT_EQ(c[1 + 60], QPoint(280, begrensint(340 - 300 * 0.7881446014166034L)));

    // Nothing to draw, never a division by zero.
    struct geval {
        ext mu, sigma, ymax, xmin, xmax;
    };
    // Each row spoils one thing: the deviation, the mean, the height of the y axis or the range of
    // the x axis. A deviation of 1e-10 already counts as none.
    const geval leeg[] = {
        {0, 0, 1, -4, 4}, {0, 1e-10L, 1, -4, 4}, {0, -1, 1, -4, 4}, {0, nan_, 1, -4, 4}, {ontbrekend, 1, 1, -4, 4},
        {0, 1, 0, -4, 4}, {0, 1, 1, 3, 3}, {0, 1, 1, ontbrekend, 4}, {0, ontbrekend, 1, -4, 4},
    };
    for (const geval& g : leeg) {
        a.yas.maximum = g.ymax;
        a.xas.minimum = g.xmin;
        a.xas.maximum = g.xmax;
        EXPECT_TRUE(a.berekendichtheid(false, g.mu, g.sigma).empty());
    }
}

TEST_F(Assen, CurveIsDrawnInsideThePlotAndFilledOnRequest)
{
    TBitmap b(500, 400);
    t_assen a;
    a.canvas = &b.Canvas();
    normaalvlak(a);

    // A deviation of 0 gives no points, so the bitmap has to stay blank.
    a.tekendichtheid(false, clRed, 0, 0, false);
    EXPECT_TRUE(inkt(b.Image()).isEmpty());

    // A pen colour other than the curve's, so that the check further on can tell that the pen was
    // put back.
    b.Canvas().Pen.Color = clBlue;
    a.tekendichtheid(false, clRed, 0, 1, true);
    // The peak lies at about y = 340 - 600 * 0.399 = 101: row 300 is inside the filled area and
    // row 60 above it.
    EXPECT_EQ(b.Image().pixelColor(240, 300), QColor(255, 0, 0));
    EXPECT_EQ(b.Image().pixelColor(240, 60), QColor(255, 255, 255));
    EXPECT_EQ(b.Canvas().Pen.Color, clBlue);
    EXPECT_EQ(b.Canvas().Brush.Color, clWhite);
    EXPECT_FALSE(b.Canvas().ClipRect().has_value());

    // A mean beyond the axis: the curve stops at the axis end.
    TBitmap c(500, 400);
    a.canvas = &c.Canvas();
    // The peak would come at 40 + 10 * 50 = 540, well past the axis end at 440.
    a.tekendichtheid(false, clRed, 6, 1, false);
    const QRect r = inkt(c.Image());
    ASSERT_FALSE(r.isEmpty());
    EXPECT_LE(r.right(), 440);
}

TEST_F(Assen, PictureOfAxesWithACurve)
{
    tnormaalproefbeeld beeldmetassen("Normale verdeling en t-verdeling");
    TBitmap& b = beeldmetassen.b;
    TCanvas& c = b.Canvas();
    t_assen& a = beeldmetassen.a;
    a.plaatsassen(-1);

    // The filled curve goes first, so that it does not cover the second curve and the axes drawn
    // after it.
    a.tekendichtheid(false, 0xF5DCC8, 0, 1, true);
    // Student's t with 3 degrees of freedom, computed here:
    // f(x) = 2 / (pi sqrt 3 (1 + x^2/3)^2).
    std::vector<QPoint> t;
    // 201 points, 0.04 apart, close enough together for the straight pieces to look like a curve.
    for (int i = 0; i <= 200; ++i) {
        const ext x = -4 + 8.0L * i / 200;
        const ext f = 2 / (std::numbers::pi_v<ext> * sqrtl(3) * (1 + x * x / 3) * (1 + x * x / 3));
        t.emplace_back(a.xas.geefpixel(x), a.yas.geefpixel(f));
    }
    c.Pen = {clRed, 2, psSolid};
    c.Antialias = true;
    c.Polyline(t);
    c.Antialias = false;
    // Back to a plain pen and white brush, so that the red pen of 2 wide is not still set when the
    // axes are drawn.
    c.Pen = TPen{};
    c.Brush = {clWhite, bsSolid};
    a.teken(-1, false, false, true, true, "x", "dichtheid", {});

    const QImage beeld = b.Image();
    // Twenty pixels above the baseline at the mean: inside the fill and clear of both the axis
    // line and the curve.
    EXPECT_EQ(beeld.pixelColor(a.xas.geefpixel(0), a.yas.y2 - 20), kleurvanbgr(0xF5DCC8));
    // Writes into the source tree: a run replaces the picture in the documentation and fails where
    // that folder cannot be made. QBX_TESTDATA must be a string literal, as it is joined to the
    // rest at compile time.
    const QString map = QStringLiteral(QBX_TESTDATA "/../../docs/screenshots");
    ASSERT_TRUE(QDir().mkpath(map));
    EXPECT_TRUE(beeld.save(map + "/assen.png"));
}

} // namespace
