// Screenshots of the window "Kruistabellen vergelijken" for docs/screenshots,
// made only when QUIBEX_SCHERMEN names a folder; run under a real X server,
// from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_trees --gtest_filter='Simpsonschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QThread>

#include "modules/trees/simpmat.h"
#include "modules/trees/ui/simpsonform.h"
#include "tests/dialooghulp.h"
#include "tests/schermhulp.h"

class Simpsonschermen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (schermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
        huidigesimpmat.reset();
    }
    void TearDown() override { huidigesimpmat.reset(); }
};

TEST_F(Simpsonschermen, ViewsOnEveryPage)
{
    Tsimpsonform f;
    schermmaatopen(f);
    schermtoonbewaar(f, "simpson-voorbeeld.png");
    f.CheckBox1->setChecked(true);
    f.CheckBox2->setChecked(true);
    f.RadioGroup1->button(simprijprocenten)->click();
    // Left and right pane: groups 1 and 2, then pooled and split out.
    for (auto [links, rechts] : {std::pair{simpgroep1, simpgroep2}, {simpsamen, simpuitgesplitst}})
        for (int p = 0; p < 3; ++p) {
            f.RadioGroup2->button(links)->click();
            f.RadioGroup3->button(rechts)->click();
            f.PageControl1->setCurrentIndex(p);
            f.PageControl2->setCurrentIndex(p);
            schermtoonbewaar(f, "simpson-" + std::to_string(links) + std::to_string(rechts) + "-" + std::to_string(p + 1) +
                                ".png");
        }
    f.percentages->setChecked(true);
    f.stacked->setChecked(true);
    f.PageControl1->setCurrentIndex(1);
    f.PageControl2->setCurrentIndex(1);
    schermtoonbewaar(f, "simpson-gestapeld.png");
    bijdialoog([](QDialog* d) {
        schermtoonbewaar(*d, "simpson-toelichting.png");
        d->accept();
    });
    f.SpeedButton2Click();
}
