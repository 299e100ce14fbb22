// The record, selection and transformation commands from the data sheet,
// with their dialogs driven as a user does.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMenu>

#include "core/toeval.h"
#include "core/ui/listgrid.h"
#include "datasheet/recordcommando.h"
#include "datasheet/script.h"
#include "datasheet/ui/datumformuleform.h"
#include "datasheet/ui/eenvarform.h"
#include "datasheet/ui/formuleform.h"
#include "datasheet/ui/lijstformulesform.h"
#include "datasheet/ui/ontwerpform.h"
#include "datasheet/ui/ontwerpvarform.h"
#include "datasheet/ui/recordcommandos.h"
#include "datasheet/ui/recordvensters.h"
#include "datasheet/ui/sellabelform.h"
#include "datasheet/ui/toevoegenrecordsform.h"
#include "datasheet/ui/selsplitsform.h"
#include "tests/datasheet/commandohulp.h"
#include "tests/veldenproef.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/dialooghulp.h"

namespace {

// Casts the dialog handed to a handler to the type the test expects. A mismatch is recorded with
// the window title and null comes back; EXPECT_ is used because ASSERT_ needs a function that
// returns void.
template <class T>
T* als(QDialog* d)
{
    T* t = dynamic_cast<T*>(d);
    EXPECT_NE(t, nullptr) << "another dialog came up: " << d->windowTitle().toStdString();
    return t;
}

// Types into a line edit key by key; "\r" is Enter.
void typin(QWidget* w, const QString& tekst)
{
    for (const QChar c : tekst) {
        // Qt's key codes for Latin letters are those of the capitals, so 'l' is sent as 0x4C with
        // the text "l", and '[' keeps its own code. Enter goes out as Key_Return without any text.
        const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
        QKeyEvent in(QEvent::KeyPress, key, Qt::NoModifier, c == u'\r' ? QString() : QString(c));
        // sendEvent delivers at once, so the event may live on the stack and the field has handled
        // this key before the next one is made.
        QApplication::sendEvent(w, &in);
        QKeyEvent uit(QEvent::KeyRelease, key, Qt::NoModifier, c == u'\r' ? QString() : QString(c));
        QApplication::sendEvent(w, &uit);
    }
}

// Looks a variable up by name in the current data and gives null when it is not there. Tests call
// it again after a command instead of keeping an old pointer, since a command may rebuild or
// reorder the records and variables.
tvariabele* commandovariabele(const std::string& naam)
{
    const int i = huidigesetup->variabelen->zoekvariabele(naam);
    return i >= 0 && i < huidigesetup->variabelen->Count() ? huidigesetup->variabelen->Items(i) : nullptr;
}

} // namespace

// Runs the commands by handler name on a sheet holding a class of twelve records. Results are read
// from the status line, the cell texts and the messages caught in vanger.
class Recordcommandos : public Bladproef {
protected:
    void SetUp() override
    {
        Bladproef::SetUp();
        koppelrecordcommandos();
    }
    Tppnform& klas()
    {
        // The data is moved out of the local k into the sheet; from here on the tests reach it
        // through huidigesetup.
        commandohulp::tklas k;
        return open(std::move(k.d));
    }
    // The tag tells how the command was started. With 1 the filter and formula commands begin on
    // popupvariabele; Oplopend1Click sorts by popupvariabele without a dialog on 3, and asks for
    // the variable and sorts descending on 2.
    void voeruit(const char* handler, int tag = 0) { voerdatabladcommandouit(*blad, handler, handler, tag); }
    std::string status() const { return blad->statuspaneel0->text().toStdString(); }
    int uitgesloten() const { return telnietgeselecteerd(*huidigesetup); }
};

TEST_F(Recordcommandos, ValueAndLabelFiltersCombineAndTheStatusLineCounts)
{
    klas();
    // The handler has to be set before the command is run: voeruit returns after the dialog has
    // closed, and the status line is checked straight away.
    bijdialoog([](QDialog* d) {
        auto* f = als<Tsellabelform>(d);
        EXPECT_FALSE(f->button13->isEnabled());
        EXPECT_EQ(f->ComboBox1->count(), 4);  // no text variables
        EXPECT_TRUE(f->kiesvariabele(commandovariabele("lengte")));
        // Eleven of the twelve records have a length; Eva's is missing.
        EXPECT_EQ(f->aantallabel->text().toStdString(), "11");
        EXPECT_FALSE(f->OKBtn->isEnabled());
        // The relation's enum value serves as the list index, so the order of the entries in
        // ComboBox3 must stay that of trelatie.
        f->ComboBox3->setCurrentIndex(static_cast<int>(trelatie::groter));
        f->Edit1->setText(QStringLiteral("180"));
        EXPECT_TRUE(f->OKBtn->isEnabled());
        // Digits followed by a letter do not count as a number, so OK goes off again.
        f->Edit1->setText(QStringLiteral("18x"));
        EXPECT_FALSE(f->OKBtn->isEnabled());
        // Blanks around the number and a decimal comma are accepted.
        f->Edit1->setText(QStringLiteral(" 180,0 "));
        f->OKBtn->click();
    }, true);
    voeruit("Doorselectie1Click");
    // Bram, Daan, Eva (missing), Gijs, Jesse, Lars.
    EXPECT_EQ(status(), "Records: 12  Geselecteerd: 6");
    bijdialoog([](QDialog* d) {
        auto* f = als<Tsellabelform>(d);
        // The first filter left six of the twelve records out, so there is now a selection that
        // this button can lift.
        EXPECT_TRUE(f->button13->isEnabled());
        EXPECT_TRUE(f->kiesvariabele(commandovariabele("geslacht")));
        // Choosing a variable with value labels switches the dialog from the value page to the
        // label page.
        EXPECT_EQ(f->pagina(), tfilterpagina::label);
        ASSERT_EQ(f->SrcList->count(), 2);
        f->SrcList->item(1)->setSelected(true);  // Meisje
        f->IncludeBtn->click();
        EXPECT_EQ(f->DstList->count(), 1);
        f->OKBtn->click();
    }, true);
    voeruit("Doorselectie1Click");
    // Only Eva is a girl among them.
    EXPECT_EQ(status(), "Records: 12  Geselecteerd: 1");
    EXPECT_TRUE(blad->menuitem("Selecterenopheffen1")->isEnabled());
    // Clearing the selection in the dialog stands even when it is cancelled.
    bijdialoog([](QDialog* d) {
        auto* f = als<Tsellabelform>(d);
        f->button13->click();
        EXPECT_FALSE(f->button13->isEnabled());
        f->CancelBtn->click();
    }, true);
    voeruit("Doorselectie1Click");
    // With no record excluded the status line drops its "Geselecteerd" part altogether.
    EXPECT_EQ(status(), "Records: 12");
}

TEST_F(Recordcommandos, FilterFromThePopUpStartsOnItsVariable)
{
    klas();
    // Must be set before the command runs with tag 1, which takes its starting variable from here.
    blad->popupvariabele = commandovariabele("leeftijd");
    bijdialoog([](QDialog* d) {
        auto* f = als<Tsellabelform>(d);
        EXPECT_EQ(f->ComboBox1->currentText().toStdString(), "leeftijd");
        EXPECT_TRUE(f->Edit1->isEnabled());
        // "**" keeps the missing ages only, with or without a value.
        f->ComboBox3->setCurrentIndex(static_cast<int>(trelatie::ontbreekt));
        EXPECT_FALSE(f->Edit1->isEnabled());
        EXPECT_TRUE(f->OKBtn->isEnabled());
        f->OKBtn->click();
    }, true);
    voeruit("Doorselectie1Click", 1);
    // One age is missing, that of the sixth record.
    EXPECT_EQ(status(), "Records: 12  Geselecteerd: 1");
}

TEST_F(Recordcommandos, FormulaFilterAndItsMessageAtThePlace)
{
    klas();
    // Excluded beforehand, to show that the formula narrows the existing selection and does not
    // bring a record back.
    huidigesetup->personen->Items(11)->meetellen = false;  // Lars
    bijdialoog([](QDialog* d) {
        auto* f = als<Tselsplitsform>(d);
        f->ComboBox2->setText(QStringLiteral("[lengte] >"));
        EXPECT_FALSE(f->OKBtn->isEnabled());
        EXPECT_FALSE(f->foutlabel->text().isEmpty());
        // An empty formula is no fault: OK is on and the error text is gone.
        f->ComboBox2->clear();
        EXPECT_TRUE(f->OKBtn->isEnabled());
        EXPECT_TRUE(f->foutlabel->text().isEmpty());
        // Built on the keypad: the variable button, the relation, the digits.
        for (QPushButton* b : f->toetsen->variabeleknoppen)
            if (b->text() == QStringLiteral("[lengte]"))
                b->click();
        // The buttons are found by their caption, so the test does not depend on their place on
        // the keypad.
        for (QPushButton* b : f->toetsen->operatorknoppen)
            if (b->text() == QStringLiteral(">"))
                b->click();
        for (const char* c : {"1", "8", "0"})
            for (QPushButton* b : f->toetsen->cijferknoppen)
                if (b->text() == QLatin1String(c))
                    b->click();
        // The keypad puts its pieces together without blanks, unlike the typed formulas in the
        // other tests.
        EXPECT_EQ(f->ComboBox2->text().toStdString(), "[lengte]>180");
        f->OKBtn->click();
    }, true);
    voeruit("Selecteren2Click");
    // Five records are over 180, and Lars among them was already excluded, which leaves 4. Eva's
    // missing length does not satisfy the formula, whereas the value filter with the same limit
    // keeps her.
    EXPECT_EQ(status(), "Records: 12  Geselecteerd: 4");
    // A formula that does not compile cannot be applied: Cancel changes nothing.
    bijdialoog([](QDialog* d) {
        auto* f = als<Tselsplitsform>(d);
        // The form keeps its last formula between two runs of the command.
        EXPECT_EQ(f->ComboBox2->text().toStdString(), "[lengte]>180");
        f->ComboBox2->setText(QStringLiteral("[gewicht] < 3"));
        EXPECT_FALSE(f->OKBtn->isEnabled());
        f->CancelBtn->click();
    }, true);
    voeruit("Selecteren2Click");
    EXPECT_EQ(status(), "Records: 12  Geselecteerd: 4");
    // The form is shared and outlives this test, so the formula is removed to keep it from turning
    // up in the next one.
    selsplitsform().ComboBox2->clear();
}

TEST_F(Recordcommandos, TypingInTheFormulaFilterKeepsTheCaretWhereTheUserTypes)
{
    klas();
    Tselsplitsform& f = selsplitsform();
    // prepareform builds the form from setup, so setup has to be in place first.
    f.setup = huidigesetup;
    f.prepareform();
    f.show();
    f.ComboBox2->setFocus();
    // Every prefix but the last is a faulty formula: the caret stays at the end.
    typin(f.ComboBox2, QStringLiteral("[lengte] > 180"));
    EXPECT_EQ(f.ComboBox2->text().toStdString(), "[lengte] > 180");
    EXPECT_TRUE(f.OKBtn->isEnabled());
    f.ComboBox2->clear();
    typin(f.ComboBox2, QStringLiteral("[lengt] > 180"));
    EXPECT_EQ(f.ComboBox2->text().toStdString(), "[lengt] > 180");
    // "[lengt] > 180" is 13 characters long, so 13 is the position behind the last one.
    EXPECT_EQ(f.ComboBox2->cursorPosition(), 13);
    EXPECT_FALSE(f.OKBtn->isEnabled());
    EXPECT_FALSE(f.foutlabel->text().isEmpty());
    // Enter checks it: now the caret goes to the fault, inside the text.
    typin(f.ComboBox2, QStringLiteral("\r"));
    // Enter on a faulty formula leaves the form open instead of accepting it.
    EXPECT_TRUE(f.isVisible());
    EXPECT_LT(f.ComboBox2->cursorPosition(), 13);
    // The fault position is capped at the length of the text, 13, as the caret cannot stand beyond
    // it.
    EXPECT_EQ(f.ComboBox2->cursorPosition(), std::min<int>(f.code.foutpositie, 13));
    // Hidden, emptied and detached from the data, because the shared form lives on after the sheet
    // of this test.
    f.hide();
    f.ComboBox2->clear();
    f.setup = nullptr;
}

TEST_F(Recordcommandos, TheVariablePopUpSortsBothWaysAndOffersBothFilters)
{
    klas();
    QMenu* sorteren = blad->menuitem("Sorteren2")->menu();
    ASSERT_NE(sorteren, nullptr);
    // The comparison covers the order of the entries too, and fails on an extra one.
    EXPECT_EQ(sorteren->actions(), (QList<QAction*>{blad->menuitem("Oplopend2"), blad->menuitem("Aflopend2")}));
    QMenu* filter = blad->menuitem("Selectiefilter1")->menu();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->actions(), (QList<QAction*>{blad->menuitem("Filter1"), blad->menuitem("Formulefilter1")}));

    // Tallest first, the missing length last; then the shortest first.
    const int laatste = huidigesetup->personen->Count() - 1;
    // Cleared first, so that finding it set afterwards shows the sort itself marked the data as
    // changed.
    huidigesetup->gewijzigd = false;
    blad->popupvariabele = commandovariabele("lengte");
    blad->menuitem("Aflopend2")->trigger();
    EXPECT_TRUE(huidigesetup->gewijzigd);
    EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(0), 0), "Daan");
    EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(0), laatste), "Eva");
    blad->popupvariabele = commandovariabele("lengte");
    blad->menuitem("Oplopend2")->trigger();
    EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(0), 0), "Hanna");
    EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(0), laatste), "Eva");

    // The cast is the whole check here: the menu entry must bring up the formula filter, which is
    // then dismissed.
    bijdialoog([](QDialog* d) {
        als<Tselsplitsform>(d);
        d->reject();
    }, true);
    blad->menuitem("Formulefilter1")->trigger();
}

TEST_F(Recordcommandos, VariableButtonsScrollPastEight)
{
    auto d = std::make_unique<tsetup>();
    for (int i = 1; i <= 8; ++i)
        bouwer::voegtoe(*d, "v" + std::to_string(i), soortreal);
    // This test opens no sheet and owns its data in d. The global is a plain pointer to it, so it
    // has to be reset before d is destroyed at the end of the test.
    huidigesetup = d.get();
    Tselsplitsform& f = selsplitsform();
    f.setup = d.get();
    f.prepareform();  // eight variables and the record number: nine entries
    // isHidden is asked and not isVisible, because the form itself is not shown and a child of
    // such a form does not count as visible.
    EXPECT_FALSE(f.toetsen->ScrollBar1->isHidden());
    // Nine entries on eight buttons leave one step to scroll.
    EXPECT_EQ(f.toetsen->ScrollBar1->maximum(), 1);
    f.toetsen->ScrollBar1->setValue(1);
    // Scrolled by one, the last button carries the ninth entry, which is the record number.
    EXPECT_EQ(f.toetsen->variabeleknoppen.back()->text().toStdString(), "[Recordnummer]");
    // Seven variables and the record number make eight entries, which fit without scrolling once
    // prepareform has rebuilt the buttons.
    huidigesetup->variabelen->Delete(0);
    f.prepareform();
    EXPECT_TRUE(f.toetsen->ScrollBar1->isHidden());
    // Both pointers to the data are dropped while d is still alive, the one in the shared form as
    // well as the global.
    f.setup = nullptr;
    huidigesetup = nullptr;
}

TEST_F(Recordcommandos, FormulaEditorFillsExistingAndNewVariables)
{
    klas();
    // An existing integer target, from the pop-up: halves go to the even neighbour.
    blad->popupvariabele = commandovariabele("leeftijd");
    bijdialoog([](QDialog* d) {
        auto* f = als<Tformuleform>(d);
        EXPECT_EQ(f->ComboBox1->currentText().toStdString(), "leeftijd");
        EXPECT_EQ(f->ComboBox1->itemText(0).toStdString(), "<Nieuwe variabele>");
        // The choice about excluded records is hidden as long as no record is excluded.
        EXPECT_TRUE(f->CheckBox1->isHidden());
        f->combobox2->setText(QStringLiteral("[leeftijd] + 0.5"));
        f->OKBtn->click();
    }, true);
    voeruit("Omrekenen1Click", 1);
    EXPECT_EQ(celtekst(commandovariabele("leeftijd"), 0), "16");  // 15.5
    EXPECT_EQ(celtekst(commandovariabele("leeftijd"), 1), "16");  // 16.5
    // A missing age stays missing after the calculation; an integer shows that as "*", a decimal
    // variable as "**".
    EXPECT_EQ(celtekst(commandovariabele("leeftijd"), 5), "*");

    // A new decimal variable designed from "<Nieuwe variabele>"; OK without a
    // formula keeps it, and the sheet shows it.
    bijdialoog([this](QDialog* d) {
        auto* f = als<Tformuleform>(d);
        // Set from inside the first handler, before ComboBox1Click opens the design dialog on top
        // of the formula dialog.
        bijdialoog([](QDialog* o) {
            auto* v = als<Tontwerpvarform>(o);
            EXPECT_EQ(v->ComboBox1->currentText().toStdString(), "Kommagetal");
            v->Edit2->setText(QStringLiteral("lengte"));
            v->OKBtn->click();  // the name is taken
            // The refused name gives a message and leaves the design dialog open, so the next name
            // can be filled in there.
            EXPECT_TRUE(v->isVisible());
            v->Edit2->setText(QStringLiteral("bmi"));
            v->SpinEdit1->setValue(1);
            v->OKBtn->click();
        }, true);
        f->ComboBox1->setCurrentIndex(0);
        // Called by hand because setCurrentIndex does not emit activated, Qt's signal for a choice
        // made by the user.
        f->ComboBox1Click();
        EXPECT_EQ(f->ComboBox1->currentText().toStdString(), "bmi");
        // The new variable is part of the data as soon as the design dialog closes, before OK is
        // pressed in the formula dialog.
        EXPECT_TRUE(f->datagewijzigd);
        f->combobox2->setText(QStringLiteral("[lengte] * 10 + [Recordnummer]"));
        f->OKBtn->click();
    }, true);
    voeruit("Omrekenen1Click");
    tvariabele* bmi = commandovariabele("bmi");
    ASSERT_NE(bmi, nullptr);
    EXPECT_EQ(bmi->soort, soortreal);
    EXPECT_EQ(blad->showvarlist.back(), bmi);
    EXPECT_EQ(celtekst(bmi, 0), "1686.0");  // 1685 + 1
    // Eva has no length, so the formula has no result for her.
    EXPECT_EQ(celtekst(bmi, 4), "**");
    EXPECT_EQ(vanger.teksten.size(), 1u);  // "Variabele met deze naam bestaat al!"

    // Choosing the variable again offers its formula; "Geen variabele om te vullen" without a target.
    bijdialoog([](QDialog* d) {
        auto* f = als<Tformuleform>(d);
        // Started without tag 1, the dialog comes up with no target chosen.
        EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
        f->combobox2->setText(QStringLiteral("1"));
        f->OKBtn->click();
        EXPECT_TRUE(f->isVisible());
        // With this flag reset after typing, choosing bmi puts its stored formula in place of the
        // "1".
        f->formulebewerkt = false;
        f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(QStringLiteral("bmi")));
        f->ComboBox1Click();
        EXPECT_EQ(f->combobox2->text().toStdString(), "[lengte] * 10 + [Recordnummer]");
        f->combobox2->setText(QStringLiteral("[lengte] +"));
        f->OKBtn->click();
        EXPECT_TRUE(f->isVisible());
        f->CancelBtn->click();
    }, true);
    voeruit("Omrekenen1Click");
    // Counted over the whole test: the name already taken, no target, and the faulty formula.
    ASSERT_EQ(vanger.teksten.size(), 3u);
    EXPECT_EQ(vanger.teksten[1], "Geen variabele om te vullen");
    // rfind from position 0 that returns 0 means the message begins with these words; the rest of
    // it is left open.
    EXPECT_EQ(vanger.teksten[2].rfind("Foute formule", 0), 0u);
    // The faulty formula and the Cancel after it left the values as they were.
    EXPECT_EQ(celtekst(commandovariabele("bmi"), 0), "1686.0");
}

TEST_F(Recordcommandos, FormulaEditorLeavesExcludedRecordsWhenAsked)
{
    klas();
    // One excluded record is enough to bring up the check box in the formula dialog.
    huidigesetup->personen->Items(0)->meetellen = false;
    blad->popupvariabele = commandovariabele("leeftijd");
    bijdialoog([](QDialog* d) {
        auto* f = als<Tformuleform>(d);
        EXPECT_FALSE(f->CheckBox1->isHidden());
        f->CheckBox1->setChecked(false);
        f->combobox2->setText(QStringLiteral("0"));
        f->OKBtn->click();
    }, true);
    voeruit("Omrekenen1Click", 1);
    // The excluded first record keeps its age of 15, while the second, which counts, gets the 0 of
    // the formula.
    EXPECT_EQ(celtekst(commandovariabele("leeftijd"), 0), "15");
    EXPECT_EQ(celtekst(commandovariabele("leeftijd"), 1), "0");
    // The check box belongs to a form that is kept between tests, so it is put back to checked.
    formuleform().CheckBox1->setChecked(true);
}

TEST_F(Recordcommandos, DatesBecomeDayNumbersInANewTarget)
{
    actiefprofiel->selbol_integer = true;
    klas();
    bijdialoog([this](QDialog* d) {
        auto* f = als<Tdatumformuleform>(d);
        EXPECT_FALSE(f->OKBtn->isEnabled());
        EXPECT_FALSE(blad->bezig) << "the grid goes on drawing behind the dialog";
        f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(QStringLiteral("datum")));
        f->ComboBox2->setCurrentIndex(2);  // d-m-jjjj
        f->DateTimePicker1->setDate(QDate(2000, 1, 1));
        // Set before doelgekozen, which opens the design dialog for the new target.
        bijdialoog([](QDialog* o) {
            auto* v = als<Tontwerpvarform>(o);
            v->Edit2->setText(QStringLiteral("dagen"));
            v->ComboBox1->setCurrentIndex(v->ComboBox1->findText(QStringLiteral("Geheel getal")));
            v->OKBtn->click();
        }, true);
        f->ComboBox3->setCurrentIndex(0);
        f->doelgekozen(1);
        EXPECT_EQ(f->ComboBox3->currentText().toStdString(), "dagen");
        // The new variable restructured every record: the grid behind shows
        // it at once and draws from the new objects.
        ASSERT_FALSE(blad->showvarlist.empty());
        EXPECT_EQ(blad->showvarlist.back()->naam, "dagen");
        // grab paints the grid into an image, so the drawing code really runs on the rebuilt
        // records while the dialog is still open.
        EXPECT_FALSE(blad->DrawGrid1->grab().isNull());
        // The chosen source was found again after the restructuring.
        EXPECT_EQ(f->ComboBox1->currentText().toStdString(), "datum");
        // OK was off at the start and comes on now that a source and a target are chosen.
        EXPECT_TRUE(f->OKBtn->isEnabled());
        f->OKBtn->click();
    }, true);
    voeruit("Datumvariabele1Click");
    tvariabele* dagen = commandovariabele("dagen");
    ASSERT_NE(dagen, nullptr);
    EXPECT_EQ(dagen->soort, soortgeheel);
    EXPECT_EQ(celtekst(dagen, 0), "1");
    EXPECT_EQ(celtekst(dagen, 1), "1");
    EXPECT_EQ(celtekst(dagen, 2), "0");
    // The fifth record yields no day number and shows as a missing integer.
    EXPECT_EQ(celtekst(dagen, 4), "*");
    EXPECT_EQ(blad->showvarlist.back(), dagen);
}

TEST_F(Recordcommandos, AScriptIsCheckedAppliedSavedAndOpened)
{
    klas();
    QTemporaryDir map;
    const std::string bestand = map.filePath(QStringLiteral("script.txt")).toStdString();
    // The window opens with this remembered script. Its third line is faulty on purpose, to
    // produce the message checked at the end.
    onthoudenscript() = {"x2 = CREATEVAR(2,3,'kwadraat')", "x2 = [lengte]^2", "leeftijd = TRANSFORMDATE(datum, 2, 1)"};
    // The names answer the file dialogs in turn: first the save, then the open, so the script is
    // read back from the file it was just written to.
    bestandsnamen = {bestand, bestand};
    bijdialoog([](QDialog* d) {
        auto* f = als<Tlijstformulesform>(d);
        QApplication::processEvents();  // the check of the opened script
        EXPECT_FALSE(f->OKBtn->isEnabled());
        QStringList regels = f->Memo1->toPlainText().split(QLatin1Char('\n'));
        regels[2] = QStringLiteral("DELETE([leeftijd] > 65)");
        f->Memo1->setPlainText(regels.join(QLatin1Char('\n')));
        // OK comes on through this check; replacing the text alone does not do it.
        EXPECT_TRUE(f->checkformules());
        EXPECT_TRUE(f->OKBtn->isEnabled());
        f->bewaarAls1Click();
        // The script has just been saved, so it can be cleared without a question; a question
        // would show up in the message count below.
        f->Nieuw1->trigger();
        EXPECT_TRUE(f->Memo1->toPlainText().isEmpty());
        f->BitBtn7Click();
        EXPECT_EQ(f->regels().size(), 3u);
        // A script from a file has to be checked before it can be applied, even though the same
        // text passed a moment ago.
        EXPECT_FALSE(f->OKBtn->isEnabled());
        f->Memo1->appendPlainText(QStringLiteral("x2 = [x2] + 1"));
        // A further edit also leaves OK off until the next check.
        EXPECT_FALSE(f->OKBtn->isEnabled());
        ASSERT_TRUE(f->checkformules());
        f->OKBtn->click();
    }, true);
    voeruit("Formulelijst1Click");
    // One message in all: the fault in the script the window opened with. The later checks, the
    // save and the clearing gave none.
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0], "Foute datumtransformatie  TRANSFORMDATE(datum, 2, 1) ín regel 3");
    // The DELETE line takes two of the twelve records.
    EXPECT_EQ(huidigesetup->personen->Count(), 10);
    tvariabele* x2 = commandovariabele("x2");
    ASSERT_NE(x2, nullptr);
    // 168.5 squared is 28392.25, and the line added last makes it 28393.25; it is shown with three
    // decimals.
    EXPECT_EQ(celtekst(x2, 0), "28393.250");  // 168.5^2 + 1
    // The script as applied is remembered, with the fourth line that was added after opening and
    // is not in the file.
    EXPECT_EQ(onthoudenscript().size(), 4u);
    EXPECT_EQ(blad->showvarlist.back(), x2);
    std::vector<std::string> gelezen;
    std::string melding;
    ASSERT_TRUE(leesscriptbestand(bestand, gelezen, melding));
    EXPECT_EQ(gelezen[2], "DELETE([leeftijd] > 65)");
}

// "Nieuw" and "Open" of the script window ask about a script whose changes
// are on no disk; Cancel keeps it, Yes saves it first.
TEST_F(Recordcommandos, TheScriptWindowAsksBeforeAChangedScriptGoes)
{
    klas();
    QTemporaryDir map;
    const std::string bestand = map.filePath(QStringLiteral("script.txt")).toStdString();
    const std::string ander = map.filePath(QStringLiteral("ander.txt")).toStdString();
    std::string melding;
    ASSERT_TRUE(bewaarscriptbestand(ander, {"DELETE([lengte] > 200)"}, melding));
    // File name and last saved text are shared beyond one window. Both are emptied so that this
    // window starts without a file and its text counts as changed.
    scriptbestandsnaam().clear();
    bewaardscript().clear();
    Tlijstformulesform f;
    f.setup = huidigesetup;
    f.Memo1->setPlainText(QStringLiteral("x2 = [lengte]^2"));
    // Answers for the message boxes, set before the action that brings up the question.
    vanger.antwoorden = {mrCancel};
    f.Nieuw1->trigger();
    ASSERT_EQ(vanger.teksten.size(), 1u);
    // No file has a name yet, so the message has only blanks in its place; further down it reads
    // script.txt.
    EXPECT_EQ(vanger.teksten[0], "Bestand   is gewijzigd\nOpslaan?");
    EXPECT_EQ(f.regels(), std::vector<std::string>{"x2 = [lengte]^2"});
    vanger.antwoorden = {mrCancel};
    f.BitBtn7Click();
    EXPECT_EQ(vanger.teksten.size(), 2u);
    EXPECT_TRUE(gevraagd.empty()) << "no open dialog after Cancel";
    EXPECT_EQ(f.regels(), std::vector<std::string>{"x2 = [lengte]^2"});

    // Yes saves under a chosen name, then the other file comes in.
    vanger.antwoorden = {mrYes};
    // The order matters: the save dialog comes first and takes the first name, the open dialog
    // takes the second.
    bestandsnamen = {bestand, ander};
    f.BitBtn7Click();
    EXPECT_EQ(gevraagd, (std::vector<std::string>{"txtSaveDialog", "txtOpenDialog"}));
    EXPECT_EQ(f.regels(), std::vector<std::string>{"DELETE([lengte] > 200)"});
    std::vector<std::string> gelezen;
    // Reading the file back shows that the old script was written before the other one replaced it
    // in the window.
    ASSERT_TRUE(leesscriptbestand(bestand, gelezen, melding));
    EXPECT_EQ(gelezen, std::vector<std::string>{"x2 = [lengte]^2"});

    // An opened script unchanged goes without a question; changed, it asks with its name.
    vanger.teksten.clear();
    f.Nieuw1->trigger();
    EXPECT_TRUE(vanger.teksten.empty());
    EXPECT_TRUE(f.regels().empty());
    f.Memo1->setPlainText(QStringLiteral("y = 1"));
    bestandsnamen = {bestand};
    vanger.antwoorden = {mrYes};  // the file is there already: replace it
    ASSERT_TRUE(f.bewaarAls1Click());
    // Changed again after the save, so the window and the file now differ by this one line.
    f.Memo1->appendPlainText(QStringLiteral("z = 2"));
    // Drops the question about replacing the file, so the count below covers the one from "Nieuw".
    vanger.teksten.clear();
    vanger.antwoorden = {mrNo};
    f.Nieuw1->trigger();
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0], "Bestand script.txt  is gewijzigd\nOpslaan?");
    EXPECT_TRUE(f.regels().empty());
    // After No the file still has the text of the last save, without the line that was added.
    ASSERT_TRUE(leesscriptbestand(bestand, gelezen, melding));
    EXPECT_EQ(gelezen, std::vector<std::string>{"y = 1"});
}

TEST_F(Recordcommandos, DeletingRangesAndExcludedRecords)
{
    klas();
    // Row 3 of the grid is the third record, and the dialog proposes it as the start of the range.
    blad->DrawGrid1->FocusCell(1, 3);
    bijdialoog([](QDialog* d) {
        auto* f = als<TDeleterecform>(d);
        EXPECT_EQ(f->RVSpinEdit1->Value(), 3);
        EXPECT_EQ(f->RVSpinEdit2->MaxValue(), 12);
        veldtyp(f->RVSpinEdit2, QStringLiteral("5"));
        f->OKBtn->click();
    }, true);
    voeruit("Verwijderenrecords1Click");
    // Both ends belong to the range: records 3, 4 and 5 go, which leaves 9 of 12.
    EXPECT_EQ(status(), "Records: 9");
    // Finn was the sixth record and moves up three places, to index 2.
    EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(0), 2), "Finn");
    // A reversed range deletes nothing and says so.
    bijdialoog([](QDialog* d) {
        auto* f = als<TDeleterecform>(d);
        veldtyp(f->RVSpinEdit1, QStringLiteral("6"));
        veldtyp(f->RVSpinEdit2, QStringLiteral("4"));
        f->OKBtn->click();
    }, true);
    voeruit("Verwijderenrecords1Click");
    EXPECT_EQ(status(), "Records: 9");
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0], meldinglegebereik(6, 4));
    for (int i : {0, 1, 2})
        huidigesetup->personen->Items(i)->meetellen = false;
    // Setting the flags directly does not go through a command, so the sheet is told to count
    // again.
    blad->geeftelling();
    // The first run is refused and must leave all 9 records; the second is confirmed and removes
    // the 3 excluded ones.
    vanger.antwoorden = {mrNo, mrYes};
    voeruit("Verwijderennietgeselecteerderecords1Click");
    EXPECT_EQ(status(), "Records: 9  Geselecteerd: 6");
    voeruit("Verwijderennietgeselecteerderecords1Click");
    EXPECT_EQ(vanger.teksten.back(), "3 records zullen worden verwijderd. Doorgaan?");
    EXPECT_EQ(status(), "Records: 6");
    EXPECT_TRUE(huidigesetup->gewijzigd);
}

TEST_F(Recordcommandos, ASeededSampleIsShownInASheetOfItsOwn)
{
    klas();
    // Kept for comparison, as huidigesetup points to the sample while its sheet is open and must
    // be back on this data afterwards.
    tsetup* eigen = huidigesetup;
    huidigesetup->personen->Items(0)->meetellen = false;
    vanger.antwoorden = {mrNo};  // keep the current selection: 11 included
    std::vector<std::string> getrokken;
    // The seed has to be set before the command, because the draw takes its random numbers from
    // this global.
    randseed = 99;
    bijdialoog([&getrokken](QDialog* d) {
        auto* f = als<Tsteekproefform>(d);
        EXPECT_EQ(f->Label1->text().toStdString(), "De huidige omvang van het bestand is 11");
        EXPECT_EQ(f->LMDSpinEdit1->Value(), 3);  // 11 div 3
        EXPECT_EQ(f->LMDSpinEdit1->MaxValue(), 11);
        veldtyp(f->LMDSpinEdit1, QStringLiteral("4"));
        bijdialoog([&getrokken](QDialog* s) {
            auto* b = als<Tppnform>(s);
            EXPECT_EQ(b->windowTitle().toStdString(), "Data analyse : Steekproef : 4 records van bestand <Nieuw>");
            EXPECT_EQ(b->Label2->text().toStdString(), "Dit is de steekproef");
            EXPECT_EQ(b->statuspaneel0->text().toStdString(), "Records: 4");
            // While this sheet is open huidigesetup is the sample, so the names drawn are read
            // through it.
            for (int i = 0; i < 4; ++i) {
                std::string t;
                bool g = false, r = false;
                huidigesetup->geefwaardetekst(huidigesetup->variabelen->Items(0), huidigesetup->personen->Items(i), t, g, r);
                getrokken.push_back(t);
            }
            s->reject();
        }, true);
        f->OKBtn->click();
    }, true);
    voeruit("Steekproef1Click");
    EXPECT_EQ(huidigesetup, eigen);
    EXPECT_EQ(status(), "Records: 12  Geselecteerd: 11");
    // Checked with ASSERT_ because the loop below indexes the names; if the sheet had not come up
    // the list would be empty.
    ASSERT_EQ(getrokken.size(), 4u);
    // Anouk was excluded and the current selection was kept, so she cannot be in the sample.
    EXPECT_EQ(std::count(getrokken.begin(), getrokken.end(), "Anouk"), 0);
    // The same seed draws the same sample.
    randseed = 99;
    // The repeat also needs the same selection: Anouk is still excluded, so the draw is again from
    // the same 11 records.
    auto tweede = treksteekproef(*huidigesetup, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(*tweede->personen->Items(i)->geeftekst(0), getrokken[static_cast<size_t>(i)]);
}

// "Toevoegen records" adds the number typed, or says why not and stays.
TEST_F(Recordcommandos, AddingRecordsTakesTheNumberAsTyped)
{
    klas();
    const int voor = huidigesetup->personen->Count();
    // Begins in mid-word because the messages differ in their capital: "H" after a full stop, "h"
    // after a colon.
    const std::string bereik = "et aantal records is een geheel getal van 0 tot en met 100000.";
    int getoond = 0;
    // Capturing by reference is fine here, as the handler runs while oevoegenrecords1Click is
    // still busy in this test.
    bijdialoog([&](QDialog* d) {
        auto* f = als<Taddrecordsform>(d);
        for (const auto& [tekst, melding] : {std::pair{"", "Er is geen getal ingevuld. H" + bereik},
                                             std::pair{"2,5", "2,5 kan niet: h" + bereik},
                                             std::pair{"100001", "100001 kan niet: h" + bereik},
                                             std::pair{"-1", "-1 kan niet: h" + bereik}}) {
            SCOPED_TRACE(tekst);
            vanger.teksten.clear();
            veldinvullen(f->LMDSpinEdit1, QString::fromLatin1(tekst));
            // click() does not move the focus as a real mouse click would, so leaving the field is
            // sent separately; that is the moment at which a field might correct the text.
            QFocusEvent weg(QEvent::FocusOut, Qt::MouseFocusReason);
            QApplication::sendEvent(f->LMDSpinEdit1, &weg);
            f->OKBtn->click();
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(vanger.teksten, std::vector<std::string>{melding});
            // The text stands as it was typed, not clamped to the range or replaced by an earlier
            // number.
            EXPECT_EQ(f->LMDSpinEdit1->invoerveld()->text().toStdString(), tekst);
            ++getoond;
        }
        veldinvullen(f->LMDSpinEdit1, QStringLiteral("3"));
        f->OKBtn->click();
    }, true);
    oevoegenrecords1Click(*blad);
    // Shows that the handler ran through all four refused cases; without it a dialog that did not
    // come up would pass those checks unnoticed.
    EXPECT_EQ(getoond, 4);
    // Three more and no others: none of the refused numbers has added records on the way.
    EXPECT_EQ(huidigesetup->personen->Count(), voor + 3);
}

// A sample size or a record number is used as it was typed: an empty
// field, a decimal, 0 or more than there are is refused with one message,
// leaving the dialog open with the typed text, and never read as another
// number (the field clamps or puts back what was typed when it is left).
TEST_F(Recordcommandos, ASizeOrRecordNumberThatCannotBeIsRefusedAsTyped)
{
    const std::string bereik = "een geheel getal van 1 tot en met 12.";
    const struct {
        const char* tekst;
        std::string melding;
    } gevallen[] = {
        {"", "Er is geen getal ingevuld. De omvang van de steekproef is " + bereik},
        {"0", "0 kan niet: de omvang van de steekproef is " + bereik},
        {"99999", "99999 kan niet: de omvang van de steekproef is " + bereik},
        {"2,5", "2,5 kan niet: de omvang van de steekproef is " + bereik},
        {"2.5", "2.5 kan niet: de omvang van de steekproef is " + bereik},
        {"-3", "-3 kan niet: de omvang van de steekproef is " + bereik},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        vanger.teksten.clear();
        Tsteekproefform f;
        // Has to come before prepareform, which works out the proposed size and the upper limit
        // from it.
        f.omvang = 12;
        f.prepareform();
        f.show();
        // Typed, then left for OK as a click on it leaves it.
        veldinvullen(f.LMDSpinEdit1, QString::fromLatin1(g.tekst));
        QFocusEvent weg(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(f.LMDSpinEdit1, &weg);
        f.OKBtn->click();
        EXPECT_TRUE(f.isVisible());
        // Still 0, so the caller gets no size from a refused entry.
        EXPECT_EQ(f.gekozen, 0);
        ASSERT_EQ(vanger.teksten.size(), 1u);
        EXPECT_EQ(vanger.teksten[0], g.melding);
        EXPECT_EQ(f.LMDSpinEdit1->invoerveld()->text().toStdString(), g.tekst);
    }
    // A size typed with arrows and keys as it reads.
    Tsteekproefform f;
    f.omvang = 12;
    f.prepareform();
    f.show();
    f.LMDSpinEdit1->stepBy(2);  // 12 div 3 is 4, two up
    f.OKBtn->click();
    EXPECT_EQ(f.gekozen, 6);

    vanger.teksten.clear();
    TDeleterecform w;
    // Twelve records with 3 to 4 as the proposed range.
    w.zetbereik(12, 3, 4);
    w.show();
    veldtyp(w.RVSpinEdit2, QStringLiteral("5000"));  // Enter is OK
    EXPECT_TRUE(w.isVisible()) << "no records may go by a number that was not typed";
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0], "5000 kan niet: het laatste recordnummer is " + bereik);
    // Seven lies within 3 to 12, so the Enter that ends the typing closes the dialog, with the
    // untouched start still at 3.
    veldtyp(w.RVSpinEdit2, QStringLiteral("7"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.van, 3);
    EXPECT_EQ(w.tot, 7);
}

TEST_F(Recordcommandos, TheDesignGridRestructuresOnOk)
{
    klas();
    zettoonpositie(*commandovariabele("sport"), positieverborgen);
    // The position was changed directly, so the list of shown variables is rebuilt by hand: five
    // of the six remain.
    blad->MakeShowVarList();
    EXPECT_EQ(blad->showvarlist.size(), 5u);
    bijdialoog([](QDialog* d) {
        auto* f = als<TontwerpForm>(d);
        EXPECT_EQ(f->windowTitle().toStdString(), "Ontwerp van    Bestand : <Nieuw>");
        // Row 0 is the heading, so row 1 holds the first variable and row n holds Items(n - 1).
        f->ListGrid1->setRow(1);
        f->Omhoogclick(-1);  // nothing above the first
        EXPECT_FALSE(f->gewijzigd);
        f->ListGrid1->setRow(3);
        f->Omhoogclick(-1);  // leeftijd above lengte
        EXPECT_TRUE(f->gewijzigd);
        // The current row moves along with the variable, from 3 to 2.
        EXPECT_EQ(f->ListGrid1->Row(), 2);
        f->varlijst->Items(0)->naam = "Leeftijd";  // the same name as another, letter case aside
        f->OKBtn->click();
        EXPECT_TRUE(f->isVisible());
        // The old name is put back, so the second OK finds no double name and closes the dialog.
        f->varlijst->Items(0)->naam = "voornaam";
        f->OKBtn->click();
    }, true);
    voeruit("Variabelen1Click");
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0], "Naam leeftijd komt meerdere keren voor. Kies andere naam");
    EXPECT_EQ(huidigesetup->variabelen->Items(1)->naam, "leeftijd");
    // The values went along with their variables: leeftijd and lengte changed places, and the
    // first record still has 15 and 168.5.
    EXPECT_EQ(celtekst(commandovariabele("leeftijd"), 0), "15");
    EXPECT_EQ(celtekst(commandovariabele("lengte"), 0), "168.5");
    EXPECT_EQ(celtekst(commandovariabele("voornaam"), 0), "Anouk");
    // Hidden variables are shown again, in the new order.
    EXPECT_EQ(blad->showvarlist.size(), 6u);
    EXPECT_EQ(blad->showvarlist[1]->naam, "leeftijd");
    EXPECT_TRUE(huidigesetup->gewijzigd);
}

TEST_F(Recordcommandos, TheFileDescriptionAndItsTemplate)
{
    klas();
    huidigesetup->beschrijving = {"Klas 3b", "2024"};
    bijdialoog([](QDialog* d) {
        auto* f = als<Tuitlegform>(d);
        EXPECT_EQ(f->regels(), (std::vector<std::string>{"Klas 3b", "2024"}));
        f->Defaultknop->click();
        EXPECT_EQ(f->regels().size(), 13u);
        // OK carries the lines of the dialog over to beschrijving, where the same 13 are found.
        f->OKBtn->click();
    }, true);
    voeruit("Bestandsinfo3Click");
    EXPECT_EQ(huidigesetup->beschrijving.size(), 13u);
    EXPECT_EQ(huidigesetup->beschrijving[2], "Naam databestand: ...........");
}

TEST_F(Recordcommandos, SortingAndLiftingTheSelectionFromTheMenus)
{
    klas();
    huidigesetup->gewijzigd = false;
    blad->popupvariabele = commandovariabele("lengte");
    // No handler is set for a dialog: with this tag the sort goes straight by the pop-up's
    // variable.
    voeruit("Oplopend1Click", 3);
    EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(0), 0), "Hanna");
    EXPECT_TRUE(huidigesetup->gewijzigd);
    bijdialoog([](QDialog* d) {
        auto* f = als<Teenvarform>(d);
        EXPECT_EQ(f->windowTitle().toStdString(), "Sorteren (aflopend)");
        EXPECT_EQ(f->ListBox1->count(), 5);  // not the multipoint variable
        f->ListBox1->setCurrentRow(2);       // leeftijd
        f->OKBtn->click();
    }, true);
    voeruit("Oplopend1Click", 2);
    // Descending by age puts Lars, the oldest, first; the record with the missing age does not
    // come before him.
    EXPECT_EQ(celtekst(huidigesetup->variabelen->Items(0), 0), "Lars");
    huidigesetup->personen->Items(0)->meetellen = false;
    blad->geeftelling();
    voeruit("Selecterenopheffen1Click");
    // Lifting the selection makes the record count again, and the status line is brought up to
    // date by the command itself.
    EXPECT_EQ(status(), "Records: 12");
}
