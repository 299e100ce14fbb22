// The class-interval dialog, and the variable design dialogs that open it
// and the labels dialog, on a data set that goes through the data file.
#include <QApplication>
#include <QMouseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "charts/ui/ontwerpindelingform.h"
#include "core/ui/listgrid.h"
#include "datasheet/ontwerplabels.h"
#include "datasheet/ui/basisontwerp.h"
#include "datasheet/ui/ontwerplabelsform.h"
#include "datasheet/ui/ontwerpvarform.h"
#include "datasheet/ui/recordcommandos.h"
#include "platform/rvspinedit.h"
#include "tests/charts/ontwerpproef.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/veldenproef.h"

namespace {

// Keys into a list grid's cell, as a user types them.
void typincel(TListGrid* g, const QString& tekst)
{
    for (const QChar c : tekst) {
        QWidget* doel = g->EditorShowing() ? static_cast<QWidget*>(g->InplaceEditor()) : static_cast<QWidget*>(g);
        const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
        QKeyEvent in(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(doel, &in);
    }
}

// One key without text (an arrow), as typincel sends it.
void toetsincel(TListGrid* g, int key)
{
    QWidget* doel = g->EditorShowing() ? static_cast<QWidget*>(g->InplaceEditor()) : static_cast<QWidget*>(g);
    QKeyEvent in(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(doel, &in);
}

struct tindelingspunt {
    char oud = systeemdecimaalteken;
    tindelingspunt() { systeemdecimaalteken = '.'; }
    ~tindelingspunt() { systeemdecimaalteken = oud; }
};

// A decimal variable with values, as a caller hands its division over.
struct tindelingsvariabele {
    tvariabele v{"lengte", soortreal};
    tindelingsvariabele()
    {
        v.decimalen = 1;
        v.aantalwaarden = 30;
        v.minreal = 151.5L;
        v.maxreal = 198.2L;
        v.origineel = &v;
        v.indeling->vast->klassen = 12;
        v.indeling->vast->start = 0;
        v.indeling->vast->breedte = 5;
    }
    std::unique_ptr<tindeling> kopie()
    {
        auto k = tindeling::Createkopie(*v.indeling);
        k->variabele = &v;
        return k;
    }
};

} // namespace

TEST(Ontwerpindelingsform, FixedDivisionLiveAndFreeBoundariesOnOk)
{
    tindelingspunt punt;
    tindelingsvariabele iv;
    Tontwerpindelingsform f;
    f.indeling = iv.kopie();
    f.prepareform();
    EXPECT_EQ(f.windowTitle().toStdString(), "Ontwerp klassenindeling  lengte");
    EXPECT_FALSE(f.GroupBox3->isHidden());
    EXPECT_EQ(f.Label5->text().toStdString(), "Aantal:  30");
    EXPECT_EQ(f.Label7->text().toStdString(), "Minimum:  151.5");
    EXPECT_EQ(f.Edit3->text().toStdString(), "0");
    EXPECT_EQ(f.Label13->text().toStdString(), "Grenzen intervallen :\n\n0.0 - 5.0 - 10.0 - .....  - 50.0 - 55.0 - 59.9");
    // Typing changes the division at once; a text that does not read leaves it.
    f.Edit4->setText(QStringLiteral("0"));
    EXPECT_EQ(f.Label13->text().toStdString(), "");
    f.Edit4->setText(QStringLiteral("2,5x"));
    EXPECT_EQ(f.indeling->vast->breedte, 0);
    f.Edit4->setText(QStringLiteral("2,5"));
    EXPECT_EQ(f.indeling->vast->breedte, 2.5L);
    // A new number of classes computes start and width from the source's values.
    f.LMDSpinEdit1->setValue(10);
    EXPECT_EQ(f.Edit3->text().toStdString(), "150");
    EXPECT_EQ(f.Edit4->text().toStdString(), "5");
    EXPECT_EQ(f.indeling->vast->klassen, 10);
    // The free page with four typed boundaries, one of them no number.
    f.PageControl1->setCurrentIndex(1);
    EXPECT_FALSE(f.BitBtn1->isHidden());
    f.ListGrid3->setFocus();
    f.ListGrid3->FocusCell(1, 1);
    typincel(f.ListGrid3, QStringLiteral("160\r170\rx\r180\r"));
    EXPECT_EQ(f.grenzen.Count(), 5);  // the last row waits empty
    f.done(QDialog::Accepted);
    EXPECT_EQ(f.indeling->keuze, 1);
    EXPECT_EQ(f.indeling->vrij->geefall_tekst(), tfreeindeling::Createkopie(*f.indeling->vrij)->geefall_tekst());
    ASSERT_EQ(f.indeling->vrij->Count(), 3);
    EXPECT_EQ(f.indeling->vrij->Strings(2), "180");
}

TEST(Ontwerpindelingsform, BadStartIsRefusedOnOkAndTheFreeTabFollowsTheProfile)
{
    tmeldingvanger vanger;
    tindelingsvariabele iv;
    const bool vrij = actiefprofiel->selbol_vrijeindeling;
    actiefprofiel->selbol_vrijeindeling = false;
    {
        Tontwerpindelingsform f;
        f.indeling = iv.kopie();
        f.prepareform();
        EXPECT_FALSE(f.PageControl1->isTabVisible(1));
        f.Edit3->setText(QStringLiteral("twaalf"));
        f.show();
        f.done(QDialog::Accepted);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(vanger.teksten.size(), 1u);
        EXPECT_EQ(vanger.teksten[0], "twaalf is geen correct getal");
        f.done(QDialog::Rejected);
    }
    // A free division (a copy without boundaries would fall back to equal widths).
    for (const char* g : {"150", "170", "200"})
        iv.v.indeling->vrij->Add(g);
    iv.v.indeling->keuze = 1;
    Tontwerpindelingsform f;
    f.indeling = iv.kopie();
    f.prepareform();
    EXPECT_TRUE(f.PageControl1->isTabVisible(1));
    EXPECT_EQ(f.PageControl1->currentIndex(), 1);
    actiefprofiel->selbol_vrijeindeling = vrij;
}

// A width that cannot be is refused once when OK is clicked, through a
// message box that takes the focus as the real one does, and the dialog
// stays open with the focus back on the width; both decimal signs read.
TEST(Ontwerpindelingsform, AnImpossibleWidthIsRefusedOnceAndBothDecimalSignsRead)
{
    tindelingsvariabele iv;
    std::vector<std::string> meldingen;
    zetmeldingafhandelaar([&](const std::string& t, const std::string&, TMsgDlgType, TMsgDlgButtons knoppen) {
        meldingen.push_back(t);
        QDialog doos;
        doos.show();
        doos.activateWindow();
        QApplication::processEvents();
        return antwoordzonderscherm(knoppen);
    });
    const struct {
        const char* breedte;
        const char* melding;
    } gevallen[] = {
        {"0", "De klassenbreedte moet groter zijn dan 0."},
        {"-5", "De klassenbreedte moet groter zijn dan 0."},
        {"abc", "abc is geen correct getal"},
        {"1x5", "1x5 is geen correct getal"},
        {"", "Vul een klassenbreedte in."},
        {"2,5", nullptr},
        {"2.5", nullptr},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.breedte);
        meldingen.clear();
        Tontwerpindelingsform f;
        f.indeling = iv.kopie();
        f.prepareform();
        f.show();
        f.activateWindow();
        QApplication::processEvents();
        f.Edit4->setFocus();
        f.Edit4->setText(QString::fromLatin1(g.breedte));
        // A click as the mouse gives it: the button takes the focus first.
        const QPointF midden = QRectF(f.OKBtn->rect()).center();
        QMouseEvent in(QEvent::MouseButtonPress, midden, f.OKBtn->mapToGlobal(midden), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
        QApplication::sendEvent(f.OKBtn, &in);
        QMouseEvent uit(QEvent::MouseButtonRelease, midden, f.OKBtn->mapToGlobal(midden), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.OKBtn, &uit);
        QApplication::processEvents();
        if (!g.melding) {
            EXPECT_TRUE(meldingen.empty());
            EXPECT_EQ(f.result(), QDialog::Accepted);
            EXPECT_EQ(f.indeling->vast->breedte, 2.5L);
            continue;
        }
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0], g.melding);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.focusWidget(), f.Edit4);
        // Nothing of the width before looks current.
        EXPECT_EQ(f.Label13->text().toStdString(), "");
        f.done(QDialog::Rejected);
    }
    zetmeldingafhandelaar(nullptr);
}

// The number of classes is used as typed: a count that does not read or lies
// outside 2 .. 100 clears the class list while it is typed, and on OK gets
// one message, the dialog staying open with the text as typed.
TEST(Ontwerpindelingsform, ACountOfClassesThatCannotBeIsRefusedAsTyped)
{
    tindelingsvariabele iv;
    tmeldingvanger vanger;
    const std::string bereik = "het aantal klassen is een geheel getal van 2 tot en met 100.";
    for (const auto& [tekst, melding] : {std::pair{"", "Er is geen getal ingevuld. H" + bereik.substr(1)},
                                         std::pair{"1", "1 kan niet: " + bereik},
                                         std::pair{"101", "101 kan niet: " + bereik},
                                         std::pair{"2,5", "2,5 kan niet: " + bereik},
                                         std::pair{"2.5", "2.5 kan niet: " + bereik}}) {
        SCOPED_TRACE(tekst);
        vanger.teksten.clear();
        Tontwerpindelingsform f;
        f.indeling = iv.kopie();
        f.prepareform();
        f.show();
        ASSERT_FALSE(f.Label13->text().isEmpty());
        veldinvullen(f.LMDSpinEdit1, QString::fromLatin1(tekst));
        EXPECT_EQ(f.Label13->text().toStdString(), "") << "no classes of the count before";
        QFocusEvent weg(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(f.LMDSpinEdit1, &weg);
        EXPECT_EQ(f.LMDSpinEdit1->invoerveld()->text().toStdString(), tekst);
        EXPECT_EQ(f.Label13->text().toStdString(), "");
        f.OKBtn->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(vanger.teksten, std::vector<std::string>{melding});
        EXPECT_EQ(f.result(), 0);
    }
    // A count that reads makes the classes at once; the arrows step from it.
    Tontwerpindelingsform f;
    f.indeling = iv.kopie();
    f.prepareform();
    f.show();
    veldinvullen(f.LMDSpinEdit1, QStringLiteral("7"));
    EXPECT_EQ(f.indeling->vast->klassen, 7);
    EXPECT_FALSE(f.Label13->text().isEmpty());
    f.LMDSpinEdit1->stepBy(1);
    EXPECT_EQ(f.indeling->vast->klassen, 8);
    vanger.teksten.clear();
    f.OKBtn->click();
    EXPECT_TRUE(vanger.teksten.empty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

class Ontwerpdialogen : public tontwerpproef {};

// A variable designed with labels and a class division through the dialogs
// keeps them through the data file.
TEST_F(Ontwerpdialogen, DesignedLabelsOptionsAndDivisionRoundTripThroughTheDataFile)
{
    tindelingspunt punt;
    actiefprofiel->selbol_integer = true;
    actiefprofiel->selbol_multipunt = true;
    auto d = std::make_unique<tsetup>();
    tvariabele* x = bouwer::voegtoe(*d, "score", soortreal);
    bouwer::voegtoe(*d, "sport", soortmultipunt);
    for (int i = 0; i < 8; ++i)
        d->voegrecordtoe()->zetreal(bouwer::o(x), 2.5L * i);
    Tppnform& b = open(std::move(d));

    // "score" becomes an integer variable with classes 0, 5, 10 ... and labels.
    b.popupvariabele = huidigesetup->variabelen->Items(0);
    bijdialoog([](QDialog* o) {
        auto* f = dynamic_cast<Tontwerpvarform*>(o);
        ASSERT_NE(f, nullptr);
        f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(QStringLiteral("Geheel getal")));
        EXPECT_TRUE(f->Button1->isEnabled());
        EXPECT_FALSE(f->Button2->isEnabled());
        EXPECT_FALSE(f->SpinEdit1->isEnabled());
        bijdialoog([](QDialog* k) {
            auto* ki = dynamic_cast<Tontwerpindelingsform*>(k);
            ASSERT_NE(ki, nullptr);
            EXPECT_TRUE(ki->CheckBox1->isHidden());
            ki->LMDSpinEdit1->setValue(4);
            ki->Edit3->setText(QStringLiteral("0"));
            ki->Edit4->setText(QStringLiteral("5"));
            EXPECT_EQ(ki->Label13->text().toStdString(), "Grenzen intervallen :\n\n0 - 5 - 10 - 15 - 19");
            ki->OKBtn->click();
        }, true);
        f->Button1Click();
        f->OKBtn->click();
    }, true);
    b.Wijzigen1Click();
    tvariabele* score = huidigesetup->variabelen->Items(0);
    ASSERT_EQ(score->soort, soortgeheel);
    EXPECT_EQ(score->indeling->vast->klassen, 4);
    EXPECT_EQ(score->indeling->vast->breedte, 5);

    // The multipoint variable gets its options in the labels dialog, typed in its grid.
    b.popupvariabele = huidigesetup->variabelen->Items(1);
    bijdialoog([](QDialog* o) {
        auto* f = dynamic_cast<Tontwerpvarform*>(o);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Button2->isEnabled());
        bijdialoog([](QDialog* l) {
            auto* lf = dynamic_cast<Tontwerplabelsform*>(l);
            ASSERT_NE(lf, nullptr);
            EXPECT_EQ(lf->windowTitle().toStdString(), "Labels voor variabele  sport");
            lf->ListGrid3->setFocus();
            lf->ListGrid3->FocusCell(0, 1);
            // A digit is no option letter: dropped.
            typincel(lf->ListGrid3, QStringLiteral("b\rHockey\r1a\rAtletiek\rA\rAcrobatiek\r"));
            lf->Labelssorteren->trigger();
            lf->OKBtn->click();
        }, true);
        f->Button2Click();
        f->OKBtn->click();
    }, true);
    b.Wijzigen1Click();
    const tmultipuntlist& opties = *huidigesetup->variabelen->Items(1)->indeling->opties;
    ASSERT_EQ(opties.Count(), 3);
    EXPECT_EQ(opties.Items(0)->code, 'A');
    EXPECT_EQ(opties.Items(0)->tekst, "Acrobatiek");
    EXPECT_EQ(opties.Items(1)->code, 'a');
    EXPECT_EQ(opties.Items(2)->tekst, "Hockey");

    MemoryStream s;
    huidigesetup->schrijf(s);
    s.seek(0);
    auto terug = tsetup::Createuitstream(s);
    const tvariabele& t0 = *terug->variabelen->Items(0);
    EXPECT_EQ(t0.soort, soortgeheel);
    EXPECT_EQ(t0.indeling->vast->klassen, 4);
    EXPECT_EQ(t0.indeling->vast->start, 0);
    EXPECT_EQ(t0.indeling->vast->breedte, 5);
    EXPECT_EQ(terug->variabelen->Items(1)->indeling->opties->geeftekst(), opties.geeftekst());
    // The values came along as whole numbers: 2.5 and 7.5 to the even neighbour.
    EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(0), 1), "2");
    EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(0), 3), "8");
}

TEST_F(Ontwerpdialogen, LabelValuesThatAreNoNumberKeepTheDialogOpen)
{
    auto d = std::make_unique<tsetup>();
    bouwer::categorie(*d, "klas", {"a", "b"});
    open(std::move(d));
    tvariabele& v = *huidigesetup->variabelen->Items(0);
    Tontwerplabelsform f;
    f.variabele = &v;
    f.indeling = tindeling::Createkopie(*v.indeling);
    f.prepareform();
    f.show();
    f.ListGrid3->setFocus();
    // Down from the last label opens a new row below it.
    f.ListGrid3->FocusCell(0, 2);
    toetsincel(f.ListGrid3, Qt::Key_Down);
    ASSERT_EQ(f.ListGrid3->Row(), 3);
    typincel(f.ListGrid3, QStringLiteral("drie"));
    f.done(QDialog::Accepted);
    EXPECT_TRUE(f.isVisible());
    f.done(QDialog::Rejected);
    EXPECT_TRUE(f.isVisible());
    // Corrected, with a text, and a value without one that OK drops.
    ASSERT_TRUE(f.ListGrid3->EditorShowing());
    f.ListGrid3->InplaceEditor()->selectAll();
    typincel(f.ListGrid3, QStringLiteral("3\rc\r7\r"));
    f.Kopieerlabels->trigger();
    EXPECT_TRUE(f.Plakken->isEnabled());
    f.done(QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(f.indeling->labels->Count(), 3);
    EXPECT_EQ(f.indeling->labels->Items(2)->waarde, 3);
    EXPECT_EQ(f.indeling->labels->Items(2)->tekst, "c");
    // The copy pastes into another variable of the same data set.
    tindeling ander;
    EXPECT_TRUE(plaklabels(huidigesetup, ander, false));
    EXPECT_GE(ander.labels->Count(), 3);
}

// The decimals of a decimal variable are taken as typed in both design
// dialogs, or OK says why not and the dialog stays.
TEST_F(Ontwerpdialogen, DecimalsThatCannotBeKeepTheDesignDialogsOpen)
{
    tmeldingvanger vanger;
    const std::string bereik = "et aantal decimalen is een geheel getal van 0 tot en met ";
    for (const bool nieuw : {false, true}) {
        SCOPED_TRACE(nieuw ? "Tnieuwvarsform" : "Tontwerpvarform");
        tvariabele v{"lengte", soortreal};
        v.decimalen = 2;
        std::unique_ptr<tvarontwerpdialoog> f;
        if (nieuw) {
            auto* n = new Tnieuwvarsform;
            n->variabele = &v;
            n->prepareform();
            f.reset(n);
        } else {
            auto* o = new Tontwerpvarform;
            o->variabele = &v;
            o->prepareform();
            o->Edit2->setText(QStringLiteral("lengte"));
            f.reset(o);
        }
        const std::string tot = std::to_string(static_cast<int>(f->SpinEdit1->MaxValue())) + ".";
        f->show();
        for (const auto& [tekst, melding] : {std::pair{"", "Er is geen getal ingevuld. H" + bereik + tot},
                                             std::pair{"2,5", "2,5 kan niet: h" + bereik + tot},
                                             std::pair{"99", "99 kan niet: h" + bereik + tot}}) {
            SCOPED_TRACE(tekst);
            vanger.teksten.clear();
            veldinvullen(f->SpinEdit1, QString::fromLatin1(tekst));
            f->OKBtn->click();
            EXPECT_EQ(vanger.teksten, std::vector<std::string>{melding});
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->SpinEdit1->invoerveld()->text().toStdString(), tekst);
        }
        vanger.teksten.clear();
        veldinvullen(f->SpinEdit1, QStringLiteral("3"));
        f->OKBtn->click();
        EXPECT_TRUE(vanger.teksten.empty());
        EXPECT_EQ(f->result(), QDialog::Accepted);
        EXPECT_EQ(v.decimalen, 3);
    }
    // The plain design dialog as well.
    tvariabele v{"lengte", soortreal};
    tontwerpvraag vraag;
    Tbasisontwerpform b(nullptr, v, vraag);
    std::string melding;
    veldinvullen(b.decimalenspin, QStringLiteral("1,5"));
    EXPECT_FALSE(b.neemover(melding));
    EXPECT_EQ(melding.rfind("1,5 kan niet: het aantal decimalen", 0), 0u) << melding;
    veldinvullen(b.decimalenspin, QStringLiteral("4"));
    EXPECT_TRUE(b.neemover(melding));
    EXPECT_EQ(v.decimalen, 4);
}
