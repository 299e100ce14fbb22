// Box plots: quartiles, fences, whiskers and outliers against R, the rule
// for a value on a fence, too few values, the widened range, the layout
// of horizontal and vertical boxes and the painted picture.
#include <gtest/gtest.h>

#include "charts/boxplot.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "platform/canvas.h"
#include "tests/charts/test_diagramgegevens.h"
#include "tests/charts/test_diagramhulp.h"

using namespace diagramtest;

namespace {

struct boxverwacht {
    ext q1, mediaan, q3, onder, boven;
    std::vector<ext> uit;
};

void vergelijkboxgetallen(const tboxplotgetallen& g, const boxverwacht& v)
{
    EXPECT_NEAR(double(g.kwartiel1), double(v.q1), 1e-12);
    EXPECT_NEAR(double(g.mediaan), double(v.mediaan), 1e-12);
    EXPECT_NEAR(double(g.kwartiel3), double(v.q3), 1e-12);
    EXPECT_NEAR(double(g.onderwhisker), double(v.onder), 1e-12);
    EXPECT_NEAR(double(g.bovenwhisker), double(v.boven), 1e-12);
    ASSERT_EQ(g.uitschieters.size(), v.uit.size());
    for (size_t i = 0; i < v.uit.size(); ++i)
        EXPECT_NEAR(double(g.uitschieters[i]), double(v.uit[i]), 1e-12);
}

// One variable of an unsplit data set in a box plot.
struct eenbox {
    tsetup d;
    tvariabele* x = nullptr;
    tboxplot bp;
    explicit eenbox(const std::vector<ext>& waarden)
    {
        x = bouwer::voegtoe(d, "x", soortreal);
        voegreals(d, x, waarden);
        bp.varlijst = {x};
        bp.variabele = x;
        bp.maakuitvoer(d);
    }
};

} // namespace

class Boxplot : public ::testing::Test {
protected:
    Profiel profiel;
    tvastemaat maat{96};
};

// Reference: R 4, boxplot.stats(x) (Tukey's hinges, coef 1.5); with the
// middle value kept out of both halves, q1 = median(x[1:(n %/% 2)]) and
// q3 = median(x[(n %/% 2 + 2):n]), fences q1 - 1.5 IQR and q3 + 1.5 IQR,
// out = x[x < lower | x > upper].
TEST_F(Boxplot, StatisticsAgainstR)
{
    struct geval {
        const char* naam;
        std::vector<ext> waarden;
        boxverwacht aan, uit;
    };
    // As a data file or a text import holds them: the extended real nearest
    // to each one-decimal value (the table holds doubles).
    std::vector<ext> setosa;
    for (auto i = irislengte.begin(); i != irislengte.begin() + 50; ++i)
        setosa.push_back(nearbyintl(*i * 10) / 10);
    const auto negatief = [](std::vector<ext> w) {
        for (ext& x : w)
            x = -x;
        return w;
    };
    const std::vector<geval> gevallen = {
        {"1..10 and 30", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30}, {3.5, 6, 8.5, 1, 10, {30}}, {3, 6, 9, 1, 10, {30}}},
        {"values on both fences", {-1, 2, 3, 4, 7}, {2, 3, 4, -1, 7, {}}, {0.5, 3, 5.5, -1, 7, {}}},
        {"just beyond the fences", {-1.0001L, 2, 3, 4, 7.0001L}, {2, 3, 4, 2, 4, {-1.0001L, 7.0001L}},
         {0.49995L, 3, 5.50005L, -1.0001L, 7.0001L, {}}},
        {"even count with 100", {1, 2, 3, 4, 5, 6, 7, 100}, {2.5, 4.5, 6.5, 1, 7, {100}}, {2.5, 4.5, 6.5, 1, 7, {100}}},
        {"virginica", std::vector<ext>(irislengte.begin() + 100, irislengte.end()),
         {6.2, 6.5, 6.9, 5.6, 7.9, {4.9}}, {6.2, 6.5, 6.9, 5.6, 7.9, {4.9}}},
        {"tooth growth", tandlengte, {12.55, 19.25, 25.35, 4.2, 33.9, {}}, {12.55, 19.25, 25.35, 4.2, 33.9, {}}},
        // 5.8 lies exactly on the upper fence 5.2 + 1.5 x 0.4, and -5.8 on the
        // lower fence of the values negated: each is its whisker's end.
        {"setosa, a value on the upper fence", setosa, {4.8, 5.0, 5.2, 4.3, 5.8, {}}, {4.8, 5.0, 5.2, 4.3, 5.8, {}}},
        {"setosa negated, a value on the lower fence", negatief(setosa), {-5.2, -5.0, -4.8, -5.8, -4.3, {}},
         {-5.2, -5.0, -4.8, -5.8, -4.3, {}}},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (const bool kwartned : {true, false}) {
            SCOPED_TRACE(kwartned);
            actiefprofiel->selbol_kwartned = kwartned;
            eenbox b(g.waarden);
            b.bp.uitschieters = true;
            const tboxplotgetallen getallen = b.bp.getallen(0);
            EXPECT_EQ(getallen.aantal, int(g.waarden.size()));
            vergelijkboxgetallen(getallen, kwartned ? g.aan : g.uit);
            // Without outliers the whiskers reach the extremes.
            b.bp.uitschieters = false;
            const tboxplotgetallen zonder = b.bp.getallen(0);
            EXPECT_TRUE(zonder.uitschieters.empty());
            EXPECT_EQ(zonder.onderwhisker, *std::min_element(g.waarden.begin(), g.waarden.end()));
            EXPECT_EQ(zonder.bovenwhisker, *std::max_element(g.waarden.begin(), g.waarden.end()));
        }
    }
}

// One box per subgroup, from the shared sorted list, in the order (1, 1),
// (1, 2), ..., labelled with both names; R: boxplot.stats per supp and dose.
TEST_F(Boxplot, BoxesPerSubgroupOfTwoSplits)
{
    tandset tand;
    bouwer::splits(tand.d, tand.supplement, tand.dosis);
    tboxplot bp;
    bp.variabele = tand.lengte;
    bp.varlijst = {tand.lengte};
    bp.uitschieters = true;
    bp.maakuitvoer(tand.d);
    ASSERT_EQ(bp.namen.size(), 6u);
    const std::vector<std::pair<std::string, boxverwacht>> verwacht = {
        {"OJ 0,5 mg", {9.7, 12.25, 16.5, 8.2, 21.5, {}}},  {"OJ 1 mg", {20, 23.45, 25.8, 14.5, 27.3, {}}},
        {"OJ 2 mg", {24.5, 25.95, 27.3, 22.4, 30.9, {}}},  {"VC 0,5 mg", {5.8, 7.15, 11.2, 4.2, 11.5, {}}},
        {"VC 1 mg", {15.2, 16.5, 17.3, 13.6, 18.8, {22.5}}}, {"VC 2 mg", {23.3, 25.95, 29.5, 18.5, 33.9, {}}},
    };
    for (size_t i = 0; i < verwacht.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bp.namen[i].titel, verwacht[i].first);
        vergelijkboxgetallen(bp.getallen(int(i)), verwacht[i].second);
    }
    // The variable's own range, widened by a tenth at each end.
    EXPECT_NEAR(double(bp.minwaarde), 4.2 - 2.97, 1e-12);
    EXPECT_NEAR(double(bp.maxwaarde), 33.9 + 2.97, 1e-12);
    EXPECT_EQ(bp.caption(tand.d), "Boxplot Bestand : <Nieuw> | Gesplitst op variabele supplement  en  variabele dosis");
}

// 1 to 4 values: crosses only, one per value; 5 values: a box; no values:
// nothing at all, not even the label.
TEST_F(Boxplot, TooFewValuesDrawAsCrosses)
{
    tsetup d;
    std::vector<tvariabele*> vars;
    for (int n = 0; n <= 5; ++n) {
        tvariabele* v = bouwer::voegtoe(d, "v" + std::to_string(n), soortreal);
        vars.push_back(v);
    }
    for (int r = 0; r < 5; ++r) {
        tpersoon* p = d.voegrecordtoe();
        for (int n = 0; n <= 5; ++n)
            p->zetreal(bouwer::o(vars[size_t(n)]), r < n ? ext(r * r) : ontbrekend);
    }
    tboxplot bp;
    bp.varlijst = vars;
    bp.uitschieters = true;
    bp.maakuitvoer(d);
    const tboxplotbeeld b = maakboxplotbeeld(bp, maat, 800, 600);
    ASSERT_EQ(b.dozen.size(), 5u);  // v0 has no values
    for (int n = 1; n <= 5; ++n) {
        const tboxplotdoos& doos = b.dozen[size_t(n - 1)];
        EXPECT_EQ(doos.label, "v" + std::to_string(n));
        EXPECT_EQ(doos.getallen.metdoos(), n == 5);
        EXPECT_EQ(int(doos.kruisen.size()), n == 5 ? 0 : n);
    }
    // Band i is centred (i + 1) band heights from the axis, so v0's empty band is skipped.
    EXPECT_EQ(b.dozen[0].bandbegin, b.as.y1 - 2 * b.regelhoogte - b.regelhoogte / 2);
}

TEST_F(Boxplot, RangeIsWidenedAndNeverEmpty)
{
    struct geval {
        std::vector<ext> waarden;
        ext lo, hi;
    } const gevallen[] = {
        {{10, 12, 20}, 9, 21},
        {{5, 5, 5}, 3.8L, 6.2L},
        {{}, -0.1L, 1.1L},
        {{-3}, -4.2L, -1.8L},
    };
    for (const geval& g : gevallen) {
        eenbox b(g.waarden);
        EXPECT_NEAR(double(b.bp.minwaarde), double(g.lo), 1e-15);
        EXPECT_NEAR(double(b.bp.maxwaarde), double(g.hi), 1e-15);
        const tboxplotbeeld beeld = maakboxplotbeeld(b.bp, maat, 800, 600);
        EXPECT_LE(beeld.as.minimum, b.bp.minwaarde);
        EXPECT_GE(beeld.as.maximum, b.bp.maxwaarde);
        EXPECT_GT(beeld.as.maximum, beeld.as.minimum);
        for (const tboxplotdoos& d : beeld.dozen)
            for (const int32_t p : {d.kwartiel1, d.mediaan, d.kwartiel3, d.onderwhisker, d.bovenwhisker})
                EXPECT_TRUE(p >= beeld.as.x1 && p <= beeld.as.x2);
    }
}

// Sizes and positions from the font: a band is three lines high (48 pixels
// for a 16-pixel line), the axis 2 text heights above the bottom.
TEST_F(Boxplot, LayoutOfHorizontalAndVerticalBoxes)
{
    irisset iris;
    bouwer::splits(iris.d, iris.soort);
    tboxplot bp;
    bp.variabele = iris.lengte;
    bp.maakuitvoer(iris.d);
    ASSERT_TRUE(bp.gesplitst);
    const int R = 48, h = 15, th = 3 * R / 2, lw = 10 * 7;  // "versicolor"
    {
        const tboxplotbeeld b = maakboxplotbeeld(bp, maat, 800, 600);
        EXPECT_EQ(b.regelhoogte, R);
        EXPECT_EQ(b.titelhoogte, th);
        EXPECT_EQ(b.labelbreedte, lw);
        EXPECT_EQ(b.breedte, 798);
        EXPECT_EQ(b.hoogte, 4 * R + 3 * h + th);
        EXPECT_EQ(b.as.x1, lw + 10);
        EXPECT_EQ(b.as.x2, 798 - 50);
        EXPECT_EQ(b.as.y1, b.hoogte - 2 * h);
        EXPECT_EQ(b.kader, (TRect{lw + 10, b.hoogte - 2 * h - 4 * R, 748, b.hoogte - 2 * h}));
        EXPECT_EQ(b.variabeleregel, "Variabele: kelkbladlengte");
        EXPECT_EQ(b.variabeley, th - R);
        ASSERT_EQ(b.dozen.size(), 3u);
        const tboxplotdoos& setosa = b.dozen[0];
        EXPECT_EQ(setosa.bandbegin, b.as.y1 - R - R / 2);
        EXPECT_EQ(setosa.doosbegin, setosa.bandbegin + 1);
        EXPECT_EQ(setosa.dooseind, setosa.bandbegin + (R - 10) - 1);
        EXPECT_EQ(setosa.midden, setosa.bandbegin + (R - 10) / 2);
        EXPECT_EQ(setosa.labelx, lw + 10 - 6 * 7 - 5);
        // Decimal values with one decimal: ticks of 0.5 from 3.5 (range 3.94 .. 8.26).
        EXPECT_EQ(b.asdecimalen, 1);
        EXPECT_NEAR(double(b.eerstestreep), 3.5, 1e-12);
        EXPECT_NEAR(double(b.tweedestreep), 4.0, 1e-12);
        EXPECT_EQ(b.aantalintervallen, 10);
        EXPECT_EQ(b.rasterlijnen.size(), 9u);
        // Q1 of setosa (4.8) on the axis 3.5 .. 8.5.
        EXPECT_EQ(setosa.kwartiel1, b.as.x1 + int(std::nearbyint((4.8 - 3.5) * (748.0 - b.as.x1) / 5.0)));
    }
    bp.horizontaal = false;
    {
        const tboxplotbeeld b = maakboxplotbeeld(bp, maat, 800, 600);
        EXPECT_EQ(b.hoogte, 598);
        EXPECT_EQ(b.breedte, 5 * R + lw + 15);
        EXPECT_EQ(b.as.x1, lw + 15);
        EXPECT_EQ(b.as.y1, th + 15);
        EXPECT_EQ(b.as.y2, 598 - lw - 20 - th);
        const tboxplotdoos& setosa = b.dozen[0];
        EXPECT_EQ(setosa.bandbegin, lw + 15 + R - R / 2);
        EXPECT_EQ(setosa.labelx, setosa.bandbegin + (R - 10) / 2 - h / 2);
        EXPECT_EQ(setosa.labely, b.as.y2 + 2 * 7 + 6 * 7);
        // The high end at the top.
        EXPECT_LT(setosa.kwartiel3, setosa.kwartiel1);
    }
    actiefprofiel->selbol_verticaal = false;
    actiefprofiel->selbol_boxplot_uitschieters = false;
    bp.uitschieters = true;
    bp.pasprofieltoe(*actiefprofiel);
    EXPECT_TRUE(bp.horizontaal);
    EXPECT_FALSE(bp.uitschieters);
}

TEST_F(Boxplot, PaintedPictures)
{
    irisset iris;
    bouwer::splits(iris.d, iris.soort);
    tboxplot bp;
    bp.variabele = iris.lengte;
    bp.uitschieters = true;
    bp.titel = "Kelkbladlengte per soort";
    bp.maakuitvoer(iris.d);
    for (const bool horizontaal : {true, false}) {
        bp.horizontaal = horizontaal;
        TBitmap bitmap(800, 600);
        tboxplotbeeld b;
        ASSERT_TRUE(drawboxplot(bitmap.Canvas(), bp, 800, 600, clWhite, &b));
        QImage beeld = bitmap.Image().copy(0, 0, b.breedte, b.hoogte);
        bewaarplaatje(beeld, horizontaal ? "diagram-boxplot.png" : "diagram-boxplot-verticaal.png");
        // Three yellow boxes, the outlier of virginica a black cross.
        EXPECT_GT(telkleur(beeld, qRgb(255, 255, 0)), 3 * 200);
        const tboxplotdoos& v = b.dozen[2];
        ASSERT_EQ(v.kruisen.size(), 1u);
        const int px = horizontaal ? v.kruisen[0] : v.midden, py = horizontaal ? v.midden : v.kruisen[0];
        EXPECT_EQ(beeld.pixel(px, py) & 0xFFFFFF, 0u);
        EXPECT_EQ(beeld.pixel(px + 3, py + 3) & 0xFFFFFF, 0u);
        EXPECT_GT(telkleur(beeld, qRgb(192, 192, 192)), 100);  // the grid
    }
    // Unsplit again, the box plot shows its one variable alone.
    iris.d.gesplitst = false;
    bp.varlijst = {iris.lengte, iris.soort};
    bp.volgsplitsing(iris.d);
    EXPECT_EQ(bp.varlijst, std::vector<tvariabele*>{iris.lengte});
    bp.gesloten = true;
    TBitmap bitmap(10, 10);
    EXPECT_FALSE(drawboxplot(bitmap.Canvas(), bp, 800, 600, clWhite));
}
