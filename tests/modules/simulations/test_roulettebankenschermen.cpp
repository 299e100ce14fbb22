// Screenshots of the roulette and Banken windows for docs/screenshots, made
// only when QUIBEX_SCHERMEN names a folder; run under a real X server, from
// the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_simulations --gtest_filter='RouletteBankenSchermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QThread>

#include "core/profile/instelobject.h"
#include "core/toeval.h"
#include "modules/simulations/ui/bankenform.h"
#include "modules/simulations/ui/rouletteform.h"
#include "tests/core/testloper.h"
#include "tests/modules/simulations/simscherm.h"
#include "tests/schermhulp.h"

namespace {

// Ten players with their random kinds of bet, some spins at "Snel".
void rbscherm_roulette(bool dubbelnul, int32_t spins, bool stoppen, const std::string& naam)
{
    const bool oud = actiefprofiel->selbol_nul;
    actiefprofiel->selbol_nul = !dubbelnul;
    ttestklok klok;
    auto* timer = new ttesttikbron;
    Tshowrouletteform f(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
    actiefprofiel->selbol_nul = oud;
    schermopen(f);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    for (int32_t i = 1; i < spins && f.loper.bezig(); ++i)
        timer->tik();
    if (stoppen)
        f.afsluitensimulatie();
    schermbewaar(f, naam);
    f.afsluitensimulatie();
}

} // namespace

TEST(RouletteBankenSchermen, RouletteTienSpelersBeideWielen)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    rbscherm_roulette(false, 60, false, "roulette-een-nul.png");
    rbscherm_roulette(true, 90, true, "roulette-twee-nullen.png");
}

TEST(RouletteBankenSchermen, BankenGedeeldeVeldenDrieStenen)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    tschermsim<Tbankform> s;
    Tbankform& f = s.f;
    f.model.velden = {0, 0, 2, 2, 2, 4};
    f.loper.SpeedButton0Click(1);
    f.startsimuleren();
    s.tik(24);
    f.StopbuttonClick();
    schermbewaar(f, "banken-gedeelde-velden.png");
}
