/*
 * Checks how the variables of a data set become an ordered list of shown columns, how wide those
 * columns are, and what the status line and the caption say. maaktoonlijst fills the list from the
 * position kept in each variable and numbers the shown ones again, so every rebuild continues from
 * the previous result. zetinbeeld works on the variables, which is why the tests rebuild the list
 * before they look at it.
 */
#include <gtest/gtest.h>

#include "datasheet/toonlijst.h"
#include "tests/core/datasetbouwer.h"

namespace {

std::vector<std::string> namen(const ttoonlijst& t)
{
    std::vector<std::string> n;
    for (const tvariabele* v : t)
        n.push_back(v->naam);
    return n;
}

std::vector<int> posities(const ttoonlijst& t)
{
    std::vector<int> p;
    for (const tvariabele* v : t)
        p.push_back(toonpositie(*v));
    return p;
}

} // namespace

TEST(Toonlijst, UnplacedVariablesShowInDataSetOrderAndAreNumbered)
{
    tsetup d;
    for (const char* n : {"A", "B", "C"})
        bouwer::voegtoe(d, n, soortreal);
    ttoonlijst t;
    maaktoonlijst(*d.variabelen, t);
    EXPECT_EQ(namen(t), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(posities(t), (std::vector<int>{1, 2, 3}));
}

TEST(Toonlijst, PlacedVariablesGoBeforeTheFirstLargerPosition)
{
    tsetup d;
    // A and D (-1) have no place yet and join at the end when their turn comes. C (1) goes before
    // B (2) but stays behind A, and E (-2) is left out, which gives A, C, B, D.
    const std::pair<const char*, int16_t> vars[] = {{"A", -1}, {"B", 2}, {"C", 1}, {"D", -1}, {"E", -2}};
    for (const auto& [n, p] : vars)
        zettoonpositie(*bouwer::voegtoe(d, n, soortgeheel), p);
    ttoonlijst t;
    maaktoonlijst(*d.variabelen, t);
    EXPECT_EQ(namen(t), (std::vector<std::string>{"A", "C", "B", "D"}));
    EXPECT_EQ(posities(t), (std::vector<int>{1, 2, 3, 4}));
    // Numbering the shown variables leaves the hidden mark alone; otherwise E would come back at
    // the next rebuild.
    EXPECT_EQ(toonpositie(*d.variabelen->Items(4)), positieverborgen);
}

TEST(Toonlijst, VariablesInViewHideTheRestAndKeepTheFixedOneFirst)
{
    tsetup d;
    for (const char* n : {"A", "B", "C", "D"})
        bouwer::voegtoe(d, n, soortreal);
    ttoonlijst t;
    maaktoonlijst(*d.variabelen, t);
    tvarlist& l = *d.variabelen;
    // Fixed A, chosen D then B: C is hidden.
    zetinbeeld(l, l.Items(0), {l.Items(3), l.Items(1)});
    maaktoonlijst(l, t);
    EXPECT_EQ(namen(t), (std::vector<std::string>{"A", "D", "B"}));
    // Every other variable chosen: nothing hidden, in the chosen order.
    zetinbeeld(l, nullptr, {l.Items(2), l.Items(0), l.Items(3), l.Items(1)});
    maaktoonlijst(l, t);
    EXPECT_EQ(namen(t), (std::vector<std::string>{"C", "A", "D", "B"}));
    // An empty choice leaves only the fixed one.
    zetinbeeld(l, l.Items(2), {});
    maaktoonlijst(l, t);
    EXPECT_EQ(namen(t), (std::vector<std::string>{"C"}));
    // A new variable after hiding keeps the hidden ones hidden.
    bouwer::voegtoe(d, "E", soortreal);
    maaktoonlijst(*d.variabelen, t);
    EXPECT_EQ(namen(t), (std::vector<std::string>{"C", "E"}));
}

TEST(Toonlijst, WidthsAreRememberedPerView)
{
    tvariabele v("Geslacht", soortcategorie);
    v.indeling->labels->voegtoe(1, "Man");
    v.toonlabels = false;
    v.kolombreedte = 7;
    // 7 characters of 8 pixels make 56.
    EXPECT_EQ(kolompixels(v, 8), 56);  // from the characters, then remembered
    EXPECT_EQ(v.breedte3, 56);
    bewaarlengte(v, 90, 8);
    EXPECT_EQ(v.breedte3, 90);
    // The pixel width is converted back to whole characters: 90 / 8 is 11.25, kept as 11.
    EXPECT_EQ(v.kolombreedte, 11);
    v.toonlabels = true;
    v.labelbreedte = 4;
    // With labels on, labelbreedte counts instead: 4 times 8 is 32, remembered in breedte4.
    EXPECT_EQ(kolompixels(v, 8), 32);
    EXPECT_EQ(v.breedte4, 32);
    EXPECT_EQ(v.breedte3, 90);  // the code view's width stays its own
}

TEST(Toonlijst, AutofitMeasuresTheLongestTextOrLabelAndTheName)
{
    bouwer::Punt punt;
    tsetup d;
    tvariabele* x = bouwer::voegtoe(d, "x", soortreal);
    x->decimalen = 2;
    tvariabele* g = bouwer::categorie(d, "g", {"Man", "Vrouwelijk"});
    for (const ext w : {1.0L, 123.5L, -7.25L}) {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(bouwer::o(x), w);
        // Every record has code 1, "Man", yet the label view below must fit "Vrouwelijk": it
        // measures the labels themselves, not only those in use.
        p->zetint(bouwer::o(g), 1);
    }
    EXPECT_EQ(autofitletters(d, *x, 8, 8), 7);  // "123.50" plus one
    g->toonlabels = true;
    EXPECT_EQ(autofitletters(d, *g, 8, 8), 11);  // "Vrouwelijk" plus one
    // Integer division: 110 / 8 is 13, plus one is 14, which beats the 7 that the values need.
    EXPECT_EQ(autofitletters(d, *x, 100, 8), 14);  // a wide name: (100 + 10) / 8 + 1
    // A sample of one record still sees the last one ("-7.25", not "123.50").
    EXPECT_EQ(langstewaarde(d, *x, false, 1), 5);
}

TEST(Toonlijst, StatusLineCountsSelectedRecords)
{
    tsetup d;
    bouwer::voegtoe(d, "x", soortreal);
    EXPECT_EQ(statustekst(d), "Records: 0");
    // The first 15 records are switched off, which leaves 25 of the 40 selected.
    for (int i = 0; i < 40; ++i)
        d.voegrecordtoe()->meetellen = i >= 15;
    EXPECT_EQ(telnietgeselecteerd(d), 15);
    EXPECT_EQ(statustekst(d), "Records: 40  Geselecteerd: 25");
    EXPECT_EQ(databladcaption(false, &d), "Data analyse | Bestand : <Nieuw>");
    // In this mode the caption needs no data set, so a null pointer is accepted.
    EXPECT_EQ(databladcaption(true, nullptr), "Zorovuze");
}
