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
#include "tests/modules/simulations/simscherm.h"
#include "tests/schermhulp.h"

TEST(RokenRRschermen, RokenMiddenInEenExperiment)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    tschermsim<Tsigaretform> s;
    Tsigaretform& f = s.f;
    f.LMDSpinEdit1->setValue(5);
    f.LMDSpinEdit2->setValue(40);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    s.tik(11);
    f.loper.SpeedButton0Click(0);
    s.tik(70);
    schermbewaar(f, "roken-stap.png");
    s.tik(40);
    f.stopsimuleren();
    schermbewaar(f, "roken-gesloten.png");
}

TEST(RokenRRschermen, RandomizedResponseMetVerwachting)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    tschermsim<Trrform> s;
    Trrform& f = s.f;
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    s.tik(24);
    f.loper.SpeedButton0Click(0);
    s.tik(60);
    schermbewaar(f, "randomizedresponse-stap.png");
    f.stopsimuleren();
}
