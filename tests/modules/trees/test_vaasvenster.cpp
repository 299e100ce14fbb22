// The urn window "Vaasmodel" (6006) and the matching window "Droomloting":
// opening, the settings and their refusals on the message button, the
// colour buttons and the information balloons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>
#include <memory>

#include "charts/ui/grafiekvlak.h"
#include "modules/gedeeld/ui/ballon.h"
#include "modules/trees/ui/boomkoppeling.h"
#include "modules/trees/ui/matchform.h"
#include "modules/trees/ui/vaasform.h"
#include "shell/base/modulestart.h"
#include "tests/dialooghulp.h"
#include "tests/modules/trees/boomstarthulp.h"
#include "tests/meldingvanger.h"

namespace {

// Gives the caller a shown window of its own, outside the module start. The size is set before
// prepareform, and show comes last because later tests give its fields the focus.
std::unique_ptr<Tvaasform> vaasv_open()
{
    auto f = std::make_unique<Tvaasform>();
    f->resize(1366, 700);
    f->prepareform();
    f->show();
    return f;
}

// The message button and the drawing area exclude each other: a text expects the button with
// PaintBox2 hidden, null expects the reverse. The parameter is the shared tvaasvenster, so
// Tvaasform and Tmatchform both fit.
void vaasv_getoond(tvaasvenster& f, const char* melding)
{
    if (melding) {
        EXPECT_FALSE(f.faltbutton->isHidden());
        EXPECT_TRUE(f.PaintBox2->isHidden());
        EXPECT_EQ(f.faltbutton->text().toStdString(), melding);
    } else {
        EXPECT_TRUE(f.faltbutton->isHidden());
        EXPECT_FALSE(f.PaintBox2->isHidden());
    }
}

}  // namespace

TEST(Vaasvenster, OpensAsModuleWithFourDraws)
{
    toetsboomstart<Tvaasform>(6006, "Vaasmodel", &startvaas, [&](Tvaasform* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Kansrekening");
        EXPECT_EQ(f->titellabel->text().toStdString(), "Vaasmodel: Met terugleggen");
        EXPECT_EQ(f->SpinEdit3->value(), 3);
        EXPECT_EQ(f->SpinEdit5->value(), 4);
        EXPECT_EQ(f->LMDSpinEdit1->value(), 4);
        EXPECT_TRUE(f->RadioButton1->isChecked());
        EXPECT_TRUE(f->RadioButton6->isChecked());
        EXPECT_EQ(f->radiogroup2->checkedId(), 1);  // "Procenten"
        EXPECT_FALSE(f->CheckBox1->isChecked() || f->CheckBox2->isChecked() || f->CheckBox3->isChecked());
        EXPECT_EQ(f->LMDColorEdit1->kleur(), clRed);
        EXPECT_EQ(f->LMDColorEdit2->kleur(), clGreen);
        EXPECT_EQ(f->vaas().aantaltrekkingen, 4);
        // Two colours and four draws give 1 + 2 + 4 + 8 + 16 = 31 nodes.
        EXPECT_EQ(f->vaas().knopen().size(), 31u);
        vaasv_getoond(*f, nullptr);
    });
}

TEST(Vaasvenster, SettingsRebuildAndRefusalsComeBack)
{
    auto f = vaasv_open();
    f->RadioButton2->setChecked(true);
    EXPECT_EQ(f->titellabel->text().toStdString(), "Vaasmodel: Zonder terugleggen");
    EXPECT_FALSE(f->vaas().terugleggen);
    // The urn starts with 3 + 4 = 7 balls. Without putting back, an eighth draw is impossible,
    // while seven draws just empty it.
    f->LMDSpinEdit1->setValue(8);
    vaasv_getoond(*f, "Te veel ballen uit de vaas");
    f->LMDSpinEdit1->setValue(7);
    vaasv_getoond(*f, nullptr);

    // Putting back comes first, so that the number of balls no longer limits the draws tried
    // below.
    f->RadioButton1->setChecked(true);
    f->LMDSpinEdit1->setValue(5);
    f->RadioButton7->setChecked(true);
    EXPECT_TRUE(f->vaas().takkensamen);
    // With branches merged, the level after k draws has k + 1 nodes: 1 + 2 + 3 + 4 + 5 + 6 = 21.
    // Unmerged, five draws would give 63.
    EXPECT_EQ(f->vaas().knopen().size(), 21u);
    f->RadioButton6->setChecked(true);
    // Unmerged again, seven draws would need 255 nodes and are refused; six need 127 and are
    // drawn.
    f->LMDSpinEdit1->setValue(7);
    vaasv_getoond(*f, "Te veel stappen of takken");
    f->LMDSpinEdit1->setValue(6);
    vaasv_getoond(*f, nullptr);

    // Counts, probabilities and the table reach the urn.
    f->SpinEdit5->setValue(0);
    EXPECT_EQ(f->vaas().kleur2aantal, 0);
    EXPECT_EQ(f->vaas().knopen().size(), 7u);  // one path of colour 1
    f->CheckBox1->setChecked(true);
    f->CheckBox2->setChecked(true);
    f->CheckBox3->setChecked(true);
    // The group starts at id 1, so choosing id 0 is a real change and must turn breuken on.
    f->radiogroup2->button(0)->click();
    EXPECT_TRUE(f->vaas().kansbijtak && f->vaas().kansbijknoop && f->vaas().tabel && f->vaas().breuken);
}

TEST(Vaasvenster, ColourButtonTakesTheChosenColour)
{
    auto f = vaasv_open();
    // The handler is set before the click, because the checks after the click already expect the
    // dialog to be answered.
    bijdialoog([](QDialog* d) {
        auto* k = dynamic_cast<QColorDialog*>(d);
        ASSERT_NE(k, nullptr);
        k->setCurrentColor(QColor(0, 0, 255));
        k->accept();
    });
    f->LMDColorEdit1->click();
    EXPECT_EQ(f->vaas().kleur1, clBlue);
    EXPECT_EQ(f->LMDColorEdit1->kleur(), clBlue);
    // Cancelling keeps the colour.
    bijdialoog([](QDialog* d) { d->reject(); });
    f->LMDColorEdit2->click();
    EXPECT_EQ(f->vaas().kleur2, clGreen);
}

TEST(Vaasvenster, DroomlotingOpensTheMatchingWindow)
{
    auto f = vaasv_open();
    // Checked at the end: if the window never opened, the expectations inside the handler would
    // not run and the test would pass without them.
    bool gezien = false;
    bijvenster<Tmatchform>(gezien, [&](Tmatchform* m) {
        EXPECT_EQ(m->windowTitle().toStdString(), "Kansrekening");
        EXPECT_EQ(m->titellabel->text().toStdString(), "Droomloting");
        EXPECT_EQ(m->SpinEdit3->value(), 4);
        EXPECT_EQ(m->SpinEdit5->value(), 4);
        EXPECT_EQ(m->LMDSpinEdit1->value(), 2);
        EXPECT_EQ(m->radiogroup2->checkedId(), 0);  // "Breuken"
        EXPECT_EQ(m->vaas().aantaltrekkingen, 4);
        // Two mixed pairs of 4 + 4 teams: (2 * 4 * 4 / (8 * 7)) * (2 * 3 * 3 / (6 * 5)) = 12/35.
        const auto& eind = m->vaas().niveaus().back();
        // Shows that the loop met at least one end node with two balls of colour 1; without it an
        // empty match would pass unnoticed.
        bool gemengd = false;
        for (const int32_t i : eind)
            if (m->vaas().knopen()[size_t(i)].kleur1getrokken == 2) {
                EXPECT_EQ(m->vaas().knoopkans(i), "12/35");
                gemengd = true;
            }
        EXPECT_TRUE(gemengd);
        // This field counts pairs, and each pair takes two draws: 2 gave 4 above, 5 asks for 10.
        // The 4 + 4 teams are too few, and 5 + 4 would be too, so both counts must rise before the
        // drawing returns.
        m->LMDSpinEdit1->setValue(5);
        vaasv_getoond(*m, "Te veel ballen uit de vaas");
        m->SpinEdit3->setValue(5);
        m->SpinEdit5->setValue(5);
        vaasv_getoond(*m, nullptr);
        EXPECT_EQ(m->vaas().aantaltrekkingen, 10);

        m->BitBtn2->click();
        EXPECT_TRUE(m->uitleg->getoond());
        EXPECT_TRUE(m->kansuitleg->getoond());
        EXPECT_NE(m->uitleg->tekst().find("Europese kampioenschappen van 2004"), std::string::npos);
        // The click goes to one balloon, yet both must close.
        QMouseEvent klik(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(m->uitleg, &klik);
        EXPECT_FALSE(m->uitleg->getoond());
        EXPECT_FALSE(m->kansuitleg->getoond());
        m->close();
    });
    f->Droomloting->click();
    EXPECT_TRUE(gezien);
}

// A count applies once typed in full, and Enter presses no button of the
// window ("Droomloting" would open the matching window).
TEST(Vaasvenster, TypedCountsApplyWhenComplete)
{
    auto f = vaasv_open();
    const int32_t voor = f->vaas().kleur1aantal;
    QSpinBox* veld = f->SpinEdit3;
    veld->setFocus();
    // The selection makes the typed digits replace the old count instead of joining it.
    veld->selectAll();
    for (const QChar c : QStringLiteral("12")) {
        QKeyEvent neer(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(veld, &neer);
        // Checked after each digit: a spin box that tracks the keyboard would already report 1
        // after the first key.
        EXPECT_EQ(f->vaas().kleur1aantal, voor);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(veld, &enter);
    EXPECT_EQ(f->vaas().kleur1aantal, 12);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The urn's three count fields with each kind of text: a whole number in
// range is taken, any other is refused with a message, the urn as it was.
TEST(Vaasvenster, CountFieldsTakeOrRefuseEachKindOfText)
{
    // Declared before the window, so it is destroyed after it and can catch messages for the
    // window's whole life.
    tmeldingvanger meldingen;
    auto f = vaasv_open();
    // Types as a user would: select, delete, one key event per character, then Enter. The separate
    // delete matters for the empty text, which would otherwise leave the old number standing.
    const auto typ = [](QSpinBox* veld, const QString& tekst) {
        veld->setFocus();
        veld->selectAll();
        QKeyEvent wis(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(veld, &wis);
        for (const QChar c : tekst) {
            QKeyEvent neer(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(veld, &neer);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(veld, &enter);
    };
    struct veld {
        QSpinBox* spin;
        std::function<int32_t()> waarde;
    };
    // Each field is paired with a function that reads its own count from the urn at the moment of
    // the call, so the value is fresh after each entry.
    const veld velden[] = {{f->SpinEdit3, [&] { return f->vaas().kleur1aantal; }},
                           {f->SpinEdit5, [&] { return f->vaas().kleur2aantal; }},
                           {f->LMDSpinEdit1, [&] { return f->vaas().aantaltrekkingen; }}};
    // A count of -1 marks a refusal. Both decimal marks are tried, so neither may pass as a whole
    // number; the accepted 2 differs from the starting counts 3, 4 and 4.
    const std::pair<const char*, int32_t> gevallen[] = {{"abc", -1}, {"", -1},     {"2,5", -1},   {"2.5", -1},
                                                        {"-2", -1},  {"99999", -1}, {"2", 2}};
    for (const veld& v : velden)
        for (const auto& [tekst, n] : gevallen) {
            SCOPED_TRACE(tekst);
            meldingen.teksten.clear();
            const int32_t voor = v.waarde();
            typ(v.spin, QString::fromUtf8(tekst));
            EXPECT_EQ(v.waarde(), n < 0 ? voor : n);
            EXPECT_EQ(meldingen.teksten.size(), n < 0 ? 1u : 0u);
            // After a refusal the field itself must also return to the urn's count, not keep the
            // bad text's value.
            EXPECT_EQ(v.spin->value(), v.waarde());
        }
}
