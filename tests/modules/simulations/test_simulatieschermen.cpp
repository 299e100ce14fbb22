// Screenshots of the coin, dice, board-visit and rain windows for docs/screenshots, made only
// when QUIBEX_SCHERMEN names a folder; run under a real X server, from the
// top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_simulations --gtest_filter='Simulatieschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QScreen>
#include <QSpinBox>
#include <QThread>

#include "core/toeval.h"
#include "modules/simulations/ui/dobbelform.h"
#include "modules/simulations/ui/monopolyform.h"
#include "modules/simulations/ui/muntenform.h"
#include "modules/simulations/ui/regenform.h"
#include "tests/core/testloper.h"
#include "tests/modules/simulations/simscherm.h"
#include "tests/schermhulp.h"

TEST(Simulatieschermen, ThreeDiceWithTotals)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    tschermsim<Tdobbelenform> s;
    Tdobbelenform& f = s.f;
    f.RadioGroup1->button(2)->click();
    f.LMDSpinEdit1->setValue(200);
    f.CheckBox1->click();
    f.run.loper.SpeedButton0Click(2);
    f.startsimuleren();
    s.tik(11);
    f.stopsimuleren();
    schermbewaar(f, "dobbelstenen-drie-totaal.png");
}

namespace {

// One coin: `experimenten` experiments made at the speed, then, at "Stap",
// `worpen` throws of the next one.
void simscherm_munt(int32_t snelheid, int32_t n, int32_t experimenten, int32_t worpen, bool raster, int trechter,
                    bool boxplot, const std::string& naam)
{
    ttestklok klok;
    auto* timer = new ttesttikbron;
    Tmuntenform f(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
    schermopen(f);
    f.SpinEdit1->setValue(n);
    if (raster)
        f.CheckBox1->click();
    f.LMDRadioGroup1->button(trechter)->click();
    if (boxplot != f.boxplotbutton->isChecked())
        f.boxplotbutton->click();
    f.run.loper.SpeedButton0Click(snelheid == 0 ? 1 : snelheid);
    f.startsimuleren();
    for (int i = 1; i < experimenten; ++i)
        timer->tik();
    if (snelheid == 0) {
        f.run.loper.SpeedButton0Click(0);
        for (int i = 0; i < worpen; ++i)
            timer->tik();
    }
    f.stopsimuleren();
    schermbewaar(f, naam);
}

} // namespace

TEST(Simulatieschermen, OneCoinAtEachSpeed)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    simscherm_munt(0, 40, 3, 25, true, 1, true, "munten-stap-raster.png");
    simscherm_munt(1, 100, 4, 0, false, 1, true, "munten-normaal-trechter.png");
    simscherm_munt(2, 400, 27, 0, false, 2, true, "munten-snel-boxplot.png");
}

TEST(Simulatieschermen, TwoCoins)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    tschermsim<Tmuntenform> s;
    Tmuntenform& f = s.f;
    f.RadioButton2->click();
    f.Edit1->setText("0.3");
    f.run.loper.SpeedButton0Click(2);
    f.startsimuleren();
    s.tik(14);
    f.stopsimuleren();
    schermbewaar(f, "munten-twee.png");
}

TEST(Simulatieschermen, RainColouredWithGrids)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    tschermsim<Tregenform> s;
    Tregenform& f = s.f;
    f.CheckBox2->click();
    f.CheckBox3->click();
    f.SpeedButton4Click();
    f.SpeedButton4Click();
    f.LMDSpinEdit4->setValue(40);
    f.loper.SpeedButton0Click(2);
    f.loper.StartbuttonClick();
    s.tik(45);
    schermbewaar(f, "toevalsregen.png");
}

TEST(Simulatieschermen, BoardMidRunWithDice)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    tschermsim<Tmonopolyform> s;
    Tmonopolyform& f = s.f;
    f.FormActivate();
    f.SpeedButton3->click();
    f.loper.SpeedButton0Click(2);
    f.loper.StartbuttonClick();
    for (int i = 0; i < 300; ++i) {
        s.klok.tijd += 240;
        s.timer->tik();
    }
    // Step by step until a throw moves the token by a card or to jail, so
    // the path has frames of all three colours.
    f.loper.SpeedButton0Click(0);
    for (int i = 0; i < 200; ++i) {
        f.loper.onderbrbuttonClick();
        f.animatieaf();
        if (f.kaders.size() >= 3 && !f.melding.empty())
            break;
    }
    schermbewaar(f, "monopoly.png");
}
