// The diagram model and picture: frequency scales, the normal curve's room,
// the arrangements of subgroups, bars, polygons and stacks, markers, the
// mouse read-out, the control state, and guards against degenerate data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "charts/diagram.h"
#include "charts/diagrambeeld.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "platform/canvas.h"
#include "tests/charts/test_diagramgegevens.h"
#include "tests/charts/test_diagramhulp.h"
#include "tests/tekenopname.h"

using namespace diagramtest;

namespace {

// A diagram over an integer variable with classes 1, 2, ... of width 1, its
// columns filled by hand.
struct handdiagram {
    // Members are destroyed in reverse order, so dg, whose division holds the raw pointer v, goes
    // before d. Keep d declared first.
    tsetup d;
    tvariabele* v = nullptr;
    tdiagram dg;

    // Takes one inner vector of class counts per group. The length of the first vector sets the
    // number of classes, and the others must be at least as long, since the fill loop reads that
    // many elements from each. An empty outer vector gives one class and no groups.
    handdiagram(const std::vector<std::vector<int32_t>>& kolommen, uint8_t schikking)
    {
        v = bouwer::voegtoe(d, "x", soortgeheel);
        // No persons are added here, so the number of values is put in by hand and does not follow
        // from the columns.
        v->aantalwaarden = 10;
        const int klassen = kolommen.empty() ? 1 : int(kolommen.front().size());
        dg.indeling = std::make_unique<tindeling>();
        tindeling& ind = *dg.indeling;
        ind.variabele = v;
        ind.vast->klassen = int16_t(klassen);
        ind.vast->start = 1;
        ind.vast->breedte = 1;
        ind.maaktitels();
        for (size_t g = 0; g < kolommen.size(); ++g) {
            // The column is made for one element more than there are classes. The loop fills the
            // first klassen elements and leaves the last one as the constructor made it.
            auto k = std::make_unique<tfrekcolumn>(klassen + 1);
            for (int i = 0; i < klassen; ++i)
                k->frek[size_t(i)] = kolommen[g][size_t(i)];
            // The total has to be counted after the classes are filled: it is what the group names
            // show, as in "g1(6)" for the counts 1, 2 and 3.
            k->teltotaal();
            dg.frekwenties.Add(std::move(k));
            dg.groepnamen.push_back("g" + std::to_string(g + 1));
        }
        // The class sums exist only with two or more groups; for a single group totaal stays
        // unset.
        if (kolommen.size() > 1) {
            dg.totaal = std::make_unique<tfrekcolumn>(klassen + 1);
            dg.frekwenties.maaktotaal(*dg.totaal);
        }
        dg.gesplitst = schikking;
        // This constructor does not run pasbedieningaan, which otherwise decides whether markers
        // may show, so the flag is set directly.
        dg.bediening.markeringenzichtbaar = true;
    }
};

// A diagram of a variable of a data set, prepared as the window does it.
std::unique_ptr<tdiagram> maakdiagramvan(tsetup& d, tvariabele* v, uint8_t schikking, bool staaf = true)
{
    // The steps build on each other: the extremes and the division come first, then the bar and
    // arrangement choice, then the counting, the control state and the statistics. The switches
    // for percentages, cumulative, curve and markers are left to the caller.
    auto dg = std::make_unique<tdiagram>();
    d.bepaalextremen(*v);
    dg->indeling = tindeling::Createkopie(*v->indeling);
    dg->indeling->variabele = v;
    // A division that a test has designed itself, such as nine classes of 2.5 from 0, passes
    // through this with its class count intact; a new one gets a count from the number of values.
    pasklassenregeltoe(*dg->indeling, *v);
    dg->staaf = staaf;
    dg->gesplitst = schikking;
    // An ASSERT returns without a value and so cannot be used in a function that returns a
    // pointer. A failed count is recorded as a test failure, but the steps below still run.
    EXPECT_TRUE(dg->maakuitvoer(d));
    // This reads staaf and gesplitst and may switch off the curve or the cumulative form. Tests
    // that want those switches on whatever the controls allow set them after this function has
    // returned.
    dg->pasbedieningaan(d, *actiefprofiel);
    dg->maakstatistiek(d);
    return dg;
}

// Every position of a laid-out picture, to check that none is out of range.
std::vector<int64_t> diagramcoordinaten(const tdiagrambeeld& b)
{
    // The positions are widened to 64 bits, so that taking the absolute value of the most negative
    // 32-bit number cannot overflow in the range check.
    std::vector<int64_t> c;
    auto rect = [&](const tdiagramrechthoek& r) { c.insert(c.end(), {r.x1, r.y1, r.x2, r.y2}); };
    for (const auto& r : b.staven)
        rect(r);
    for (const auto& r : b.kleurvlakken)
        rect(r);
    for (const auto& l : b.lijnen)
        for (const QPoint& p : l.punten)
            c.insert(c.end(), {p.x(), p.y()});
    for (const auto& band : b.banden)
        for (const QPoint& p : band.hoeken)
            c.insert(c.end(), {p.x(), p.y()});
    for (const QPoint& p : b.normaalkromme)
        c.insert(c.end(), {p.x(), p.y()});
    for (const auto& m : b.markeringen)
        c.insert(c.end(), {m.x, m.ya});
    for (const auto& t : b.staaflabels)
        c.insert(c.end(), {t.x, t.y});
    c.insert(c.end(), {b.xas.xbegin, b.xas.xeind, b.xas.ybegin, b.yas.boven, b.yas.onder, b.yas.breedte});
    for (const auto& t : b.xas.teksten)
        c.insert(c.end(), {t.links, t.rechts});
    return c;
}

} // namespace

// Googletest builds a new fixture for each TEST_F, so profiel and punt are set up before and
// released after each test. The tests that use actiefprofiel directly, some of which change it,
// all stand on this fixture.
class Diagram : public ::testing::Test {
protected:
    Profiel profiel;
    bouwer::Punt punt;
    // Passed to maakdiagrambeeld where a test checks positions only: the layout then needs no
    // canvas and nothing is painted.
    tvastemaat maat{96};
};

// A count that lies on a step moves to the next one: 5 gives 10 and 30 gives 50, while 29 still
// gives 30. Zero and negative counts give the lowest top, 5. The largest 32-bit count has no room
// for a higher top and gives 2147483600, just below itself.
TEST(DiagramSchaal, RoundedTopsOneStepAboveTheLargest)
{
    struct geval {
        int64_t f;
        int32_t top;
    } const aantallen[] = {{0, 5},    {4, 5},     {5, 10},    {10, 15},  {29, 30},         {30, 50},
                           {79, 100}, {80, 100},  {120, 150}, {-3, 5},   {2147483647, 2147483600}};
    for (const auto& g : aantallen)
        EXPECT_EQ(rondaantalschaal(g.f), g.top) << g.f;
    // Percentages have an extra step at 25 and one exception to moving up: exactly 100 stays 100,
    // so a full column reaches the top of the plot. Above that the scale goes on, 120 giving 150,
    // and NaN and negative values fall back to 5.
    struct pgeval {
        ext p, top;
    } const procenten[] = {{0, 5},  {20, 25}, {29.9L, 30}, {30, 50}, {40, 50},  {79.9L, 100},
                           {85, 100}, {100, 100}, {120, 150}, {NAN, 5}, {-1, 5}};
    for (const auto& g : procenten)
        EXPECT_EQ(rondprocentschaal(g.p), g.top) << double(g.p);
}

// Largest count or percentage per arrangement; with "Cumulatief" the column
// totals, in the stacked arrangement the class sums.
TEST_F(Diagram, ScaleOfEveryArrangement)
{
    struct geval {
        const char* naam;
        uint8_t schikking;
        bool procenten, cumulatief;
        // The first number is the largest value itself, the second its rounded top: 12 gives 15,
        // 17 gives 20, 20 gives 25 and 38 gives 50. In the cumulative cases 20 is the larger of
        // the group totals 18 and 20, and 38 is their sum.
        int32_t maxfrequentie, ymax;
        // Filled whether or not percentages are shown, which is why the first two cases expect the
        // same result. Side by side the largest share is 12 / 20 = 60 %, which gives 75.
        ext maxprocent;
    } const gevallen[] = {
        {"side by side", diagramnaastelkaar, false, false, 12, 15, 75},
        {"side by side, %", diagramnaastelkaar, true, false, 12, 15, 75},
        {"cumulative", diagramnaastelkaar, false, true, 20, 25, 100},
        {"grid, cumulative %", diagramrooster, true, true, 20, 25, 100},
        {"stacked", diagramgestapeld, false, false, 17, 20, 100},
        {"stacked, cumulative", diagramgestapeld, false, true, 38, 50, 100},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Group 1 has 18 values, its largest class 10 (55.6 %); group 2 has 20,
        // its largest class 12 (60 %); the class sums are 7, 14 and 17.
        handdiagram h({{3, 10, 5}, {4, 4, 12}}, g.schikking);
        h.dg.procenten = g.procenten;
        h.dg.cumulatief = g.cumulatief;
        const tdiagramschaal s = h.dg.bepaalschaal();
        EXPECT_EQ(s.maxfrequentie, g.maxfrequentie);
        EXPECT_EQ(s.ymax, g.ymax);
        EXPECT_EQ(s.maxprocent, g.maxprocent);
    }
}

// Values 1..6 three times each: the fitted curve's peak N w / (s sqrt(2 pi))
// = 4.0865 (R: 18 / (sd(rep(1:6, 3)) * sqrt(2 * pi))) is above the largest
// class (3), so the count scale rises from 5 to 10 and the percentage scale
// from 20 to 25 (peak 22.70 %).
TEST_F(Diagram, NormalCurveRaisesTheScaleAndStaysInThePlot)
{
    tsetup d;
    tvariabele* x = bouwer::voegtoe(d, "x", soortgeheel);
    std::vector<int32_t> w;
    for (int i = 0; i < 3; ++i)
        for (int k = 1; k <= 6; ++k)
            w.push_back(k);
    voegints(d, x, w);
    x->indeling->variabele = x;
    x->indeling->vast->klassen = 6;
    x->indeling->vast->start = 1;
    x->indeling->vast->breedte = 1;
    // One undivided group: the control state does not offer the curve once the data are split.
    auto dg = maakdiagramvan(d, x, diagramenkel);
    ASSERT_TRUE(dg->bediening.normaalzichtbaar && dg->bediening.normaalbeschikbaar);
    // Without the curve the largest class, 3, gives top 5. With it the peak of 4.0865 is rounded
    // up to 5, and 5 lies on a step and so gives 10. In percentages the largest class is 3 / 18 =
    // 16.67 %, top 20, and the curve's 22.70 % lifts that to 25.
    struct geval {
        bool normaal, procenten;
        int32_t maxfrequentie, ymax;
        ext maxprocent;
    } const gevallen[] = {
        {false, false, 3, 5, 20},
        {true, false, 5, 10, 20},  // the percentage scale is not shown
        {true, true, 5, 10, 25},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.normaal << g.procenten);
        // The switches are set after pasbedieningaan has run and read again by each call of
        // bepaalschaal and maakdiagrambeeld, so one counted diagram serves all three cases.
        dg->normaal = g.normaal;
        dg->procenten = g.procenten;
        const tdiagramschaal s = dg->bepaalschaal();
        EXPECT_EQ(s.maxfrequentie, g.maxfrequentie);
        EXPECT_EQ(s.ymax, g.ymax);
        EXPECT_EQ(s.maxprocent, g.maxprocent);
        const tdiagrambeeld b = maakdiagrambeeld(*dg, maat, 640, 480, clWhite);
        if (!g.normaal) {
            EXPECT_TRUE(b.normaalkromme.empty());
            continue;
        }
        // The checks below need points: with an empty curve the highest position would keep its
        // starting value and the comparisons would say nothing about the picture.
        ASSERT_EQ(b.normaalkromme.size(), 101u);
        // Pixel y grows downwards, so the highest point is the one with the smallest y, and both
        // searches start from a value far below the picture.
        int hoogstekromme = 1 << 30, hoogstestaaf = 1 << 30;
        for (const QPoint& p : b.normaalkromme)
            hoogstekromme = std::min(hoogstekromme, p.y());
        for (const auto& r : b.staven)
            hoogstestaaf = std::min(hoogstestaaf, std::min(r.y1, r.y2));
        EXPECT_LT(hoogstekromme, hoogstestaaf);
        // The curve rises above the bars but may not leave the plot at the top, which is what the
        // raised scale is for.
        EXPECT_GE(hoogstekromme, b.yas.boven);
        // The peak stands where the mean is: 3.5 lies 3/6 along the axis.
        int links = 1 << 30, rechts = -(1 << 30);
        // Near its peak the curve is so flat that several points can share the same pixel row. The
        // middle between the leftmost and the rightmost of them is taken as the place of the peak,
        // with two pixels of tolerance for rounding.
        for (const QPoint& p : b.normaalkromme)
            if (p.y() == hoogstekromme) {
                links = std::min(links, p.x());
                rechts = std::max(rechts, p.x());
            }
        EXPECT_NEAR((links + rechts) / 2, b.xas.geefx(3.5L), 2);
    }
}

// Grids of 2 to 5 columns; the other arrangements draw one diagram.
TEST_F(Diagram, ArrangementsOfOneToSixGroupsAndMore)
{
    struct geval {
        int groepen;
        // The picture is 800 by 600 and the rows share 568 pixels of its height: 284 each for two,
        // 189 for three, 142 for four. A single group still gets a grid of two columns and so
        // fills the left half.
        int kolommen, rijen, celbreedte, celhoogte;
        // The left and top of each cell. An offset is taken from the full width and is not a
        // multiple of the rounded cell width: the third column starts at 800 * 2 / 3 = 533, where
        // 2 * 266 would give 532. An empty list leaves the offsets unchecked.
        std::vector<std::pair<int, int>> cellen;
    } const gevallen[] = {
        {1, 2, 1, 400, 568, {{0, 0}}},
        {2, 2, 1, 400, 568, {{0, 0}, {400, 0}}},
        {3, 2, 2, 400, 284, {{0, 0}, {400, 0}, {0, 284}}},
        {4, 2, 2, 400, 284, {{0, 0}, {400, 0}, {0, 284}, {400, 284}}},
        {5, 3, 2, 266, 284, {{0, 0}, {266, 0}, {533, 0}, {0, 284}, {266, 284}}},
        {6, 3, 2, 266, 284, {{0, 0}, {266, 0}, {533, 0}, {0, 284}, {266, 284}, {533, 284}}},
        {9, 3, 3, 266, 189, {}},
        {10, 4, 3, 200, 189, {}},
        {17, 5, 4, 160, 142, {}},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.groepen);
        handdiagram h(std::vector<std::vector<int32_t>>(size_t(g.groepen), {1, 2, 3}), diagramrooster);
        const tdiagrambeeld b = maakdiagrambeeld(h.dg, maat, 800, 600, clWhite);
        EXPECT_EQ(b.kolommen, g.kolommen);
        EXPECT_EQ(b.rijen, g.rijen);
        EXPECT_EQ(b.celbreedte, g.celbreedte);
        EXPECT_EQ(b.celhoogte, g.celhoogte);
        // The number of cells has to be right before the loops index them by group, hence ASSERT.
        ASSERT_EQ(int(b.cellen.size()), g.groepen);
        for (size_t i = 0; i < g.cellen.size(); ++i)
            EXPECT_EQ(std::make_pair(b.cellen[i].dx, b.cellen[i].dy), g.cellen[i]) << i;
        // Each cell has its colour square and its name with its total.
        ASSERT_EQ(int(b.groepteksten.size()), g.groepen);
        EXPECT_EQ(b.groepteksten[0].tekst, "g1(6)");
        // With one group the remainder is 0 and the first square, red, is checked; with more
        // groups it is 1 and the second square must be blue.
        EXPECT_EQ(b.kleurvlakken[1 % g.groepen].kleur, g.groepen > 1 ? clBlue : clRed);
        // Three bars per group, inside its cell.
        ASSERT_EQ(int(b.staven.size()), 3 * g.groepen);
        for (int i = 0; i < g.groepen; ++i)
            for (int k = 0; k < 3; ++k) {
                // Bars are stored group by group and within a group class by class, so class k of
                // group i has index 3 * i + k.
                const auto& r = b.staven[size_t(3 * i + k)];
                // Bar positions are positions in the whole picture, with the cell's offset already
                // added.
                EXPECT_GE(std::min(r.x1, r.x2), b.cellen[size_t(i)].dx);
                EXPECT_LE(std::max(r.x1, r.x2), b.cellen[size_t(i)].dx + b.celbreedte);
            }
        // The arrangement can change without counting again: the layout reads gesplitst at each
        // call. These two use a single cell, while the names of all groups stay.
        for (const uint8_t s : {diagramnaastelkaar, diagramgestapeld}) {
            h.dg.gesplitst = s;
            const tdiagrambeeld een = maakdiagrambeeld(h.dg, maat, 800, 600, clWhite);
            EXPECT_EQ(een.cellen.size(), 1u);
            EXPECT_EQ(int(een.groepteksten.size()), g.groepen);  // the legend
        }
    }
}

TEST_F(Diagram, SideBySideSharesEachSlot)
{
    handdiagram h({{2, 4, 6}, {1, 1, 1}, {5, 0, 3}}, diagramnaastelkaar);
    const tdiagrambeeld b = maakdiagrambeeld(h.dg, maat, 800, 600, clWhite);
    // Group 3 has a zero in its second class and still gets a bar there, of no height. The index 3
    // * g + 1 depends on that.
    ASSERT_EQ(b.staven.size(), 9u);
    const txaslabel& slot = b.xas.teksten[1];
    for (int g = 0; g < 3; ++g) {
        const auto& r = b.staven[size_t(3 * g + 1)];
        // The slot less two pixels is divided by multiplying before dividing, so the right edge of
        // one bar is the left edge of the next and no rounding gap appears. A slot of 61 pixels
        // leaves 59, with edges at 0, 19, 39 and 59.
        EXPECT_EQ(r.x1, (slot.rechts - slot.links - 2) * g / 3 + slot.links);
        EXPECT_EQ(r.x2, (slot.rechts - slot.links - 2) * (g + 1) / 3 + slot.links);
        EXPECT_EQ(r.kleur, (std::array<TColor, 3>{clRed, clBlue, clFuchsia})[size_t(g)]);
        // A bar is stored from its foot to its top: y1 lies on the axis and y2 is the end that
        // follows the count.
        EXPECT_EQ(r.y1, b.xas.ybegin);
    }
    // Count 4 of 15 on the axis's height: y = base - 4 * hoogte div ymax.
    EXPECT_EQ(b.staven[1].y2, b.xas.ybegin - 4 * b.xas.hoogte / b.schaal.ymax);
}

// Every class with values reaches the top; a class without any draws nothing.
TEST_F(Diagram, StackedPercentagesReachTheTop)
{
    // The second class is zero in all three groups. Counted per class it has no total to take a
    // share of; in the cumulative form it carries the counts of the first class and is full like
    // the others.
    for (const bool cumulatief : {false, true}) {
        SCOPED_TRACE(cumulatief);
        handdiagram h({{2, 0, 7, 1}, {3, 0, 1, 1}, {1, 0, 3, 9}}, diagramgestapeld);
        h.dg.procenten = true;
        h.dg.cumulatief = cumulatief;
        const tdiagrambeeld b = maakdiagrambeeld(h.dg, maat, 800, 600, clWhite);
        for (int k = 0; k < 4; ++k) {
            int top = b.xas.ybegin, segmenten = 0;
            // The segments of one class are found by their left edge, one pixel inside the slot.
            // The smallest y2 among them is the top of the stack.
            for (const auto& r : b.staven)
                if (r.x1 == b.xas.teksten[size_t(k)].links + 1) {
                    top = std::min(top, r.y2);
                    ++segmenten;
                }
            if (k == 1 && !cumulatief) {
                EXPECT_EQ(segmenten, 0);
                continue;
            }
            // An exact comparison: rounding the separate segments may not leave the stack a pixel
            // short of the top.
            EXPECT_EQ(top, b.yas.boven) << k;
        }
        h.dg.staaf = false;
        const tdiagrambeeld banden = maakdiagrambeeld(h.dg, maat, 800, 600, clWhite);
        // Three groups over four classes give 12 bands. Without cumulation the class that has no
        // values drops out, which leaves 3 * 3 = 9.
        EXPECT_EQ(banden.banden.size(), cumulatief ? 12u : 9u);
        // Stacked bands offer no points for the mouse read-out.
        EXPECT_TRUE(banden.posities.empty());
    }
}

// Bars stand on the axis with a tenth of a centred slot free on each side;
// bound slots touch; labels only where they fit.
TEST_F(Diagram, BarsAndTheirLabels)
{
    handdiagram h({{3, 123456789, 5}}, diagramenkel);
    const tdiagrambeeld b = maakdiagrambeeld(h.dg, maat, 200, 300, clWhite);
    ASSERT_EQ(b.staven.size(), 3u);
    const txaslabel& s0 = b.xas.teksten[0];
    // Left minus right makes g negative, so subtracting it moves the left edge inwards and adding
    // it does the same on the right. For a slot from 10 to 68 the tenth is -5.8, cut off to -5,
    // and the bar runs from 15 to 63.
    const int g = int(std::trunc((s0.links - s0.rechts) * 0.1));
    EXPECT_EQ(b.staven[0].x1, s0.links - g);
    EXPECT_EQ(b.staven[0].x2, s0.rechts + g);
    EXPECT_EQ(b.staven[0].kleur, clRed);  // the profile's bar colour
    ASSERT_EQ(b.staaflabels.size(), 2u);   // the 9-digit count does not fit its slot
    EXPECT_EQ(b.staaflabels[0].tekst, "3");
    EXPECT_EQ(b.staaflabels[1].tekst, "5");
    // The label stands directly on the bar, one line height above its top.
    EXPECT_EQ(b.staaflabels[0].y, b.staven[0].y2 - b.regelhoogte);

    // With this switch the classes of a single group take the successive colours that otherwise
    // tell groups apart, so the third bar is fuchsia. The layout reads the profile at each call,
    // so the same diagram can be laid out again.
    actiefprofiel->showallcolor = true;
    h.dg.procenten = true;
    const tdiagrambeeld p = maakdiagrambeeld(h.dg, maat, 200, 300, clWhite);
    EXPECT_EQ(p.staven[2].kleur, clFuchsia);
    // The last class holds 5 of 123456794 values, a share that rounds to zero but is still
    // labelled.
    EXPECT_EQ(p.staaflabels.back().tekst, "0.0%");
    h.dg.cumulatief = true;
    // The picture is made 4000 wide so that the longer cumulative labels fit their slots too.
    const tdiagrambeeld c = maakdiagrambeeld(h.dg, maat, 4000, 300, clWhite);
    EXPECT_EQ(c.staaflabels.back().tekst, "100.0 %");
    // The last cumulative share is exactly 100 %, and the percentage scale keeps 100 as its top,
    // so the bar fills the plot.
    EXPECT_EQ(c.staven.back().y2, c.yas.boven);
}

// Line diagrams: points at the slot middles, or at the right edges from the
// axis when cumulative; the read-out finds the nearest within sqrt(200).
TEST_F(Diagram, LinePointsAndTheMouseReadOut)
{
    handdiagram h({{3, 7, 2}}, diagramenkel);
    h.dg.staaf = false;
    tdiagrambeeld b = maakdiagrambeeld(h.dg, maat, 400, 300, clWhite);
    // Without cumulation there is one read-out point for each class.
    ASSERT_EQ(b.posities.size(), 3u);
    EXPECT_TRUE(b.staven.empty() && b.staaflabels.empty());
    const txaslabel& s1 = b.xas.teksten[1];
    EXPECT_EQ(b.posities[1].x, (s1.links + s1.rechts) / 2);
    EXPECT_EQ(b.posities[1].waarde, 7);
    // The result is an index into posities, or -1 when no point is near enough. The squared
    // distances are 81 + 100 = 181 and 100 + 100 = 200, and the limit itself no longer counts as
    // near.
    EXPECT_EQ(zoekpositie(b, b.posities[1].x + 9, b.posities[1].y + 10), 1);   // 181 < 200
    EXPECT_EQ(zoekpositie(b, b.posities[1].x + 10, b.posities[1].y + 10), -1); // 200
    EXPECT_EQ(keuzepunttekst(b, b.posities[1]), "7");

    h.dg.cumulatief = true;
    h.dg.procenten = true;
    b = maakdiagrambeeld(h.dg, maat, 400, 300, clWhite);
    // Three classes give four points, since the cumulative line starts with a zero at the left
    // edge of the first class.
    ASSERT_EQ(b.posities.size(), 4u);
    EXPECT_EQ(b.posities[0].x, b.xas.teksten[0].links);
    EXPECT_EQ(b.posities[0].y, b.xas.ybegin);
    EXPECT_EQ(b.posities[0].waarde, 0);
    // In this cumulative picture the read-out point lies five pixels above the vertex of the line,
    // while the starting point is exactly on the axis.
    EXPECT_EQ(b.posities[1].y, b.lijnen[0].punten[1].y() - 5);
    EXPECT_EQ(b.posities[3].x, b.xas.teksten[2].rechts);
    // With percentages the stored value is a share from 0 to 1; keuzepunttekst turns it into a
    // percentage.
    EXPECT_EQ(b.posities[3].waarde, 1);
    tpositie p;
    // A position made by hand is enough here: the text comes from its value and from the
    // percentage setting kept in the picture b.
    p.waarde = 0.125L;
    EXPECT_EQ(keuzepunttekst(b, p), "12.5 %");

    // Side by side, the cumulative lines start on the axis with the value 0.
    handdiagram twee({{3, 7, 2}, {1, 1, 1}}, diagramnaastelkaar);
    twee.dg.staaf = false;
    twee.dg.cumulatief = true;
    const tdiagrambeeld n = maakdiagrambeeld(twee.dg, maat, 400, 300, clWhite);
    // Two groups with three classes and a starting point each give 2 * 4 = 8 positions in one
    // list, so the second group begins at index 4.
    ASSERT_EQ(n.posities.size(), 8u);
    EXPECT_EQ(n.posities[4].waarde, 0);
    EXPECT_EQ(n.lijnen[1].kleur, clBlue);
}

// Markers below the axis at the mean and the median of each shown group.
TEST_F(Diagram, MeanAndMedianMarkers)
{
    irisset iris;
    auto dg = maakdiagramvan(iris.d, iris.lengte, diagramenkel);
    ASSERT_TRUE(dg->bediening.markeringenzichtbaar);
    // Switched on after maakdiagramvan. The markers come in the order mean, median, as the checks
    // below rely on.
    dg->gemiddelde = dg->mediaan = true;
    const tdiagrambeeld b = maakdiagrambeeld(*dg, maat, 800, 600, clWhite);
    ASSERT_EQ(b.markeringen.size(), 2u);
    // R: mean(iris$Sepal.Length) = 5.843333, median 5.8
    EXPECT_EQ(b.markeringen[0].x, b.xas.geefx(5.8433333333333333L));
    EXPECT_EQ(b.markeringen[1].x, b.xas.geefx(5.8L));
    EXPECT_EQ(b.markeringen[0].ya, b.xas.ybegin);
    EXPECT_FALSE(b.markeringen[0].mediaan);
    // The size follows the line height, so markers grow along with the text on a finer device.
    EXPECT_EQ(b.markeringsgrootte, b.regelhoogte / 4 + 2);

    // In the grid each group's markers stand in its cell; side by side none.
    iris.d.gesplitst = false;
    bouwer::splits(iris.d, iris.soort);
    auto rooster = maakdiagramvan(iris.d, iris.lengte, diagramrooster);
    rooster->gemiddelde = true;
    const tdiagrambeeld r = maakdiagrambeeld(*rooster, maat, 800, 600, clWhite);
    // With the mean alone switched on there is one marker for each of the three species, in the
    // order of the groups.
    ASSERT_EQ(r.markeringen.size(), 3u);
    // R: tapply(iris$Sepal.Length, iris$Species, mean): 5.006 5.936 6.588
    EXPECT_EQ(r.markeringen[2].x, r.xas.geefx(6.588L) + r.cellen[2].dx);
    // The axis is measured within a cell but a marker within the whole picture, so the offset of
    // the cell is added in both directions.
    EXPECT_EQ(r.markeringen[2].ya, r.xas.ybegin + r.cellen[2].dy);
    auto naast = maakdiagramvan(iris.d, iris.lengte, diagramnaastelkaar);
    // The switch is on, yet nothing is drawn: the layout also follows markeringenzichtbaar, which
    // is off in this arrangement.
    naast->gemiddelde = true;
    EXPECT_FALSE(naast->bediening.markeringenzichtbaar);
    EXPECT_TRUE(maakdiagrambeeld(*naast, maat, 800, 600, clWhite).markeringen.empty());
}

// Counting per subgroup of two splits, in the order g1 x N2 + g2, with the
// names of both splits and the class sums.
TEST_F(Diagram, CountsPerSubgroupOfTwoSplits)
{
    tandset tand;
    bouwer::splits(tand.d, tand.supplement, tand.dosis);
    auto dg = maakdiagramvan(tand.d, tand.lengte, diagramrooster);
    // Two supplements times three doses. With N2 = 3, VC (g1 = 1) at 2 mg (g2 = 2) has index 1 * 3
    // + 2 = 5, the last name and the last statistics block.
    ASSERT_EQ(dg->aantalgroepen(), 6);
    EXPECT_EQ(dg->groepnamen, (std::vector<std::string>{"OJ 0,5 mg", "OJ 1 mg", "OJ 2 mg", "VC 0,5 mg", "VC 1 mg",
                                                        "VC 2 mg"}));
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(dg->frekwenties.Items(g)->totaal, 10);
    ASSERT_TRUE(dg->totaal);
    EXPECT_EQ(dg->totaal->totaal, 60);
    // The statistics are kept per subgroup in the same order as the frequency columns, so one
    // index serves for both.
    EXPECT_EQ(dg->groepstatistieken.size(), 6u);
    // R: with(ToothGrowth, tapply(len, list(supp, dose), mean))["VC", "2"] = 26.14
    EXPECT_NEAR(double(dg->groepstatistieken[5].blok->gemiddelde), 26.14, 1e-12);
    EXPECT_FALSE(dg->bediening.normaalzichtbaar);
    EXPECT_TRUE(dg->bediening.staafknoppenzichtbaar);
}

// One diagram goes through a series of states, and each call of pasbedieningaan works on what the
// previous one left behind. The order of the blocks therefore matters, and a switch that was
// cleared has to be set again before it can be tested.
TEST_F(Diagram, ControlState)
{
    tsetup d;
    tvariabele* c = bouwer::categorie(d, "c", {"a", "b"});
    tvariabele* r = bouwer::voegtoe(d, "r", soortreal);
    tvariabele* m = bouwer::voegtoe(d, "m", soortmultipunt);
    // The category c alternates between 1 and 2, r runs from 0 to 5, and m gets no values.
    for (int i = 0; i < 6; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(bouwer::o(c), 1 + i % 2);
        p->zetreal(bouwer::o(r), i);
    }
    // Nothing is counted here: the control state is worked out from the division's variable, the
    // switches, the data set and the profile.
    tdiagram dg;
    dg.indeling = std::make_unique<tindeling>();
    dg.indeling->variabele = c;
    dg.normaal = dg.gemiddelde = true;
    dg.pasbedieningaan(d, *actiefprofiel);
    // Visible and available are separate: for a category the curve's control is still shown but
    // cannot be used.
    EXPECT_TRUE(dg.bediening.normaalzichtbaar);
    EXPECT_FALSE(dg.bediening.normaalbeschikbaar);
    EXPECT_FALSE(dg.normaal);  // unchecked when it is not offered
    EXPECT_FALSE(dg.bediening.normpapierbeschikbaar);
    EXPECT_FALSE(dg.bediening.markeringenzichtbaar);
    EXPECT_FALSE(dg.bediening.indelingbeschikbaar);
    EXPECT_EQ(dg.bediening.caption, "Staafdiagram | Bestand : <Nieuw>");

    dg.indeling->variabele = m;  // a multipoint variable keeps its markers
    dg.pasbedieningaan(d, *actiefprofiel);
    EXPECT_TRUE(dg.bediening.markeringenzichtbaar);
    EXPECT_FALSE(dg.bediening.normaalbeschikbaar);

    dg.indeling->variabele = r;
    // The curve was unticked for the category, so it is set again to show that a real variable
    // keeps it.
    dg.normaal = dg.cumulatief = true;
    dg.staaf = false;
    dg.pasbedieningaan(d, *actiefprofiel);
    EXPECT_TRUE(dg.normaal);
    EXPECT_TRUE(dg.bediening.normpapierzichtbaar && dg.bediening.normpapierbeschikbaar);
    EXPECT_FALSE(dg.bediening.zorovuzebeschikbaar);  // "Cumulatief" is checked
    EXPECT_EQ(dg.bediening.menucaption, "Lijndiagram");
    // Taking "Cumulatief" away in the profile also unticks it in the diagram, and with it unticked
    // the control that it blocked becomes available again.
    actiefprofiel->selbol_hist_cumulatief = false;
    actiefprofiel->selbol_hist_normaliteit = false;
    dg.pasbedieningaan(d, *actiefprofiel);
    EXPECT_FALSE(dg.cumulatief);
    EXPECT_FALSE(dg.bediening.cumulatiefzichtbaar);
    EXPECT_FALSE(dg.bediening.normpapierzichtbaar);
    EXPECT_TRUE(dg.bediening.zorovuzebeschikbaar);

    // The split takes the curve away, although r is a real variable for which it was offered
    // before.
    bouwer::splits(d, c);
    dg.gesplitst = diagramgestapeld;
    dg.pasbedieningaan(d, *actiefprofiel);
    EXPECT_FALSE(dg.normaal);
    EXPECT_FALSE(dg.bediening.zorovuzebeschikbaar);
    // Which set of arrangement buttons shows depends on staaf: a line diagram gets the line
    // buttons in place of the bar buttons.
    EXPECT_TRUE(dg.bediening.lijnknoppenzichtbaar && !dg.bediening.staafknoppenzichtbaar);
    // The stacked arrangement alone blocked this control; side by side with the same split it is
    // available.
    dg.gesplitst = diagramnaastelkaar;
    dg.pasbedieningaan(d, *actiefprofiel);
    EXPECT_TRUE(dg.bediening.zorovuzebeschikbaar);
    EXPECT_EQ(dg.bediening.caption, "Lijndiagram | Bestand : <Nieuw> | Gesplitst op variabele c");
}

// volgsplitsing moves between a single diagram and the grid as a split comes and goes. A stacked
// arrangement already chosen survives as long as the data stay split, and once the split is gone
// it too returns to the single diagram.
TEST(DiagramKlassen, ArrangementFollowsTheSplit)
{
    tsetup d;
    tvariabele* c = bouwer::categorie(d, "c", {"a", "b"});
    tdiagram dg;
    dg.volgsplitsing(d);
    EXPECT_EQ(dg.gesplitst, diagramenkel);
    bouwer::splits(d, c);
    dg.volgsplitsing(d);
    EXPECT_EQ(dg.gesplitst, diagramrooster);
    dg.gesplitst = diagramgestapeld;
    dg.volgsplitsing(d);
    EXPECT_EQ(dg.gesplitst, diagramgestapeld);  // other arrangements stay
    d.gesplitst = false;
    dg.volgsplitsing(d);
    EXPECT_EQ(dg.gesplitst, diagramenkel);
}

TEST(DiagramKlassen, ClassCountOfANewDivision)
{
    tsetup d;
    tvariabele* v = bouwer::voegtoe(d, "x", soortreal);
    // The expected counts agree with a third of the number of values, rounded down and kept
    // between 2 and 10: 20 gives 6, 5 gives 1 and is raised to 2, 100 gives 33 and is cut to 10.
    for (const auto& [n, klassen] : std::vector<std::pair<int, int>>{{12, 4}, {5, 2}, {100, 10}, {20, 6}, {1, 2}}) {
        // A new division in each round, so that no class count from an earlier round can carry
        // over.
        tindeling deling;
        v->aantalwaarden = n;
        pasklassenregeltoe(deling, *v);
        EXPECT_EQ(deling.vast->klassen, klassen) << n;
    }
    // A division that already has a start and a class count is left alone. The variable still has
    // one value from the last round, which would give a new division 2 classes, so the 7 shows
    // that nothing was changed.
    tindeling ontworpen;
    ontworpen.vast->start = 0;
    ontworpen.vast->klassen = 7;
    pasklassenregeltoe(ontworpen, *v);
    EXPECT_EQ(ontworpen.vast->klassen, 7);
}

// A free division: bars show count / class width, the densest reaching the top.
TEST_F(Diagram, FreeDivisionDrawsDensities)
{
    tsetup d;
    tvariabele* x = bouwer::voegtoe(d, "x", soortreal);
    // Four values fall between 0 and 10 and four between 10 and 50. The equal counts make the
    // difference in height come from the class widths alone.
    voegreals(d, x, {1, 2, 3, 4, 12, 15, 30, 45});
    tindeling& deling = *x->indeling;
    deling.variabele = x;
    // Makes the division use the bounds in vrij in place of the fixed start and width.
    deling.keuze = 1;
    for (const char* g : {"0", "10", "50"})
        deling.vrij->Add(g);
    for (const bool gestapeld : {false, true}) {
        auto dg = maakdiagramvan(d, x, gestapeld ? diagramgestapeld : diagramenkel);
        const tdiagrambeeld b = maakdiagrambeeld(*dg, maat, 600, 400, clWhite);
        // Heights stand for count per unit of width here, so the counts along the y axis are left
        // out.
        EXPECT_FALSE(b.ylabels);
        ASSERT_EQ(b.staven.size(), 2u);
        // Densities 4 / 10 and 4 / 40: the first reaches the top.
        EXPECT_EQ(b.staven[0].y2, b.yas.boven);
        // The second density is 4 / 40 = 0.1. The density scale is in pixels and negative, since y
        // falls as a bar rises, so it is added to the axis position.
        EXPECT_EQ(b.staven[1].y2, b.xas.ybegin + int(std::nearbyint(0.1 * double(b.xas.dichtheidsschaal))));
    }
}

// Degenerate data never divide by zero or put a position out of range: no
// values, all values equal, one value, a zero-width class, a group without
// values, a picture too small to hold anything.
TEST_F(Diagram, GuardsAgainstDegenerateData)
{
    struct geval {
        const char* naam;
        std::vector<ext> waarden;
        std::vector<std::string> grenzen;  // free bounds, or none for a fixed division
    };
    const std::vector<geval> gevallen = {
        {"no values", {}, {}},
        {"all equal", {5, 5, 5, 5}, {}},
        {"one value", {7}, {}},
        {"zero-width class", {1, 2, 3}, {"0", "0", "10"}},
        {"huge values", {1e30L, -1e30L, 3}, {}},
    };
    for (const geval& g : gevallen) {
        tsetup d;
        tvariabele* x = bouwer::voegtoe(d, "x", soortreal);
        voegreals(d, x, g.waarden);
        if (!g.grenzen.empty()) {
            x->indeling->keuze = 1;
            for (const auto& s : g.grenzen)
                x->indeling->vrij->Add(s);
        }
        // Two arrangements, bars and lines, eight sets of switches and three sizes make 96
        // pictures for each data set. The grid is asked for although the data are not split.
        for (const uint8_t schikking : {diagramenkel, diagramrooster})
            for (const bool staaf : {true, false})
                for (int keuzes = 0; keuzes < 8; ++keuzes)
                    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{800, 600}, {5, 5}, {0, 0}}) {
                        SCOPED_TRACE(testing::Message() << g.naam << " " << int(schikking) << staaf << keuzes << " "
                                                        << w << "x" << h);
                        auto dg = maakdiagramvan(d, x, schikking, staaf);
                        // The bits of keuzes are the switches: 1 for percentages, 2 for cumulative
                        // and 4 for the curve and both markers together. Running from 0 to 7
                        // covers each combination.
                        dg->procenten = keuzes & 1;
                        dg->cumulatief = keuzes & 2;
                        // Set after the control state was worked out, so the curve and markers are
                        // asked for even with data for which the controls would not offer them.
                        dg->normaal = dg->gemiddelde = dg->mediaan = keuzes & 4;
                        const tdiagrambeeld b = maakdiagrambeeld(*dg, maat, w, h, clWhite);
                        for (const int64_t c : diagramcoordinaten(b))
                            ASSERT_LE(std::abs(c), 16000);
                        // A division by a zero total would show up here as NaN or infinity.
                        for (const auto& p : b.posities)
                            ASSERT_TRUE(std::isfinite(double(p.waarde)));
                        // The bitmap is at least one pixel in each direction, while the drawing
                        // still receives the real size, including 0 by 0.
                        TBitmap bitmap(std::max(1, w), std::max(1, h));
                        // Point 0 is passed as the chosen one in each combination, whether or not
                        // the picture has read-out points, so the drawing must cope with an index
                        // that has no point behind it.
                        EXPECT_TRUE(tekenhist(bitmap.Canvas(), *dg, w, h, clWhite, 0));
                    }
    }
}

// The second group has total 0, so a percentage of it would divide by zero.
TEST_F(Diagram, GroupWithoutValuesInPercentages)
{
    handdiagram h({{2, 3}, {0, 0}}, diagramrooster);
    h.dg.procenten = true;
    const tdiagrambeeld b = maakdiagrambeeld(h.dg, maat, 800, 600, clWhite);
    EXPECT_EQ(b.staven.size(), 2u);  // the empty group draws no bars
    EXPECT_EQ(b.groepteksten[1].tekst, "g2(0)");
    // The rule that an empty group draws no bars also holds where the groups share the slots.
    h.dg.gesplitst = diagramnaastelkaar;
    EXPECT_EQ(maakdiagrambeeld(h.dg, maat, 800, 600, clWhite).staven.size(), 2u);
}

// A title moves the plot down by its height; nothing is drawn over it.
TEST_F(Diagram, TitleMovesThePictureDown)
{
    irisset iris;
    auto dg = maakdiagramvan(iris.d, iris.lengte, diagramenkel);
    dg->normaal = dg->gemiddelde = true;
    // The same diagram is laid out with and without a title, so any difference between the two
    // pictures comes from the title.
    const tdiagrambeeld zonder = maakdiagrambeeld(*dg, maat, 800, 600, clWhite);
    dg->titel = "Kelkbladen";
    const tdiagrambeeld met = maakdiagrambeeld(*dg, maat, 800, 600, clWhite);
    ASSERT_GT(met.titelhoogte, 0);
    EXPECT_EQ(met.cellen[0].dy, met.titelhoogte);
    // Bars and curve are positions in the whole picture, while yas.boven is measured within the
    // cell, so the title height is added for the comparison.
    for (const auto& r : met.staven)
        EXPECT_GE(std::min(r.y1, r.y2), met.titelhoogte + met.yas.boven);
    for (const QPoint& p : met.normaalkromme)
        EXPECT_GE(p.y(), met.titelhoogte + met.yas.boven);
    // The axis line keeps its place: the plot is shorter by the title.
    EXPECT_EQ(met.xas.ybegin + met.titelhoogte, zonder.xas.ybegin);
    EXPECT_EQ(met.markeringen[0].ya, met.xas.ybegin + met.titelhoogte);
}

// Classes of 2.5 on whole numbers: the axis names the bounds the values are
// counted by, and the values above the last class are said on the picture.
TEST_F(Diagram, ValuesOutsideTheClassesAreSaidAndTheAxisShowsTheRealBounds)
{
    tsetup d;
    tvariabele* v = bouwer::voegtoe(d, "ozon", soortgeheel);
    for (int i = 1; i <= 30; ++i)
        d.voegrecordtoe()->zetint(bouwer::o(v), i);
    d.voegrecordtoe()->zetint(bouwer::o(v), ontbrekendint);  // no value: not counted
    tpersoon* uit = d.voegrecordtoe();
    uit->zetint(bouwer::o(v), 40);
    uit->meetellen = false;  // not selected: not counted
    // Nine classes of 2.5 from 0 end at 22.5, so the values 23 to 30 fall outside, eight in all.
    v->indeling->vast->klassen = 9;
    v->indeling->vast->start = 0;
    v->indeling->vast->breedte = 2.5L;
    auto dg = maakdiagramvan(d, v, diagramenkel);
    // [0, 2.5) holds 1 and 2, [2.5, 5) 3 and 4, [5, 7.5) 5 to 7 ... [20, 22.5) 20 to 22.
    const tfrekcolumn& k = *dg->frekwenties.Items(0);
    EXPECT_EQ(std::vector<int32_t>(k.frek.begin(), k.frek.begin() + 9), (std::vector<int32_t>{2, 2, 3, 2, 3, 2, 3, 2, 3}));
    // Values outside the classes belong to this total: 22 inside and 8 outside make 30. The
    // missing value and the 40 of the person who is not selected are left out of both numbers.
    EXPECT_EQ(dg->geteldewaarden, 30);
    EXPECT_EQ(dg->buitenklassen, 8);
    EXPECT_EQ(dg->buitenklassentekst(), "8 van de 30 waarden liggen buiten de klassen");

    // Checked at two widths, since the room for the axis labels and the note depends on the width.
    for (const auto& [breedte, hoogte] : {std::pair{1024, 700}, std::pair{1366, 700}}) {
        SCOPED_TRACE(breedte);
        // This canvas keeps the pieces drawn on it, so the test can look up where each text ended
        // up.
        topnamedoek doek(breedte, hoogte);
        tdiagrambeeld b;
        ASSERT_TRUE(tekenhist(doek.canvas(), *dg, breedte, hoogte, clWhite, -1, &b));
        std::vector<std::string> labels;
        for (const auto& l : b.xas.teksten)
            labels.push_back(l.tekst);
        // Nine classes have ten bounds, and each label carries a trailing space. The last one,
        // 22.5, is where the counting stops.
        EXPECT_EQ(labels, (std::vector<std::string>{"0.0 ", "2.5 ", "5.0 ", "7.5 ", "10.0 ", "12.5 ", "15.0 ", "17.5 ",
                                                    "20.0 ", "22.5 "}));
        const std::vector<std::string> t = doek.teksten();
        // The label has to be really painted and not just present in the layout.
        EXPECT_NE(std::find(t.begin(), t.end(), "22.5 "), t.end());
        // The note stands on a line of its own, above the plot and on the picture.
        const topnamestuk* notitie = nullptr;
        // The address of the piece found is kept after the loop and compared in the loop further
        // down. This works only while stukken() gives access to the same stored pieces at each
        // call.
        for (const topnamestuk& s : doek.stukken())
            if (s.soort == topnamesoort::tekst && s.tekst == dg->buitenklassentekst())
                notitie = &s;
        ASSERT_NE(notitie, nullptr);
        EXPECT_TRUE(doek.vlak().contains(notitie->omtrek));
        // A smaller y is higher, so the bottom of the note has to lie at or above the top of the
        // plot, counted with the title height.
        EXPECT_LE(notitie->omtrek.bottom(), b.titelhoogte + b.yas.boven);
        for (const topnamestuk& s : doek.stukken())
            if (s.soort == topnamesoort::tekst && &s != notitie) {
                EXPECT_FALSE(s.omtrek.intersects(notitie->omtrek)) << s.tekst;
            }
    }

    // Classes that hold every value say nothing.
    dg->indeling->vast->klassen = 13;
    // Thirteen classes reach 32.5, beyond the largest value 30. The counts do not follow a changed
    // division by themselves, so they are made again.
    ASSERT_TRUE(dg->maakuitvoer(d));
    EXPECT_EQ(dg->buitenklassen, 0);
    EXPECT_EQ(dg->buitenklassentekst(), "");
    EXPECT_TRUE(maakdiagrambeeld(*dg, maat, 800, 600, clWhite).buitenklassen.tekst.empty());
}

// The pictures themselves: bar colours, the curve, the markers and the
// highlight on a real canvas.
TEST_F(Diagram, PaintedPictures)
{
    irisset iris;
    auto dg = maakdiagramvan(iris.d, iris.lengte, diagramenkel);
    dg->normaal = dg->gemiddelde = dg->mediaan = true;
    {
        TBitmap bitmap(800, 560);
        tdiagrambeeld b;
        // The -1 means that no point is highlighted, the same value zoekpositie gives for no
        // point. The layout used for the painting comes back through b.
        ASSERT_TRUE(tekenhist(bitmap.Canvas(), *dg, 800, 560, clWhite, -1, &b));
        const QImage& beeld = bitmap.Image();
        bewaarplaatje(beeld, "diagram-histogram.png");
        // The colours are counted as exact matches, so the thresholds lie low enough to leave room
        // for edges and for bars covered by other parts.
        EXPECT_GT(telkleur(beeld, qRgb(255, 0, 0)), 2000);  // red bars
        EXPECT_GT(telkleur(beeld, qRgb(0, 255, 0)), 10);    // the mean
        EXPECT_GT(telkleur(beeld, qRgb(0, 0, 255)), 10);    // the median
        EXPECT_GT(telkleur(beeld, qRgb(192, 192, 192)), 100);
    }
    // The same diagram goes on with its curve and marker switches still on; only the form changes,
    // and no new count is needed.
    dg->staaf = false;
    dg->cumulatief = true;
    {
        // The first drawing supplies the layout, from which a point in the middle of the line is
        // picked. The second, on a bitmap of the same size, highlights that point.
        TBitmap bitmap(800, 560);
        tdiagrambeeld b;
        ASSERT_TRUE(tekenhist(bitmap.Canvas(), *dg, 800, 560, clWhite, -1, &b));
        ASSERT_FALSE(b.posities.empty());
        const int i = int(b.posities.size()) / 2;
        TBitmap metkeuze(800, 560);
        ASSERT_TRUE(tekenhist(metkeuze.Canvas(), *dg, 800, 560, clWhite, i));
        const QImage& beeld = metkeuze.Image();
        bewaarplaatje(beeld, "diagram-lijn-cumulatief.png");
        // The box is sized by its text, so the area must be measured with the canvas it was
        // painted on.
        tcanvasmaat m(metkeuze.Canvas());
        const QRect gebied = keuzepuntgebied(b, m, i);
        EXPECT_GT(telkleur(beeld, qRgb(255, 255, 0), gebied), 500);  // the yellow box
        // As much yellow in the box area as in the whole picture means that none was painted
        // outside it.
        EXPECT_EQ(telkleur(beeld, qRgb(255, 255, 0)), telkleur(beeld, qRgb(255, 255, 0), gebied));
    }

    tandset tand;
    bouwer::splits(tand.d, tand.supplement, tand.dosis);
    for (const auto& [schikking, naam] : std::vector<std::pair<uint8_t, std::string>>{
             {diagramrooster, "diagram-rooster.png"},
             {diagramnaastelkaar, "diagram-naastelkaar.png"},
             {diagramgestapeld, "diagram-gestapeld.png"}}) {
        auto s = maakdiagramvan(tand.d, tand.lengte, schikking);
        s->gemiddelde = s->mediaan = true;
        TBitmap bitmap(900, 620);
        ASSERT_TRUE(tekenhist(bitmap.Canvas(), *s, 900, 620, clWhite));
        const QImage& beeld = bitmap.Image();
        bewaarplaatje(beeld, naam);
        // One colour for each of the six subgroups. Each has to be clearly present in all three
        // arrangements.
        for (const QRgb kleur : {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 128, 128),
                                 qRgb(0, 0, 128), qRgb(128, 0, 0)})
            EXPECT_GT(telkleur(beeld, kleur), 100) << naam << " " << std::hex << kleur;
    }
    auto lijnen = maakdiagramvan(tand.d, tand.lengte, diagramgestapeld, false);
    TBitmap bitmap(900, 620);
    ASSERT_TRUE(tekenhist(bitmap.Canvas(), *lijnen, 900, 620, clWhite));
    bewaarplaatje(bitmap.Image(), "diagram-gestapeld-lijn.png");
    // Only the arrangement changes; the columns counted for the stacked lines are drawn again side
    // by side.
    lijnen->gesplitst = diagramnaastelkaar;
    TBitmap naast(900, 620);
    ASSERT_TRUE(tekenhist(naast.Canvas(), *lijnen, 900, 620, clWhite));
    bewaarplaatje(naast.Image(), "diagram-naastelkaar-lijn.png");
}

// The same drawing on a 600-dpi PDF page: laid out with the printer's
// metrics (text six times as many pixels) and painted without failing.
TEST_F(Diagram, PaintsOnAPrinterPage)
{
    irisset iris;
    auto dg = maakdiagramvan(iris.d, iris.lengte, diagramenkel);
    dg->normaal = dg->gemiddelde = true;
    // The directory and the PDF in it are removed when map goes out of scope.
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString naam = map.filePath(QStringLiteral("diagram.pdf"));
    tdiagrambeeld b;
    {
        // The inner block matters: at its end the painter is destroyed before the writer, and the
        // PDF is then complete. Reading the file size while they still exist could give a file
        // that is not finished.
        QPdfWriter pdf(naam);
        // Resolution, page size and orientation are set before the painter starts on the first
        // page, so that the width and height passed to the drawing match that page.
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter p(&pdf);
        TCanvas c(p);
        // The canvas must take its resolution from the device behind the painter, since the text
        // sizes in the layout depend on it.
        ASSERT_EQ(c.Dpi(), 600);
        ASSERT_TRUE(tekenhist(c, *dg, pdf.width(), pdf.height(), clWhite, -1, &b));
    }
    EXPECT_GT(QFileInfo(naam).size(), 2000);
    TBitmap scherm(800, 560);
    tdiagrambeeld s;
    ASSERT_TRUE(tekenhist(scherm.Canvas(), *dg, 800, 560, clWhite, -1, &s));
    // The line height grows with the resolution of the device. More than five times the screen's
    // is asked, not an exact ratio, because line heights are rounded to whole pixels.
    EXPECT_GT(b.regelhoogte, 5 * s.regelhoogte);
    // The resolution changes sizes but not contents: the page has as many bars as the screen, and
    // the curve has its usual number of points.
    EXPECT_EQ(b.staven.size(), s.staven.size());
    EXPECT_EQ(b.normaalkromme.size(), 101u);
}
