// Screenshots of the randomisation-test window for docs/screenshots, made
// only when QUIBEX_SCHERMEN names a folder; run under a real X server, from
// the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_resampling --gtest_filter='Randomtestschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QThread>

#include "core/toeval.h"
#include "modules/resampling/ui/randomtestform.h"
#include "tests/core/testloper.h"
#include "tests/modules/resampling/resamplevenster.h"
#include "tests/schermhulp.h"

TEST(Randomtestschermen, IdleBallByBallAndHistogram)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    tresamplevenster<TrandomTestform, troll> v(rolldata, nullptr, schermvol<TrandomTestform>);
    TrandomTestform& f = *v.f;
    f.CheckBox1->setChecked(true);
    f.tekendotplot();
    schermbewaar(f, "randomisatie-rust.png");

    // Ball by ball: the fifth ball of group I half fallen.
    f.loper.startsimuleren();
    f.loper.onderbrbuttonClick();
    for (int bal = 0; bal < 4; ++bal) {
        v.klok.tijd += 2000;
        v.t2->tik();
        f.loper.onderbrbuttonClick();
    }
    v.klok.tijd += 1000;
    v.t2->tik();
    schermbewaar(f, "randomisatie-balvoorbal.png");
    f.loper.stopsimuleren();

    f.LMDSpinEdit2->setValue(5000);
    f.loper.SpeedButton0Click(2);
    f.loper.startsimuleren();
    for (int i = 0; i < 5000 && f.loper.bezig(); ++i)
        v.t1->tik();
    f.CheckBox6->setChecked(true);
    f.SchuifClick();
    schermbewaar(f, "randomisatie-verdeling.png");
}
