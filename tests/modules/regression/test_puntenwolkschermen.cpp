// Screenshots of the scatter-plot and tests windows for docs/screenshots,
// made only when QUIBEX_SCHERMEN names a folder; run under a real X server,
// from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_regression --gtest_filter='Puntenwolkschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>

#include "core/toeval.h"
#include "modules/regression/ui/regresform.h"
#include "modules/regression/ui/regrestoetsform.h"
#include "tests/modules/regression/regressiedata.h"
#include "tests/schermhulp.h"

using namespace regressiedata;

namespace {


// Drives the scatter-plot and tests windows through their own controls and saves a picture after
// each state of interest. The helper here gives a window its data set and variables before openen,
// then undoes the window state and sizes it to the available screen. Later steps build on the
// state left by earlier ones, so the order of tab changes, clicks and pictures matters.
void punt_open(Tregresform& w, Data& f)
{
    w.wolk.setup = &f.d;
    w.wolk.X = f.x;
    w.wolk.Y = f.y;
    w.openen();
    w.setWindowState(Qt::WindowNoState);
    w.resize(QApplication::primaryScreen()->availableGeometry().size());
}

} // namespace

class Puntenwolkschermen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and keeps the test body from running; TearDown still
        // resets the shared state.
        if (schermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
        herstelpuntenwolkstand();
        // The search line starts from random numbers, so a fixed seed gives the same picture
        // again.
        randseed = 20240601;
    }
    void TearDown() override { herstelpuntenwolkstand(); }
};

TEST_F(Puntenwolkschermen, ModelsBandsResidualsAndSearch)
{
    Data f;
    Tregresform w;
    punt_open(w, f);
    w.CheckBox4->setChecked(true);
    schermtoonbewaar(w, "puntenwolk-lineair.png");
    for (int t = 1; t <= 3; ++t) {
        w.TabSet1->setCurrentIndex(t);
        schermtoonbewaar(w, "puntenwolk-" + std::string(t == 1 ? "kwadratisch" : t == 2 ? "exponentieel" : "macht") + ".png");
    }
    w.TabSet1->setCurrentIndex(0);
    w.wolk.titel = "Gewicht naar lengte";
    w.RadioResidu->setChecked(true);
    schermtoonbewaar(w, "puntenwolk-residu.png");
    // The information box of the point nearest to a press.
    const int r = 7;
    // Record 0 is the excluded one, so record 7 is the pair (4, 6.3). Its screen position comes
    // from the residual view just drawn, and the press lands 2 pixels right of it and 1 below.
    w.PaintBox1MouseDown(w.wolk.schermx[r] + 2, w.wolk.schermy[r] + 1);
    schermtoonbewaar(w, "puntenwolk-info.png");
    w.RadioPuntenwolk->setChecked(true);
    w.TabSet1->setCurrentIndex(w.zoektabindex);
    w.CheckBox3->setChecked(true);
    w.CheckBox1->setChecked(true);
    schermtoonbewaar(w, "puntenwolk-zoeken.png");
}

TEST_F(Puntenwolkschermen, Subgroups)
{
    Data f;
    // Two by three classes give six subgroups; the split is on the data set before the window
    // receives it.
    bouwer::splits(f.d, f.groep, f.klas);
    Tregresform w;
    punt_open(w, f);
    w.SpeedButton2->click();
    schermtoonbewaar(w, "puntenwolk-panelen.png");
    w.SpeedButton1->click();
    w.TabSet1->setCurrentIndex(2);
    schermtoonbewaar(w, "puntenwolk-legenda.png");
}

TEST_F(Puntenwolkschermen, TestsWindow)
{
    Data f;
    Tregresform w;
    punt_open(w, f);
    w.TabSet1->setCurrentIndex(1);
    // Uses the model chosen by the tab change above, so that change has to come first.
    const tresidumomenten m = maaktoetspunten(w.wolk.geheel, f.d, *f.x, *f.y, w.wolk.model);
    Tregrestoetsform t;
    // The tests window borrows pointers into w and f; it is declared after them and so is
    // destroyed before them.
    t.toetsen.model = &w.wolk.geheel;
    t.toetsen.soort = w.wolk.model;
    t.toetsen.setup = &f.d;
    t.toetsen.X = f.x;
    t.toetsen.Y = f.y;
    t.toetsen.momenten = m;
    t.toetsen.x0 = 4;
    // Called once the fields above are filled.
    t.prepareform();
    for (int p = 0; p < 3; ++p) {
        t.PageControl1->setCurrentIndex(p);
        schermtoonbewaar(t, "puntenwolk-toetsen-" + std::to_string(p + 1) + ".png");
    }
}
