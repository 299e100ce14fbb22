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

namespace {

std::string rbscherm_map() { return qgetenv("QUIBEX_SCHERMEN").toStdString(); }

template <class F>
void rbscherm_open(F& f)
{
    f.prepareform();
    f.setWindowState(Qt::WindowNoState);
    f.resize(QApplication::primaryScreen()->availableGeometry().size());
    f.show();
    QApplication::processEvents();
}

void rbscherm_bewaar(QWidget& w, const std::string& naam)
{
    for (int i = 0; i < 30; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_TRUE(w.grab().save(QString::fromStdString(rbscherm_map() + "/" + naam)));
}

// Ten players with their random kinds of bet, some spins at "Snel".
void rbscherm_roulette(bool dubbelnul, int32_t spins, bool stoppen, const std::string& naam)
{
    const bool oud = actiefprofiel->selbol_nul;
    actiefprofiel->selbol_nul = !dubbelnul;
    ttestklok klok;
    auto* timer = new ttesttikbron;
    Tshowrouletteform f(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
    actiefprofiel->selbol_nul = oud;
    rbscherm_open(f);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    for (int32_t i = 1; i < spins && f.loper.bezig(); ++i)
        timer->tik();
    if (stoppen)
        f.afsluitensimulatie();
    rbscherm_bewaar(f, naam);
    f.afsluitensimulatie();
}

} // namespace

TEST(RouletteBankenSchermen, RouletteTienSpelersBeideWielen)
{
    if (rbscherm_map().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    rbscherm_roulette(false, 60, false, "roulette-een-nul.png");
    rbscherm_roulette(true, 90, true, "roulette-twee-nullen.png");
}

TEST(RouletteBankenSchermen, BankenGedeeldeVeldenDrieStenen)
{
    if (rbscherm_map().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    ttestklok klok;
    auto* timer = new ttesttikbron;
    Tbankform f(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
    rbscherm_open(f);
    f.model.velden = {0, 0, 2, 2, 2, 4};
    f.loper.SpeedButton0Click(1);
    f.startsimuleren();
    for (int i = 0; i < 24; ++i)
        timer->tik();
    f.StopbuttonClick();
    rbscherm_bewaar(f, "banken-gedeelde-velden.png");
}
