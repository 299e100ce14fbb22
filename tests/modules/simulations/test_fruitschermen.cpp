// Screenshots of the fruit machine for docs/screenshots, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top
// folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_simulations --gtest_filter='Fruitschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include "core/toeval.h"
#include "modules/simulations/ui/fruitform.h"
#include "modules/simulations/ui/fruitspeelform.h"
#include "tests/core/testloper.h"
#include "tests/schermhulp.h"

namespace {

struct fruitscherm_venster {
    ttestklok klok;
    ttesttikbron* timer = new ttesttikbron;
    Tspeelfruitform f{nullptr, std::unique_ptr<ttikbron>(timer), &klok};
    fruitscherm_venster()
    {
        schermopen(f);
    }
};

} // namespace

TEST(Fruitschermen, LeverMidPull)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    fruitscherm_venster v;
    Tspeelfruitform& f = v.f;
    // Some games first, so the tables and labels have something to show.
    f.LMDSpinEdit1->setValue(100);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    for (int i = 0; i < 349; ++i)
        v.timer->tik();
    f.loper.SpeedButton0Click(0);
    f.loper.onderbrbuttonClick();
    for (int i = 0; i < 5; ++i)
        f.Timer2Timer();
    f.Timer2->stop();
    schermbewaar(f, "fruitautomaat-hendel.png");
}

TEST(Fruitschermen, WinFlash)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(77);
    fruitscherm_venster v;
    Tspeelfruitform& f = v.f;
    f.startsimuleren();
    for (int i = 0; i < 500; ++i) {
        while (f.Timer2->isActive())
            f.Timer2Timer();
        if (f.model.gewonnen() && f.model.prijzen[static_cast<size_t>(0)]->aantalgewonnen == 0 &&
            f.model.uitbetaald() > 40)
            break;
        f.Timer3->stop();
        f.flitsteller = 0;
        f.loper.onderbrbuttonClick();
    }
    f.Timer3->stop();
    f.Timer3Timer();  // the first green flash
    f.Timer3->stop();
    schermbewaar(f, "fruitautomaat-winst.png");
}

TEST(Fruitschermen, Editor)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    tfruitautomaat model;
    Tfruitform e(model.schijven, model.prijzen);
    e.DrawGrid1SetEditText(1, 6, "6");
    e.show();
    e.DrawGrid1->setFocus();
    e.DrawGrid1->FocusCell(1, 6);
    schermbewaar(e, "fruitautomaat-editor.png");
}
