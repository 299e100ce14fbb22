// Screenshots of the airline and snack-bar windows for docs/screenshots,
// made only when QUIBEX_SCHERMEN names a folder; run under a real X server,
// from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_simulations --gtest_filter='Vluchtsnackschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QSpinBox>
#include <QThread>

#include "core/toeval.h"
#include "modules/simulations/ui/reserveringenform.h"
#include "modules/simulations/ui/snackbarform.h"
#include "tests/core/testloper.h"
#include "tests/modules/simulations/simscherm.h"
#include "tests/schermhulp.h"

TEST(Vluchtsnackschermen, AirlineMidRun)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    tschermsim<Tshownoshowform> s;
    Tshownoshowform& f = s.f;
    f.LMDSpinEdit1->setValue(15);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    s.tik(119);
    schermbewaar(f, "reserveringen.png");
    f.afsluitensimuleren();
}

TEST(Vluchtsnackschermen, SnackBarMidRun)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    tschermsim<Tshowsnackform> s;
    Tshowsnackform& f = s.f;
    f.startsimuleren();
    s.tik(136);
    schermbewaar(f, "snackbar.png");
    f.stopsimuleren();
}
