// Screenshots of the window "Call and put option" for docs/screenshots, made
// only when QUIBEX_SCHERMEN names a folder; run under a real X server, from
// the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_trees --gtest_filter='Optieschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include "modules/trees/ui/coxform.h"
#include "modules/trees/ui/optieform.h"
#include "tests/dialooghulp.h"
#include "tests/schermhulp.h"

TEST(Optieschermen, ValuesRefusalAndDialog)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    Toptieform f;
    f.setWindowState(Qt::WindowNoState);
    f.resize(QApplication::primaryScreen()->availableGeometry().size());
    f.prepareform();
    for (QCheckBox* v : {f.CheckBox2, f.CheckBox3, f.CheckBox4, f.CheckBox5})
        v->setChecked(true);
    schermtoonbewaar(f, "optie-vijf-waarden.png");
    f.Edit1->setText(QStringLiteral("-0,1"));
    schermtoonbewaar(f, "optie-geweigerd.png");
    f.Edit1->setText(QStringLiteral("0,2"));
    bijdialoog([](QDialog* d) {
        schermtoonbewaar(*d, "optie-cox.png");
        d->reject();
    });
    f.Button1Click();
}
