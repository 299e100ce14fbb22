// Screenshots of the coin and dice windows for docs/screenshots, made only
// when QUIBEX_SCHERMEN names a folder; run under a real X server, from the
// top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_simulations --gtest_filter='Simulatieschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QScreen>
#include <QSpinBox>
#include <QThread>

#include "core/toeval.h"
#include "modules/simulations/ui/dobbelform.h"
#include "tests/core/testloper.h"

namespace {

std::string simscherm_map() { return qgetenv("QUIBEX_SCHERMEN").toStdString(); }

void simscherm_bewaar(QWidget& w, const std::string& naam)
{
    for (int i = 0; i < 30; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_TRUE(w.grab().save(QString::fromStdString(simscherm_map() + "/" + naam)));
}

template <class F>
void simscherm_open(F& f)
{
    f.prepareform();
    f.setWindowState(Qt::WindowNoState);
    f.resize(QApplication::primaryScreen()->availableGeometry().size());
    f.show();
    QApplication::processEvents();
}

} // namespace

TEST(Simulatieschermen, ThreeDiceWithTotals)
{
    if (simscherm_map().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    ttestklok klok;
    auto* timer = new ttesttikbron;
    Tdobbelenform f(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
    simscherm_open(f);
    f.RadioGroup1->button(2)->click();
    f.LMDSpinEdit1->setValue(200);
    f.CheckBox1->click();
    f.run.loper.SpeedButton0Click(2);
    f.startsimuleren();
    for (int i = 0; i < 11; ++i)
        timer->tik();
    f.stopsimuleren();
    simscherm_bewaar(f, "dobbelstenen-drie-totaal.png");
}
