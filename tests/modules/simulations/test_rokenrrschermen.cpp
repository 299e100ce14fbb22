// Screenshots of the smoking and randomized-response windows for
// docs/screenshots, made only when QUIBEX_SCHERMEN names a folder; run under
// a real X server, from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_simulations --gtest_filter='RokenRRschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSpinBox>
#include <QThread>

#include "core/toeval.h"
#include "formula/ui/numberedit.h"
#include "modules/simulations/ui/rokenform.h"
#include "modules/simulations/ui/rrform.h"
#include "tests/core/testloper.h"
#include "tests/schermhulp.h"

TEST(RokenRRschermen, RokenMiddenInEenExperiment)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    ttestklok klok;
    auto* timer = new ttesttikbron;
    Tsigaretform f(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
    schermopen(f);
    f.LMDSpinEdit1->setValue(5);
    f.LMDSpinEdit2->setValue(40);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    for (int i = 0; i < 11; ++i)
        timer->tik();
    f.loper.SpeedButton0Click(0);
    for (int i = 0; i < 70; ++i)
        timer->tik();
    schermbewaar(f, "roken-stap.png");
    for (int i = 0; i < 40; ++i)
        timer->tik();
    f.stopsimuleren();
    schermbewaar(f, "roken-gesloten.png");
}

TEST(RokenRRschermen, RandomizedResponseMetVerwachting)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    ttestklok klok;
    auto* timer = new ttesttikbron;
    Trrform f(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
    schermopen(f);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    for (int i = 0; i < 24; ++i)
        timer->tik();
    f.loper.SpeedButton0Click(0);
    for (int i = 0; i < 60; ++i)
        timer->tik();
    schermbewaar(f, "randomizedresponse-stap.png");
    f.stopsimuleren();
}
