// The windows of the two-group tests, the rank correlations, the
// correlation matrix with reliability and the discriminant analysis, opened
// through the window table as the data sheet's launch pads open them, and
// the bounds dialog. Reference values from R 4.2 (the same data as the
// computations' own tests):
//   paired:      wilcox.test(x1, x2, paired = TRUE, exact = FALSE, correct = FALSE),
//                t.test(x1, x2, paired = TRUE)
//   independent: wilcox.test(g1, g2, exact = FALSE, correct = FALSE) (W + n1(n1+1)/2),
//                t.test(g2, g1, var.equal = TRUE), t.test(g2, g1)$statistic
//   rank:        1 - 6 sum((rank(x) - rank(y))^2) / (n^3 - n), cor(x, y, method = "kendall")
//   matrix:      cor(X); alpha = p/(p-1) (1 - sum(apply(X, 2, var)) / var(rowSums(X)))
//   discriminant: solve(Sp, colMeans(g2) - colMeans(g1)), scaled to sum(abs(w)) = 1
// Every fixture holds a filtered-out record that would change the result.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <functional>
#include <string>
#include <vector>

#include "analyses/ui/correlatieform.h"
#include "analyses/ui/discriminantform.h"
#include "analyses/ui/grenzenform.h"
#include "analyses/ui/onafhankelijkform.h"
#include "analyses/ui/parenform.h"
#include "analyses/ui/rangcorrelatieform.h"
#include "analyses/ui/tweegroephulp.h"
#include "analyses/ui/tweegroepkoppeling.h"
#include "core/setup.h"
#include "datasheet/ui/tweevarform.h"
#include "datasheet/ui/veelvarform.h"
#include "datasheet/ui/vensterregister.h"
#include "output/ui/printsel.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "output/uitvoer.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"

using namespace bouwer;

namespace {

// Tolerance for computed numbers against the R values, which are written out to about 17 digits;
// texts on screen are compared literally. The tests put their records in the fixture's d, open a
// window through the window table or build it directly, and then check its results, labels and
// output. Checks on opened windows run in a callback that is registered beforehand.
constexpr double tg_rel = 1e-12;

// The data set as the current one while the test runs; the window table
// holds this library's windows.
class Tweegroepvensterproef : public ::testing::Test {
protected:
    // Both globals are saved before they are replaced. The windows are registered for each test
    // again, so a test does not depend on another one having run before it.
    void SetUp() override
    {
        vorige_ = huidigesetup;
        huidigesetup = &d;
        vorigebestemming_ = uitvoerbestemming;
        koppeltweegroepvensters();
    }
    void TearDown() override
    {
        // The data set dies with the fixture, so huidigesetup must stop pointing at it here.
        huidigesetup = vorige_;
        uitvoerbestemming = vorigebestemming_;
    }

    tvenstervraag vraag()
    {
        tvenstervraag v;
        v.setup = &d;
        return v;
    }
    tkeuzelijst kandidaten()
    {
        // The list is built from the variables of this moment; call it after the test has added
        // its variables.
        tkeuzelijst k;
        d.vulvariabelenlijst(k, true, 2, typenumeriek);
        return k;
    }
    // Presses the output button and OK in the text-output form.
    static void tg_naaruitvoer(QPushButton* uitvoer, int32_t bestemming)
    {
        // The destination is set before the click, since the output form opens during it. For the
        // same reason the callback that presses OK is registered first. Its ASSERT leaves only the
        // callback, not the test.
        uitvoerbestemming = bestemming;
        bijdialoog([](QDialog* p) {
            auto* f = dynamic_cast<Tprintselform*>(p);
            ASSERT_NE(f, nullptr);
            f->BitBtn4->click();
        }, true);
        uitvoer->click();
    }
    // The same with the clipboard as destination; the lines that arrived.
    static QString tg_naarklembord(QPushButton* uitvoer)
    {
        // Emptied first, so that output that fails to arrive shows up as an empty text and not as
        // the lines of an earlier call.
        QGuiApplication::clipboard()->clear();
        tg_naaruitvoer(uitvoer, bestemmingklembord);
        return QGuiApplication::clipboard()->text();
    }
    // Joins the lines with a line break between them and none after the last, so a comparison also
    // fails on an extra line break at the end of the output.
    static QString tg_regels(const std::vector<std::string>& regels)
    {
        QStringList l;
        for (const std::string& r : regels)
            l << QString::fromStdString(r);
        return l.join(u'\n');
    }

    tsetup d;

private:
    tsetup* vorige_ = nullptr;
    int32_t vorigebestemming_ = 0;
};

// ---- paired samples ----

TEST_F(Tweegroepvensterproef, ParenVensterToontDeToetsen)
{
    Punt punt;
    // The differences are 2, -1, 3, 3, 2, 4, 2, 3, -1 and 5. Tied sizes share their mean rank: 1.5
    // for the ones, 4 for the twos and 7 for the threes, then 9 and 10. The positive ranks add up
    // to 3 * 4 + 3 * 7 + 9 + 10 = 52, the rank sum expected below.
    const std::vector<tvariabele*> paar = realkolommen(
        d, {"voor", "na"}, {{10, 12, 15, 14, 14, 18, 13, 16, 9, 17}, {8, 13, 12, 11, 12, 14, 11, 13, 10, 12}});
    tvariabele* x1 = paar[0];
    tvariabele* x2 = paar[1];
    // This record has a difference of 100. If it counted, there would be 11 pairs and the first
    // mean would rise from 13.8 to about 21.6.
    tpersoon* uit = d.voegrecordtoe();
    uit->zetreal(o(x1), 100);
    uit->zetreal(o(x2), 0);
    uit->meetellen = false;
    d.voegrecordtoe()->zetreal(o(x1), 3);  // no second value

    tvenstervraag v = vraag();
    v.variabele = x1;
    v.variabele2 = x2;
    // The flag shows that the callback ran. Without the check on it after openvenster, a window
    // that never opened would leave the expectations inside unevaluated and the test would pass.
    bool gezien = false;
    bijvenster<Twilctekform>(gezien, [&](Twilctekform* f) {
        EXPECT_EQ(f->windowTitle(), "Paarsgewijze verschillen");
        EXPECT_EQ(f->Label1->text(), "Het aantal paren is 10");
        EXPECT_EQ(f->GroupBox5->title(), "voor");
        EXPECT_EQ(f->GroupBox8->title(), "na");
        verwachtBijna(f->uitslag.gemiddelde1, 13.8, tg_rel);
        verwachtBijna(f->uitslag.rangsom, 52, tg_rel);
        verwachtBijna(f->uitslag.z, 2.5119948776699785, tg_rel);
        verwachtBijna(f->uitslag.t, 3.6005951888938745, tg_rel);
        const tparenteksten t = parenteksten(f->uitslag);
        EXPECT_EQ(f->Label14->text().toStdString(), t.rangteken);
        EXPECT_TRUE(f->Label14->text().contains("P( |Z| > 2.51) = 0.012"));
        EXPECT_TRUE(f->Label15->text().contains("P( |T| > 3.60) = 0.006"));
        EXPECT_EQ(tg_naarklembord(f->BitBtn4), tg_regels(parenuitvoer(f->uitslag, "voor", "na")));
        f->OKBtn->click();
    }, true);
    openvenster(venster::paarsgewijs, v);
    EXPECT_TRUE(gezien);
}

TEST_F(Tweegroepvensterproef, ParenZonderVariantieZegtDatHetNietKan)
{
    tvariabele* x1 = voegtoe(d, "a", soortreal);
    tvariabele* x2 = voegtoe(d, "b", soortreal);
    for (int i = 0; i < 5; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(o(x1), i);
        p->zetreal(o(x2), i);  // every difference 0
    }
    // Built directly and not through the window table, so the fields that a request would carry
    // are set by hand before calculate.
    Twilctekform f;
    f.setup = &d;
    f.variabele1 = x1;
    f.variabele2 = x2;
    f.calculate();
    // With every difference 0 their spread is 0 too, so neither test has anything to divide by.
    // The first label keeps text in front of the message, hence endsWith; the second holds the
    // message alone.
    EXPECT_TRUE(f.Label14->text().endsWith(QString::fromStdString(geentoetsvariantie)));
    EXPECT_EQ(f.Label15->text().toStdString(), nietuitgevoerd);
}

TEST_F(Tweegroepvensterproef, VariabelenKnoppenKiezenOpnieuw)
{
    tvariabele* a = voegtoe(d, "a", soortreal);
    tvariabele* b = voegtoe(d, "b", soortreal);
    tvariabele* c = voegtoe(d, "c", soortreal);
    // The differences c - a are i + 1 + i % 3, that is 1, 3, 5, 4, 6, 8, 7 and 9. They are all
    // positive, so the rank sum after the new choice is the full 36.
    for (int i = 0; i < 8; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(o(a), i);
        p->zetreal(o(b), i * i % 5);
        p->zetreal(o(c), 2 * i + 1 + (i % 3));
    }
    // The paired window takes the picker's new pair and recomputes;
    // cancelled, nothing changes.
    Twilctekform f;
    f.setup = &d;
    f.variabele1 = a;
    f.variabele2 = b;
    f.calculate();
    // The picker is a shared dialog that the window opens itself, so it is filled here before
    // Button2 is clicked.
    tweevarform().vul(kandidaten());
    bijdialoog([&](QDialog* k) {
        auto* t = dynamic_cast<Ttweevarform*>(k);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->windowTitle(), "Paarsgewijze verschillen (t-toets+)");
        t->variabele1 = c;
        t->variabele2 = a;
        // The two choices are written straight into the fields, so the dialog is refreshed before
        // OK is clicked; a click on a disabled button would do nothing.
        t->ververs();
        t->OKBtn->click();
    }, true);
    f.Button2->click();
    EXPECT_EQ(f.variabele1, c);
    EXPECT_EQ(f.GroupBox5->title(), "c");
    EXPECT_EQ(f.uitslag.rangsom, 36) << "every difference c - a is positive: 8 * 9 / 2";
    bijdialoog([](QDialog* k) { k->reject(); }, true);
    f.Button2->click();
    EXPECT_EQ(f.variabele1, c);

    // The correlation window takes the new selection and shows page 0 again.
    Tcorrelatform m;
    m.setup = &d;
    m.variabelen = {a, b, c};
    m.maakuitvoer();
    // Moves away from page 0 first, so that the later check on index 0 shows a real return to the
    // matrix.
    m.TabSet1->setCurrentIndex(1);
    Tveelvarform& kiezer = veelvarform();
    kiezer.vulbron(kandidaten());
    // The picker is shared, so a choice left from earlier use would count towards the minimum of
    // two and enable OK too early.
    kiezer.DstList->clear();
    bijdialoog([&](QDialog* k) {
        auto* v = dynamic_cast<Tveelvarform*>(k);
        ASSERT_NE(v, nullptr);
        v->voegkeuzetoe(a);
        EXPECT_FALSE(v->OKBtn->isEnabled()) << "two variables at least";
        v->voegkeuzetoe(c);
        v->OKBtn->click();
    }, true);
    m.Button1->click();
    EXPECT_EQ(m.variabelen, (std::vector<tvariabele*>{a, c}));
    EXPECT_EQ(m.TabSet1->currentIndex(), 0);
    EXPECT_EQ(m.DrawGrid1->rowCount(), 2);
    // The picker outlives this test's data set, so its chosen list is emptied before those
    // variables disappear.
    kiezer.DstList->clear();
}

// ---- independent samples ----

struct tg_onafhankelijk {
    tvariabele* klas;
    tvariabele* lengte;  // 10.5, 20.5 or 30.5 by klas: needs the bounds dialog
    tvariabele* score;
};

// Fills two groups of 8 and 9 scores, plus a filtered-out 500 in the first. Records of the second
// group alternate between klas 2 and 3, so lengte becomes 20.5 or 30.5. The tests expect the same
// 8 and 9 from a split on the labels, so value 3, which has no label, counts with the second group
// there.
tg_onafhankelijk tg_maakonafhankelijk(tsetup& d)
{
    tg_onafhankelijk s;
    s.klas = voegtoe(d, "klas", soortgeheel);
    s.klas->indeling->labels->voegtoe(1, "A");
    s.klas->indeling->labels->voegtoe(2, "B");
    s.lengte = voegtoe(d, "lengte", soortreal);
    s.score = voegtoe(d, "score", soortreal);
    auto rij = [&](int32_t k, ext x) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(o(s.klas), k);
        p->zetreal(o(s.lengte), k * 10 + 0.5L);
        p->zetreal(o(s.score), x);
        return p;
    };
    for (const ext x : {3, 5, 5, 7, 8, 8, 8, 10})
        rij(1, x);
    const ext tweede[] = {4, 6, 6, 9, 9, 11, 12, 12, 13};
    for (int i = 0; i < 9; ++i)
        rij(i % 2 ? 3 : 2, tweede[i]);
    rij(1, 500)->meetellen = false;
    return s;
}

// Gives -1 when the name is not in the list, and that index would then be passed on with the
// signal.
int tg_index(const QComboBox* lijst, const char* naam) { return lijst->findText(QString::fromUtf8(naam)); }

// One set of expectations for both splits, by klas and by lengte, since they must form the same
// groups. The first group's ranks are 1, 3.5, 3.5, 7, 9, 9, 9 and 13, together 55. That is below
// the expected 8 * 18 / 2 = 72, so z is negative, while t is positive because it takes the second
// mean minus the first.
void tg_verwachtIA(const tonafhankelijkuitslag& u)
{
    ASSERT_TRUE(u.berekend);
    EXPECT_EQ(u.aantal1, 8);
    EXPECT_EQ(u.aantal2, 9);
    verwachtBijna(u.rangsom, 55, tg_rel);
    verwachtBijna(u.z, -1.6439039637473361, tg_rel);
    verwachtBijna(u.tgepoold, 1.7444080449274582, tg_rel);
    verwachtBijna(u.tongelijk, 1.7810779320435544, tg_rel);
}

TEST_F(Tweegroepvensterproef, OnafhankelijkVensterMetLabelsEnGrenzen)
{
    Punt punt;
    const tg_onafhankelijk s = tg_maakonafhankelijk(d);
    tvenstervraag v = vraag();
    // Only the candidates are passed on, no variables, so the window has to open with nothing
    // chosen and its results page closed.
    v.kandidaten = kandidaten();
    bool gezien = false;
    bijvenster<Twilcrangform>(gezien, [&](Twilcrangform* f) {
        EXPECT_FALSE(f->TabSet1->isTabEnabled(1)) << "nothing chosen yet";
        // An integer variable with two labels gives its groups without a dialog.
        emit f->ComboBox2->activated(tg_index(f->ComboBox2, "klas"));
        EXPECT_EQ(f->splitsvariabele, s.klas);
        // The groups are known by now, so choosing the test variable completes the input, and the
        // results are expected at once without a separate button.
        emit f->ComboBox3->activated(tg_index(f->ComboBox3, "score"));
        tg_verwachtIA(f->uitslag);
        EXPECT_TRUE(f->TabSet1->isTabEnabled(1));
        EXPECT_FALSE(f->GroupBox7->isHidden());
        EXPECT_EQ(f->Label30->text(), "8");
        EXPECT_EQ(f->Label8->text(), "9");
        EXPECT_EQ(f->Label1->text(), "De groep is gesplitst op variabele klas. De toetsvariabele is score");
        EXPECT_EQ(f->Label15->text().toStdString(), onafhankelijkteksten(f->uitslag, "klas", "score").gelijk);

        // A decimal variable asks for bounds; cancelled, the split stays.
        bijdialoog([](QDialog* g) { g->reject(); }, true);
        emit f->ComboBox2->activated(tg_index(f->ComboBox2, "lengte"));
        EXPECT_EQ(f->splitsvariabele, s.klas);
        EXPECT_EQ(f->ComboBox2->currentText(), "klas");

        // Answered: starting texts from the range, a wrong text first.
        tmeldingvanger vanger;
        bijdialoog([&](QDialog* g) {
            auto* b = dynamic_cast<Tsplitsform*>(g);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->windowTitle(), "Grenzen kiezen");
            // The starting texts match the lowest length, 10.5, the highest, 30.5, and the point
            // halfway, (10.5 + 30.5) / 2 = 20.5, which serves as the end of the first group and
            // the start of the second.
            EXPECT_EQ(b->Edit1->text(), "10.5");
            EXPECT_EQ(b->Edit2->text(), "20.5");
            EXPECT_EQ(b->Edit3->text(), "20.5");
            EXPECT_EQ(b->Edit4->text(), "30.5");
            // A wrong text must keep the dialog open with one message, so that the same dialog can
            // be corrected and accepted afterwards.
            b->Edit1->setText("tien");
            b->OKBtn->click();
            EXPECT_TRUE(b->isVisible());
            b->Edit1->setText("10");
            // Both groups meet at 20, but no length equals 20, so it does not matter here which of
            // them includes that bound. The 10.5 values fall in the first group, the 20.5 and 30.5
            // values in the second.
            b->Edit2->setText("20");
            b->Edit3->setText("20");
            b->Edit4->setText("40");
            b->OKBtn->click();
        }, true);
        emit f->ComboBox2->activated(tg_index(f->ComboBox2, "lengte"));
        EXPECT_EQ(vanger.teksten, std::vector<std::string>{"tien is geen correct getal"});
        EXPECT_EQ(f->splitsvariabele, s.lengte);
        tg_verwachtIA(f->uitslag);

        // Recomputing, output and closing are slots.
        EXPECT_TRUE(QMetaObject::invokeMethod(f, "refreshcalculations"));
        tg_verwachtIA(f->uitslag);
        EXPECT_EQ(tg_naarklembord(f->BitBtn4),
                  tg_regels(onafhankelijkuitvoer(f->uitslag, "lengte", "score")));
        // Queued, so the window closes only after this callback has returned to the event loop and
        // no longer uses f.
        EXPECT_TRUE(QMetaObject::invokeMethod(f, "BitBtn1Click", Qt::QueuedConnection));
    });
    openvenster(venster::onafhankelijk, v);
    EXPECT_TRUE(gezien);
}

TEST_F(Tweegroepvensterproef, OnafhankelijkLegeGroepSluitDeUitslagAf)
{
    const tg_onafhankelijk s = tg_maakonafhankelijk(d);
    Twilcrangform f;
    f.setup = &d;
    f.vulkandidaten(kandidaten());
    f.splitsvariabele = s.klas;
    f.toetsvariabele = s.score;
    // The values of klas run from 1 to 3, so the range 50 to 60 holds nobody while 1 to 3 takes
    // everyone. With an empty group there is no result, and the results page must be out of reach.
    f.grenzen = {50, 60, 1, 3};  // nobody in the first group
    f.preparevariabelen();
    EXPECT_FALSE(f.uitslag.berekend);
    EXPECT_FALSE(f.TabSet1->isTabEnabled(1));
    EXPECT_TRUE(f.GroupBox7->isHidden());
}

// ---- rank correlations ----

TEST_F(Tweegroepvensterproef, RangcorrelatieVensterToontRhoEnTau)
{
    Punt punt;
    // The ranks differ by -1, 0, 1, 0, 0, 2, -1, 0, 1 and -2, so the squares add up to 12 and rho
    // is 1 - 6 * 12 / 990 = 0.92727. Of the 45 pairs of records 40 run the same way and 5 the
    // opposite way, so tau is 35 / 45.
    const std::vector<tvariabele*> paar = realkolommen(d, {"x", "y"},
                                                       {{1.2L, 3.4L, 2.2L, 5.6L, 4.1L, 6.3L, 7.7L, 0.9L, 8.8L, 5.0L},
                                                        {2.0L, 3.1L, 1.5L, 6.2L, 3.9L, 5.5L, 8.1L, 1.1L, 7.4L, 6.6L}});
    tvariabele* x = paar[0];
    tvariabele* y = paar[1];
    tpersoon* uit = d.voegrecordtoe();
    uit->zetreal(o(x), 50);
    uit->zetreal(o(y), -50);
    uit->meetellen = false;

    tvenstervraag v = vraag();
    v.variabele = x;
    v.variabele2 = y;
    bool gezien = false;
    bijvenster<Trhotauform>(gezien, [&](Trhotauform* f) {
        EXPECT_EQ(f->windowTitle(), "Kendall'tau en Sperman's rho");
        EXPECT_EQ(f->uitslag.aantal, 10);
        verwachtBijna(f->uitslag.rho, 0.92727272727272725, tg_rel);
        verwachtBijna(f->uitslag.dsterster, 12, tg_rel);
        verwachtBijna(f->uitslag.tau, 0.77777777777777779, tg_rel);
        verwachtBijna(f->uitslag.spreidingtau, 0.24845199749997665, tg_rel);
        // The lines are checked by position, so a line added to the text shifts these numbers.
        // value gives an empty string past the end, so a text that is too short fails the
        // comparison instead of crashing.
        const QStringList regels = f->Memo1->toPlainText().split(u'\n');
        EXPECT_EQ(regels.value(2), "Het aantal paren is 10");
        EXPECT_EQ(regels.value(6), "Spearman's rho heeft als waarde  0.9273");
        EXPECT_EQ(regels.value(12), "Kendall's tau heeft als waarde 0.778");
        EXPECT_EQ(f->Memo1->toPlainText(), tg_regels(f->regels()));
        f->BitBtn1->click();
    }, true);
    openvenster(venster::rangcorrelatie, v);
    EXPECT_TRUE(gezien);
}

// ---- correlation matrix and reliability ----

std::vector<tvariabele*> tg_maakcorrelaties(tsetup& d)
{
    // Ten records of four items that move together. The filtered-out eleventh gets 90, -40, 90 and
    // -40, which would upset the correlations if it counted.
    const std::vector<std::vector<ext>> kolommen = {{4, 5, 3, 6, 7, 5, 4, 6, 8, 5},
                                                    {3, 5, 4, 6, 6, 4, 4, 7, 7, 5},
                                                    {5, 4, 4, 6, 7, 5, 3, 6, 7, 6},
                                                    {2, 3, 3, 4, 5, 3, 2, 4, 4, 3}};
    std::vector<tvariabele*> v = realkolommen(d, {"a", "b", "c", "d"}, kolommen);
    tpersoon* uit = d.voegrecordtoe();
    for (size_t i = 0; i < 4; ++i)
        uit->zetreal(o(v[i]), i % 2 ? -40 : 90);
    uit->meetellen = false;
    return v;
}

TEST_F(Tweegroepvensterproef, CorrelatieVensterMatrixEnAlfa)
{
    Punt punt;
    tvenstervraag v = vraag();
    v.variabelen = tg_maakcorrelaties(d);
    v.caption = "Correlatiematrix";
    bool gezien = false;
    bijvenster<Tcorrelatform>(gezien, [&](Tcorrelatform* f) {
        EXPECT_EQ(f->windowTitle(), "Correlatiematrix");
        // An ASSERT here leaves the callback at once, before the cells are read; item gives null
        // for a cell that does not exist.
        ASSERT_FALSE(f->DrawGrid1->isHidden());
        ASSERT_EQ(f->DrawGrid1->rowCount(), 4);
        EXPECT_EQ(f->matrix.aantal, 10);
        verwachtBijna(f->matrix.correlaties[1][0], 0.85184047453692247, tg_rel);
        verwachtBijna(f->matrix.correlaties[3][2], 0.79686718853064620, tg_rel);
        EXPECT_EQ(f->DrawGrid1->item(1, 0)->text(), "0.8518");
        // The grid mirrors the matrix: cells (1, 0) and (0, 1) show the same correlation. The
        // diagonal shows a plain 1 on yellow, without decimals.
        EXPECT_EQ(f->DrawGrid1->item(0, 1)->text(), "0.8518");
        EXPECT_EQ(f->DrawGrid1->item(2, 2)->text(), "1");
        EXPECT_EQ(f->DrawGrid1->item(2, 2)->background().color(), QColor(Qt::yellow));
        EXPECT_EQ(f->DrawGrid1->horizontalHeaderItem(3)->text(), "d");
        const QString matrixregels = tg_naarklembord(f->BitBtn4);
        // The text starts with a tab because the corner above the row names is empty. The header
        // line comes next and then a line per variable, with its name first.
        EXPECT_TRUE(matrixregels.startsWith("\ta\tb\tc\td\na\t1\t0.8518\t0.8394\t0.7916"));
        // To Word the grid goes as a real table.
        TwoordForm& woord = woordform();
        // The Word window is shared, so its document is emptied before the output, to keep an
        // earlier table from being found, and again afterwards.
        woord.bak().nieuw();
        tg_naaruitvoer(f->BitBtn4, bestemmingword);
        QTextTable* tabel = nullptr;
        // Takes the first frame that is a table; the cast gives null for other frames.
        for (QTextFrame* k : woord.bak().document().rootFrame()->childFrames())
            if (!tabel)
                tabel = qobject_cast<QTextTable*>(k);
        ASSERT_NE(tabel, nullptr);
        // Four variables and a header make five rows and columns. Cells count from 0, header
        // included, so (2, 1) is row b, column a.
        EXPECT_EQ(tabel->rows(), 5);
        EXPECT_EQ(tabel->columns(), 5);
        EXPECT_EQ(tabel->cellAt(2, 1).firstCursorPosition().block().text(), "0.8518");
        woord.bak().nieuw();
        woord.hide();

        f->TabSet1->setCurrentIndex(1);
        // The items' sums of squared deviations are 20.1, 16.9, 16.1 and 8.1, together 61.2,
        // against 204 for the row totals. Alpha is 4 / 3 * (1 - 61.2 / 204) = 4 / 3 * 0.7 =
        // 0.9333.
        verwachtBijna(f->betrouwbaarheid.alfa, 0.93333333333333324, tg_rel);
        EXPECT_EQ(f->Label2->text(), "ALPHA 0.9333");
        EXPECT_EQ(f->Label3->text(), "Standarized item alpha  0.9422");
        ASSERT_EQ(f->ListBox1->rowCount(), 4);
        EXPECT_EQ(f->ListBox1->item(0, 0)->text(), "a");
        EXPECT_EQ(f->ListBox1->item(0, 1)->text(), "0.8962");
        EXPECT_EQ(tg_naarklembord(f->BitBtn4), tg_regels(betrouwbaarheidsregels(f->betrouwbaarheid, f->matrix.namen)));
        f->BitBtn1->click();
    }, true);
    openvenster(venster::correlatie, v);
    EXPECT_TRUE(gezien);
}

TEST_F(Tweegroepvensterproef, CorrelatieTeWeinigWaarnemingen)
{
    const std::vector<tvariabele*> vars = tg_maakcorrelaties(d);
    for (int i = 0; i < 4; ++i)
        d.personen->Items(i)->meetellen = false;  // six records for four variables
    tmeldingvanger vanger;
    Tcorrelatform f;
    f.setup = &d;
    f.variabelen = vars;
    f.maakuitvoer();
    EXPECT_EQ(vanger.teksten, std::vector<std::string>{"Te weinig waarnemingen"});
    // Too few records leave the window usable: the matrix is hidden, and the reliability page
    // shows the message in a label with an empty list.
    EXPECT_TRUE(f.DrawGrid1->isHidden());
    f.TabSet1->setCurrentIndex(1);
    EXPECT_EQ(f.Label2->text(), "Te weinig waarnemingen");
    EXPECT_EQ(f.ListBox1->rowCount(), 0);
}

// ---- discriminant analysis ----

struct tg_discset {
    tvariabele* soort;
    std::vector<tvariabele*> x;
};

// Builds groups of 8 and 9 records with three variables, plus a filtered-out one. One record of
// the second group has value 3, which has no label; the window is still expected to list all 17.
tg_discset tg_maakdisc(tsetup& d)
{
    const std::vector<std::vector<ext>> g1 = {{2.1L, 5.0L, 1}, {3.0L, 4.6L, 2}, {2.5L, 5.5L, 1}, {1.8L, 4.9L, 1},
                                              {2.9L, 5.2L, 2}, {3.3L, 4.1L, 3}, {2.2L, 5.8L, 2}, {2.7L, 4.4L, 1}};
    const std::vector<std::vector<ext>> g2 = {{3.5L, 4.2L, 2}, {4.1L, 3.9L, 3}, {3.9L, 4.8L, 2},
                                              {4.4L, 3.6L, 4}, {3.2L, 4.4L, 3}, {4.0L, 4.0L, 2},
                                              {4.8L, 3.5L, 3}, {3.6L, 4.7L, 3}, {4.2L, 3.8L, 4}};
    tg_discset s;
    s.soort = categorie(d, "soort", {"een", "twee"});
    for (const char* naam : {"x1", "x2", "x3"})
        s.x.push_back(voegtoe(d, naam, soortreal));
    auto rij = [&](int32_t g, const std::vector<ext>& waarden) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(o(s.soort), g);
        for (size_t i = 0; i < waarden.size(); ++i)
            p->zetreal(o(s.x[i]), waarden[i]);
        return p;
    };
    for (const auto& r : g1)
        rij(1, r);
    for (size_t i = 0; i < g2.size(); ++i)
        rij(i == 4 ? 3 : 2, g2[i]);
    rij(1, {9, 9, 9})->meetellen = false;
    // Gives each record a split group of 0, 1 or 2 in turn, as marks left by an earlier split. The
    // window test compares them before and after, so they must not all be equal to what the
    // analysis itself would assign.
    int32_t k = 0;
    for (const auto& p : d.personen->items())
        p->groep1 = k++ % 3;
    return s;
}

TEST_F(Tweegroepvensterproef, DiscriminantVensterGewichtenEnScores)
{
    Punt punt;
    const tg_discset s = tg_maakdisc(d);
    // A copy from before the window opens, compared with the records after it has closed.
    std::vector<int32_t> splitsgroepen;
    for (const auto& p : d.personen->items())
        splitsgroepen.push_back(p->groep1);

    tvenstervraag v = vraag();
    v.kandidaten = kandidaten();
    v.caption = "Discriminantanalyse";
    Tveelvarform& kiezer = veelvarform();
    tkeuzelijst alle;
    d.vulvariabelenlijst(alle, true, 1, typenumeriek);
    // Button2 opens this shared picker, so its source list is filled beforehand and an old choice
    // is removed.
    kiezer.vulbron(alle);
    kiezer.DstList->clear();
    bool gezien = false;
    bijvenster<Tdiscform>(gezien, [&](Tdiscform* f) {
        EXPECT_FALSE(f->TabSet1->isTabEnabled(1));
        // A categorical variable with two labels: no bounds dialog.
        emit f->ComboBox2->activated(tg_index(f->ComboBox2, "soort"));
        EXPECT_EQ(f->groepvariabele, s.soort);
        // A group alone is not enough to compute with, so the text stays empty until the variables
        // are chosen too.
        EXPECT_TRUE(f->Memo1->toPlainText().isEmpty());
        bijdialoog([&](QDialog* k) {
            auto* p = dynamic_cast<Tveelvarform*>(k);
            ASSERT_NE(p, nullptr);
            for (tvariabele* x : s.x)
                p->voegkeuzetoe(x);
            p->OKBtn->click();
        }, true);
        f->Button2->click();
        // Must hold before the weights and scores are indexed below; a failed computation would
        // leave them without values to read.
        ASSERT_TRUE(f->berekend());
        // The absolute weights add up to 1, the scaling that makes them comparable with R's
        // solution.
        const double rgewichten[3] = {0.8602565904529732, 0.097572805467293994, 0.042170604079732762};
        for (size_t i = 0; i < 3; ++i)
            verwachtBijna(f->uitslag.gewichten[i], rgewichten[i], tg_rel);
        EXPECT_EQ(f->Memo1->toPlainText(), tg_regels(gewichtregels(f->uitslag, {"x1", "x2", "x3"})));
        EXPECT_TRUE(f->TabSet1->isTabEnabled(1));
        const QAbstractItemModel* m = f->DrawGrid1->model();
        ASSERT_EQ(m->rowCount(), 17);
        EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Gewicht");
        EXPECT_EQ(m->data(m->index(0, 0)).toString(), "1");
        // The rows run from low to high score. The lowest is the record with 1.8, 4.9 and 1:
        // 0.8603 * 1.8 + 0.0976 * 4.9 + 0.0422 * 1 = 2.0687.
        verwachtBijna(f->uitslag.scores[0].score, 2.0687392136848253, tg_rel);
        // In the last row, columns 2 and 3 have reached the full group sizes of 8 and 9. The
        // output ends with this same row, where the score of 4.8, 3.5 and 3 is rounded to 4.60.
        EXPECT_EQ(m->data(m->index(16, 2)).toString(), "8");
        EXPECT_EQ(m->data(m->index(16, 3)).toString(), "9");

        f->TabSet1->setCurrentIndex(1);
        const QString uit = tg_naarklembord(f->BitBtn4);
        EXPECT_EQ(uit, tg_regels(f->uitvoerregels()));
        EXPECT_TRUE(uit.startsWith("De groep is gesplitst op variabele  soort\n\n"));
        EXPECT_TRUE(uit.endsWith("17\t4.60\t8\t9"));
        f->BitBtn1->click();
    }, true);
    openvenster(venster::discriminant, v);
    EXPECT_TRUE(gezien);
    std::vector<int32_t> na;
    for (const auto& p : d.personen->items())
        na.push_back(p->groep1);
    EXPECT_EQ(na, splitsgroepen) << "the records' split groups stay";
}

TEST_F(Tweegroepvensterproef, DiscriminantSinguliereMatrixNietGelukt)
{
    const tg_discset s = tg_maakdisc(d);
    // The third variable becomes the sum of the other two, so the pooled covariance matrix has no
    // inverse and the weights cannot be solved for.
    for (const auto& p : d.personen->items())
        p->zetreal(o(s.x[2]), p->geefreal(o(s.x[0])) + p->geefreal(o(s.x[1])));
    Tdiscform f;
    f.setup = &d;
    f.vulkandidaten(kandidaten());
    f.variabelen = s.x;
    // The variables were set directly above, so choosing the group is the last input needed and
    // starts the computation that has to fail.
    emit f.ComboBox2->activated(tg_index(f.ComboBox2, "soort"));
    EXPECT_FALSE(f.berekend());
    EXPECT_EQ(f.Memo1->toPlainText(), "Berekeningen niet gelukt");
    EXPECT_FALSE(f.TabSet1->isTabEnabled(1));
    EXPECT_EQ(f.DrawGrid1->model()->rowCount(), 0);
}

// ---- the bounds dialog ----

TEST(Grenzendialoog, AntwoordenOpGoedeEnFouteTeksten)
{
    Punt punt;
    // One row of the table: the four texts, whether OK closes the dialog, and, if it does not,
    // which field gets the focus and what message appears. For a row that closes, focus is -1 and
    // is not used.
    struct tg_grensgeval {
        const char* teksten[4];
        bool dicht;
        int focus;
        const char* melding;
    };
    // The first row shows what counts as a number: a decimal comma, spaces around and inside it,
    // and an exponent. The second has lower bounds above the upper ones and is accepted too. A
    // field of spaces gets the message of an empty one, not that of a wrong number.
    const tg_grensgeval gevallen[] = {
        {{"1", "2,5", " 1 000,5 ", "-3e2"}, true, -1, ""},
        {{"9", "1", "8", "2"}, true, -1, ""},
        {{"1", "abc", "3", "4"}, false, 1, "abc is geen correct getal"},
        {{"", "2", "3", "4"}, false, 0, "Bij \"Ondergrens eerste groep\" is geen getal ingevuld"},
        {{"1", "2", "   ", "4"}, false, 2, "Bij \"Ondergrens (INCLUSIEF) tweede groep\" is geen getal ingevuld"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.teksten[0]) + "|" + g.teksten[1] + "|" + g.teksten[2] + "|" + g.teksten[3]);
        // A new catcher and dialog for each row, so that messages and focus cannot carry over from
        // the row before.
        tmeldingvanger vanger;
        Tsplitsform f;
        f.show();
        for (int i = 0; i < 4; ++i)
            f.edit(i)->setText(QString::fromUtf8(g.teksten[i]));
        f.OKBtn->click();
        EXPECT_EQ(f.isVisible(), !g.dicht);
        if (g.dicht) {
            EXPECT_EQ(f.result(), QDialog::Accepted);
            EXPECT_TRUE(vanger.teksten.empty());
            continue;
        }
        EXPECT_EQ(vanger.teksten, std::vector<std::string>{g.melding});
        EXPECT_EQ(f.focusWidget(), f.edit(g.focus));
        // A refused dialog is still open, so it is closed here before the next row shows its own.
        f.reject();
    }
    Tsplitsform f;
    f.show();
    // The loop checks only whether the dialog closes; here the accepted texts are followed into
    // the bounds. 2.5 and 1000.5 are exact in binary, so they can be compared without a tolerance.
    f.zetteksten({"1", "2,5", " 1 000,5 ", "-3e2"});
    f.OKBtn->click();
    EXPECT_EQ(f.grenzen.ondergrens1, 1);
    EXPECT_EQ(f.grenzen.bovengrens1, 2.5L);
    EXPECT_EQ(f.grenzen.ondergrens2, 1000.5L);
    EXPECT_EQ(f.grenzen.bovengrens2, -300);
}

// ---- the picker of a series, reopened on the previous choice ----

std::vector<std::string> tg_lijstteksten(const QListWidget* l)
{
    std::vector<std::string> uit;
    for (int i = 0; i < l->count(); ++i)
        uit.push_back(l->item(i)->text().toStdString());
    return uit;
}

// Looks the variable up anew on each call, since a pointer kept from before a change may be stale.
// Both ends of the index are checked, so a name that is not found gives null.
tvariabele* tg_opnaam(tsetup& d, const char* naam)
{
    const int i = d.variabelen->zoekvariabele(naam);
    return i >= 0 && i < d.variabelen->Count() ? d.variabelen->Items(i) : nullptr;
}

// Between two uses the sheet may free every variable (a new one rebuilds
// them all, a deleted one is gone): the picker shows and returns the
// previous choice by name, in the variables of now.
TEST_F(Tweegroepvensterproef, ReeksKiezerVindtDeVorigeKeuzeOpNaamTerug)
{
    // The file name matters here: the last step changes nothing else and expects the earlier
    // choice to be gone.
    d.bestandsnaam = "klas1.qbx";
    for (const char* naam : {"a", "b", "c"})
        voegtoe(d, naam, soortreal);
    Tveelvarform& kiezer = veelvarform();
    tkeuzelijst alle;
    d.vulvariabelenlijst(alle, false, 0, typenumeriek);
    kiezer.vulbron(alle);
    kiezer.DstList->clear();
    std::vector<tvariabele*> gekozen;
    bijdialoog([&](QDialog*) {
        // The names are selected and moved one at a time, with the selection cleared in between,
        // so b stays behind in the source list. findItems must find each name, as front on an
        // empty list is undefined.
        for (const char* naam : {"a", "c"}) {
            kiezer.SrcList->clearSelection();
            kiezer.SrcList->findItems(naam, Qt::MatchExactly).front()->setSelected(true);
            kiezer.IncludeBtnClick();
        }
        kiezer.OKBtn->click();
    }, true);
    ASSERT_TRUE(tweegroepkiesreeks(0, "Correlatiematrix", 2, gekozen));
    // The expected pointers are looked up after the call, so the comparison is with the variables
    // the data set holds now.
    EXPECT_EQ(gekozen, (std::vector<tvariabele*>{tg_opnaam(d, "a"), tg_opnaam(d, "c")}));
    EXPECT_EQ(kiezer.SrcList->count() + kiezer.DstList->count(), 0) << "closed, it lists nothing of the data set";

    struct tg_stap {
        const char* wat;
        std::function<void()> wijzig;
        std::vector<std::string> bron, keuze;
    };
    // The steps build on each other, so their order matters: the second deletes c from the data
    // set that the first changed. The variable extra is not in the expected lists, which hold only
    // names the picker had before. After the second step a is the one choice left, too few for OK.
    const tg_stap stappen[] = {
        {"a new variable rebuilds all", [&] { d.vervangvariabele(nullptr, std::make_unique<tvariabele>("extra", soortreal), -2); },
         {"b"}, {"a", "c"}},
        {"a chosen one deleted", [&] { d.verwijdervariabele(tg_opnaam(d, "c")); }, {"b"}, {"a"}},
        {"another file", [&] { d.bestandsnaam = "klas2.qbx"; }, {}, {}},
    };
    for (const tg_stap& stap : stappen) {
        SCOPED_TRACE(stap.wat);
        stap.wijzig();
        std::vector<tvariabele*> verwacht;
        // Looked up after the step has made its change, because that change may have replaced the
        // variables.
        for (const std::string& naam : stap.keuze)
            verwacht.push_back(tg_opnaam(d, naam.c_str()));
        bijdialoog([&](QDialog*) {
            EXPECT_EQ(tg_lijstteksten(kiezer.SrcList), stap.bron);
            EXPECT_EQ(tg_lijstteksten(kiezer.DstList), stap.keuze);
            EXPECT_EQ(kiezer.OKBtn->isEnabled(), stap.keuze.size() >= 2);
            // With fewer than two choices OK is disabled and clicking it would leave the dialog
            // open, so it is cancelled instead.
            if (kiezer.OKBtn->isEnabled())
                kiezer.OKBtn->click();
            else
                kiezer.reject();
        }, true);
        // Emptied so that pointers from the previous step cannot pass for a new answer. A
        // cancelled picker gives false, and then there is no choice to compare.
        gekozen.clear();
        if (tweegroepkiesreeks(0, "Correlatiematrix", 2, gekozen)) {
            EXPECT_EQ(gekozen, verwacht);
        }
    }
}

} // namespace
