// Screenshots of the window "Kruistabel analyse" for docs/screenshots, made
// only when QUIBEX_SCHERMEN names a folder; run under a real X server, from
// the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_trees --gtest_filter='Tabelboomschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include "modules/trees/kruistabeldoc.h"
#include "modules/trees/ui/boomtoelichting.h"
#include "modules/trees/ui/tabelboomform.h"
#include "tests/dialooghulp.h"
#include "tests/modules/trees/kruistabelhulp.h"
#include "tests/schermhulp.h"

using namespace kruistabelhulp;

namespace {

// Every page of both panes, named after the table.
void scherm_paginas(Ttabelboomform& f, const std::string& naam)
{
    // Both panes turn to the same page, so one picture shows both orders of the tree, the diagram
    // or the mosaic. The file names count from 1, the pages from 0.
    for (int p = 0; p < 3; ++p) {
        f.PageControl1->setCurrentIndex(p);
        f.PageControl2->setCurrentIndex(p);
        schermtoonbewaar(f, "kruistabel-" + naam + "-" + std::to_string(p + 1) + ".png");
    }
}

} // namespace

class Tabelboomschermen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so the tests themselves need not check
        // for the folder.
        if (schermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    }
    tlegetabel leeg_;
};

TEST_F(Tabelboomschermen, ExampleWithPercentages)
{
    Ttabelboomform f;
    schermmaatopen(f);
    schermtoonbewaar(f, "kruistabel-voorbeeld.png");
    f.CheckBox1->setChecked(true);
    f.CheckBox2->setChecked(true);
    f.CheckBox4->setChecked(true);
    f.RadioGroup1->button(kruisrijprocenten)->click();
    scherm_paginas(f, "voorbeeld");
    f.LMDRadioButton4->setChecked(true);
    f.LMDRadioButton2->setChecked(true);
    f.PageControl1->setCurrentIndex(1);
    schermtoonbewaar(f, "kruistabel-gestapeld.png");
}

TEST_F(Tabelboomschermen, FiveByFiveWithLongNamesAndSwapped)
{
    // The table is put in place before the window is made, so that the window opens on it instead
    // of on the example.
    huidigekruistabel = tabel(vijfvijf, "Hoogst voltooide opleiding", "Beroepsgroep van de ouders");
    const char* rijen[] = {"Basisonderwijs", "Vmbo of mbo 1", "Havo, vwo of mbo 2-4", "Hbo of wo-bachelor",
                           "Wo-master of doctor"};
    const char* kolommen[] = {"Landbouw en visserij", "Techniek", "Zorg en welzijn", "Onderwijs",
                              "Handel en dienstverlening"};
    for (int i = 0; i < 5; ++i) {
        // Categories count from 1; slot 0 of the name lists is not a category.
        huidigekruistabel->rijnamen[i + 1] = rijen[i];
        huidigekruistabel->kolomnamen[i + 1] = kolommen[i];
    }
    // Just a name for the caption: no file is opened under it.
    huidigekruistabel->bestandsnaam = "/home/leerling/tabellen/opleiding.crs";
    Ttabelboomform f;
    schermmaatopen(f);
    f.CheckBox1->setChecked(true);
    f.CheckBox2->setChecked(true);
    scherm_paginas(f, "vijf");
    // Swapping exchanges rows and columns of the display, so the long names of the other variable
    // now stand along the top.
    f.tabelwisselClick();
    f.RadioGroup1->button(kruiskolomprocenten)->click();
    scherm_paginas(f, "gewisseld");
}

TEST_F(Tabelboomschermen, ExplanationWindow)
{
    Ttabelboomform f;
    schermmaatopen(f);
    // Set after the window is opened, because this test makes no table itself and needs the one
    // the window starts on.
    huidigekruistabel->toelichting = {"Leerlingen van de bovenbouw naar schooltype en sekse.",
                                      "Vergelijk de rij- en kolompercentages: welke vraag beantwoorden ze?"};
    // Has to be arranged before the click below: the explanation window holds that call until it
    // is accepted.
    bijdialoog([](QDialog* d) {
        schermtoonbewaar(*d, "kruistabel-toelichting.png");
        d->accept();
    });
    f.SpeedButton2Click();
}
