// The frequency tree of a population grid: all six orders of three
// variables with every node's count checked against a direct count of the
// grid's cells, the branch percentages, the layout of the drawing, and the
// window's renaming and order button.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>

#include <functional>
#include <set>

#include "core/vars.h"
#include "modules/trees/frektabel.h"
#include "modules/trees/ui/frekboomform.h"

namespace {

// Three colours, crosses and circles in every combination, unevenly.
std::unique_ptr<tfrektabel> frekb_raster()
{
    auto t = std::make_unique<tfrektabel>();
    t->maakraster(9, 8, false);
    const uint8_t kleuren[3] = {0, celblauw, celgroen};
    // The colour index (c * 7 + r * 3) % 3 comes down to c % 3, so a whole column has one colour:
    // 0, 3 and 6 are white, 1, 4 and 7 blue, 2 and 5 green.
    for (int32_t c = 0; c < 8; ++c)
        for (int32_t r = 0; r < 9; ++r)
            t->cel(c, r) = uint8_t(kleuren[(c * 7 + r * 3) % 3] | ((c + r) % 3 == 0 ? celkruis : 0) |
                                   ((c * r) % 4 == 1 ? celcirkel : 0));
    // The cells are counted before the order of variables is made, and the tree is built before
    // its nodes are counted.
    t->tel();
    t->maakvolgorde();
    t->telbladeren();
    t->maakboom();
    t->telboom();
    return t;
}

// White and the two "geen" codes test for missing bits. Excluded cells get no treatment of their
// own, which is enough here because frekb_raster makes none.
bool frekb_hoort(uint8_t cel, int32_t code)
{
    switch (code) {
    case naamcodeblauw: return cel & celblauw;
    case naamcodegroen: return cel & celgroen;
    case naamcodewit: return !(cel & (celblauw | celgroen));
    case naamcodecirkel: return cel & celcirkel;
    case naamcodegeencirkel: return !(cel & celcirkel);
    case naamcodekruis: return cel & celkruis;
    case naamcodegeenkruis: return !(cel & celkruis);
    // A code outside the list sets no condition, so it leaves the count as it was.
    default: return true;
    }
}

// Every node's count is the number of cells of all categories on its path.
void frekb_controleer(const tfrektabel& t, const tbranch& k, std::vector<int32_t> pad, int& bladen)
{
    // pad is this call's own copy, so the code added here reaches the children but not a sibling.
    // A node with naamcode 0 adds no condition.
    if (k.naamcode)
        pad.push_back(k.naamcode);
    int32_t n = 0;
    for (int32_t c = 0; c < t.kolommen; ++c)
        for (int32_t r = 0; r < t.rijen; ++r) {
            bool ja = true;
            for (int32_t code : pad)
                ja = ja && frekb_hoort(t.cel(c, r), code);
            n += ja;
        }
    EXPECT_EQ(k.aantal, n) << k.naam;
    // A node without kind1 counts as a leaf.
    if (!k.kind1)
        ++bladen;
    for (int i = 0; i < 3; ++i)
        if (const tbranch* kind = k.kind(i))
            frekb_controleer(t, *kind, pad, bladen);
}

}  // namespace

TEST(Frekboom, SixOrdersOfThreeVariablesThenTheFirstAgain)
{
    auto t = frekb_raster();
    // Colour splits in 3, cross and circle in 2 each, so 3 * 2 * 2 = 12 leaves. Three variables
    // give depth 2 because the depth counts from 0.
    ASSERT_EQ(t->aantalbladeren, 12);
    ASSERT_EQ(t->boomdiepte, 2);
    const auto eerste = t->volgorde;
    std::set<std::array<uint8_t, 4>> gezien;
    int32_t teller = 0;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        gezien.insert(t->volgorde);
        int bladen = 0;
        frekb_controleer(*t, *t->wortel, {}, bladen);
        EXPECT_EQ(bladen, 12);
        EXPECT_EQ(t->wortel->aantal, 72);
        // The next turn walks the tree at once, so this call has to leave it rebuilt and counted
        // in the new order.
        t->wisselvolgorde(teller);
    }
    EXPECT_EQ(gezien.size(), 6u);
    EXPECT_EQ(t->volgorde, eerste);
}

TEST(Frekboom, BranchPercentagesAndLayout)
{
    // The decimal mark is a global, so it is put back below for the tests that run later in the
    // same process.
    const char was = systeemdecimaalteken;
    systeemdecimaalteken = ',';
    EXPECT_EQ(tfrektabel::overgangstekst(170, 29), " 17,06 %");  // 2900 / 170 = 17.0588
    // A total of 0 must give an empty text, not a division by 0.
    EXPECT_EQ(tfrektabel::overgangstekst(0, 0), "");
    systeemdecimaalteken = was;

    auto t = frekb_raster();
    TBitmap b(2000, 800);
    TCanvas& c = b.Canvas();
    t->breedtes(c);
    EXPECT_EQ(t->wwbreedte, c.TextWidth("ww"));
    EXPECT_GE(t->knoopbreedte, c.TextWidth("Geen cirkel") + 2 * t->wwbreedte);
    const int32_t T = c.TextHeight("h");
    t->tekenfrekboom(*t->wortel, c, 0, 1200, 2 * T, T);
    // Three colours take thirds; the two-way splits below them halves.
    const tbranch& w = *t->wortel;
    ASSERT_TRUE(w.kind3);
    // The root is drawn from 0 to 1200, so a third is 400 wide and the last child starts at 2 *
    // 400 = 800. Half of the first third ends at 200.
    EXPECT_EQ(w.kind1->rechts, 400);
    EXPECT_EQ(w.kind3->links, 800);
    EXPECT_EQ(w.kind1->boven, 9 * T);
    EXPECT_EQ(w.kind1->kind1->rechts, 200);
    EXPECT_EQ(w.kind1->kind1->kind1->boven, 23 * T);  // 2T, then 7T a level
}

TEST(Frekboom, RenamingOneNodeRenamesItsCategory)
{
    auto t = frekb_raster();
    Tfrekboomform f(*t);
    f.resize(1300, 700);
    f.prepareform();
    int zichtbaar = 0;
    // isHidden looks at the field's own state; isVisible would also depend on the form being on
    // screen, which this test does not ask for.
    for (QLineEdit* e : f.velden)
        zichtbaar += !e->isHidden();
    EXPECT_EQ(zichtbaar, 3 + 6 + 12);  // every node below the root
    // Rename "Kruis" in the first node that shows it.
    int veld = 0;
    // A std::function, because the lambda has to call itself by name. The test on !veld keeps the
    // first match while the walk runs on.
    std::function<void(const tbranch&)> zoek = [&](const tbranch& k) {
        if (!veld && k.naamcode == naamcodekruis)
            veld = k.veld;
        for (int i = 0; i < 3; ++i)
            if (const tbranch* kind = k.kind(i))
                zoek(*kind);
    };
    zoek(*t->wortel);
    // Fields are numbered from 1 and 0 means none found, so stopping here keeps veld - 1 from
    // becoming a huge index.
    ASSERT_GT(veld, 0);
    f.velden[size_t(veld - 1)]->setText(QStringLiteral("Gemerkt"));
    f.naamgewijzigd(veld, "Gemerkt");
    EXPECT_EQ(t->naamkruis, "Gemerkt");
    int andere = 0;
    std::function<void(const tbranch&)> tel = [&](const tbranch& k) {
        if (k.naamcode == naamcodekruis) {
            EXPECT_EQ(k.naam, "Gemerkt");
            EXPECT_EQ(f.velden[size_t(k.veld - 1)]->text().toStdString(), "Gemerkt");
            ++andere;
        }
        for (int i = 0; i < 3; ++i)
            if (const tbranch* kind = k.kind(i))
                tel(*kind);
    };
    tel(*t->wortel);
    // The renamed node is counted too, so more than 1 means at least one other node took over the
    // name.
    EXPECT_GT(andere, 1);

    const auto voor = t->volgorde;
    f.SpeedButton2->click();
    EXPECT_NE(t->volgorde, voor);
    EXPECT_EQ(f.volgordeteller, 1);
    f.SpeedButton5->click();
    EXPECT_TRUE(t->toonovergangspercentages);
}
