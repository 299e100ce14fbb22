/*
 * Checks the dot plot on small data sets built in memory: where dots land, how groups share or
 * divide the plot, the box plot, the sliders and the handling of the mouse. A test fills a tsetup,
 * lets dotlegop attach it and compute the layout, and then asks dotbeeld for a description of the
 * picture, whose numbers are compared with values worked out by hand. The mouse tests compute that
 * picture before they press, because they aim at slider and dot positions taken from it. A few
 * tests also draw on an image and count pixels of a colour, and the last one feeds in degenerate
 * data and tiny windows.
 */
#include "charts/dotplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/setup.h"
#include "core/toeval.h"
#include "core/variabele.h"
#include "tests/charts/test_dotplothulp.h"
#include "tests/core/datasetbouwer.h"

using bouwer::o;

namespace {

constexpr int dottestbreedte = 800;
constexpr int dottesthoogte = 500;

// Adds one record per value in the order given, so in a fresh setup the index of a record is the
// index of its value; the tests use this to look up dots by record.
tvariabele* dotreeks(tsetup& d, const std::string& naam, const std::vector<double>& waarden)
{
    tvariabele* v = bouwer::voegtoe(d, naam, soortreal);
    v->decimalen = 1;
    for (const double w : waarden)
        d.voegrecordtoe()->zetreal(o(v), w);
    return v;
}

// A data set split on a category variable with one label per group; the
// values go to the groups in turn.
tvariabele* dotgroepen(tsetup& d, int groepen, const std::vector<double>& waarden, tvariabele*& groep)
{
    tvariabele* v = bouwer::voegtoe(d, "Waarde", soortreal);
    std::vector<std::string> labels;
    for (int g = 0; g < groepen; ++g)
        labels.push_back("G" + std::to_string(g + 1));
    groep = bouwer::categorie(d, "Groep", labels);
    for (size_t i = 0; i < waarden.size(); ++i) {
        tpersoon* r = d.voegrecordtoe();
        r->zetreal(o(v), waarden[i]);
        // Category codes count from 1: with two groups the indexes 0, 1, 2 get the codes 1, 2, 1.
        // The groep1 and groep2 numbers that the tests read after the split count from 0.
        r->zetint(o(groep), int32_t(i % size_t(groepen)) + 1);
    }
    bouwer::splits(d, groep);
    return v;
}

// The plot keeps a pointer to the setup, so d has to outlive p; the tests declare the setup first
// for that reason. Options such as gesplitst and straal are set before this call, as the layout is
// computed here. The canvas lives only for the duration of the call.
void dotlegop(tdotplot& p, tsetup& d, tvariabele* v, int breedte = dottestbreedte, int hoogte = dottesthoogte)
{
    p.setup = &d;
    p.variabele = v;
    p.maakuitvoer();
    TCanvas meten;
    p.prepareform(meten, breedte, hoogte);
}

// Returns the description by value, so it does not follow later changes to the plot. The call also
// brings the sliders up to date, which is why some tests call it and drop the result before they
// read pixelpositie or onder.
tdotbeeld dotbeeld(tdotplot& p)
{
    TCanvas meten;
    return p.berekenbeeld(meten);
}

// The pixel of a value on the first cell's axis, rounded half to even.
int dotpixel(const tdotlayout& L, double w)
{
    const t_as& as = L.as;
    // Linear interpolation between the two ends of the axis, which must span more than nothing. On
    // an axis from 2 to 9 the value 5.5 lies at 3.5 / 7, halfway between x1 and x2.
    return as.x1 + int(std::nearbyint((w - double(as.minimum)) * (as.x2 - as.x1) / double(as.maximum - as.minimum)));
}

} // namespace

class Dotplot : public Kaarttest {};

// ---- placement ----

TEST_F(Dotplot, WholeNumbersGetUnitTicksAndStackInColumns)
{
    tsetup d;
    tvariabele* v = bouwer::voegtoe(d, "Aantal", soortgeheel);
    for (const int w : {2, 3, 3, 3, 4})
        d.voegrecordtoe()->zetint(o(v), w);
    d.voegrecordtoe();  // no value, no dot
    tdotplot p;
    dotlegop(p, d, v);
    const tdotlayout& L = p.layout();

    // Ticks come out half a unit apart: first tick - 0.5 to largest + 0.5, step 1.
    EXPECT_FALSE(L.as.gelijkeverdeling);
    EXPECT_EQ(L.as.minimum, 1.5L);
    EXPECT_EQ(L.as.maximum, 4.5L);
    EXPECT_EQ(L.as.eerstestreep, 2);
    EXPECT_EQ(L.as.stap, 1);
    EXPECT_EQ(L.aantalpunten, 5);

    const auto& r = p.records();
    const int lengte = L.as.x2 - L.as.x1;
    // The x of a record is counted from the start of the axis and not from the edge of the window,
    // so x1 is not added. The value 3 lies at 1.5 / 3, half the axis length.
    EXPECT_EQ(r[1].x, int(std::nearbyint((3 - 1.5) / 3.0 * lengte)));
    for (const int i : {1, 2, 3})
        EXPECT_EQ(r[size_t(i)].x, r[1].x);
    // Heights are those of the centres above the axis. With a radius of 5 the lowest dot rests on
    // the axis at 5 and each next one in the column is a diameter of 10 higher.
    EXPECT_EQ(r[1].h, 5);
    EXPECT_EQ(r[2].h, 15);
    EXPECT_EQ(r[3].h, 25);
    EXPECT_EQ(r[0].h, 5);
    EXPECT_EQ(r[4].h, 5);
    // The record without a value keeps its place in the list, so the indexes of the others do not
    // shift.
    EXPECT_FALSE(r[5].geplaatst);
    EXPECT_EQ(L.schaal, 1);
}

TEST_F(Dotplot, CloseValuesRestOnTheShoulderAndTallColumnsAreCompressed)
{
    tsetup d;
    tvariabele* v = dotreeks(d, "Lengte", {10, 10.1, 20});
    tdotplot p;
    dotlegop(p, d, v);
    const auto& r = p.records();
    const int dx = r[1].x - r[0].x;
    // The two dots must differ in column and yet be less than a diameter apart; otherwise the
    // second would stand straight on top or fall back to the axis, and the height below would test
    // nothing.
    ASSERT_GT(dx, 0);
    ASSERT_LT(dx, 10);
    EXPECT_EQ(r[0].h, 5);
    // Touching circles of radius 5 have centres 10 apart, so Pythagoras gives the rise: with dx =
    // 6 it would be sqrt(100 - 36) = 8 and the height 13.
    EXPECT_EQ(r[1].h, 5 + int(std::nearbyint(std::sqrt(100.0 - dx * dx))));

    // Sixty equal values in a plot 300 high: the column is 595 high, the
    // room above the axis the cell height less five label lines.
    tsetup hoog;
    tvariabele* w = dotreeks(hoog, "Lengte", std::vector<double>(60, 7.0));
    tdotplot q;
    dotlegop(q, hoog, w, 400, 300);
    const tdotlayout& L = q.layout();
    const int ruimte = L.vakhoogte - 5 * L.lh;
    EXPECT_EQ(q.records().back().h, 5 + 10 * 59);
    EXPECT_NEAR(double(L.schaal), double(ruimte) / 595.0, 1e-12);
    const tdotbeeld b = dotbeeld(q);
    // Screen y grows downwards, so the smallest y is the top of the column. Starting from the axis
    // makes the comparison after the loop fail when there are no dots.
    int hoogste = L.vakken[0].asy;
    for (const tdotstip& s : b.vakken[0].stippen) {
        hoogste = std::min(hoogste, s.y);
        EXPECT_EQ(s.x, b.vakken[0].stippen[0].x);  // circles keep their column
    }
    // The top centre, 595 before scaling, comes out exactly at the available room because the
    // scale is that room divided by 595.
    EXPECT_EQ(hoogste, L.vakken[0].asy - ruimte);
}

TEST_F(Dotplot, SplitDataShareStacksInOnePlotAndNotPerGroup)
{
    tsetup d;
    tvariabele* groep = nullptr;
    // Records alternate between the two groups: 5 (G1), 5 (G2), 8 (G1), 9 (G2).
    tvariabele* v = dotgroepen(d, 2, {5, 5, 8, 9}, groep);

    // The setup is split but gesplitst of the plot is left off: the groups then show only as
    // colours and a legend, and the dots are stacked as one series.
    tdotplot een;
    dotlegop(een, d, v);
    EXPECT_FALSE(een.layout().pergroep);
    EXPECT_EQ(een.records()[0].h, 5);
    EXPECT_EQ(een.records()[1].h, 15);  // on top of the other group's dot
    EXPECT_EQ(een.statlijst().size(), 1u);  // statistics of all values together
    EXPECT_EQ(een.statlijst()[0].blok->aantal, 4);
    EXPECT_EQ(d.personen->items()[1]->groep1, 1);  // the split survives
    tdotbeeld b = dotbeeld(een);
    ASSERT_EQ(b.vakken[0].stippen.size(), 4u);
    EXPECT_EQ(b.vakken[0].stippen[0].kleur, clRed);
    EXPECT_EQ(b.vakken[0].stippen[1].kleur, clBlue);
    ASSERT_EQ(b.legenda.size(), 2u);
    EXPECT_EQ(b.legenda[1].tekst, "G2");
    EXPECT_TRUE(b.legenda[0].rond);

    tdotplot per;
    per.gesplitst = true;
    dotlegop(per, d, v);
    const tdotlayout& L = per.layout();
    ASSERT_TRUE(L.pergroep);
    ASSERT_EQ(L.vakken.size(), 2u);
    EXPECT_EQ(L.kolommen, 1);
    EXPECT_EQ(per.records()[0].h, 5);
    EXPECT_EQ(per.records()[1].h, 5);  // groups no longer push each other
    EXPECT_EQ(per.statlijst().size(), 2u);
    b = dotbeeld(per);
    ASSERT_EQ(b.vakken.size(), 2u);
    ASSERT_EQ(b.vakken[1].stippen.size(), 2u);
    // Dots within a cell keep the record number of the whole data set: the first dot of the second
    // cell is record 1, not 0.
    EXPECT_EQ(b.vakken[1].stippen[0].record, 1);
    EXPECT_EQ(b.vakken[1].stippen[0].y, L.vakken[1].asy - 5);
    EXPECT_EQ(b.vakken[1].astitel, "G2");
    EXPECT_TRUE(b.legenda.empty());

    // Without a split the same records are green.
    d.gesplitst = false;
    tdotplot los;
    dotlegop(los, d, v);
    EXPECT_EQ(dotbeeld(los).vakken[0].stippen[0].kleur, clGreen);
}

TEST_F(Dotplot, GroupCellsFillAGrid)
{
    struct geval {
        int groepen, kolommen, rijen;
    };
    // In the cases from four groups on, the columns are the square root rounded up and the rows
    // the groups divided by the columns, rounded up: 10 groups give 4 columns and 10 / 4 gives 3
    // rows. Two and three groups stay in a single column.
    for (const geval g : {geval{2, 1, 2}, geval{3, 1, 3}, geval{4, 2, 2}, geval{9, 3, 3}, geval{10, 4, 3},
                          geval{17, 5, 4}}) {
        SCOPED_TRACE(g.groepen);
        tsetup d;
        tvariabele* groep = nullptr;
        tvariabele* v = dotgroepen(d, g.groepen, std::vector<double>(size_t(g.groepen), 1.0), groep);
        tdotplot p;
        p.gesplitst = true;
        dotlegop(p, d, v, 1000, 700);
        const tdotlayout& L = p.layout();
        EXPECT_EQ(L.kolommen, g.kolommen);
        EXPECT_EQ(L.rijen, g.rijen);
        ASSERT_EQ(int(L.vakken.size()), g.groepen);
        const tdotvak& laatste = L.vakken.back();
        // Columns and rows count from 0 and the cells fill row by row. With ten groups the last
        // cell is in column 1 of row 2, so its axis starts at 40 plus one cell width and lies
        // three line heights above the bottom of the third row.
        EXPECT_EQ(laatste.x1, 40 + laatste.kolom * L.vakbreedte);
        EXPECT_EQ(laatste.asy, (laatste.rij + 1) * L.vakhoogte + L.titelhoogte - 3 * L.lh);
    }
}

TEST_F(Dotplot, TwoSplitsNumberTheCellsByBothGroups)
{
    tsetup d;
    tvariabele* v = bouwer::voegtoe(d, "Waarde", soortreal);
    tvariabele* a = bouwer::categorie(d, "A", {"a1", "a2"});
    tvariabele* b = bouwer::categorie(d, "B", {"b1", "b2", "b3"});
    // The first code runs 1, 1, 1, 2, 2, 2 and the second 1, 2, 3, 1, 2, 3, so each combination
    // occurs once. Record 4 is a2 b2, with group numbers 1 and 1, and its cell is 1 * 3 + 1 = 4.
    for (int i = 0; i < 6; ++i) {
        tpersoon* r = d.voegrecordtoe();
        r->zetreal(o(v), 3);
        r->zetint(o(a), i / 3 + 1);
        r->zetint(o(b), i % 3 + 1);
    }
    bouwer::splits(d, a, b);
    tdotplot p;
    p.gesplitst = true;
    dotlegop(p, d, v, 900, 600);
    const tdotlayout& L = p.layout();
    ASSERT_EQ(L.vakken.size(), 6u);
    EXPECT_EQ(L.vakken[4].g1, 1);
    EXPECT_EQ(L.vakken[4].g2, 1);
    EXPECT_EQ(L.vakken[4].titel, "a2 b2");
    const tdotbeeld beeld = dotbeeld(p);
    ASSERT_EQ(beeld.vakken[4].stippen.size(), 1u);
    EXPECT_EQ(beeld.vakken[4].stippen[0].record, 4);
    // The colour follows the combined cell number, so two groups that share a first or a second
    // category still differ.
    EXPECT_EQ(beeld.vakken[4].stippen[0].kleur, groepkleuren[4]);

    // One plot: squares in the legend, two titles joined by a blank.
    tdotplot een;
    dotlegop(een, d, v, 900, 600);
    const tdotbeeld eb = dotbeeld(een);
    ASSERT_EQ(eb.legenda.size(), 6u);
    EXPECT_FALSE(eb.legenda[0].rond);
    EXPECT_EQ(eb.legenda[5].tekst, "a2 b3");
    EXPECT_EQ(een.records()[5].h, 55);  // six equal values in one column
}

TEST_F(Dotplot, MoreThanTheMaximumOfDotsGivesTheMessageOnly)
{
    // Tries both sides of the limit: exactly the maximum is still drawn, one more is not.
    for (const int n : {maxdotpunten, maxdotpunten + 1}) {
        SCOPED_TRACE(n);
        tsetup d;
        std::vector<double> w;
        for (int i = 0; i < n; ++i)
            w.push_back(i % 50);
        tvariabele* v = dotreeks(d, "Waarde", w);
        tdotplot p;
        p.titel = "Veel";
        dotlegop(p, d, v);
        const bool teveel = n > maxdotpunten;
        // The count stays right even when no dot is placed, as the decision to show the message
        // rests on it.
        EXPECT_EQ(p.layout().aantalpunten, n);
        EXPECT_EQ(p.records()[0].geplaatst, !teveel);
        EXPECT_EQ(dotbeeld(p).teveel, teveel);
        const QImage beeld = tekenkaart(dottestbreedte, dottesthoogte, [&](TCanvas& c) {
            p.drawdotplot(c, clWhite);
        });
        // Data without a split have green dots, so the absence of this colour shows that none was
        // drawn.
        const int groen = tellenkleur(beeld, qRgb(0, 128, 0));
        if (teveel) {
            EXPECT_EQ(groen, 0);
            EXPECT_GT(tellendonker(beeld, QRect(100, 100, 200, 15)), 20);
            // Nothing below the message: no axis, no name.
            EXPECT_EQ(tellendonker(beeld, QRect(0, 130, dottestbreedte, dottesthoogte - 130)), 0);
            bewaarkaart(beeld, "dotplot-teveel.png");
        } else {
            EXPECT_GT(groen, 1000);
        }
    }
    EXPECT_EQ(dotteveelmelding(), "Te veel punten, maximum 2000");
}

// ---- box plot ----

TEST_F(Dotplot, BoxPlotNeedsFiveValuesAndItsWhiskersStopAtTheFences)
{
    // The box plot is returned as a copy, which it has to be because the picture it comes from is
    // a temporary. The plot and the setup belong to the caller, who still needs the layout
    // afterwards to turn expected values into pixels.
    auto boxvan = [](const std::vector<double>& w, bool uitschieters, tdotplot& p, tsetup& d) {
        tvariabele* v = dotreeks(d, "Waarde", w);
        p.boxplotzichtbaar = true;
        p.uitschieters = uitschieters;
        p.mediaaninterval = true;
        dotlegop(p, d, v);
        return dotbeeld(p).vakken.at(0).boxplot;
    };
    {
        tsetup d;
        tdotplot p;
        // Below five values each value gets a cross instead of a box, and the median interval is
        // left out although it was asked for.
        const tdotboxplot b = boxvan({1, 2, 3, 4}, false, p, d);
        EXPECT_TRUE(b.getekend);
        EXPECT_FALSE(b.metdoos);
        EXPECT_EQ(b.kruizen.size(), 4u);
        EXPECT_FALSE(b.metinterval);
    }
    {
        tsetup d;
        tdotplot p;
        const tdotboxplot b = boxvan({1, 2, 3, 4, 5}, false, p, d);
        EXPECT_TRUE(b.metdoos);
        EXPECT_TRUE(b.kruizen.empty());
        EXPECT_EQ(b.hoogte, 3 * p.layout().aslh);
        // The box is three axis lines high and starts four above the axis, which leaves one line
        // free between the two.
        EXPECT_EQ(b.top, p.layout().vakken[0].asy - 4 * p.layout().aslh);
    }
    // 1..7 and X: Q1 = 2.5 and Q3 = 6.5 (medians of the halves), so the
    // upper fence is 6.5 + 1.5 * 4 = 12.5.
    for (const double x : {12.5, 13.0}) {
        SCOPED_TRACE(x);
        tsetup d;
        tdotplot p;
        const tdotboxplot b = boxvan({1, 2, 3, 4, 5, 6, 7, x}, true, p, d);
        auto X = [&](double w) { return dotpixel(p.layout(), w); };
        EXPECT_EQ(b.xq1, X(2.5));
        EXPECT_EQ(b.xq3, X(6.5));
        EXPECT_EQ(b.xmediaan, X(4.5));
        // The lower fence is 2.5 - 1.5 * 4 = -3.5, below all values, so the left whisker ends at
        // the smallest one.
        EXPECT_EQ(b.xlinks, X(1));
        // A value on the fence still belongs to the whisker. At 13 it lies outside: it becomes a
        // cross and the whisker draws back to 7, the largest value within the fence.
        if (x == 12.5) {
            EXPECT_EQ(b.xrechts, X(12.5));
            EXPECT_TRUE(b.kruizen.empty());
        } else {
            EXPECT_EQ(b.xrechts, X(7));
            EXPECT_EQ(b.kruizen, std::vector<int32_t>{X(13)});
        }
        // Median interval: 4.5 -+ 1.5 * 4 / sqrt(8).
        EXPECT_EQ(b.xinterval1, X(4.5 - 6 / std::sqrt(8.0)));
        // 6 / sqrt(8) is about 2.12, so the interval runs from 2.38 to 6.62. That is wider than
        // the box from 2.5 to 6.5, and it must not be cut off at the edges of the box.
        EXPECT_EQ(b.xinterval2, X(4.5 + 6 / std::sqrt(8.0)));
    }
    // Q1 4.8 and Q3 5.2, held as a data file holds them (the extended real
    // nearest each one-decimal value): the fence 5.2 + 1.5 x 0.4 = 5.8 is not
    // exact in binary, yet the value on it is the whisker's end; the same
    // negated for the lower fence.
    for (const ext teken : {1.0L, -1.0L}) {
        SCOPED_TRACE(double(teken));
        tsetup d;
        tvariabele* v = bouwer::voegtoe(d, "Waarde", soortreal);
        v->decimalen = 1;
        for (const int tiende : {47, 48, 48, 50, 50, 52, 52, 58})
            d.voegrecordtoe()->zetreal(o(v), teken * ext(tiende) / 10);
        tdotplot p;
        p.boxplotzichtbaar = p.uitschieters = true;
        dotlegop(p, d, v);
        const tdotboxplot b = dotbeeld(p).vakken.at(0).boxplot;
        EXPECT_TRUE(b.kruizen.empty());
        // Negating the values swaps the sides: the quartiles become -5.2 and -4.8, the lower fence
        // -5.8, and the value on it is then the end of the left whisker.
        EXPECT_EQ(teken > 0 ? b.xrechts : b.xlinks, dotpixel(p.layout(), 5.8 * double(teken)));
    }
    // Without "Uitschieters" the whiskers reach the extremes.
    tsetup d;
    tdotplot p;
    const tdotboxplot b = boxvan({1, 2, 3, 4, 5, 6, 7, 13}, false, p, d);
    EXPECT_TRUE(b.kruizen.empty());
    EXPECT_EQ(b.xrechts, dotpixel(p.layout(), 13));
}

// ---- sliders ----

TEST_F(Dotplot, SliderCountsBelowAndFromItsValue)
{
    tsetup d;
    // The axis runs 2..9, so the default slider stands at 5.5.
    tvariabele* v = dotreeks(d, "Waarde", {2, 4, 5.5, 5.5, 6, 8});
    tdotplot p;
    p.schuivenzichtbaar = true;
    dotlegop(p, d, v);
    // The expected counts depend on where the slider stands, so the test stops here if the axis
    // has other ends.
    ASSERT_EQ(p.layout().as.minimum, 2);
    ASSERT_EQ(p.layout().as.maximum, 9);
    tdotbeeld b = dotbeeld(p);
    ASSERT_EQ(p.schuiven().size(), 1u);
    const tdotschuif& s = *p.schuiven()[0];
    EXPECT_EQ(s.waarde, 5.5L);
    // Only 2 and 4 lie below 5.5; the two values equal to it are among the four on the right.
    EXPECT_EQ(s.onder, 2);   // a value equal to the slider's counts on the right
    EXPECT_EQ(s.totaal, 6);
    ASSERT_EQ(b.vakken[0].schuiven.size(), 1u);
    const auto& labels = b.vakken[0].schuiven[0].labels;
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].tekst, "2");
    EXPECT_EQ(labels[1].tekst, "4");
    EXPECT_LT(labels[0].x, s.pixelpositie);
    EXPECT_GT(labels[1].x, s.pixelpositie);

    p.percentages = true;
    // The switch to percentages needs a recount and a new picture, as b still holds the old
    // labels. The shares are 2 / 6 and 4 / 6.
    p.hertelschuiven();
    b = dotbeeld(p);
    EXPECT_EQ(b.vakken[0].schuiven[0].labels[0].tekst, "33.33 %");
    EXPECT_EQ(b.vakken[0].schuiven[0].labels[1].tekst, "66.67 %");
}

TEST_F(Dotplot, ThreeSlidersShowFourPercentagesThatAddUpTo100)
{
    tsetup d;
    std::vector<double> w;
    // A fixed seed gives the same values on each run.
    randseed = 4711;
    // Since 97 is prime, a share other than none or all of the values never has a finite decimal
    // form, so such labels are rounded and the sum below is put to the test.
    for (int i = 0; i < 97; ++i)
        w.push_back(double(trekgeheel(1000)) / 10);
    tvariabele* v = dotreeks(d, "Waarde", w);
    tdotplot p;
    p.schuivenzichtbaar = true;
    p.percentages = true;
    dotlegop(p, d, v);
    (void)dotbeeld(p);
    const tdotvak& vak = p.layout().vakken[0];
    const int lengte = vak.x2 - vak.x1;
    // The presses fall to the left and right of the default slider in the middle, so the new
    // sliders have to be sorted around it and not just appended.
    for (const int x : {vak.x1 + lengte / 5, vak.x1 + 4 * lengte / 5}) {
        const tdotdruk u = p.muisdruk(x, vak.asy + 10, false);
        EXPECT_TRUE(u.opnieuw);
    }
    ASSERT_EQ(p.schuiven().size(), 3u);
    const tdotbeeld b = dotbeeld(p);
    double som = 0;
    int aantal = 0;
    for (const tdotschuifbeeld& s : b.vakken[0].schuiven)
        for (const tdotschuiflabel& l : s.labels) {
            ASSERT_NE(l.tekst.find(" %"), std::string::npos);
            som += std::stod(l.tekst);
            ++aantal;
        }
    EXPECT_EQ(aantal, 4);
    // Labels with two decimals are each off by at most 0.005, which makes at most 0.02 for four of
    // them.
    EXPECT_NEAR(som, 100.0, 0.02);
    // Sorted by position, each linked to its neighbours.
    const auto& sch = p.schuiven();
    EXPECT_LT(sch[0]->pixelpositie, sch[1]->pixelpositie);
    EXPECT_EQ(sch[1]->links, sch[0].get());
    EXPECT_EQ(sch[1]->rechts, sch[2].get());
    EXPECT_EQ(sch[2]->rechts, nullptr);
}

TEST_F(Dotplot, PressesOnAndBelowTheAxis)
{
    tsetup d;
    tvariabele* v = dotreeks(d, "Waarde", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    tdotplot p;
    p.schuivenzichtbaar = true;
    dotlegop(p, d, v);
    (void)dotbeeld(p);
    const tdotvak& vak = p.layout().vakken[0];
    // This pointer stays valid while sliders are added, because the list holds pointers and not
    // the sliders themselves. It must not be used after the double-click further down has removed
    // the slider.
    tdotschuif* s = p.schuiven()[0].get();
    const int px = s->pixelpositie;

    // Right button (or Ctrl) on the slider's line: the popup, no new slider.
    tdotdruk u = p.muisdruk(px + 2, vak.asy - 30, true);
    EXPECT_TRUE(u.popup);
    EXPECT_FALSE(u.opnieuw);
    EXPECT_EQ(p.gekozenschuif(), s);
    // An alternate press below the axis adds none; neither does one on the
    // axis line or 20 pixels below it.
    for (const auto& [y, alt] : {std::pair{vak.asy + 10, true}, std::pair{vak.asy, false},
                                 std::pair{vak.asy + 20, false}}) {
        u = p.muisdruk(vak.x1 + 30, y, alt);
        EXPECT_FALSE(u.popup);
    }
    EXPECT_EQ(p.schuiven().size(), 1u);
    // At 19 pixels below the axis a press still adds a slider; the loop above showed that 20
    // pixels, and the axis line itself, do not.
    u = p.muisdruk(vak.x1 + 30, vak.asy + 19, false);
    EXPECT_EQ(p.schuiven().size(), 2u);

    // Dragging past the ends keeps the slider at them.
    (void)dotbeeld(p);
    u = p.muisdruk(px, vak.asy - 3, false);
    ASSERT_EQ(p.gekozenschuif(), s);
    bool hand = false;
    EXPECT_TRUE(p.muisbeweging(vak.x2 + 500, vak.asy - 3, true, hand));
    // The position is kept as a fraction of the axis, held within 0 and 1 however far the mouse
    // goes.
    EXPECT_EQ(s->relatief, 1);
    EXPECT_TRUE(p.muisbeweging(-300, 40, true, hand));
    EXPECT_EQ(s->relatief, 0);
    p.muisloslaten(vak.asy + 2);
    EXPECT_EQ(p.gekozenschuif(), nullptr);
    (void)dotbeeld(p);
    EXPECT_EQ(s->pixelpositie, vak.x1);
    // At the left end nothing is smaller than the slider's value, so the count on that side is 0.
    EXPECT_EQ(s->onder, 0);

    // Hovering shows the hand over a slider only.
    p.muisbeweging(vak.x1 + 1, vak.asy - 20, false, hand);
    EXPECT_TRUE(hand);
    // The sliders now stand at the start of the axis and about 30 pixels further, so this point is
    // clear of both.
    p.muisbeweging(vak.x1 + 200, vak.asy - 20, false, hand);
    EXPECT_FALSE(hand);

    // Double-click on the grabbed slider near the axis removes it, once.
    const size_t voor = p.schuiven().size();
    // The double-click takes no position but acts on the slider that is held, so a press has to
    // come first. Once that slider is gone nothing is held, and a second call returns false.
    u = p.muisdruk(s->pixelpositie + 1, vak.asy - 4, false);
    EXPECT_TRUE(p.dubbelklik());
    EXPECT_EQ(p.schuiven().size(), voor - 1);
    EXPECT_FALSE(p.dubbelklik());

    // The popup's command removes the chosen slider.
    (void)dotbeeld(p);
    tdotschuif* t = p.schuiven()[0].get();
    u = p.muisdruk(t->pixelpositie, vak.asy - 8, true);
    ASSERT_TRUE(u.popup);
    EXPECT_TRUE(p.verwijderschuif());
    EXPECT_TRUE(p.schuiven().empty());
    EXPECT_FALSE(p.verwijderschuif());
    // Resetting works from an empty list too and puts back the default slider in the middle.
    p.schoneschuiven();
    ASSERT_EQ(p.schuiven().size(), 1u);
    EXPECT_EQ(p.schuiven()[0]->relatief, 0.5L);
}

TEST_F(Dotplot, ClicksOutsideTheCellsAreIgnored)
{
    tsetup d;
    tvariabele* groep = nullptr;
    // Five groups: three columns, two rows, the sixth place empty.
    tvariabele* v = dotgroepen(d, 5, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}, groep);
    tdotplot p;
    p.gesplitst = true;
    p.schuivenzichtbaar = true;
    dotlegop(p, d, v, 900, 600);
    p.schoneschuiven();
    (void)dotbeeld(p);
    const tdotlayout& L = p.layout();
    ASSERT_EQ(L.kolommen, 3);
    ASSERT_EQ(L.vakken.size(), 5u);
    const tdotvak& vijfde = L.vakken[4];
    const size_t schuiven = p.schuiven().size();
    const int32_t record = p.huidigindex();
    // Aims at the third column of the second row, at a height where a press inside a real cell
    // would add a slider.
    const int leegx = 2 * L.vakbreedte + 100, leegy = vijfde.asy + 10;
    for (const auto& [x, y] : {std::pair{leegx, leegy},                      // the empty place
                               std::pair{L.breedte + 5, L.vakken[0].asy + 10},  // right of every cell
                               std::pair{100, L.titelhoogte},                 // above the first row
                               std::pair{-3, L.vakken[0].asy + 10}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(p.bepaalpositie(x, y), nullptr);
        const tdotdruk u = p.muisdruk(x, y, false);
        EXPECT_FALSE(u.opnieuw);
        EXPECT_FALSE(u.popup);
    }
    EXPECT_EQ(p.schuiven().size(), schuiven);
    EXPECT_EQ(p.huidigindex(), record);

    // Inside a cell a new slider belongs to it and a click picks its own dots.
    EXPECT_EQ(p.bepaalpositie(vijfde.x1 + 10, vijfde.asy + 10), &vijfde);
    p.muisdruk(vijfde.x1 + 10, vijfde.asy + 10, false);
    ASSERT_EQ(p.schuiven().size(), schuiven + 1);
    // The group number counts from 0, so the fifth cell has 4.
    EXPECT_EQ(p.schuiven().back()->groep1, 4);
    const tdotbeeld b = dotbeeld(p);
    const tdotstip& stip = b.vakken[4].stippen.at(0);
    const tdotdruk u = p.muisdruk(stip.x + 2, stip.y - 2, false);
    EXPECT_TRUE(u.recordgewijzigd);
    EXPECT_EQ(p.huidigindex(), stip.record);
    // The heading counts records from 1: index 4 is shown as 5.
    EXPECT_EQ(p.recordkop(), "Recno " + std::to_string(stip.record + 1) + " van 10");
    EXPECT_EQ(stip.record, 4);
}

TEST_F(Dotplot, AClickOnOverlappingDotsPicksTheLastRecord)
{
    tsetup d;
    std::vector<double> w(20, 3.0);
    // The values 1 and 9 only widen the axis; the twenty equal values form the column that is
    // clicked.
    w.push_back(1);
    w.push_back(9);
    tvariabele* v = dotreeks(d, "Waarde", w);
    tdotplot p;
    p.straal = 12;
    dotlegop(p, d, v, 600, 200);  // the column is compressed, so dots overlap
    const tdotbeeld b = dotbeeld(p);
    // Dots of radius 12 stand 24 apart before compression, so below half scale the centre of a
    // neighbour lies within one radius and the dots really overlap.
    ASSERT_LT(p.layout().schaal, 0.5L);
    const auto& stippen = b.vakken[0].stippen;
    // On the centre of the fifth dot of the column: the last record whose
    // dot lies within a radius of the point is the one it covers with.
    const tdotstip& doel = stippen[4];
    int32_t verwacht = -1;
    for (const tdotstip& s : stippen)
        if (std::abs(s.x - doel.x) < 12 && std::abs(s.y - doel.y) < 12)
            verwacht = s.record;
    // Makes sure that a later record covers the fifth dot; if the answer were the dot itself, the
    // test could not tell the last record from the first.
    ASSERT_GT(verwacht, 4);
    const tdotdruk u = p.muisdruk(doel.x, doel.y, false);
    EXPECT_TRUE(u.recordgewijzigd);
    EXPECT_EQ(p.huidigindex(), verwacht);

    const auto regels = p.recordregels();
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_EQ(regels[0], (std::pair<std::string, std::string>{"Naam ", "Waarde"}));
    EXPECT_EQ(regels[1], (std::pair<std::string, std::string>{"Waarde", "3.0"}));
    // With one cell and no missing values the index of a dot equals that of its record.
    EXPECT_TRUE(dotbeeld(p).vakken[0].stippen[size_t(verwacht)].huidig);
}

// ---- pictures ----

TEST_F(Dotplot, PicturesOfOneGroupSplitDataAndGroupCells)
{
    randseed = 2024;
    tsetup d;
    tvariabele* v = bouwer::voegtoe(d, "Lengte", soortreal);
    v->decimalen = 0;
    v->commentaar = "Lichaamslengte in cm";
    tvariabele* geslacht = bouwer::categorie(d, "Geslacht", {"meisje", "jongen"});
    tvariabele* klas = bouwer::categorie(d, "Klas", {"3a", "3b"});
    for (int i = 0; i < 160; ++i) {
        tpersoon* r = d.voegrecordtoe();
        const int g = int(trekgeheel(2));
        ext s = 0;
        for (int k = 0; k < 12; ++k)
            s += trekuniform();
        // The sum of twelve uniform draws less 6 is close to a standard normal value, so the
        // lengths spread by about 7 around 160 for the first group and 172 for the second.
        r->zetreal(o(v), nearbyintl(160 + 12 * g + 7 * (s - 6)));
        r->zetint(o(geslacht), g + 1);
        r->zetint(o(klas), int(trekgeheel(2)) + 1);
    }

    tdotplot p;
    p.titel = "Lengte van leerlingen";
    p.boxplotzichtbaar = true;
    p.uitschieters = true;
    p.mediaaninterval = true;
    p.schuivenzichtbaar = true;
    dotlegop(p, d, v, 1000, 560);
    p.kiesrecord(7);
    const QImage een = tekenkaart(1000, 560, [&](TCanvas& c) {
        (void)p.berekenbeeld(c);
        // The picture is computed just before this press so that the default slider has its
        // position; the press adds the second slider, and drawing comes last to show both.
        p.muisdruk(p.layout().vakken[0].x1 + 200, p.layout().vakken[0].asy + 10, false);
        p.drawdotplot(c, clWhite);
    });
    // The pixel counts are low lower bounds, which leave room for differences in smoothing and
    // text.
    EXPECT_GT(tellenkleur(een, qRgb(0, 128, 0)), 2000);     // the dots
    EXPECT_GT(tellenkleur(een, qRgb(255, 255, 0)), 500);    // the box
    EXPECT_GT(tellenkleur(een, qRgb(0, 255, 0)), 40);       // two slider handles
    bewaarkaart(een, "dotplot-een.png");

    bouwer::splits(d, geslacht);
    tdotplot g;
    g.schuivenzichtbaar = true;
    dotlegop(g, d, v, 1000, 560);
    const QImage gesplitst = tekenkaart(1000, 560, [&](TCanvas& c) { g.drawdotplot(c, clWhite); });
    EXPECT_GT(tellenkleur(gesplitst, qRgb(255, 0, 0)), 500);
    EXPECT_GT(tellenkleur(gesplitst, qRgb(0, 0, 255)), 500);
    bewaarkaart(gesplitst, "dotplot-gesplitst.png");

    bouwer::splits(d, geslacht, klas);
    tdotplot per;
    per.gesplitst = true;
    per.boxplotzichtbaar = true;
    per.schuivenzichtbaar = true;
    dotlegop(per, d, v, 1000, 700);
    per.schoneschuiven();
    const QImage cellen = tekenkaart(1000, 700, [&](TCanvas& c) { per.drawdotplot(c, clWhite); });
    EXPECT_GT(tellenkleur(cellen, qRgb(255, 0, 255)), 200);  // the third group's dots
    EXPECT_GT(tellenkleur(cellen, qRgb(192, 192, 192)), 100);  // grid lines
    bewaarkaart(cellen, "dotplot-pergroep.png");
}

// Equal values, a group without values and a window too small for an axis
// leave every dot and slider on a finite pixel inside its cell's span.
TEST_F(Dotplot, DegenerateDataAndTinyWindowsStayOnFinitePixels)
{
    struct geval {
        // The name also steers the test: the case called "an empty group" has the values of its
        // last group removed, so renaming it would drop that step.
        const char* naam;
        std::vector<double> waarden;
        int groepen;  // 0: not split
        int breedte, hoogte;
    };
    const geval gevallen[] = {
        {"equal values", {5, 5, 5, 5, 5, 5}, 0, dottestbreedte, dottesthoogte},
        {"one value", {2.5}, 0, dottestbreedte, dottesthoogte},
        {"an empty group", {1, 2, 3, 4, 5, 6}, 3, dottestbreedte, dottesthoogte},
        {"a tiny window", {1, 2, 3, 4, 5, 6}, 0, 30, 20},
        {"a tiny split window", {1, 2, 3, 4, 5, 6}, 2, 12, 8},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tsetup d;
        tvariabele* v = nullptr;
        tvariabele* groep = nullptr;
        if (g.groepen) {
            // The split is made before the values are removed, so the records already have their
            // group numbers and the third group stays in the split without values. Here that takes
            // away the values 3 and 6.
            v = dotgroepen(d, g.groepen, g.waarden, groep);
            // The last group loses its values.
            if (std::string(g.naam) == "an empty group")
                for (const auto& p : d.personen->items())
                    if (p->groep1 == g.groepen - 1)
                        p->zetreal(o(v), ontbrekend);
        } else {
            v = dotreeks(d, "x", g.waarden);
        }
        tdotplot p;
        p.gesplitst = g.groepen > 0;
        p.schuivenzichtbaar = true;
        p.boxplotzichtbaar = true;
        dotlegop(p, d, v, g.breedte, g.hoogte);
        p.schoneschuiven();
        const tdotbeeld b = dotbeeld(p);
        for (const tdotvakbeeld& vak : b.vakken) {
            for (const tdotstip& s : vak.stippen) {
                EXPECT_GE(s.x, vak.as.x1 - 1);
                // In a very narrow window the right end of the axis can lie left of its start,
                // hence the maximum of the two; the extra pixel allows for rounding.
                EXPECT_LE(s.x, std::max(vak.as.x1, vak.as.x2) + 1);
            }
        }
        // A division by an empty axis span would show up here as an infinite or undefined
        // position.
        for (const auto& s : p.schuiven())
            EXPECT_TRUE(std::isfinite(double(s->relatief)));
        // A click anywhere is harmless.
        for (int x : {-5, 0, g.breedte / 2, g.breedte + 5})
            for (int y : {-5, g.hoogte / 2, g.hoogte + 5})
                p.muisdruk(x, y, false);
    }
}
