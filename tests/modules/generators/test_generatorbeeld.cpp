// What the generator windows show after a run when a number field is typed
// into: a value the field refuses (or one equal to the value in force)
// changes nothing shown, and Enter in a field presses no button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QSpinBox>


#include "core/toeval.h"
#include "modules/generators/ballenbak.h"
#include "modules/generators/ui/ballenform.h"
#include "modules/generators/ui/geheugenform.h"
#include "modules/generators/ui/spinnerform.h"
#include "modules/generators/ui/toevalform.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"
#include "tests/modules/generators/spinnerhulp.h"
#include "tests/modules/generators/toevalhulp.h"
#include "tests/veldenproef.h"
#include "tests/vensterteksten.h"

namespace {

// Each enabled number field with what a new user types, each followed by
// Enter and leaving the field: where the value in force stays, so does
// every text of the window.
void gbproef(QWidget& w)
{
    vensterteksten(w); // the first paint settles the layout
    for (QAbstractSpinBox* veld : w.findChildren<QAbstractSpinBox*>()) {
        if (!veld->isVisibleTo(&w) || !veld->isEnabled() || veld->isReadOnly())
            continue;
        for (const char* invoer : veldinvoer) {
            SCOPED_TRACE(veld->objectName().toStdString() + " <- \"" + invoer + "\"");
            const QString waarde = veld->text();
            const auto voor = vensterteksten(w);
            tmeldingvanger meldingen;
            veldtyp(veld, QString::fromUtf8(invoer));
            if (veld->text() == waarde) {
                const auto na = vensterteksten(w);
                EXPECT_TRUE(na == voor) << tekstverschil(voor, na);
            }
        }
    }
}

} // namespace

TEST(Generatorbeeld, SpinnerAfterARun)
{
    const tvastzaad vast(1);
    tspinnervenster v({}, QSize(1200, 700));
    Tspinnerform& f = *v.f;
    f.show();
    f.LMDSpinEdit2->setValue(20);
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    for (int i = 0; i < 2000 && f.loper.bezig(); ++i) {
        v.klok.tijd += 5;
        v.t1->tik();
    }
    ASSERT_FALSE(f.loper.bezig());
    gbproef(f);
}

TEST(Generatorbeeld, RandomNumberLabAfterARun)
{
    const tvastzaad vast(1);
    ttoevalvenster v;
    Ttoevalform& f = *v.f;
    f.prepareform();
    f.setWindowState(Qt::WindowNoState);
    f.resize(1200, 900);
    f.show();
    f.LMDSpinEdit4->setValue(100);
    f.CheckBox1->setChecked(true); // "Schuiven"
    f.loper.SpeedButton0Click(2);
    f.startsimuleren();
    for (int i = 0; i < 2000 && f.loper.bezig(); ++i) {
        v.klok.tijd += 5;
        v.timer->tik();
    }
    ASSERT_FALSE(f.loper.bezig());
    ASSERT_EQ(v.records(), 100);
    gbproef(f);
}

TEST(Generatorbeeld, BallsAfterARun)
{
    const tvastzaad vast(1);
    tmeldingvanger meldingen;
    ttestklok klok;
    auto t = std::make_unique<ttesttikbron>();
    ttesttikbron* timer = t.get();
    auto d = std::make_unique<tball>();
    d->ballen = {{0, 3}, {1, 2}};
    d->aantalperkeer = 2;
    d->aantalkeer = 20;
    d->metterugleggen = false;
    d->maakkleurtabellen();
    baldata = std::move(d);
    {
        Tballenform f(nullptr, std::move(t), &klok);
        f.setWindowState(Qt::WindowNoState);
        f.resize(1300, 740);
        f.prepareform();
        f.show();
        f.loper.SpeedButton0Click(2);
        f.startsimuleren();
        for (int i = 0; i < 2000 && f.loper.bezig(); ++i)
            timer->tik();
        ASSERT_FALSE(f.loper.bezig());
        gbproef(f);
    }
    baldata.reset();
}

TEST(Generatorbeeld, MemoryAfterAGame)
{
    auto* t = new ttesttikbron;
    Tgeheugenform f(nullptr, std::unique_ptr<ttikbron>(t));
    f.prepareform();
    f.setWindowState(Qt::WindowNoState);
    f.resize(1100, 700);
    f.show();
    tmeldingvanger meldingen;
    f.BitBtn1->click();
    for (int i = 0; i < 2000 && t->loopt; ++i)
        t->tik();
    gbproef(f);
}
// A slider value is typed in full: the field being typed in is not written
// over while the other slider is pushed along, and a value off the axis
// moves no slider and is not left in the field.
TEST(Generatorbeeld, RandomNumberLabSliderFields)
{
    const tvastzaad vast(1);
    ttoevalvenster v;
    Ttoevalform& f = *v.f;
    f.prepareform();
    f.setWindowState(Qt::WindowNoState);
    f.resize(1200, 900);
    f.show();
    f.LMDSpinEdit4->setValue(5000);
    f.CheckBox1->setChecked(true); // "Schuiven"
    f.Button3Click();
    ASSERT_EQ(v.records(), 1000);
    // Dice: the axis runs from 0.5 to 6.5.
    ASSERT_LT(f.resultaatassen.xas.minimum, 1);
    ASSERT_GT(f.resultaatassen.xas.maximum, 6);
    tmeldingvanger meldingen;
    veldtyp(f.RVSpinEdit3, "1,5");
    EXPECT_EQ(f.RVSpinEdit3->Value(), 1.5L);
    veldtyp(f.RVSpinEdit4, "1,25");
    EXPECT_EQ(f.RVSpinEdit4->Value(), 1.25L);
    EXPECT_EQ(f.RVSpinEdit3->Value(), 1.25L); // pushed along
    EXPECT_EQ(f.linkerschuif->waarde, 1.25L);
    EXPECT_TRUE(meldingen.teksten.empty());
    veldtyp(f.RVSpinEdit4, "99999999999");
    EXPECT_EQ(f.RVSpinEdit4->Value(), 1.25L);
    EXPECT_EQ(f.rechterschuif->waarde, 1.25L);
    EXPECT_EQ(f.RVSpinEdit4->invoerveld()->text(), f.RVSpinEdit4->tekstvan(1.25L));
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_EQ(meldingen.teksten[0].rfind("Kies een waarde van ", 0), 0u) << meldingen.teksten[0];
}

// After a run, opening a document leaves only what belongs to it: the window
// shows what a new window that opened the same document shows.
TEST(Generatorbeeld, SpinnerOpenedAfterARun)
{
    QTemporaryDir map;
    const std::string naam = QDir(map.path()).filePath("vier.spin").toStdString();
    tspinner vier;
    vier.ballen = {{0, 1}, {1, 2}, {2, 1}};
    vier.aantalperkeer = 2;
    vier.aantalkeer = 30;
    std::string fout;
    ASSERT_TRUE(vier.bewaar(naam, fout)) << fout;
    const auto geopend = [&](bool eerstrun) {
        const tvastzaad vast(1);
        tspinnervenster v({}, QSize(1200, 700));
        Tspinnerform& f = *v.f;
        f.show();
        if (eerstrun) {
            f.LMDSpinEdit2->setValue(20);
            f.loper.SpeedButton0Click(2);
            f.startsimuleren();
            for (int i = 0; i < 2000 && f.loper.bezig(); ++i) {
                v.klok.tijd += 5;
                v.t1->tik();
            }
            EXPECT_FALSE(f.loper.bezig());
        }
        EXPECT_TRUE(f.openbestand(naam));
        return vensterteksten(f);
    };
    const auto nieuw = geopend(false);
    const auto narun = geopend(true);
    EXPECT_TRUE(narun == nieuw) << tekstverschil(nieuw, narun);
}
