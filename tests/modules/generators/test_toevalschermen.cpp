// Screenshots of the random-number lab for docs/screenshots, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top
// folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_generators --gtest_filter='Toevalschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QThread>

#include "core/profile/instelobject.h"
#include "core/toeval.h"
#include "formula/simulatie.h"
#include "modules/generators/ui/toevalform.h"
#include "tests/core/testloper.h"

namespace {

std::string toevalscherm_map() { return qgetenv("QUIBEX_SCHERMEN").toStdString(); }

void toevalscherm_wacht()
{
    for (int i = 0; i < 30; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

struct toevalscherm_venster {
    tinstelobject profiel;
    tinstelobject* oud = actiefprofiel;
    ttestklok klok;
    ttesttikbron* timer = new ttesttikbron;
    std::unique_ptr<Ttoevalform> f;
    toevalscherm_venster()
    {
        profiel.selbol_toeval_som = profiel.selbol_toeval_gemiddelde = profiel.selbol_toeval_spreiding = true;
        profiel.selbol_sampling1000 = true;
        profiel.selbol_toeval_aantalintervallen = true;
        actiefprofiel = &profiel;
        toevalsimulatie.reset();
        f = std::make_unique<Ttoevalform>(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
        f->prepareform();
        f->setWindowState(Qt::WindowNoState);
        f->resize(QApplication::primaryScreen()->availableGeometry().size());
        f->show();
        toevalscherm_wacht();
    }
    ~toevalscherm_venster()
    {
        f->close();
        f.reset();
        actiefprofiel = oud;
    }
};

} // namespace

TEST(Toevalschermen, ElkeSoortEnEenRun)
{
    if (toevalscherm_map().empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    const tvastzaad vast(20261216);
    {
        toevalscherm_venster v;
        Ttoevalform& f = *v.f;
        // The model group of every kind, five in a row.
        auto* model = qobject_cast<QGroupBox*>(f.ComboBox1->parentWidget());
        ASSERT_NE(model, nullptr);
        std::vector<QImage> plaatjes;
        for (int s = 0; s < toevalaantalsoorten; ++s) {
            f.ComboBox1->setCurrentIndex(s);
            toevalscherm_wacht();
            plaatjes.push_back(model->grab().toImage());
        }
        int w = 0, h = 0;
        for (const QImage& p : plaatjes) {
            w = std::max(w, p.width());
            h = std::max(h, p.height());
        }
        QImage blad(5 * w, 3 * h, QImage::Format_RGB32);
        blad.fill(Qt::white);
        QPainter p(&blad);
        for (size_t i = 0; i < plaatjes.size(); ++i)
            p.drawImage(int(i % 5) * w, int(i / 5) * h, plaatjes[i]);
        p.end();
        ASSERT_TRUE(blad.save(QString::fromStdString(toevalscherm_map() + "/toeval_soorten.png")));
    }
    {
        toevalscherm_venster v;
        Ttoevalform& f = *v.f;
        f.ComboBox1->setCurrentIndex(1);
        f.Aantalkeertrekken->setValue(5);
        f.CheckBox5->setChecked(true);
        f.CheckBox6->setChecked(true);
        f.CheckBox7->setChecked(true);
        f.Memo1->setPlainText(QStringLiteral("zessen = Tel(V = 6)\nmediaan = med(V) // middelste worp\nhalf = [V1] / 2"));
        f.LMDSpinEdit4->setValue(500);
        f.Button3Click();
        toevalscherm_wacht();
        ASSERT_TRUE(f.grab().save(QString::fromStdString(toevalscherm_map() + "/toeval_run.png")));
    }
}
