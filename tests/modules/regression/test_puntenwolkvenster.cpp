// The scatter-plot window: tabs and controls under each settings option,
// the state that lasts for the program run, the band level's message, the
// information box, the tests window twice, its text output to a file, and
// the data sheet's "Puntenwolk" opening the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "core/profile/instelobject.h"
#include "core/toeval.h"
#include "datasheet/ui/lanceer.h"
#include "modules/regression/ui/puntenwolkkoppeling.h"
#include "modules/regression/ui/regresform.h"
#include "modules/regression/ui/regrestoetsform.h"
#include "output/ui/printsel.h"
#include "output/ui/uitvoerformulieren.h"
#include "tests/datasheet/ui/lanceerproef.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/modules/regression/regressiedata.h"
#include "tests/output/uitvoerhulp.h"

using namespace regressiedata;

namespace {

// Returns the captions from left to right, so that one comparison with a list catches a missing,
// an extra and a misplaced tab.
std::vector<std::string> tabs(const QTabBar* t)
{
    std::vector<std::string> uit;
    for (int i = 0; i < t->count(); ++i)
        uit.push_back(t->tabText(i).toStdString());
    return uit;
}


} // namespace

// Each test starts from the same scatter-window state and seed and may change the settings freely,
// because TearDown writes the saved profile back.
class Venster : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The profile is copied by value before a test touches it. The tests change the object
        // behind actiefprofiel, not the pointer, so TearDown can restore it in place.
        profiel_ = *actiefprofiel;
        herstelpuntenwolkstand();
        randseed = 1234;
    }
    void TearDown() override
    {
        *actiefprofiel = profiel_;
        herstelpuntenwolkstand();
    }

    // The data set and both variables go into wolk before openen() is called. The window state is
    // cleared before the resize, so that the size of 1100 by 700 holds instead of a maximised one,
    // and the events are processed so that showing and layout are done when the test looks.
    void open(Tregresform& w, tsetup& d, tvariabele* x, tvariabele* y)
    {
        w.wolk.setup = &d;
        w.wolk.X = x;
        w.wolk.Y = y;
        w.openen();
        w.setWindowState(Qt::WindowNoState);
        w.resize(1100, 700);
        w.show();
        QApplication::processEvents();
    }

    // The windows are locals of the test bodies and keep pointers into this data. As a member of
    // the fixture it outlives them.
    Data f;

private:
    tinstelobject profiel_;
};

// The tabs: the four models with selbol_regres_kwad, the search tab unless split.
TEST_F(Venster, TabsFollowTheSettingsAndTheSplit)
{
    {
        Tregresform w;
        open(w, f.d, f.x, f.y);
        EXPECT_EQ(tabs(w.TabSet1),
                  (std::vector<std::string>{"Lineair", "Kwadratisch", "Exponentiëel", "Macht", "Zoek passende lijn"}));
        EXPECT_EQ(w.zoektabindex, 4);
    }
    // With one model left the search tab moves from index 4 to 1, so tests select it through
    // zoektabindex and not by a fixed number.
    actiefprofiel->selbol_regres_kwad = false;
    {
        Tregresform w;
        open(w, f.d, f.x, f.y);
        EXPECT_EQ(tabs(w.TabSet1), (std::vector<std::string>{"Lineair", "Zoek passende lijn"}));
        EXPECT_EQ(w.zoektabindex, 1);
    }
    actiefprofiel->selbol_regres_kwad = true;
    // The split changes the shared data set for the rest of the test, so it comes after the two
    // cases that need unsplit data.
    bouwer::splits(f.d, f.groep);
    Tregresform w;
    open(w, f.d, f.x, f.y);
    EXPECT_EQ(tabs(w.TabSet1), (std::vector<std::string>{"Lineair", "Kwadratisch", "Exponentiëel", "Macht"}));
    // An index of -1 says that there is no search tab.
    EXPECT_EQ(w.zoektabindex, -1);
    EXPECT_FALSE(w.Button1->isVisibleTo(&w)) << "no tests for a split data set";
    EXPECT_TRUE(w.GroupBox3->isVisibleTo(&w));
    EXPECT_EQ(w.Notebook1->currentIndex(), 0) << "the subgroup table";
    EXPECT_EQ(w.DrawGrid1->RowCount(), 4);
    EXPECT_EQ(w.DrawGrid1->ColCount(), 5);
    // Index 3 is the last of the four model tabs. The subgroup table is laid out again for the
    // chosen model: it goes from 5 columns to 4.
    w.TabSet1->setCurrentIndex(3);
    EXPECT_EQ(w.wolk.model, modelmacht);
    EXPECT_EQ(w.DrawGrid1->ColCount(), 4);
    EXPECT_EQ(w.DrawGrid1->RowHeights(1), 27);
}

// What each settings option shows or hides.
TEST_F(Venster, ControlsUnderEachOption)
{
    // The option is a pointer to member, so one loop can switch off a different setting in each
    // pass; naam is there for the trace of a failure.
    struct geval {
        bool tinstelobject::*optie;
        const char* naam;
    };
    for (const geval g : {geval{&tinstelobject::selbol_regressielijn, "regressielijn"},
                          geval{&tinstelobject::selbol_regressie_residu, "residu"},
                          geval{&tinstelobject::selbol_regressie_toetsen, "toetsen"}}) {
        SCOPED_TRACE(g.naam);
        // The pass before left one option off. All three go on again first, so that each pass
        // differs from the full set in one option.
        actiefprofiel->selbol_regressielijn = actiefprofiel->selbol_regressie_residu =
            actiefprofiel->selbol_regressie_toetsen = true;
        // The bands start as on in the stored state. In the pass without residu, opening the
        // window must turn that stored value off; in the other two it must stay on.
        puntenwolkstand().bandenaan = true;
        actiefprofiel->*g.optie = false;
        Tregresform w;
        open(w, f.d, f.x, f.y);
        const bool lijn = actiefprofiel->selbol_regressielijn, residu = actiefprofiel->selbol_regressie_residu;
        EXPECT_EQ(w.CheckBox2->isVisibleTo(&w), lijn);
        EXPECT_EQ(w.CheckBox2->isChecked(), lijn);
        EXPECT_EQ(w.Panel2->isVisibleTo(&w), lijn);
        EXPECT_EQ(w.RadioGroup1->isVisibleTo(&w), residu);
        EXPECT_EQ(w.CheckBox4->isVisibleTo(&w), residu);
        EXPECT_EQ(w.CheckBox4->isChecked(), residu);
        EXPECT_EQ(puntenwolkstand().bandenaan, residu);
        EXPECT_EQ(w.GroupBox2->isVisibleTo(&w), residu);
        EXPECT_EQ(w.Button1->isVisibleTo(&w), actiefprofiel->selbol_regressie_toetsen);
        // The next three controls are checked with the search tab in front, because isVisibleTo
        // also counts hidden parents between the control and the window.
        w.TabSet1->setCurrentIndex(w.zoektabindex);
        EXPECT_EQ(w.CheckBox1->isVisibleTo(&w), lijn) << "Toon beste lijn";
        EXPECT_EQ(w.CheckBox3->isVisibleTo(&w), lijn) << "Kwadraten";
        EXPECT_EQ(w.Label11->isVisibleTo(&w), lijn) << "the sum of squares";
        herstelpuntenwolkstand();
    }
}

// The search tab unchecks "Regressiekromme" and "Banden"; back on a model
// tab they stay unchecked, and so in the next window.
TEST_F(Venster, SearchTabLeavesCurveAndBandsOff)
{
    {
        Tregresform w;
        open(w, f.d, f.x, f.y);
        // The bands are switched on and the curve is known to be on, otherwise finding both
        // unchecked later would prove nothing about the search tab.
        w.CheckBox4->setChecked(true);
        ASSERT_TRUE(w.CheckBox2->isChecked());
        w.TabSet1->setCurrentIndex(w.zoektabindex);
        EXPECT_EQ(w.Notebook1->currentIndex(), 2);
        EXPECT_FALSE(w.ComboBox1->isEnabled());
        EXPECT_FALSE(w.RadioGroup1->isEnabled());
        EXPECT_TRUE(w.RadioPuntenwolk->isChecked());
        EXPECT_FALSE(w.Button2->isVisibleTo(&w));
        // Going back to index 1 instead of the first tab also shows that the model and its page in
        // Notebook2 follow the tab.
        w.TabSet1->setCurrentIndex(1);
        EXPECT_FALSE(w.CheckBox2->isChecked());
        EXPECT_FALSE(w.CheckBox4->isChecked());
        EXPECT_EQ(w.wolk.model, modelkwadratisch);
        EXPECT_EQ(w.Notebook2->currentIndex(), 1);
    }
    // The first window is destroyed by now, so these values come from the state that outlives it
    // and not from its check boxes.
    EXPECT_FALSE(puntenwolkstand().krommeaan);
    EXPECT_FALSE(puntenwolkstand().bandenaan);
    Tregresform w;
    open(w, f.d, f.x, f.y);
    EXPECT_FALSE(w.CheckBox2->isChecked());
    EXPECT_FALSE(w.CheckBox4->isChecked());
    EXPECT_FALSE(w.GroupBox2->isVisibleTo(&w));
}

// An unreadable level is reported once, when the typing is done; drawing
// stays silent; a later good level is taken again.
TEST_F(Venster, UnreadableLevelIsReportedOnce)
{
    Tregresform w;
    open(w, f.d, f.x, f.y);
    w.CheckBox4->setChecked(true);
    // The catcher starts after the window is open and its list keeps growing, so the sizes below
    // count the messages since this line.
    tmeldingvanger vanger;
    QLineEdit* e = w.ComboBox3->lineEdit();
    // setText reports a changed text but does not emit editingFinished. The raw text is therefore
    // stored at once, while the message waits for the signal that the test emits by hand.
    e->setText(QStringLiteral("0.9x"));
    EXPECT_EQ(puntenwolkstand().bandenniveau, "0.9x");
    EXPECT_TRUE(vanger.teksten.empty()) << "not while typing";
    emit e->editingFinished();
    ASSERT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(vanger.teksten[0], "0.9x is geen correct getal");
    EXPECT_EQ(vanger.meldingen[0].type, mtWarning);
    // Three drawings and a change of tab all meet the unreadable level. They must succeed, and the
    // same text finished once more must leave the count at 1.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w.tekenregressie());
    w.TabSet1->setCurrentIndex(0);
    emit e->editingFinished();
    EXPECT_EQ(vanger.teksten.size(), 1u);
    e->setText(QStringLiteral("0.90"));
    emit e->editingFinished();
    EXPECT_EQ(vanger.teksten.size(), 1u);
    EXPECT_EQ(puntenwolkstand().bandenniveau, "0.90");
    // The same bad text again after a good one is reported again.
    e->setText(QStringLiteral("0.9x"));
    emit e->editingFinished();
    EXPECT_EQ(vanger.teksten.size(), 2u);
}

// A press on a point draws the yellow box on the shown picture; a press
// away from every point takes the boxes off again.
TEST_F(Venster, InformationBoxOfAPress)
{
    Tregresform w;
    open(w, f.d, f.x, f.y);
    ASSERT_TRUE(w.tekenregressie());
    const int r = 7;
    // The positions in pixels are read after a drawing, and the press needs a point that has a
    // place in the picture.
    const int x = w.wolk.schermx[r], y = w.wolk.schermy[r];
    ASSERT_GE(x, 0);
    // The press lands 3 pixels to the right of the point and 2 above it and must still find it.
    // The pixel tested next lies 4 to the right of the press and 5 below it, inside the box.
    w.PaintBox1MouseDown(x + 3, y - 2);
    EXPECT_EQ(bgrvankleur(w.getoondplaatje().pixelColor(x + 7, y + 3)), clYellow);
    // The box is on the shown picture while plaatje() stays without it, so taking the box off
    // makes the two equal again.
    EXPECT_NE(w.getoondplaatje(), w.plaatje());
    w.PaintBox1MouseDown(1, 1);
    EXPECT_EQ(w.getoondplaatje(), w.plaatje());
}

// "Toetsen" twice lists every point once; the tests window opens on its
// first page with the chart's mid X and the scatter window's level.
TEST_F(Venster, TestsTwiceListEachPointOnce)
{
    Tregresform w;
    open(w, f.d, f.x, f.y);
    w.TabSet1->setCurrentIndex(1);
    for (int keer = 0; keer < 2; ++keer) {
        // Expectations inside a handler that never runs would pass unnoticed; the flag proves that
        // the tests window came.
        bool gezien = false;
        bijdialoog(
            [&](QDialog* d) {
                auto* t = dynamic_cast<Tregrestoetsform*>(d);
                ASSERT_NE(t, nullptr);
                gezien = true;
                EXPECT_EQ(t->windowTitle(), "Toetsen");
                EXPECT_EQ(t->PageControl1->currentIndex(), 0);
                // Twelve points give 13 rows, one more than the points.
                EXPECT_EQ(t->DrawGrid5->RowCount(), 13);
                EXPECT_EQ(t->DrawGrid1->RowCount(), 4);
                EXPECT_EQ(t->toetsen.soort, modelkwadratisch);
                EXPECT_EQ(t->ComboBox1->currentText(), "0.95");
                EXPECT_EQ(double(t->toetsen.x0), double((w.wolk.assen.xas.minimum + w.wolk.assen.xas.maximum) / 2));
                EXPECT_FALSE(t->GroupBox1->isHidden());
                t->close();
            },
            true);
        w.Button1->click();
        EXPECT_TRUE(gezien);
        // The list is filled anew by each click. If the second click added to the first, the size
        // would be 24.
        EXPECT_EQ(w.wolk.geheel.punten.size(), 12u);
    }
}

// A typed level that is not an item opens the tests window at 0.95.
TEST_F(Venster, CustomLevelOpensTestsAtTheDefault)
{
    Tregresform w;
    open(w, f.d, f.x, f.y);
    w.ComboBox3->lineEdit()->setText(QStringLiteral("0.85"));
    bijdialoog(
        [&](QDialog* d) {
            auto* t = dynamic_cast<Tregrestoetsform*>(d);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->ComboBox1->currentText(), "0.95");
            EXPECT_EQ(double(t->toetsen.niveau), 0.95);
            // A level typed here is taken with its caption.
            t->ComboBox1->lineEdit()->setText(QStringLiteral("0.85"));
            EXPECT_EQ(double(t->toetsen.niveau), double(0.85L));
            EXPECT_EQ(t->toetsen.geefcel3(0, 0), "Onderkant 0.85 betrouwbaarheidsinterval");
            // Unreadable text leaves x0 at the mid X it had on opening, while a readable number is
            // taken as soon as it is typed.
            t->Edit1->setText(QStringLiteral("abc"));
            EXPECT_EQ(double(t->toetsen.x0), double((w.wolk.assen.xas.minimum + w.wolk.assen.xas.maximum) / 2));
            t->Edit1->setText(QStringLiteral("4"));
            EXPECT_EQ(double(t->toetsen.x0), 4.0);
            t->close();
        },
        true);
    w.Button1->click();
}

// The tests window's text output to a file holds its lines.
TEST_F(Venster, TestsTextOutputToAFile)
{
    bouwer::Punt punt;
    tuitvoeromgeving omgeving;
    const QString pad = omgeving.pad("toetsen.txt");
    omgeving.antwoord = {pad, 0};
    Tregresform w;
    open(w, f.d, f.x, f.y);
    // The tests window is made here without the "Toetsen" button, so the test fills the points
    // itself. The window gets a pointer to w's model, so w is declared first and is destroyed
    // last.
    maaktoetspunten(w.wolk.geheel, f.d, *f.x, *f.y, modellineair);
    Tregrestoetsform t;
    t.toetsen.model = &w.wolk.geheel;
    t.toetsen.setup = &f.d;
    t.toetsen.X = f.x;
    t.toetsen.Y = f.y;
    t.toetsen.x0 = 4;
    t.prepareform();
    bijdialoog(
        [](QDialog* d) {
            auto* p = dynamic_cast<Tprintselform*>(d);
            ASSERT_NE(p, nullptr);
            // The handler picks the file as destination before it confirms; it is registered
            // before the click that asks for the output.
            p->items[bestemmingbestand]->click();
            p->BitBtn4->click();
        },
        true);
    t.BitBtn4->click();
    // Latin-1 maps each byte to one character, so the tabs and the \r\n line ends can be compared
    // exactly.
    const QString inhoud = QString::fromLatin1(leesalles(pad));
    EXPECT_TRUE(inhoud.contains(QStringLiteral("Lineaire Model: Y  =  a + b X\r\ngewicht = 1.01 + 2.08 lengte\r\n")));
    EXPECT_TRUE(inhoud.contains(QStringLiteral("Bron\tKwadratensom\tDf\tGem. kwadraatsom\tF-ratio\tOverschrijdingskans")));
    EXPECT_TRUE(inhoud.contains(QStringLiteral("Waarde voor lengte\t4\r\n")));
    EXPECT_TRUE(inhoud.contains(QStringLiteral("Onderkant 0.95 voorspellingsinterval\t1.1232")));
    EXPECT_FALSE(inhoud.contains(QStringLiteral("Estimated"))) << "the residual grid is not part of it";
}

// From the data sheet: "Puntenwolk" on a data set opens the window on the
// two chosen variables.
class Vanafblad : public Lanceerproef {};

TEST_F(Vanafblad, PuntenwolkOpensTheWindow)
{
    // This fixture does not reset the scatter-window state itself, so the test does it here and
    // again at the end.
    herstelpuntenwolkstand();
    Data f;
    // The data set is handed over to the sheet, but f.x and f.y keep pointing at its variables,
    // which lets the window's choice be compared by address.
    open(std::move(f.eigen));
    koppelpuntenwolk();
    bool gezien = false;
    // The actions are queued in the order in which the dialogs come: first the variable chooser,
    // then the scatter window. An empty onverwacht at the end shows that no other dialog turned
    // up.
    script.acties.push_back(tkiezerscript::kies);
    script.acties.push_back([&](QDialog* d) {
        auto* w = dynamic_cast<Tregresform*>(d);
        ASSERT_NE(w, nullptr);
        gezien = true;
        EXPECT_EQ(w->wolk.X, f.x);
        EXPECT_EQ(w->wolk.Y, f.y);
        EXPECT_EQ(w->windowTitle().toStdString(), "Puntenwolk | " + huidigesetup->geefcaption());
        EXPECT_EQ(w->ComboBox1->currentText(), "lengte");
        EXPECT_EQ(w->ComboBox2->currentText(), "gewicht");
        EXPECT_EQ(w->wolk.geheel.n, 12);
        w->close();
    });
    klik("Puntenwolk1");
    EXPECT_TRUE(gezien);
    EXPECT_TRUE(script.onverwacht.empty());
    herstelpuntenwolkstand();
}
