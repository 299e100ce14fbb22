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

namespace {

std::string sampling_schermmap() { return qgetenv("QUIBEX_SCHERMEN").toStdString(); }

void sampling_bewaar(QWidget& w, const std::string& naam)
{
    for (int i = 0; i < 30; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    ASSERT_TRUE(w.grab().save(QString::fromStdString(sampling_schermmap() + "/" + naam)));
}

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
    if (sampling_schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20240612);
    samplingdoc.reset();
    TsamplingForm f(nullptr, sampling_handtimers());
    f.prepareform();
    f.setWindowState(Qt::WindowNoState);
    f.resize(QApplication::primaryScreen()->availableGeometry().size());
    f.show();
    for (int vorm = 0; vorm < aantalvormen; ++vorm) {
        f.ComboBox1->setCurrentIndex(vorm);
        f.RVSpinEdit5->setValue(vorm == vormproporties ? 20 : 10);
        f.loper.startsimuleren();
        // A few samples shown, the last one still falling in.
        for (int i = 0; i < 5; ++i) {
            f.Timer2.zetaan(false);
            f.Timer3.zetaan(false);
            f.loper.onderbrbuttonClick();
        }
        // Half the newest sample has fallen in.
        auto& timer2 = static_cast<ttesttikbron&>(f.Timer2);
        for (int i = 0; i < 5 * f.run.omvang; ++i)
            timer2.tik();
        f.gemiddelde->setChecked(vorm % 2 == 0);
        f.LMDRadioButton1->setChecked(vorm % 3 == 0);
        sampling_bewaar(f, "sampling-vorm" + std::to_string(vorm) + ".png");
        f.loper.stopsimuleren();
    }
    f.ComboBox1->setCurrentIndex(vormproporties);
    f.RadioButton2->setChecked(true);
    sampling_bewaar(f, "sampling-janee-verdeling.png");

    f.ComboBox1->setCurrentIndex(vormscheefrechts);
    f.RVSpinEdit5->setValue(25);
    f.Button3Click();
    f.loper.stopsimuleren();
    sampling_bewaar(f, "sampling-turbo.png");

    f.ComboBox2->setCurrentIndex(statsd);
    f.CheckBox5->setChecked(true);
    f.LMDCheckBox1->setChecked(true);
    sampling_bewaar(f, "sampling-inzoomen-schuiven.png");

    // The histograms of the discrete and the yes/no populations.
    f.LMDCheckBox1->setChecked(false);
    f.CheckBox5->setChecked(false);
    f.ComboBox1->setCurrentIndex(vormdiscreet);
    f.ComboBox2->setCurrentIndex(statgemiddelde);
    f.RVSpinEdit5->setValue(5);
    f.Button3Click();
    f.loper.stopsimuleren();
    f.histogram->setChecked(true);
    sampling_bewaar(f, "sampling-histogram-discreet.png");
    f.ComboBox1->setCurrentIndex(vormproporties);
    f.ComboBox5->setCurrentIndex(1);
    f.RVSpinEdit5->setValue(200);
    f.Button3Click();
    f.loper.stopsimuleren();
    f.histogram->setChecked(true);
    sampling_bewaar(f, "sampling-histogram-janee-aantal.png");
}
