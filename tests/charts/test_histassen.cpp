// The class axis and the frequency axis of the diagrams: labels, vakken,
// staggering and the axis height for every kind of division, on a screen
// and a printer metric, and what the drawing puts on the picture.
#include <gtest/gtest.h>

#include "charts/diagrammaat.h"
#include "charts/histassen.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "platform/canvas.h"
#include "tests/charts/test_diagramhulp.h"

using namespace diagramtest;

namespace {

// The class labels taken apart: entry i of `vakken` holds the left and right pixel of text i. Each
// list can then be compared in one go.
struct Labels {
    std::vector<std::string> teksten;
    std::vector<std::pair<int, int>> vakken;
};

Labels histlabelsvan(const t_xas& as)
{
    Labels l;
    for (const auto& t : as.teksten) {
        l.teksten.push_back(t.tekst);
        l.vakken.emplace_back(t.links, t.rechts);
    }
    return l;
}

// A numeric variable with a fixed division, as the class dialog leaves it.
tindeling& vastedeling(tvariabele* v, int klassen, ext start, ext breedte)
{
    // Changes the variable's own division in place and returns a reference to it, so a later call
    // for the same variable overwrites an earlier one.
    tindeling& d = *v->indeling;
    d.variabele = v;
    d.keuze = 0;
    // The number of classes is stored in 16 bits; the largest used here is 1000.
    d.vast->klassen = static_cast<int16_t>(klassen);
    d.vast->start = start;
    d.vast->breedte = breedte;
    return d;
}

// A free division, choice 1, with its bounds as text the way a user types them, so with a decimal
// comma as in "0,5".
tindeling& vrijedeling(tvariabele* v, const std::vector<std::string>& grenzen)
{
    tindeling& d = *v->indeling;
    d.variabele = v;
    d.keuze = 1;
    // Bounds of an earlier case would otherwise remain in front of the new ones.
    d.vrij->Clear();
    for (const auto& g : grenzen)
        d.vrij->Add(g);
    return d;
}

} // namespace

class HistAssen : public ::testing::Test {
protected:
    Profiel profiel;
    bouwer::Punt punt;
    tsetup d;
    tvastemaat scherm{96};
    tvastemaat printer{600};
    void SetUp() override
    {
        // Both metrics start with the same font, which is also the one the tests expect back after
        // measuring.
        scherm.font = diagramfont();
        printer.font = diagramfont();
    }
};

// Labels from the maximum down in fifths, each truncated, with "%" when asked.
TEST_F(HistAssen, FrequencyAxisLabels)
{
    // The maximum is rounded to a whole number first, halves to the even side, and the fifths are
    // then truncated toward zero. So 2.5 becomes 2 and gives 2, 1.6, 1.2, 0.8, 0.4, 0, while 3.5
    // becomes 4. NaN counts as 0, and 1e300 is held at 1e15.
    struct geval {
        ext maximum;
        bool procent;
        std::vector<std::string> labels;
        // The width is that of the longest label plus 10. A character takes 7 pixels on the screen
        // and 45 on the printer, so "100%" needs 4 * 7 + 10 = 38 and 4 * 45 + 10 = 190.
        int breedte96, breedte600;
    } const gevallen[] = {
        {7, false, {"7", "5", "4", "2", "1", "0"}, 17, 55},
        {100, true, {"100%", "80%", "60%", "40%", "20%", "0%"}, 38, 190},
        {2.5L, false, {"2", "1", "1", "0", "0", "0"}, 17, 55},
        {3.5L, false, {"4", "3", "2", "1", "0", "0"}, 17, 55},
        {15, false, {"15", "12", "9", "6", "3", "0"}, 24, 100},
        {150, false, {"150", "120", "90", "60", "30", "0"}, 31, 145},
        {0, false, {"0", "0", "0", "0", "0", "0"}, 17, 55},
        {-7, false, {"-7", "-5", "-4", "-2", "-1", "0"}, 24, 100},
        {NAN, false, {"0", "0", "0", "0", "0", "0"}, 17, 55},
        {1e300L, false, {"1000000000000000", "800000000000000", "600000000000000", "400000000000000",
                         "200000000000000", "0"}, 122, 730},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(static_cast<double>(g.maximum));
        for (tvastemaat* m : {&scherm, &printer}) {
            t_yas as;
            // Set before measuring, because the top of the axis is placed 10 pixels below the
            // arrow.
            as.pijlgrootte = m->regelhoogte();
            as.procent = g.procent;
            as.bepaalmaten(*m, g.maximum);
            EXPECT_EQ(as.teksten, g.labels);
            EXPECT_EQ(as.breedte, m == &scherm ? g.breedte96 : g.breedte600);
            EXPECT_EQ(as.aspositie, as.breedte);
            EXPECT_EQ(as.boven, as.pijlgrootte + 10);
            EXPECT_EQ(m->font, diagramfont());  // the font rule is undone
        }
    }
}

TEST_F(HistAssen, AxisFontRuleEnlargesAndBolds)
{
    actiefprofiel->selbol_extra_assen = 4;
    t_yas as;
    as.procent = true;
    as.bepaalmaten(scherm, 100);
    EXPECT_EQ(as.breedte, 4 * 10 + 10);  // size 14: 19 pixels, 10 per character
    actiefprofiel->selbol_asbold = true;
    as.bepaalmaten(scherm, 100);
    // Bold makes each character one pixel wider. The same axis object is measured again, so this
    // also shows that widths do not pile up over calls.
    EXPECT_EQ(as.breedte, 4 * 11 + 10);
    EXPECT_EQ(scherm.font, diagramfont());
    // A damaged profile never takes the font below one point.
    actiefprofiel->selbol_extra_assen = -1000;
    as.bepaalmaten(scherm, 100);
    EXPECT_GE(as.breedte, 10);
    EXPECT_EQ(scherm.font, diagramfont());
}

// Label texts, vakken, staggering and axis height of each kind of division,
// laid out between x = 40 and 400 above y = 300.
TEST_F(HistAssen, ClassAxisLayoutOfEveryDivision)
{
    tvariabele* geheel = bouwer::voegtoe(d, "g", soortgeheel);
    tvariabele* reeel = bouwer::voegtoe(d, "r", soortreal);
    reeel->decimalen = 2;
    tvariabele* tekst = bouwer::voegtoe(d, "t", soorttekst);
    tvariabele* cat = bouwer::categorie(d, "c", {"laag", "midden", "hoog"});

    struct geval {
        const char* naam;
        // A function and not a ready division, because many cases share one variable and rewrite
        // its division. It is called in the loop, just before the layout.
        std::function<tindeling&()> deling;
        bool printer;
        std::vector<std::string> labels;
        std::vector<std::pair<int, int>> vakken;
        // With `midden` a label belongs to a whole class, so there are as many labels as classes.
        // Otherwise the labels stand at the bounds and there is one more: six classes of width 2
        // give seven.
        bool midden, verspringen;
        // The axis ends at 395, or earlier to leave room for half of a last bound label of a fixed
        // division: "13" is 14 pixels wide on the screen, so 388. Below the axis five text lines
        // are reserved, 300 - 5 * 16 = 220, and a sixth when the labels stagger, 204.
        int xeind, intervallen, ybegin;
    };
    // Classes of equal width share the axis evenly: 345 pixels over six classes is 57.5 each,
    // truncated to 107, 165, 222 and on. Free bounds are placed by their value: 10 out of 50 is a
    // fifth of 343 pixels, rounded to 69, so 119. The last free bound gets a vak without width at
    // the end of the axis.
    const std::vector<geval> gevallen = {
        {"integer width 1", [&]() -> tindeling& { return vastedeling(geheel, 6, 1, 1); }, false,
         {"1", "2", "3", "4", "5", "6"},
         {{50, 107}, {107, 165}, {165, 222}, {222, 280}, {280, 337}, {337, 395}}, true, false, 395, 6, 220},
        {"integer width 2", [&]() -> tindeling& { return vastedeling(geheel, 6, 1, 2); }, false,
         {"1", "3", "5", "7", "9", "11", "13"},
         {{50, 106}, {106, 162}, {162, 219}, {219, 275}, {275, 331}, {331, 388}, {388, 444}}, false, false, 388, 6,
         220},
        {"integer width 2, printer", [&]() -> tindeling& { return vastedeling(geheel, 6, 1, 2); }, true,
         {"1", "3", "5", "7", "9", "11", "13"},
         {{50, 100}, {100, 150}, {150, 200}, {200, 250}, {250, 300}, {300, 350}, {350, 400}}, false, true, 350, 6,
         300 - 6 * 109},
        {"integer width 2.5: the bounds it counts by", [&]() -> tindeling& { return vastedeling(geheel, 2, 0, 2.5L); },
         false, {"0.0 ", "2.5 ", "5.0 "}, {{50, 215}, {215, 381}, {381, 546}}, false, false, 381, 2, 220},
        {"integer from 0.5 width 1: the whole value in each class",
         [&]() -> tindeling& { return vastedeling(geheel, 3, 0.5L, 1); }, false, {"1", "2", "3"},
         {{50, 165}, {165, 280}, {280, 395}}, true, false, 395, 3, 220},
        {"whole decimals width 1", [&]() -> tindeling& {
             // Set in each of these cases because they share the variable. With whole values and
             // width 1 it is labelled like an integer variable.
             reeel->allesgeheel = true;
             return vastedeling(reeel, 3, 1, 1);
         }, false, {"1", "2", "3"}, {{50, 165}, {165, 280}, {280, 395}}, true, false, 395, 3, 220},
        {"decimals width 0.5", [&]() -> tindeling& {
             // The values are whole but the bounds are not, so the labels stand at the bounds and
             // carry a decimal.
             reeel->allesgeheel = true;
             return vastedeling(reeel, 2, 0, 0.5L);
         }, false, {"0.0 ", "0.5 ", "1.0 "}, {{50, 215}, {215, 381}, {381, 546}}, false, false, 381, 2, 220},
        {"decimals, not whole", [&]() -> tindeling& {
             // Width 1 is not enough for one label per class: when the values are not whole, the
             // bounds are shown, with the two decimals of the variable.
             reeel->allesgeheel = false;
             return vastedeling(reeel, 2, 1.25L, 1);
         }, false, {"1.25 ", "2.25 ", "3.25 "}, {{50, 214}, {214, 378}, {378, 542}}, false, false, 378, 2, 220},
        {"free 0 10 50", [&]() -> tindeling& { return vrijedeling(geheel, {"0", "10", "50"}); }, false,
         {"0", "10", "50"}, {{50, 119}, {119, 393}, {393, 393}}, false, false, 393, 2, 220},
        {"free, narrow classes stagger", [&]() -> tindeling& { return vrijedeling(reeel, {"0", "0,5", "100"}); },
         false, {"0", "0,5", "100"}, {{50, 52}, {52, 390}, {390, 390}}, false, true, 390, 2, 204},
        {"free, one bound", [&]() -> tindeling& { return vrijedeling(reeel, {"5"}); }, false, {}, {}, false, false,
         395, 1, 220},
        {"free, equal bounds", [&]() -> tindeling& { return vrijedeling(reeel, {"5", "5"}); }, false, {}, {}, false,
         false, 395, 1, 220},
        {"categories", [&]() -> tindeling& {
             cat->indeling->variabele = cat;
             cat->indeling->titels = {"laag", "midden", "hoog"};
             return *cat->indeling;
         }, false, {"laag", "midden", "hoog"}, {{50, 165}, {165, 280}, {280, 395}}, true, false, 395, 3, 220},
        {"long categories stagger", [&]() -> tindeling& {
             // Only the titles change; the variable was set by the case before. On the printer
             // "heel erg laag" takes 13 * 45 = 585 pixels against 115 for its class, so the labels
             // stagger.
             cat->indeling->titels = {"heel erg laag", "gemiddeld", "heel erg hoog"};
             return *cat->indeling;
         }, true, {"heel erg laag", "gemiddeld", "heel erg hoog"}, {{50, 165}, {165, 280}, {280, 395}}, true, true,
         395, 3, 300 - 6 * 109},
        {"text variable", [&]() -> tindeling& {
             // Without classes to show there are no labels, and the axis falls back to a single
             // interval over the full width.
             tekst->indeling->variabele = tekst;
             return *tekst->indeling;
         }, false, {}, {}, false, false, 395, 1, 220},
        {"no variable", [&]() -> tindeling& {
             // Static, because the reference that is returned must outlive the call.
             static tindeling leeg;
             return leeg;
         }, false, {}, {}, false, false, 395, 1, 220},
        {"damaged fixed division", [&]() -> tindeling& { return vastedeling(geheel, 0, 1, 1); }, false, {}, {}, false,
         false, 395, 1, 220},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tvastemaat& m = g.printer ? printer : scherm;
        t_xas as;
        as.regelhoogte = m.regelhoogte();
        // The division is made here, at the last moment, so that it is the one this case asks for.
        as.bepaalmaten(m, 40, 400, 300, g.deling());
        const Labels l = histlabelsvan(as);
        EXPECT_EQ(l.teksten, g.labels);
        EXPECT_EQ(l.vakken, g.vakken);
        EXPECT_EQ(as.midden, g.midden);
        EXPECT_EQ(as.verspringen, g.verspringen);
        EXPECT_EQ(as.xbegin, 50);
        EXPECT_EQ(as.xeind, g.xeind);
        EXPECT_EQ(as.aantalintervallen, g.intervallen);
        EXPECT_EQ(as.ybegin, g.ybegin);
        EXPECT_EQ(as.yeind, as.ybegin);
        // Measuring may change the font for the axis but has to put it back.
        EXPECT_EQ(m.font, diagramfont());
    }
}

// A window far too small for its axis still gives positions in range.
TEST_F(HistAssen, TinyAndHugeAreasStayInRange)
{
    tvariabele* v = bouwer::voegtoe(d, "g", soortgeheel);
    // An empty area, one whose right side lies left of its left side, and one whose width of
    // 4,000,000,000 does not fit in a 32-bit int.
    for (const auto& [links, rechts, onder] :
         std::vector<std::tuple<int, int, int>>{{0, 0, 0}, {100, 10, -50}, {-2000000000, 2000000000, 2000000000}}) {
        t_xas as;
        as.regelhoogte = 16;
        as.bepaalmaten(scherm, links, rechts, onder, vastedeling(v, 1000, 1, 1));
        // No label may be dropped for lack of room. The test stops here if the number is wrong.
        ASSERT_EQ(as.teksten.size(), 1000u);
        for (const auto& t : as.teksten) {
            // Positions are held within 16000 pixels on either side, whatever the area.
            EXPECT_LE(std::abs(t.links), 16000);
            EXPECT_LE(std::abs(t.rechts), 16000);
        }
        EXPECT_LE(std::abs(as.ybegin), 16000);
    }
}

// The conversion needs just the two ends in pixels and the two values that belong to them, so they
// are filled in by hand without a layout.
TEST_F(HistAssen, ValueToPixelIsGuarded)
{
    t_xas as;
    as.xbegin = 50;
    as.xeind = 450;
    as.minwaarde = 0.5L;
    as.maxwaarde = 6.5L;
    EXPECT_EQ(as.geefx(1), 50 + 33);  // Round(0.5 / 6 * 400)
    EXPECT_EQ(as.geefx(6.5L), 450);
    // A missing value and NaN have no place on the axis and land at its beginning.
    EXPECT_EQ(as.geefx(ontbrekend), 50);
    EXPECT_EQ(as.geefx(NAN), 50);
    // Held at the limit, since the raw position would not fit in an int.
    EXPECT_EQ(as.geefx(1e30L), 16000);
    // Dividing by this range would be a division by zero; each value is then put at the beginning.
    as.maxwaarde = as.minwaarde;  // a range without width
    EXPECT_EQ(as.geefx(3), 50);
}

// The frame, silver grid lines at the four inner ticks, black ticks and
// arrow heads; a free division's frequency axis carries no labels.
TEST_F(HistAssen, DrawingPutsFrameGridAndArrowsOnThePicture)
{
    tvariabele* v = bouwer::voegtoe(d, "g", soortgeheel);
    for (const bool vrij : {false, true}) {
        SCOPED_TRACE(vrij);
        TBitmap bitmap(420, 320);
        TCanvas& c = bitmap.Canvas();
        // The font is set before the metric is used, because the text is measured on this same
        // canvas.
        c.Font = diagramfont();
        tcanvasmaat maat(c);
        // Both divisions live in the same variable; just the chosen helper runs and sets which of
        // the two applies.
        tindeling& deling = vrij ? vrijedeling(v, {"0", "10", "50"}) : vastedeling(v, 6, 1, 1);
        t_yas y;
        t_xas x;
        const int lh = maat.regelhoogte();
        y.pijlgrootte = x.regelhoogte = lh;
        // The two axes depend on each other, so the order matters: the width of the frequency axis
        // gives the left side of the class axis, whose height then gives the bottom of the
        // frequency axis and the height of the frame.
        y.bepaalmaten(maat, 15);
        x.pijl = true;
        x.bepaalmaten(maat, y.breedte, 390, 310, deling);
        y.onder = x.yeind;
        x.hoogte = y.onder - y.boven;
        y.teken(c, 0, 0, x.xeind, deling);
        x.teken(c, 0, 0, true);
        // The pixels below are masked with 0xFFFFFF to leave the alpha byte out of the comparison.
        const QImage& beeld = bitmap.Image();
        bewaarplaatje(beeld, vrij ? "histassen-vrij.png" : "histassen.png");
        // Grid lines between the axis and the frame's right edge.
        for (int i = 1; i < 5; ++i)
            EXPECT_EQ(beeld.pixel((y.breedte + x.xeind) / 2, y.geefy(i)) & 0xFFFFFF, 0xC0C0C0u) << i;
        // The arrow heads' tips.
        EXPECT_EQ(beeld.pixel(y.breedte + 2, y.boven + lh - 2) & 0xFFFFFF, 0u);
        // The tip lies half a text line beyond the end of the axis, which is why the bitmap is
        // wider than the area of the layout.
        EXPECT_EQ(beeld.pixel(x.xeind + lh / 2, x.ybegin) & 0xFFFFFF, 0u);
        // Labels of the frequency axis left of it, only for a fixed division.
        const int inkt = telinkt(beeld, QRect(0, y.boven - 10, y.breedte - 6, y.onder - y.boven + 20));
        // The strip that is searched stops 6 pixels short of the axis, so the line and its ticks
        // do not count as ink and zero can be demanded.
        if (vrij)
            EXPECT_EQ(inkt, 0);
        else
            EXPECT_GT(inkt, 20);
        // Class labels under the axis line, one line lower.
        EXPECT_GT(telinkt(beeld, QRect(x.xbegin - 8, x.ybegin + lh, x.xeind - x.xbegin + 16, lh)), 10);
    }
}
