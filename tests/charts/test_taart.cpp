// The pie chart: its grid of subgroups, the slices a series gives, the
// window drawn for 1, 2, 3 and 5 groups, and a change of kind that keeps
// the points.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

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
