// Screenshots of the confidence-interval window for docs/screenshots, made
// only when QUIBEX_SCHERMEN names a folder; run under a real X server, from
// the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_sampling --gtest_filter='Trouwschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QThread>

#include "core/toeval.h"
#include "modules/sampling/ui/trouwform.h"
#include "platform/rvspinedit.h"
#include "tests/core/testloper.h"
#include "tests/schermhulp.h"

TEST(Trouwschermen, BothPagesInARun)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20240607);
    TtrouwForm f(nullptr, std::make_unique<ttesttikbron>());
    schermvol(f);
    f.startsimuleren();
    for (int i = 0; i < 40; ++i)
        f.loper.onderbrbuttonClick();
    schermbewaar(f, "betrouwbaarheid-normaal.png");
    f.stopsimuleren();
    f.ComboBox1->setCurrentIndex(1);
    f.RVSpinEdit1->setValue(0.3L);
    f.startsimuleren();
    for (int i = 0; i < 40; ++i)
        f.loper.onderbrbuttonClick();
    schermbewaar(f, "betrouwbaarheid-proportie.png");
    f.stopsimuleren();
}
