// The window "Bayes" (6015) offscreen: its first preparation, the toolbar
// per page, the spin edits of "Proportie" at their limits and as typed, the
// sliders under the mouse, painting on "Discreet", the category grid, the
// category file from the window, and a second opening that finds the
// categories and "Discreet" as they were left.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <filesystem>

#include "charts/ui/grafiekvlak.h"
#include "core/fileio.h"
#include "core/numbertext.h"
#include "core/toeval.h"
#include "modules/bayes/bayescat.h"
#include "modules/bayes/bayesdist.h"
#include "modules/bayes/ui/bayesform.h"
#include "modules/bayes/ui/bayeskoppeling.h"
#include "output/ui/bestandskeuze.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "shell/base/modulestart.h"
#include "tests/meldingvanger.h"
#include "tests/modules/bayes/bayesvensterhulp.h"

namespace {

void bayesvenster_muis(QWidget& w, QEvent::Type soort, QPoint p)
{
    const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton knop = soort == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(soort, QPointF(p), w.mapToGlobal(QPointF(p)), knop, knoppen, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void bayesvenster_verlaat(TRVSpinEdit& e)
{
    QFocusEvent uit(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&e, &uit);
}

} // namespace

class Bayesvenster : public tbayesvensterproef {
protected:
    void open() override
    {
        f.reset();
        f = std::make_unique<Tbayesform>();
        f->setWindowState(Qt::WindowNoState);
        f->resize(1200, 700);
        f->prepareform();
        f->show();
        QApplication::processEvents();
    }
    const tvastzaad vast{4242};
};

TEST_F(Bayesvenster, EersteVoorbereiding)
{
    EXPECT_TRUE(f->voorbereid);
    EXPECT_EQ(f->PageControl1->currentIndex(), paginaproportie);
    ASSERT_TRUE(bayes::bayesdist);
    ASSERT_TRUE(bayes::bayescategorien);
    EXPECT_EQ(f->ComboBox1->currentText(), "'normaal'");
    EXPECT_EQ(f->ComboBox2->currentIndex(), bayesvormnormaal);
    EXPECT_EQ(bayes::bayesdist->priorvorm, bayesvormnormaal);
    EXPECT_EQ(f->DrawGrid1->RowCount(), 4);
    // At the start: n = 6, posterior Beta(7, 7).
    EXPECT_EQ(f->Label34->text(), "6");
    EXPECT_EQ(f->Label29->text(), "7.00");
    EXPECT_EQ(f->Label30->text(), "7.00");

    // Open and save belong to "Categorien".
    for (int p : {paginaproportie, paginacategorien, paginadiscreet}) {
        f->PageControl1->setCurrentIndex(p);
        EXPECT_EQ(f->openButton11->isEnabled(), p == paginacategorien);
        EXPECT_EQ(f->SpeedButton4->isEnabled(), p == paginacategorien);
        EXPECT_EQ(f->SpeedButton13->isEnabled(), p == paginacategorien);
    }
    EXPECT_FALSE(f->uitvoerbeeld().isNull());
}

TEST_F(Bayesvenster, SpinveldenAanHunGrenzenEnGetypt)
{
    tmeldingvanger meldingen;
    struct geval {
        TRVSpinEdit* veld;
        ext laag, hoog;
        bool geheel;
    };
    const geval gevallen[] = {
        {f->RVSpinEdit1, 0, 1000, false},
        {f->RVSpinEdit2, 0, 1000, false},
        {f->RVSpinEdit6, 0, 1000, true},
        {f->RVSpinEdit5, 1, 1000, true},
    };
    for (const geval& g : gevallen) {
        TRVSpinEdit& e = *g.veld;
        SCOPED_TRACE(g.laag);
        EXPECT_EQ(e.MinValue(), g.laag);
        EXPECT_EQ(e.MaxValue(), g.hoog);
        EXPECT_EQ(e.Increment(), 1);
        EXPECT_EQ(e.IntegerValue(), g.geheel);
        int signalen = 0;
        const auto verbinding = QObject::connect(&e, &TRVSpinEdit::valueChanged, [&] { ++signalen; });
        e.setValue(5000);
        EXPECT_EQ(e.Value(), g.hoog);
        e.setValue(-3);
        EXPECT_EQ(e.Value(), g.laag);
        e.setValue(g.laag);  // no change, no signal
        EXPECT_EQ(signalen, 2);

        // Typed: the page follows every key; leaving refuses what is
        // outside the range, or no whole number in a whole-number field,
        // with a message, and the value from before the typing is back.
        meldingen.teksten.clear();
        bayestyp(e, "2000");
        EXPECT_EQ(e.Value(), 2000);
        bayesvenster_verlaat(e);
        EXPECT_EQ(e.Value(), g.laag);
        bayestyp(e, "2,5");
        bayesvenster_verlaat(e);
        EXPECT_EQ(e.Value(), g.geheel ? g.laag : 2.5L);
        EXPECT_EQ(meldingen.teksten.size(), g.geheel ? 2u : 1u);
        QObject::disconnect(verbinding);
    }
    bayestyp(*f->RVSpinEdit6, "25");
    bayesvenster_verlaat(*f->RVSpinEdit6);
    // The posterior labels follow: a = 2.5 typed with a comma, X = 25.
    f->RVSpinEdit2->setValue(5);
    f->RVSpinEdit5->setValue(2);
    EXPECT_EQ(f->Label29->text(), "27.50");
    EXPECT_EQ(f->Label34->text(), "27");
    // A typed 0 for a: the posterior Beta(25, ...) is still drawn, without
    // the prior, and the labels follow.
    bayestyp(*f->RVSpinEdit1, "0");
    EXPECT_FALSE(f->proportiebeeld().leeg);
    EXPECT_FALSE(f->proportiebeeld().metprior);
    EXPECT_FALSE(f->proportiebeeld().melding.empty());
    EXPECT_EQ(f->Label29->text(), "25.00");
}

// Every number field of "Proportie" typed with letters, nothing, a comma and
// a point, 0, a negative and a huge value, then left: the field shows the
// value in force, and the posterior labels and the picture belong to the
// values the fields show, never to an older one.
TEST_F(Bayesvenster, ProportievelenTonenWatTelt)
{
    struct geval {
        const char* tekst;
        ext a, x;  // expected a and X after leaving
    };
    // a: real 0..1000; X: whole 0..1000 (n - X stays 2, b stays 5). What
    // a field refuses leaves a = 3 and X = 4: "2,5" is no X, and neither
    // is "1e9" 19 nor "-4" 0.
    tmeldingvanger meldingen;
    const geval gevallen[] = {
        {"abc", 3, 4},    {"", 3, 4},       {"2,5", 2.5L, 4}, {"2.5", 2.5L, 4},
        {"0", 0, 0},      {"-4", 3, 4},     {"1e9", 3, 4},    {"99999999", 3, 4},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        for (TRVSpinEdit* e : {f->RVSpinEdit1, f->RVSpinEdit6}) {
            f->RVSpinEdit1->setValue(3);
            f->RVSpinEdit6->setValue(4);
            bayestyp(*e, QString::fromUtf8(g.tekst));
            bayesvenster_verlaat(*e);
            const ext a = f->RVSpinEdit1->Value(), x = f->RVSpinEdit6->Value();
            EXPECT_EQ(e == f->RVSpinEdit1 ? a : x, e == f->RVSpinEdit1 ? g.a : g.x) << (e == f->RVSpinEdit1 ? "a" : "X");
            // The field reads back as the value that counts.
            EXPECT_EQ(e->leestekst(e->invoerveld()->text()).value_or(-1), e->Value());
            EXPECT_EQ(f->Label29->text().toStdString(), getalmetdecimalen(-1, a + x));
            EXPECT_EQ(f->Label34->text().toStdString(), getalmetdecimalen(0, x + 2));
            const tproportiebeeld& p = f->proportiebeeld();
            EXPECT_EQ(p.posteriora, getalmetdecimalen(-1, a + x));
            EXPECT_EQ(p.metprior, a > 0);
            EXPECT_EQ(p.leeg, !(a + x > 0));
        }
    }
}

// Every number field on every page, typed with letters, nothing, a decimal
// comma and point, 0, a negative and a huge value and then left: it ends
// inside its range and its text reads as the value the page uses.
TEST_F(Bayesvenster, ElkGetalveldBlijftBinnenZijnBereik)
{
    tmeldingvanger meldingen;
    const QList<TRVSpinEdit*> velden = f->findChildren<TRVSpinEdit*>();
    ASSERT_GT(velden.size(), 10);
    for (int pagina = 0; pagina < f->PageControl1->count(); ++pagina) {
        f->PageControl1->setCurrentIndex(pagina);
        QApplication::processEvents();
        for (TRVSpinEdit* e : velden) {
            if (!e->isVisible() || !e->isEnabled())
                continue;
            for (const char* tekst : {"abc", "", "2,5", "2.5", "0", "-4", "99999999"}) {
                SCOPED_TRACE(testing::Message() << pagina << " " << e->objectName().toStdString() << " \"" << tekst
                                                << "\"");
                bayestyp(*e, QString::fromUtf8(tekst));
                bayesvenster_verlaat(*e);
                if (e->MinValue() != e->MaxValue()) {
                    EXPECT_GE(e->Value(), e->MinValue());
                    EXPECT_LE(e->Value(), e->MaxValue());
                }
                EXPECT_EQ(e->leestekst(e->invoerveld()->text()).value_or(-1e300L), e->Value())
                    << e->invoerveld()->text().toStdString();
            }
        }
    }
}

TEST_F(Bayesvenster, SchuivenMetDeMuis)
{
    f->CheckBox6->setChecked(true);
    tgrafiekvlak& vlak = *f->PaintBox2;
    const int p = f->proportieschuif1.pixelpositie;
    const int y = f->proportiebeeld().rij - 10;
    bayesvenster_muis(vlak, QEvent::MouseButtonPress, {p + 5, y});
    EXPECT_EQ(f->actieveschuif, nullptr);
    bayesvenster_muis(vlak, QEvent::MouseButtonRelease, {p + 5, y});
    bayesvenster_muis(vlak, QEvent::MouseButtonPress, {p + 4, y});
    EXPECT_EQ(f->actieveschuif, &f->proportieschuif1);
    // Past the right slider and beyond the axis: the pair exchanges, the
    // dragged one stops at 1.
    bayesvenster_muis(vlak, QEvent::MouseMove, {vlak.width() + 100, y});
    EXPECT_EQ(f->actieveschuif, &f->proportieschuif2);
    EXPECT_EQ(f->proportieschuif2.waarde, 1);
    EXPECT_NEAR(f->proportieschuif1.waarde, 0.95, 1e-15);
    EXPECT_EQ(f->proportiebeeld().schuiven.teksten[3].tekst, ">=1.00");
    bayesvenster_muis(vlak, QEvent::MouseButtonRelease, {vlak.width() + 100, y});
    EXPECT_EQ(f->actieveschuif, nullptr);
    // The hand within reach of a slider.
    bayesvenster_muis(vlak, QEvent::MouseMove, {f->proportieschuif1.pixelpositie + 3, y});
    EXPECT_EQ(vlak.cursor().shape(), Qt::PointingHandCursor);
    bayesvenster_muis(vlak, QEvent::MouseMove, {f->proportieschuif1.pixelpositie + 30, y});
    EXPECT_EQ(vlak.cursor().shape(), Qt::ArrowCursor);

    // On "Discreet" with 5 and 35 the left slider counts up to x = 5.
    f->PageControl1->setCurrentIndex(paginadiscreet);
    f->CheckBox4->setChecked(true);
    const tdiscreetbeeld& b = f->discreetbeeld();
    ASSERT_TRUE(b.metschuiven);
    EXPECT_EQ(f->discreetschuif1.pixelpositie, b.kolom(10));
    EXPECT_EQ(f->discreetschuif2.pixelpositie, b.kolom(70));
    const tbayesdist& d = *bayes::bayesdist;
    EXPECT_EQ(b.schuiven.teksten[1].tekst, vastetekst(2, 50 * d.cumprior[10]) + "%");
    bayesvenster_muis(*f->PaintBox3, QEvent::MouseButtonPress, {b.kolom(10) + 2, b.grafiekonder - 5});
    bayesvenster_muis(*f->PaintBox3, QEvent::MouseMove, {-50, b.grafiekonder - 5});
    EXPECT_EQ(f->discreetschuif1.waarde, 0);
}

TEST_F(Bayesvenster, PriorSchilderenEnTerugNaEenAndereVorm)
{
    f->PageControl1->setCurrentIndex(paginadiscreet);
    f->RadioGroup1->button(discreetprior)->click();
    tgrafiekvlak& vlak = *f->PaintBox3;
    tdiscreetbeeld b = f->discreetbeeld();
    // Moving before a press paints nothing.
    bayesvenster_muis(vlak, QEvent::MouseMove, {b.kolom(5), b.grafiekboven});
    EXPECT_EQ(f->ComboBox1->currentIndex(), bayesvormnormaal);

    const ext hoogste = 2 * bayes::bayesdist->priormax;
    bayesvenster_muis(vlak, QEvent::MouseButtonPress, {b.kolom(5), b.grafiekboven - 30});
    for (int i = 5; i <= 8; ++i)
        bayesvenster_muis(vlak, QEvent::MouseMove, {b.kolom(i), b.grafiekboven - 30});
    bayesvenster_muis(vlak, QEvent::MouseButtonRelease, {b.kolom(8), b.grafiekboven});
    EXPECT_EQ(f->ComboBox1->currentIndex(), bayesvormeigen);
    tbayesdist& d = *bayes::bayesdist;
    for (int i = 5; i <= 8; ++i)
        EXPECT_NEAR(d.priormat[i], hoogste, 1e-15) << i;
    EXPECT_NEAR(d.posterior[6] / d.posterior[40], d.priormat[6] * d.likelihood[6] / (d.priormat[40] * d.likelihood[40]),
                1e-12);
    const tbayesrij geschilderd = d.priormat;
    // Outside the plot columns nothing happens.
    bayesvenster_muis(vlak, QEvent::MouseButtonPress, {b.grafieklinks - 3, b.grafiekonder - 40});
    bayesvenster_muis(vlak, QEvent::MouseMove, {b.grafiekrechts + 3, b.grafiekonder - 40});
    bayesvenster_muis(vlak, QEvent::MouseButtonRelease, {b.grafiekrechts + 3, b.grafiekonder - 40});

    f->ComboBox1->setCurrentIndex(bayesvormuniform);
    EXPECT_EQ(d.priormat[5], 0.0125L);
    f->ComboBox1->setCurrentIndex(bayesvormeigen);
    for (int i = 0; i <= 80; ++i)
        ASSERT_EQ(d.priormat[i], geschilderd[i]) << i;
}

TEST_F(Bayesvenster, CategorieRooster)
{
    f->PageControl1->setCurrentIndex(paginacategorien);
    TDrawGrid& g = *f->DrawGrid1;
    tbayescatlist& l = *bayes::bayescategorien;
    // Only name, prior and likelihood of a category row open an editor.
    const int totaal = g.RowCount() - 1;
    for (auto [k, r, kan] : {std::tuple{1, 1, true}, {2, 2, true}, {3, 1, true}, {0, 1, false}, {4, 1, false},
                             {5, 2, false}, {2, totaal, false}}) {
        EXPECT_EQ(g.FocusCell(k, r), kan) << k << "," << r;
    }
    // A prior typed as a fraction recomputes at once; a name does not.
    ASSERT_TRUE(g.FocusCell(2, 1));
    g.SetEditText(2, 1, "1/3");
    EXPECT_FALSE(l.priorklopt);
    g.SetEditText(2, 2, "2/3");
    EXPECT_TRUE(l.priorklopt);
    EXPECT_EQ(l.priorsom.tekst, "1");
    const std::string post = l.namen[0].cat.posterior.tekst;
    l.namen[1].cat.likelihood.settekst("0.5");  // not through the grid: nothing recomputed
    g.SetEditText(1, 1, "Ja");
    EXPECT_EQ(l.namen[0].naam, "Ja");
    EXPECT_EQ(l.namen[0].cat.posterior.tekst, post);

    // Insert after the last category; deleting it leaves the current row on
    // the totals row, where the next delete takes the last category.
    ASSERT_TRUE(g.FocusCell(1, 2));
    f->BitBtn1->click();
    EXPECT_EQ(l.aantal(), 3);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(l.namen[2].naam, "");
    EXPECT_FALSE(l.priorklopt);
    ASSERT_TRUE(g.FocusCell(1, 3));
    f->BitBtn3->click();
    EXPECT_EQ(l.aantal(), 2);
    f->BitBtn3->click();
    ASSERT_EQ(l.aantal(), 1);
    EXPECT_EQ(l.namen[0].naam, "Ja");
    // The only category stays.
    f->BitBtn3->click();
    EXPECT_EQ(l.aantal(), 1);
    EXPECT_EQ(g.RowCount(), 3);
    // Inserting before the first.
    ASSERT_TRUE(g.FocusCell(1, 1));
    f->BitBtn2->click();
    EXPECT_EQ(l.namen[1].naam, "Ja");
}

TEST_F(Bayesvenster, BestandOpenenEnBewaren)
{
    const auto map = std::filesystem::temp_directory_path() / ("bayesvenster_" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    const std::string goed = (map / "drie.bayes").string();
    tbayescatlist& l = *bayes::bayescategorien;
    l.toevoegen(false, 1);
    l.namen[2].naam = "Derde";
    ASSERT_TRUE(f->bewaarcategorien(goed));

    // A damaged file: the message, and the list shown stays.
    const std::string kapot = (map / "kapot.bayes").string();
    std::vector<uint8_t> bytes = leesbestand(goed).alsvector();
    bytes.resize(bytes.size() - 5);
    schrijfbestand(kapot, MemoryStream(bytes));
    tbayescatlist* voor = bayes::bayescategorien.get();
    {
        tmeldingvanger vanger;
        EXPECT_FALSE(f->opencategorien(kapot));
        ASSERT_EQ(vanger.teksten.size(), 1u);
        EXPECT_NE(vanger.teksten[0].find("niet gelezen"), std::string::npos);
    }
    EXPECT_EQ(bayes::bayescategorien.get(), voor);
    EXPECT_EQ(f->DrawGrid1->RowCount(), 5);

    bayes::bayescategorien = std::make_unique<tbayescatlist>();
    f->setform();
    EXPECT_EQ(f->DrawGrid1->RowCount(), 4);
    ASSERT_TRUE(f->opencategorien(goed));
    EXPECT_EQ(bayes::bayescategorien->aantal(), 3);
    EXPECT_EQ(bayes::bayescategorien->namen[2].naam, "Derde");
    EXPECT_EQ(f->DrawGrid1->RowCount(), 5);
    std::filesystem::remove_all(map);
}

// End while typing a prior keeps the editor and the typing; the Enter
// after it closes the editor and adds no category.
TEST_F(Bayesvenster, EindeInDeCelHoudtHetTypen)
{
    f->PageControl1->setCurrentIndex(paginacategorien);
    QApplication::processEvents();
    TDrawGrid& g = *f->DrawGrid1;
    tbayescatlist& l = *bayes::bayescategorien;
    ASSERT_TRUE(g.FocusCell(2, 1));
    g.setFocus();
    const auto druk = [&](int toets, const QString& tekst = {}) {
        QWidget* doel = g.EditorShowing() ? static_cast<QWidget*>(g.InplaceEditor()) : static_cast<QWidget*>(&g);
        QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier, tekst);
        QCoreApplication::sendEvent(doel, &e);
    };
    druk(Qt::Key_F2);
    ASSERT_TRUE(g.EditorShowing());
    druk(Qt::Key_Home);
    druk(Qt::Key_End);
    druk(Qt::Key_5, QStringLiteral("5"));
    druk(Qt::Key_End);
    EXPECT_TRUE(g.EditorShowing());
    EXPECT_EQ(g.InplaceEditor()->text(), QStringLiteral("0.015"));
    EXPECT_EQ(l.namen[0].cat.prior.invoer, "0.015");
    druk(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(g.EditorShowing());
    EXPECT_EQ(l.aantal(), 2);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(l.namen[0].cat.prior.invoer, "0.015");
}

// Opening a file over an edited list asks first: Cancel keeps the list and
// opens nothing, "Ja" saves it under its name, "Nee" drops the edits; a list
// as read or saved opens without a question.
TEST_F(Bayesvenster, OpenenNaWijzigenVraagtOmTeBewaren)
{
    const auto map = std::filesystem::temp_directory_path() / ("bayesvraag_" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    const std::string ander = (map / "ander.bayes").string();
    const std::string eigen = (map / "eigen.bayes").string();
    ASSERT_TRUE(tbayescatlist{}.bewaren(ander));
    f->PageControl1->setCurrentIndex(paginacategorien);
    int dialogen = 0;
    zetopenkiezer([&](const topenvraag&) {
        ++dialogen;
        return QString::fromStdString(ander);
    });
    zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{QString::fromStdString(eigen), 0}; });
    TDrawGrid& g = *f->DrawGrid1;
    ASSERT_TRUE(g.FocusCell(1, 1));
    g.SetEditText(1, 1, "Gewijzigd");
    tbayescatlist* bewerkt = bayes::bayescategorien.get();
    {
        tmeldingvanger vanger;
        vanger.antwoorden = {mrCancel};
        f->openButton11->click();
        ASSERT_EQ(vanger.teksten.size(), 1u);
        EXPECT_EQ(vanger.teksten[0], "Bestand   is gewijzigd\nOpslaan?");
        EXPECT_EQ(vanger.meldingen[0].knoppen, mbYesNoCancel);
    }
    EXPECT_EQ(dialogen, 0);
    EXPECT_EQ(bayes::bayescategorien.get(), bewerkt);
    {
        tmeldingvanger vanger;
        vanger.antwoorden = {mrYes};
        f->openButton11->click();
        EXPECT_EQ(vanger.teksten.size(), 1u);
    }
    EXPECT_EQ(dialogen, 1);
    std::string fout;
    auto bewaard = tbayescatlist::Createuitbestand(eigen, fout);
    ASSERT_TRUE(bewaard) << fout;
    EXPECT_EQ(bewaard->namen[0].naam, "Gewijzigd");
    EXPECT_EQ(bayes::bayescategorien->namen[0].naam, "Ziek");
    {
        // As read: no question. Edited again and "Nee": the edits go.
        tmeldingvanger vanger;
        f->openButton11->click();
        EXPECT_TRUE(vanger.teksten.empty());
        f->BitBtn1->click();
        vanger.antwoorden = {mrNo};
        f->openButton11->click();
        ASSERT_EQ(vanger.teksten.size(), 1u);
        EXPECT_EQ(vanger.teksten[0], "Bestand " + ander + "  is gewijzigd\nOpslaan?");
    }
    EXPECT_EQ(dialogen, 3);
    EXPECT_EQ(bayes::bayescategorien->aantal(), 2);
    zetopenkiezer(nullptr);
    zetopslagkiezer(nullptr);
    std::filesystem::remove_all(map);
}

// Closing the window asks the same, and Annuleren keeps it open.
TEST_F(Bayesvenster, SluitenNaWijzigenVraagtOmTeBewaren)
{
    f->PageControl1->setCurrentIndex(paginacategorien);
    f->BitBtn1->click();
    tmeldingvanger vanger;
    vanger.antwoorden = {mrCancel};
    f->close();
    EXPECT_TRUE(f->isVisible());
    vanger.antwoorden = {mrNo};
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(vanger.teksten, (std::vector<std::string>(2, "Bestand   is gewijzigd\nOpslaan?")));
}

TEST_F(Bayesvenster, TweedeOpeningVindtAllesTerug)
{
    f->PageControl1->setCurrentIndex(paginadiscreet);
    f->ComboBox1->setCurrentIndex(bayesvormtweetoppig);
    f->ComboBox2->setCurrentIndex(bayesvormnormaal);
    f->UpDown2Click(1);
    f->UpDown3Click(1);
    bayes::bayescategorien->toevoegen(false, 1);
    bayes::bayescategorien->berekenen();
    const tbayesrij prior = bayes::bayesdist->priormat;
    const tbayesrij likelihood = bayes::bayesdist->likelihood;

    open();
    EXPECT_EQ(f->DrawGrid1->RowCount(), 5);
    EXPECT_EQ(f->ComboBox1->currentIndex(), bayesvormtweetoppig);
    EXPECT_EQ(f->ComboBox2->currentIndex(), bayesvormnormaal);
    EXPECT_EQ(bayes::bayesdist->likelihoodgem, 16);
    for (int i = -80; i <= 160; ++i) {
        ASSERT_EQ(bayes::bayesdist->priormat[i], prior[i]);
        ASSERT_EQ(bayes::bayesdist->likelihood[i], likelihood[i]);
    }
    // The shift goes on from where it was.
    f->UpDown2Click(1);
    EXPECT_EQ(bayes::bayesdist->likelihoodgem, 17);
}

TEST(Bayeskoppeling, Module6015)
{
    koppelbayes();
    EXPECT_EQ(geregistreerdestarter(6015), &startbayes);
    registreerstarter(6015, nullptr);
}
