// Screenshots of the balls window for docs/screenshots, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top
// folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_generators --gtest_filter='Ballenschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QScreen>
#include <QThread>

#include "core/toeval.h"
#include "modules/generators/ui/ballenform.h"
#include "tests/core/testloper.h"
#include "tests/schermhulp.h"

namespace {

// The window on the whole screen with its own timer, `snel` samples made at
// "Snel", then `stappen` balls revealed at "Stap".
void ballenscherm_run(std::unique_ptr<tball> d, int antwoord, int snel, int stappen, const std::string& naam,
                      bool procenten = false)
{
    baldata = std::move(d);
    ttestklok klok;
    auto* timer = new ttesttikbron;
    Tballenform f(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
    schermopen(f);
    (baldata->kleurballen ? f.LMDRadioGroup1 : f.LMDRadioGroup2)->button(antwoord)->click();
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    for (int i = 1; i < snel; ++i)
        timer->tik();
    if (stappen > 0) {
        f.loper.SpeedButton0Click(0);
        for (int i = 0; i < stappen; ++i)
            f.loper.onderbrbuttonClick();
    } else {
        f.stopsimuleren();
    }
    if (procenten)
        f.CheckBox1->click();
    schermbewaar(f, naam);
    f.close();
    baldata.reset();
}

} // namespace

TEST(Ballenschermen, BothModelsAtStapAndAFinishedRun)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    {
        auto d = std::make_unique<tball>();
        d->ballen = {{0, 6}, {1, 4}, {2, 8}, {3, 0}, {6, 2}};
        d->aantalperkeer = 5;
        d->aantalkeer = 500;
        d->maakkleurtabellen();
        ballenscherm_run(std::move(d), 1, 80, 3, "ballenbak-kleur-stap.png");
    }
    {
        auto d = std::make_unique<tball>();
        d->kleurballen = false;
        d->getallenlijst = {"1 2 3 4 5 6", "7 8 9 10 11 12", "-2 15 20"};
        d->aantalperkeer = 4;
        d->aantalkeer = 100;
        d->verwerklijst();
        ballenscherm_run(std::move(d), 3, 30, 3, "ballenbak-getal-stap.png");
    }
    {
        auto d = std::make_unique<tball>();
        d->kleurballen = false;
        d->getallenlijst = {"1,5 2 2,5 3 3,5 4 4,5 5"};
        d->aantalperkeer = 3;
        d->aantalkeer = 400;
        d->verwerklijst();
        ballenscherm_run(std::move(d), 4, 401, 0, "ballenbak-getal-klaar.png", true);
    }
}
