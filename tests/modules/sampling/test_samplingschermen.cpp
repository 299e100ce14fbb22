// Screenshots of the sampling-distribution window for docs/screenshots,
// made only when QUIBEX_SCHERMEN names a folder; run under a real X server,
// from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_sampling --gtest_filter='Samplingschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScreen>
#include <QThread>

#include "core/toeval.h"
#include "modules/sampling/distsampling.h"
#include "modules/sampling/ui/samplingform.h"
#include "platform/rvspinedit.h"
#include "tests/core/testloper.h"
#include "tests/schermhulp.h"

namespace {

// Takes the window's pictures by driving a real TsamplingForm through its controls and handlers,
// saving a PNG after each set-up. The form gets three ttesttikbron timers from here, so the tests
// give the ticks themselves and can hold an animation halfway. Both tests share the global
// samplingdoc and follow the same order: check the folder, fix the seed, reset samplingdoc, build
// the form, then take the pictures. Settings carry over from one picture to the next, so moving a
// block can change the later images.
tsamplingtimers sampling_handtimers()
{
    tsamplingtimers t;
    t.timer1 = std::make_unique<ttesttikbron>();
    t.timer2 = std::make_unique<ttesttikbron>();
    t.timer3 = std::make_unique<ttesttikbron>();
    return t;
}

} // namespace

TEST(Samplingschermen, EveryShapeAndATurbo)
{
    // GTEST_SKIP returns from the test at once, so without a folder no form is built and
    // samplingdoc is left alone.
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20240612);
    samplingdoc.reset();
    TsamplingForm f(nullptr, sampling_handtimers());
    schermvol(f);
    for (int vorm = 0; vorm < aantalvormen; ++vorm) {
        f.ComboBox1->setCurrentIndex(vorm);
        f.RVSpinEdit5->setValue(vorm == vormproporties ? 20 : 10);
        f.loper.startsimuleren();
        // A few samples shown, the last one still falling in.
        for (int i = 0; i < 5; ++i) {
            // The timers are switched off before each click and not after it, so the fifth sample
            // still has its fall ahead of it for the ticks below.
            f.Timer2.zetaan(false);
            f.Timer3.zetaan(false);
            f.loper.onderbrbuttonClick();
        }
        // Half the newest sample has fallen in.
        auto& timer2 = static_cast<ttesttikbron&>(f.Timer2);
        // Phase one takes ten steps per observation, so five ticks per observation bring it
        // halfway: 50 of 100 steps for samples of 10, 100 of 200 for the yes/no samples of 20.
        for (int i = 0; i < 5 * f.run.omvang; ++i)
            timer2.tik();
        // The two remainders vary the options over the shapes: 0 asks for both, 1 for neither, 2
        // for the first only, 3 for the second only.
        f.gemiddelde->setChecked(vorm % 2 == 0);
        f.LMDRadioButton1->setChecked(vorm % 3 == 0);
        schermbewaar(f, "sampling-vorm" + std::to_string(vorm) + ".png");
        f.loper.stopsimuleren();
    }
    f.ComboBox1->setCurrentIndex(vormproporties);
    f.RadioButton2->setChecked(true);
    schermbewaar(f, "sampling-janee-verdeling.png");

    f.ComboBox1->setCurrentIndex(vormscheefrechts);
    f.RVSpinEdit5->setValue(25);
    f.Button3Click();
    f.loper.stopsimuleren();
    schermbewaar(f, "sampling-turbo.png");

    f.ComboBox2->setCurrentIndex(statsd);
    f.CheckBox5->setChecked(true);
    f.LMDCheckBox1->setChecked(true);
    schermbewaar(f, "sampling-inzoomen-schuiven.png");

    // The histograms of the discrete and the yes/no populations.
    f.LMDCheckBox1->setChecked(false);
    // Undo the options of the previous picture, which would otherwise carry over into the
    // histograms.
    f.CheckBox5->setChecked(false);
    f.ComboBox1->setCurrentIndex(vormdiscreet);
    f.ComboBox2->setCurrentIndex(statgemiddelde);
    f.RVSpinEdit5->setValue(5);
    f.Button3Click();
    f.loper.stopsimuleren();
    f.histogram->setChecked(true);
    schermbewaar(f, "sampling-histogram-discreet.png");
    f.ComboBox1->setCurrentIndex(vormproporties);
    f.ComboBox5->setCurrentIndex(1);
    f.RVSpinEdit5->setValue(200);
    f.Button3Click();
    f.loper.stopsimuleren();
    f.histogram->setChecked(true);
    schermbewaar(f, "sampling-histogram-janee-aantal.png");
}

TEST(Samplingschermen, ToetsenBoxplotEnVerbergen)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    samplingdoc.reset();
    TsamplingForm f(nullptr, sampling_handtimers());
    schermvol(f);
    f.RVSpinEdit5->setValue(10);
    f.boxplot->setChecked(true);
    f.CheckBox6->setChecked(true);
    f.Button1Click();
    // In the order of the indices of ComboBox3, since the loop uses one counter for both.
    const char* namen[] = {"sampling-toets-z.png", "sampling-toets-t.png", "sampling-toets-chi.png"};
    for (int toets = 0; toets < 3; ++toets) {
        f.ComboBox3->setCurrentIndex(toets);
        f.loper.SpeedButton0Click(0);
        f.loper.startsimuleren();
        for (int i = 0; i < 199; ++i) {
            f.Timer2.zetaan(false);
            f.Timer3.zetaan(false);
            f.loper.onderbrbuttonClick();
        }
        f.loper.stopsimuleren();
        schermbewaar(f, namen[toets]);
    }
    // ComboBox3 still stands at 2 after the loop, so this histogram belongs to the chi test.
    f.Button3Click();
    f.loper.stopsimuleren();
    schermbewaar(f, "sampling-toets-histogram.png");
    f.Button5Click();
    schermbewaar(f, "sampling-verberg-steekproef.png");
    // A second click undoes the first, so the next picture does not start with this part still
    // hidden; Button6 and Button4 below are paired in the same way.
    f.Button5Click();
    f.Button2Click();
    f.Button6Click();
    schermbewaar(f, "sampling-verberg-verdeling.png");
    f.Button6Click();
    f.Button4Click();
    schermbewaar(f, "sampling-verberg-populatie.png");
    f.Button4Click();
    f.ComboBox1->setCurrentIndex(vormproporties);
    f.RVSpinEdit5->setValue(25);
    f.Button1Click();
    f.RVSpinEdit1->setValue(0.5L);
    f.Button3Click();
    f.loper.stopsimuleren();
    schermbewaar(f, "sampling-toets-janee.png");
}
