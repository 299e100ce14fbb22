// Screenshots of the tree windows for docs/screenshots, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top
// folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_trees --gtest_filter='Boomschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QThread>

#include "modules/trees/kansboom.h"
#include "modules/trees/ui/freediagramform.h"
#include "modules/trees/ui/freetreenieuwform.h"
#include "modules/trees/ui/kansboomform.h"
#include "modules/trees/ui/printkansform.h"
#include "modules/trees/vrijeboom.h"
#include "tests/dialooghulp.h"
#include "tests/schermhulp.h"

// Brings the tree windows into chosen states through their own controls and saves a picture of
// each under a fixed name in the folder from schermmap(). Pictures are not compared with anything,
// and without a folder SetUp skips the test. The trees live in globals, so they are cleared around
// the tests to keep one picture's tree out of the next.
class Boomschermen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (schermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
        vrijeboom.reset();
    }
    void TearDown() override
    {
        huidigeboom.reset();
        vrijeboom.reset();
    }
};

TEST_F(Boomschermen, RegelmatigeBoom)
{
    Tkansboomform f;
    schermmaatopen(f);
    schermtoonbewaar(f, "kansboom-standaard.png");
    f.LMDRadioGroup1->button(1)->click();
    f.CheckBox2->setChecked(true);
    f.CheckBox1->setChecked(true);
    f.SpinEdit2->setValue(3);
    f.SpinEdit1->setValue(5);
    f.boom().zetkans(0, "1/6");
    f.tekenboom();
    schermtoonbewaar(f, "kansboom-groot-tabel-aantallen.png");
    // Three branches over 5 steps gave 3^5 = 243 leaves, which fits; a sixth step makes 729, which
    // is refused.
    f.SpinEdit1->setValue(6);
    schermtoonbewaar(f, "kansboom-geweigerd.png");
    f.SpinEdit1->setValue(3);
    // The handler is set before BitBtn3Click opens the dialog, and its reject() closes the dialog
    // so that the test can go on.
    bijdialoog([](QDialog* d) {
        schermwacht();
        d->grab().save(QString::fromStdString(schermmap() + "/kansboom-printen.png"));
        d->reject();
    });
    f.BitBtn3Click();
}

TEST_F(Boomschermen, VrijeBoom)
{
    TfreediagramForm f;
    schermmaatopen(f);
    schermtoonbewaar(f, "vrijeboom-standaard.png");
    std::string melding;
    // SetUp left vrijeboom null, so it can be dereferenced only after the window above has opened.
    // The tree is then rebuilt outside the window, hence the prepareform that follows.
    ASSERT_TRUE(bouwnieuweboom(*vrijeboom, nieuweboomvoorbeeld(0), 3, 1000, melding));
    f.prepareform();
    f.LMDRadioGroup1->button(1)->click();
    f.CheckBox2->setChecked(true);
    f.CheckBox1->setChecked(true);
    schermtoonbewaar(f, "vrijeboom-auto-tabel-aantallen.png");

    TFreetreenieuwform n(*vrijeboom);
    n.voorbeeld(0);
    schermtoonbewaar(n, "vrijeboom-nieuw.png");
}
