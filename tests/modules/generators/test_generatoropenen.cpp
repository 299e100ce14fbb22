// A document opened after a run shows what a window opened straight on it
// shows: no count, chart or grid row of the last run stays on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <string>

#include "core/toeval.h"
#include "modules/generators/ui/spinnerform.h"
#include "tests/beeldproef.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"
#include "tests/modules/generators/spinnerhulp.h"

TEST(Generatoropenen, SpinnerOpenedAfterARunShowsOnlyTheFile)
{
    const tvastzaad vast(1);
    tmeldingvanger meldingen;
    QTemporaryDir map;
    const std::string naam = QDir(map.path()).filePath("wiel.spin").toStdString();
    {
        // The file: the default spinner with four spins a round.
        tspinnervenster v({}, QSize(1200, 700));
        v.f->LMDSpinEdit1->setValue(4);
        v.f->getform();
        std::string fout;
        ASSERT_TRUE(v.f->doc().bewaar(naam, fout)) << fout;
    }
    std::multiset<std::string> gezien;
    {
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
        meldingen.antwoorden = {mrNo};
        ASSERT_TRUE(f.openbestand(naam));
        gezien = vensterteksten(f);
    }
    tspinnervenster vers({}, QSize(1200, 700));
    vers.f->show();
    ASSERT_TRUE(vers.f->openbestand(naam));
    EXPECT_TRUE(zelfdeteksten(gezien, *vers.f));
}
