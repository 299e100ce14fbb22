// Screenshots of the bootstrap window for docs/screenshots, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top
// folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_resampling --gtest_filter='Bootstrapschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScreen>
#include <QThread>

#include "core/toeval.h"
#include "modules/resampling/ui/bootstrapform.h"
#include "modules/resampling/ui/toelichtingform.h"
#include "tests/core/testloper.h"
#include "tests/modules/resampling/resamplevenster.h"
#include "tests/schermhulp.h"

TEST(Bootstrapschermen, ThreeModesMidRunAndAfter)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    tresamplevenster<Tbootstrapform, tboot> v(bootdata, nullptr, schermvol<Tbootstrapform>);
    Tbootstrapform& f = *v.f;
    for (int modus = 0; modus < 3; ++modus) {
        f.ComboBox2->setCurrentIndex(modus);
        f.CheckBox1->setChecked(true);
        f.CheckBox2->setChecked(true);
        f.CheckBox3->setChecked(true);
        f.loper.SpeedButton0Click(2);
        f.loper.startsimuleren();
        for (int i = 0; i < 300; ++i)
            v.t1->tik();
        // Set by set: the next resample half fallen in.
        f.loper.SpeedButton0Click(1);
        v.t1->tik();
        for (int i = 0; i < 40; ++i) {
            v.klok.tijd += 100;
            v.t2->tik();
        }
        schermbewaar(f, "bootstrap-modus" + std::to_string(modus) + "-bezig.png");
        f.loper.stopsimuleren();
        f.CheckBox6->setChecked(true);
        f.SchuifClick();
        schermbewaar(f, "bootstrap-modus" + std::to_string(modus) + "-klaar.png");
        f.CheckBox6->setChecked(false);
        f.SchuifClick();
    }
    Trolltoelichtingsform n(&f);
    n.zetregels({"Vertraging in seconden van twintig treinen op een ochtend.", "",
                 "Bron: eigen waarneming op het station."});
    n.show();
    schermbewaar(n, "bootstrap-toelichting.png");
}
