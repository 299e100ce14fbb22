// Screenshots of the spinner window for docs/screenshots, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top
// folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_generators --gtest_filter='Spinnerschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>

#include "core/toeval.h"
#include "modules/generators/ui/spinnerform.h"
#include "platform/rvspinedit.h"
#include "shell/settings/startstaat.h"
#include "tests/core/testloper.h"
#include "tests/modules/generators/spinnerhulp.h"
#include "tests/schermhulp.h"

namespace {

// Plays a run without waiting: the test moves the clock and fires the timer tick itself, so how
// long a picture takes does not hang on the length of the run.
struct tspscherm : tspinnervenster {
    explicit tspscherm(QSize maat) : tspinnervenster({}, maat)
    {
        // The window is shown and its pending events are handled first, so that it has its real
        // size before a picture is made.
        f->show();
        QApplication::processEvents();
    }
    // A run of `rondes` rounds at "Snel", to its end.
    void draai(int spinners, int rondes)
    {
        f->LMDSpinEdit1->setValue(spinners);
        f->LMDSpinEdit2->setValue(rondes);
        f->loper.SpeedButton0Click(2);
        f->startsimuleren();
        // The bound keeps a run that never ends from hanging the test: 30 rounds get at most 40
        // ticks. The clock moves before each tick, so every tick sees a later time.
        for (int i = 0; i < rondes + 10 && f->loper.bezig(); ++i) {
            klok.tijd += 5;
            t1->tik();
        }
    }
    void tabs(int een, int twee)
    {
        f->panelen[0].tabs->setCurrentIndex(een);
        f->panelen[1].tabs->setCurrentIndex(twee);
    }
};

QSize spscherm_vol() { return QApplication::primaryScreen()->availableGeometry().size(); }

} // namespace

TEST(Spinnerschermen, SoortenEnPanelen)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    // One seed serves all the blocks below, so an extra round in an early run also changes the
    // later pictures.
    const tvastzaad vast(20261216);
    {
        tspscherm s(spscherm_vol());
        s.f->CheckBox3->setChecked(false);
        // setChecked does not emit clicked, so the handler is called by hand.
        s.f->CheckBox3Click();
        s.tabs(0, 2);
        s.draai(3, 30);
        schermbewaar(*s.f, "spinner-kleuren-op-volgorde.png");
        s.f->CheckBox3->setChecked(true);
        s.f->CheckBox3Click();
        s.tabs(1, 3);
        s.draai(3, 80);
        schermbewaar(*s.f, "spinner-kleuren-willekeurig.png");
        // No new run: the histogram picture shows the same 80 rounds on other tabs.
        s.tabs(2, 4);
        schermbewaar(*s.f, "spinner-kleuren-histogram.png");
    }
    {
        tspscherm s(spscherm_vol());
        s.f->PageControl1->setCurrentIndex(1);
        s.f->Memo1->setPlainText(
            "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 "
            "36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 "
            "68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99 100");
        s.tabs(0, 1);
        s.draai(2, 40);
        schermbewaar(*s.f, "spinner-getallen-1-100.png");
        // click() does emit clicked, unlike setChecked, so no handler call is needed. The 40
        // rounds already played are kept.
        s.f->RadioButtons[4]->click();
        s.tabs(0, 2);
        schermbewaar(*s.f, "spinner-getallen-gemiddelde.png");
    }
    const char* namen[] = {"uniform-continu", "uniform-discreet", "bernoulli", "normaal"};
    for (int v = 0; v < 4; ++v) {
        // A new window for each distribution, so that no field filled in for one carries over to
        // the next.
        tspscherm s(spscherm_vol());
        s.f->PageControl1->setCurrentIndex(2);
        s.f->ComboBox2->setCurrentIndex(v);
        if (v == spinnerbernoulli)
            s.f->Edit1->setText("0,25");
        if (v == spinnernormaal) {
            s.f->Edit4->setText("100");
            s.f->Edit6->setText("15");
        }
        // Even v takes tab 1 and 70 rounds on the first panel, odd v tab 0 and 30 rounds. For v =
        // 2 this gives tabs(1, 3) and 70 rounds.
        s.tabs(v % 2 == 0 ? 1 : 0, v < 2 ? 2 : 3);
        s.draai(2, v % 2 == 0 ? 70 : 30);
        schermbewaar(*s.f, std::string("spinner-") + namen[v] + ".png");
    }
    {
        tspscherm s(QSize(760, 700));
        s.f->PageControl1->setCurrentIndex(1);
        s.f->LMDSpinEdit1->setValue(8);
        // No run is started here, so the wheels are drawn by an explicit call.
        s.f->tekenpaintbox1();
        schermbewaar(*s.f, "spinner-smal-schuifbalk.png");
    }
}
