// Screenshots of the Galton board, the lattice diagram and the counting
// window for docs/screenshots, made only when QUIBEX_SCHERMEN names a
// folder; run under a real X server, from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_simulations --gtest_filter='Galtonschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>

#include "core/toeval.h"
#include "modules/simulations/ui/galtonform.h"
#include "modules/simulations/ui/roosterform.h"
#include "modules/simulations/ui/slimform.h"
#include "platform/drawgrid.h"
#include "tests/core/testloper.h"
#include "tests/modules/simulations/simscherm.h"
#include "tests/schermhulp.h"

// One window serves both pictures: first 6 rows with the theory boxes on, then 12 rows as a bar
// chart. Time passes only by moving the test clock and ticking by hand.
TEST(Galtonschermen, GaltonBinsAndBarChart)
{
    // GTEST_SKIP returns from the test, so an ordinary run builds no window and writes no picture.
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    tschermsim<Tgaltonform> s;
    Tgaltonform& f = s.f;
    f.LMDSpinEdit2->setValue(6);
    f.LMDSpinEdit1->setValue(500);
    f.CheckBox1->setChecked(true);
    f.run.loper.SpeedButton0Click(2);
    f.run.loper.startsimuleren();
    // At 5 ms a ball in "Snel", 3000 ms is time for 600 balls, more than the 500 set, so one tick
    // has enough time to finish the run.
    s.klok.tijd += 3000;
    s.timer->tik();
    schermbewaar(f, "galton-bakken-theorie.png");
    f.run.loper.stopsimuleren();
    f.LMDSpinEdit2->setValue(12);
    f.LMDSpinEdit1->setValue(2000);
    f.RadioButton2->setChecked(true);
    f.run.loper.startsimuleren();
    // Twenty ticks of 250 ms make 5000 ms, about 1000 balls at 5 ms each, so the chart is taken
    // near the middle of the 2000.
    for (int i = 0; i < 20; ++i) {
        s.klok.tijd += 250;
        s.timer->tik();
    }
    schermbewaar(f, "galton-staafdiagram-12.png");
    f.run.loper.stopsimuleren();
}

TEST(Galtonschermen, LatticeInItsFourViews)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    ttestklok klok;
    auto* timer = new ttesttikbron;
    // The form takes ownership of the timer but only borrows the clock, which is declared first so
    // that it outlives the form.
    TroosterForm f(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
    schermopen(f);
    f.LMDSpinEdit2->setValue(5);
    f.run.loper.startsimuleren();
    const char* namen[] = {"rooster-routes.png", "rooster-routetabel.png", "rooster-kanstabel.png",
                           "rooster-staafdiagram.png"};
    for (int v = 0; v < 4; ++v) {
        // v is both the button's id in the group and the index in namen, so the two orders must
        // agree: v = 2 saves rooster-kanstabel.png. All four views share one run.
        f.LMDRadioGroup1->button(v)->setChecked(true);
        for (int i = 0; i < 4; ++i)
            f.run.loper.onderbrbuttonClick();
        schermbewaar(f, namen[v]);
    }
    f.run.loper.stopsimuleren();
}

TEST(Galtonschermen, CountingTabs)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    Tslimform f;
    schermopen(f);
    f.CheckBox1->setChecked(true);
    schermbewaar(f, "tellen-rijtjes-boom.png");
    f.startsimuleren();
    // The steps are called directly instead of waited for, so the picture shows the run after
    // these eight steps.
    for (int i = 0; i < 8; ++i)
        f.stap(true);
    f.loslaten();
    schermbewaar(f, "tellen-rijtjes-halverwege.png");
    // The run is ended before the other tabs are shown.
    f.stop();
    f.TabControl1->setCurrentIndex(1);
    f.RadioButton4->setChecked(true);
    f.DrawGrid4->setRow(1);
    schermbewaar(f, "tellen-groepjes.png");
    f.TabControl1->setCurrentIndex(2);
    f.DrawGrid6->setRow(30);
    schermbewaar(f, "tellen-permutaties.png");
    f.PageControl2->setCurrentIndex(1);
    f.LMDSpinEdit5->setValue(12);
    f.DrawGrid7->setRow(6);
    schermbewaar(f, "tellen-variaties-combinaties.png");
}
