// Screenshots of the two-populations window for docs/screenshots, made only
// when QUIBEX_SCHERMEN names a folder; run under a real X server, from the
// top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_sampling --gtest_filter='Sampling2schermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScreen>
#include <QSlider>
#include <QThread>

#include "core/toeval.h"
#include "modules/sampling/distsampling.h"
#include "modules/sampling/ui/sampling2form.h"
#include "platform/rvspinedit.h"
#include "tests/core/testloper.h"
#include "tests/schermhulp.h"

TEST(Sampling2schermen, NormaalProportiesRoosterHistogramSchuiven)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(2010);
    sampling2doc.reset();
    tsampling2timers t;
    t.timer1 = std::make_unique<ttesttikbron>();
    t.timer2 = std::make_unique<ttesttikbron>();
    Tsampling2Form f(nullptr, std::move(t));
    schermvol(f);
    auto& timer2 = static_cast<ttesttikbron&>(f.Timer2);

    // Normal populations, population 2 shifted up; a pair half fallen in.
    f.gemnormaal2->setValue(1.5);
    f.gemiddelde->setChecked(true);
    f.mediaan->setChecked(true);
    f.loper.startsimuleren();
    for (int i = 0; i < 20; ++i) {
        f.Timer2.zetaan(false);
        f.loper.onderbrbuttonClick();
    }
    for (int i = 0; i < 10 * 6 + 40; ++i)
        timer2.tik();
    schermbewaar(f, "sampling2-normaal.png");
    f.loper.stopsimuleren();

    // Two yes/no populations with the 2 x 2 table.
    f.ComboBox1->setCurrentIndex(tweeproporties);
    f.TrackBar1->setValue(30);
    f.TrackBar2->setValue(55);
    f.LMDSpinEdit5->setValue(20);
    f.LMDSpinEdit1->setValue(25);
    f.loper.SpeedButton0Click(2);
    f.loper.startsimuleren();
    auto& timer1 = static_cast<ttesttikbron&>(f.loper.timer());
    for (int i = 0; i < 40; ++i)
        timer1.tik();
    f.loper.stopsimuleren();
    schermbewaar(f, "sampling2-proporties.png");

    // A grid shape with population 2 shifted right, the rank sum.
    f.ComboBox1->setCurrentIndex(tweescheefrechts);
    f.LMDSpinEdit5->setValue(10);
    f.LMDSpinEdit1->setValue(12);
    for (int i = 0; i < 12; ++i)
        f.UpDown1Click(+1);
    f.ComboBox2->setCurrentIndex(tweewilcoxon);
    f.loper.startsimuleren();
    for (int i = 0; i < 60; ++i)
        timer1.tik();
    f.loper.stopsimuleren();
    schermbewaar(f, "sampling2-rooster-verschoven.png");

    // The histogram views and the sliders after a turbo of equal populations.
    f.Button1Click();
    f.ComboBox2->setCurrentIndex(tweefverhouding);
    f.histogramsample->setChecked(true);
    f.CheckBox6->setChecked(true);
    f.Button3Click();
    f.Button3Click();
    f.loper.stopsimuleren();
    schermbewaar(f, "sampling2-histogram-schuiven.png");
}
