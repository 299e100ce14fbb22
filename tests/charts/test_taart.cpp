// The pie chart: its grid of subgroups, the slices a series gives, the
// window drawn for 1, 2, 3 and 5 groups, and a change of kind that keeps
// the points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include <string>
#include <utility>
#include <vector>

#include "charts/taart.h"
#include "charts/taarttekenen.h"
#include "charts/ui/taartform.h"
#include "tests/datasheet/ui/bladhulp.h"

TEST(Taartrooster, ColumnsAndRowsForTheNumberOfGroups)
{
    struct geval {
        int n, kolommen, rijen;
    };
    const geval gevallen[] = {{1, 1, 1}, {2, 2, 1}, {3, 2, 2}, {4, 2, 2}, {5, 3, 2}, {9, 3, 3},
                              {10, 4, 3}, {16, 4, 4}, {17, 5, 4}};
    for (const geval& g : gevallen) {
        const ttaartrooster r = berekentaartrooster(g.n, 600, 460, 20, 40);
        EXPECT_EQ(r.kolommen, g.kolommen) << g.n;
        EXPECT_EQ(r.rijen, g.rijen) << g.n;
        EXPECT_EQ(r.celbreedte, 600 / g.kolommen);
        EXPECT_EQ(r.celhoogte, 400 / g.rijen);
        // The last cell lies inside the area between the strips.
        const TRect c = r.cel(g.n - 1);
        EXPECT_LE(c.Right, 600);
        EXPECT_LE(c.Bottom, 420);
        EXPECT_GE(c.Top, 20);
    }
}

TEST(Taartsectoren, OnlyPositiveValuesGetASliceAndASumOfZeroNone)
{
    tgrafiekreeks r;
    r.soort = tgrafieksoort::taart;
    r.voegtoe(3, "a");
    r.voegtoe(0, "b");
    r.voegtoe(-2, "c");
    r.voegtoe(1, "d");
    const std::vector<ttaartsector> s = taartsectoren(r);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].punt, 0);
    EXPECT_EQ(s[1].punt, 3);
    EXPECT_DOUBLE_EQ(std::abs(s[0].hoek), 270.0);
    EXPECT_DOUBLE_EQ(std::abs(s[1].hoek), 90.0);
    tgrafiekreeks leeg;
    leeg.voegtoe(0, "a");
    leeg.voegtoe(-1, "b");
    EXPECT_TRUE(taartsectoren(leeg).empty());
    // A percentage of a sum of 0 has no text.
    tgrafiek g;
    g.reeksen.push_back(leeg);
    g.reeksen[0].merkstijl = tmerkstijl::procent;
    EXPECT_EQ(g.merktekst(0, 0), "");
}

TEST(Grafiekmodel, ChangingTheKindKeepsPointsColoursAndMarks)
{
    bouwer::Punt punt;
    tgrafiek g;
    tgrafiekreeks& r = g.voegreekstoe("klas", tgrafieksoort::staaf, clBlue);
    r.voegtoe(4, "1a", clGreen);
    r.voegtoe(6, "1b");
    r.merkenzichtbaar = true;
    r.merkstijl = tmerkstijl::procent;
    for (tgrafieksoort s : {tgrafieksoort::taart, tgrafieksoort::lijn, tgrafieksoort::liggend, tgrafieksoort::staaf}) {
        g.zetsoort(0, s);
        const tgrafiekreeks& na = g.reeksen[0];
        EXPECT_EQ(na.soort, s);
        ASSERT_EQ(na.punten.size(), 2u);
        EXPECT_EQ(na.punten[0].kleur, clGreen);
        EXPECT_EQ(na.kleur, clBlue);
        EXPECT_TRUE(na.merkenzichtbaar);
        EXPECT_EQ(g.merktekst(0, 1), "60.00 %") << grafieksoortnaam(s);
    }
    EXPECT_EQ(g.heefttaart(), false);
    g.zetsoort(0, tgrafieksoort::taart);
    EXPECT_TRUE(g.heefttaart());
}

namespace {
std::string taartschermmap()
{
    const QByteArray m = qgetenv("QUIBEX_SCHERMEN");
    return m.isEmpty() ? std::string() : m.toStdString();
}
} // namespace

class Taartvenster : public Bladproef {};

// The window on a data set split into 1, 2, 3 and 5 groups: one pie per
// group in the grid, a group without observations keeps its cell.
TEST_F(Taartvenster, OnePiePerGroupInTheGrid)
{
    auto d = std::make_unique<tsetup>();
    tvariabele* sport = bouwer::categorie(*d, "sport", {"hockey", "judo", "zwemmen", "tennis"});
    tvariabele* groep = bouwer::categorie(*d, "groep", {"g1", "g2", "g3", "g4", "g5"});
    for (int i = 0; i < 40; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetint(bouwer::o(sport), 1 + (i / 4 + i / 12) % 4);
        // Groups 1 to 4 only: a fifth group stays empty.
        p->zetint(bouwer::o(groep), 1 + i % 4);
    }
    huidigesetup = d.release();
    for (int n : {1, 2, 3, 5}) {
        tvariabele* g = huidigesetup->variabelen->Items(1);
        g->indeling->labels->Clear();
        for (int k = 1; k <= n; ++k)
            g->indeling->labels->voegtoe(k, "groep " + std::to_string(k));
        if (n > 1)
            bouwer::splits(*huidigesetup, g);
        else
            huidigesetup->gesplitst = false;
        Tshowtaartform w;
        w.indeling = tindeling::Createkopie(*sport->indeling);
        w.indeling->variabele = sport;
        huidigesetup->bepaalextremen(*sport);
        w.maakuitvoer();
        w.resize(900, 620);
        w.show();
        w.prepareform();
        QApplication::processEvents();
        ASSERT_EQ(w.gegevens.groepen.size(), static_cast<size_t>(n));
        EXPECT_EQ(w.kolommen, taartkolommen(n));
        int totaal = 0;
        for (const ttaartgroep& gr : w.gegevens.groepen)
            totaal += gr.totaal;
        // Records of group 4 fall outside a split into fewer groups.
        EXPECT_EQ(totaal, n == 1 ? 40 : 10 * std::min(n, 4));
        if (n == 5) {
            EXPECT_EQ(w.gegevens.groepen[4].totaal, 0);
        }
        const QImage beeld = w.grab().toImage();
        EXPECT_FALSE(beeld.isNull());
        if (!taartschermmap().empty())
            beeld.save(QDir(QString::fromStdString(taartschermmap()))
                           .filePath(QStringLiteral("taart-%1-groepen.png").arg(n)));
        huidigesetup->gesplitst = false;
    }
}

// The marks beside the slices, for texts 7 pixels a character and 12 high.
// Hand-worked: a slice's middle angle gives the rim point (mx + rx cos,
// my - ry sin) and the arrow's end 10 pixels further out; the box is the
// text plus 6 by 4 and lies left of the end when the cosine is negative.
TEST(Taartmerken, TextsArrowsAndBoxesOfTheSlices)
{
    struct tverwacht {
        int punt;
        std::string tekst;
        int x1, y1, x2, y2;
        TRect vak;
    };
    struct tgeval {
        std::vector<std::pair<double, std::string>> punten;
        tmerkstijl stijl;
        int mx, my, rx, ry;
        std::vector<tverwacht> merken;
    };
    const tgeval gevallen[] = {
        // 1 : 3, round: middles at 45 and -135 degrees (cos 45 = 0.70711).
        {{{1, "a"}, {3, "b"}},
         tmerkstijl::procent,
         200, 200, 100, 100,
         {{0, "25.00 %", 271, 129, 278, 122, {278, 114, 333, 130}},
          {1, "75.00 %", 129, 271, 122, 278, {67, 270, 122, 286}}}},
        // 1 : 1 : 2 on an ellipse, middles at 45, -45 and -180 degrees; an
        // empty label has no mark.
        {{{1, "a"}, {1, ""}, {2, "ccc"}},
         tmerkstijl::label,
         150, 100, 100, 50,
         {{0, "a", 221, 65, 228, 58, {228, 50, 241, 66}}, {2, "ccc", 50, 100, 40, 100, {13, 92, 40, 108}}}},
    };
    const ttekstmaat maat = [](const std::string& t) { return std::pair{7 * static_cast<int>(t.size()), 12}; };
    for (const tgeval& geval : gevallen) {
        tgrafiek g;
        tgrafiekreeks& r = g.voegreekstoe("r", tgrafieksoort::taart, clBlue);
        for (const auto& [waarde, label] : geval.punten)
            r.voegtoe(waarde, label);
        r.merkstijl = geval.stijl;
        r.merkenzichtbaar = true;
        const std::vector<ttaartmerk> m =
            taartmerken(g, 0, taartsectoren(r), geval.mx, geval.my, geval.rx, geval.ry, maat);
        ASSERT_EQ(m.size(), geval.merken.size());
        for (size_t i = 0; i < m.size(); ++i) {
            const tverwacht& v = geval.merken[i];
            EXPECT_EQ(m[i].tekst, v.tekst);
            EXPECT_EQ(m[i].punt, v.punt);
            EXPECT_EQ((std::vector{m[i].x1, m[i].y1, m[i].x2, m[i].y2}), (std::vector{v.x1, v.y1, v.x2, v.y2})) << v.tekst;
            EXPECT_EQ((std::vector{m[i].vak.Left, m[i].vak.Top, m[i].vak.Right, m[i].vak.Bottom}),
                      (std::vector{v.vak.Left, v.vak.Top, v.vak.Right, v.vak.Bottom}))
                << v.tekst;
        }
        // Hidden marks give none.
        r.merkenzichtbaar = false;
        EXPECT_TRUE(taartmerken(g, 0, taartsectoren(r), geval.mx, geval.my, geval.rx, geval.ry, maat).empty());
    }
}

// The legend box at the right of a pie's cell, for lines 15 high and texts 7
// pixels a character. Hand-worked: width = widest text + square (15 - 3) +
// 16, at most half the cell; height = lines x 15 + 8, at most the cell less
// two margins of 5; right edge 5 in from the cell's, centred up and down.
TEST(Taartlegenda, BoxBesideThePie)
{
    struct tgeval {
        TRect cel;
        TRect vak;
    };
    const tgeval gevallen[] = {
        // Widest "bb": 14 + 12 + 16 = 42 wide, 2 x 15 + 8 = 38 high.
        {{0, 0, 400, 300}, {353, 131, 395, 169}},
        // A small cell: half its 80 wide, its 40 high less 10.
        {{100, 50, 180, 90}, {135, 55, 175, 85}},
    };
    const ttekstmaat maat = [](const std::string& t) { return std::pair{7 * static_cast<int>(t.size()), 12}; };
    tgrafiek g;
    g.legenda.alleenlabel = true;
    tgrafiekreeks& r = g.voegreekstoe("r", tgrafieksoort::taart, clBlue);
    r.voegtoe(2, "a");
    r.voegleegtoe("leeg punt");
    r.voegtoe(5, "bb");
    for (const tgeval& geval : gevallen) {
        const TRect v = taartlegendavak(g, 0, geval.cel, 15, maat);
        EXPECT_EQ((std::vector{v.Left, v.Top, v.Right, v.Bottom}),
                  (std::vector{geval.vak.Left, geval.vak.Top, geval.vak.Right, geval.vak.Bottom}));
    }
    // Without points that are not empty there is no legend.
    tgrafiek leeg;
    leeg.voegreekstoe("r", tgrafieksoort::taart, clBlue).voegleegtoe("x");
    const TRect v = taartlegendavak(leeg, 0, {0, 0, 400, 300}, 15, maat);
    EXPECT_EQ(v.Width(), 0);
    EXPECT_EQ(v.Height(), 0);
}
