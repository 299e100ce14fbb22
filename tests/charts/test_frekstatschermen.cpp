// Screenshots of the split dialog, the frequency table, the statistics
// window and the chart of means on R's ToothGrowth data, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb
//     xvfb-run -a -s "-screen 0 1366x768x24" build/test_charts --gtest_filter='Frekstatschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QThread>

#include "charts/subgroepen.h"
#include "charts/ui/besstaform.h"
#include "charts/ui/showfrekform.h"
#include "charts/ui/splitsenform.h"
#include "charts/ui/statplotform.h"
#include "core/indeling.h"
#include "tests/charts/test_diagramgegevens.h"

namespace {
// An unset and an empty QUIBEX_SCHERMEN both give an empty string. SetUp takes that as the sign to
// skip, so frekscherm_bewaar can rely on having a folder.
std::string frekscherm_map()
{
    const QByteArray m = qgetenv("QUIBEX_SCHERMEN");
    return m.isEmpty() ? std::string() : m.toStdString();
}

void frekscherm_bewaar(QWidget* w, const std::string& naam)
{
    // The event loop keeps running for 400 ms, so that pending layout and paint events are handled
    // before the grab.
    const auto eind = QDeadlineTimer(400);
    while (!eind.hasExpired()) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    // Saving fails when the folder does not exist. ASSERT_TRUE returns from this helper only: the
    // test is marked failed, but goes on to its next picture.
    ASSERT_TRUE(w->grab().save(QString::fromStdString(frekscherm_map() + "/" + naam)));
}
} // namespace

class Frekstatschermen : public ::testing::Test {
protected:
    diagramtest::tandset t;
    // Read at construction, so TearDown puts back the right pointer even when SetUp skips before
    // changing it.
    tsetup* oud = huidigesetup;
    void SetUp() override
    {
        if (frekscherm_map().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
        huidigesetup = &t.d;
        t.d.bestandsnaam = "tandgroei.qbx";
    }
    void TearDown() override { huidigesetup = oud; }
};

TEST_F(Frekstatschermen, SplitsenFrequentieKentallenGemiddelden)
{
    {
        Tsplitsenform f;
        f.prepareform();
        f.ComboBox1->setCurrentIndex(1);
        f.ComboBox1Change();
        f.Button2Click();
        f.ComboBox2->setCurrentIndex(2);
        f.ComboBox2Change();
        f.show();
        frekscherm_bewaar(&f, "splitsen-deelgroepen.png");
        // OK comes after the grab and installs the chosen split on t.d, which the frequency table
        // in the next block then shows.
        f.OKBtnClick();
    }
    {
        Tshowfrekform f;
        // The form gets its own copy of the class layout, with the variable set by hand.
        f.indeling = tindeling::Createkopie(*t.lengte->indeling);
        f.indeling->variabele = t.lengte;
        f.CheckBox1->setChecked(true);
        f.maakuitvoer();
        f.titel = "Tandlengte per supplement en dosis";
        f.resize(1300, 600);
        f.show();
        f.prepareform();
        frekscherm_bewaar(&f, "frequentietabel-gesplitst.png");
    }
    // Two null layouts remove both splits, so the next table covers all records together.
    installeersplitsing(t.d, nullptr, nullptr);
    {
        Tshowfrekform f;
        f.indeling = tindeling::Createkopie(*t.dosis->indeling);
        f.indeling->variabele = t.dosis;
        f.CheckBox1->setChecked(true);
        f.CheckBox2->setChecked(true);
        f.maakuitvoer();
        f.show();
        f.prepareform();
        frekscherm_bewaar(&f, "frequentietabel.png");
    }
    installeersplitsing(t.d, nieuwesplitsindeling(t.d, *t.supplement), nieuwesplitsindeling(t.d, *t.dosis));
    {
        Tbesstaform f;
        f.rooster.variabele = t.lengte;
        f.CheckBox3->setChecked(true);
        f.CheckBox6->setChecked(true);
        f.maakuitvoer();
        f.prepareform();
        f.resize(1000, 560);
        f.show();
        frekscherm_bewaar(&f, "kentallen-gesplitst.png");
        // Declared after f and therefore destroyed before it: f, which is passed to the
        // constructor, outlives the chart window.
        Tstatplotform w(&f);
        // The chart is filled from the grid of f, so f.maakuitvoer() has to come first.
        vulgemiddeldengrafiek(w.Chart1, f.rooster);
        w.vernieuw();
        w.resize(800, 560);
        w.show();
        frekscherm_bewaar(&w, "kentallen-gemiddelden.png");
    }
}
