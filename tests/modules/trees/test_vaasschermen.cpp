// Screenshots of the urn window and the matching window for
// docs/screenshots, made only when QUIBEX_SCHERMEN names a folder; run under
// a real X server, from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_trees --gtest_filter='Vaasschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QThread>

#include "modules/gedeeld/ui/ballon.h"
#include "modules/trees/ui/matchform.h"
#include "modules/trees/ui/vaasform.h"
#include "tests/dialooghulp.h"
#include "tests/schermhulp.h"

TEST(Vaasschermen, UrnAndMatching)
{
    if (schermmap().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    auto* f = new Tvaasform;
    f->setWindowState(Qt::WindowNoState);
    f->resize(QApplication::primaryScreen()->availableGeometry().size());
    f->prepareform();
    f->CheckBox1->setChecked(true);
    f->CheckBox2->setChecked(true);
    f->CheckBox3->setChecked(true);
    schermtoonbewaar(*f, "vaas-los-tabel.png");
    f->RadioButton7->setChecked(true);
    f->RadioButton2->setChecked(true);
    f->radiogroup2->button(0)->click();
    schermtoonbewaar(*f, "vaas-samen-breuken.png");
    bijdialoog([](QDialog* d) {
        auto* m = dynamic_cast<Tmatchform*>(d);
        ASSERT_NE(m, nullptr);
        m->CheckBox1->setChecked(true);
        m->CheckBox2->setChecked(true);
        m->SpinEdit3->setValue(5);
        m->SpinEdit5->setValue(5);
        m->LMDSpinEdit1->setValue(5);
        m->BitBtn2->click();
        schermwacht();
        // The balloons are windows of their own: grab the screen.
        QPixmap scherm = QApplication::primaryScreen()->grabWindow(0);
        if (scherm.isNull())
            scherm = m->grab();
        ASSERT_TRUE(scherm.save(QString::fromStdString(schermmap() + "/droomloting-ballon.png")));
        d->close();
    });
    f->droomloting();
    f->close();
}
