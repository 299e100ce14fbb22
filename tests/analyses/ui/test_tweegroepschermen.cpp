// Screenshots of the two-group, rank-correlation, correlation and
// discriminant windows for docs/screenshots, made only when QUIBEX_SCHERMEN
// names a folder; run under a real X server, with QT_QPA_PLATFORM=xcb:
//   QUIBEX_SCHERMEN=docs/screenshots xvfb-run -a -s "-screen 0 1366x768x24"
//     build/test_analyses --gtest_filter='Tweegroepschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QTabWidget>
#include <QThread>

#include <memory>
#include <string>

#include "analyses/ui/correlatieform.h"
#include "analyses/ui/discriminantform.h"
#include "analyses/ui/grenzenform.h"
#include "analyses/ui/onafhankelijkform.h"
#include "analyses/ui/parenform.h"
#include "analyses/ui/rangcorrelatieform.h"
#include "core/setup.h"
#include "tests/core/datasetbouwer.h"

namespace {

// Gives the folder that switches the screenshots on, or an empty string when the variable is unset
// or empty. The fixture's SetUp and TearDown both test it, and tg_bewaar puts it before the file
// name, so the three must agree within one run.
std::string tg_schermmap()
{
    const QByteArray m = qgetenv("QUIBEX_SCHERMEN");
    return m.isEmpty() ? std::string() : m.toStdString();
}

// Shows the window, handles events for at least 300 ms so that layout and painting can settle, and
// then saves its picture. The window is left open, so a test can turn to another page and call
// this again.
void tg_bewaar(QWidget* w, const std::string& naam)
{
    w->show();
    const QDeadlineTimer eind(300);
    while (!eind.hasExpired()) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    // Saving does not create the folder: if it is missing or cannot be written, save gives false
    // and the assertion fails. That ends this helper only, so the test goes on to its next
    // picture.
    ASSERT_TRUE(w->grab().save(QString::fromStdString(tg_schermmap() + "/" + naam)));
}

// A class of 30 pupils with two test marks, a group, a length and a weight.
struct tg_klas {
    // The pointers below refer to variables added to this data set, so they are valid only as long
    // as it is.
    tsetup d;
    tvariabele *geslacht, *lengte, *gewicht, *toets1, *toets2, *huiswerk;

    tg_klas()
    {
        geslacht = bouwer::categorie(d, "Geslacht", {"Jongen", "Meisje"});
        lengte = bouwer::voegtoe(d, "Lengte", soortreal);
        lengte->commentaar = "Lengte in meters";
        gewicht = bouwer::voegtoe(d, "Gewicht", soortreal);
        toets1 = bouwer::voegtoe(d, "Toets1", soortreal);
        toets2 = bouwer::voegtoe(d, "Toets2", soortreal);
        huiswerk = bouwer::voegtoe(d, "Huiswerk", soortreal);
        // A fixed seed and unsigned arithmetic, which wraps at 2^32, give the same pupils on every
        // run. The first step gives 3366307586; shifted right by 16 bits that is 51365, and modulo
        // 2 it is 1, so the first pupil gets group 2, "Meisje".
        uint32_t x = 77;
        auto volgende = [&x](int n) {
            x = x * 1103515245u + 12345u;
            return static_cast<int>((x >> 16) % static_cast<uint32_t>(n));
        };
        // Each pupil takes six draws in a fixed order. An extra or moved draw changes the values
        // after it, and so the pictures. The second mark and the homework are built from the first
        // mark, which makes the three correlate.
        for (int i = 0; i < 30; ++i) {
            tpersoon* p = d.voegrecordtoe();
            const int g = 1 + volgende(2);
            p->zetint(bouwer::o(geslacht), g);
            p->zetreal(bouwer::o(lengte), 1.55L + (g == 1 ? 0.08L : 0) + volgende(30) / 100.0L);
            p->zetreal(bouwer::o(gewicht), 48 + (g == 1 ? 6 : 0) + volgende(200) / 10.0L);
            const ext t1 = 4 + volgende(55) / 10.0L;
            p->zetreal(bouwer::o(toets1), t1);
            p->zetreal(bouwer::o(toets2), t1 + (volgende(30) - 8) / 10.0L);
            p->zetreal(bouwer::o(huiswerk), t1 / 2 + volgende(40) / 10.0L);
        }
        d.bestandsnaam = "klas4a.qbx";
    }
    tkeuzelijst kandidaten()
    {
        tkeuzelijst k;
        d.vulvariabelenlijst(k, true, 2, typenumeriek);
        return k;
    }
};

class Tweegroepschermen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip leaves SetUp here, before the current data set is saved or replaced.
        if (tg_schermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
        vorige_ = huidigesetup;
        huidigesetup = &k.d;
    }
    void TearDown() override
    {
        // TearDown also runs after a skip. Without this test it would then put the null of the
        // unset vorige_ into huidigesetup.
        if (!tg_schermmap().empty())
            huidigesetup = vorige_;
    }
    tg_klas k;

private:
    tsetup* vorige_ = nullptr;
};

TEST_F(Tweegroepschermen, Paren)
{
    Twilctekform f;
    f.variabele1 = k.toets1;
    f.variabele2 = k.toets2;
    f.calculate();
    tg_bewaar(&f, "paarsgewijze-verschillen.png");
}

TEST_F(Tweegroepschermen, Onafhankelijk)
{
    Twilcrangform f;
    f.vulkandidaten(k.kandidaten());
    f.splitsvariabele = k.geslacht;
    // The result is dereferenced without a check, which needs bounds to be found; Geslacht has
    // exactly two labels, one for each group.
    f.grenzen = *grenzenuitlabels(*k.geslacht, true);
    f.toetsvariabele = k.lengte;
    f.preparevariabelen();
    tg_bewaar(&f, "onafhankelijke-steekproeven-variabelen.png");
    f.TabSet1->setCurrentIndex(1);
    tg_bewaar(&f, "onafhankelijke-steekproeven-toetsen.png");
}

TEST_F(Tweegroepschermen, Grenzen)
{
    Tsplitsform f;
    f.zetteksten(grensstartteksten(k.d, *k.lengte));
    tg_bewaar(&f, "grenzen-kiezen.png");
}

TEST_F(Tweegroepschermen, Rangcorrelatie)
{
    Trhotauform f;
    f.xvariabele = k.toets1;
    f.yvariabele = k.huiswerk;
    f.prepareform();
    tg_bewaar(&f, "rangcorrelatie.png");
}

TEST_F(Tweegroepschermen, Correlatie)
{
    Tcorrelatform f;
    f.setWindowTitle(QStringLiteral("Correlatiematrix"));
    f.variabelen = {k.lengte, k.gewicht, k.toets1, k.toets2, k.huiswerk};
    f.maakuitvoer();
    tg_bewaar(&f, "correlatiematrix.png");
    // The marks as the items of one scale.
    Tcorrelatform schaal;
    schaal.variabelen = {k.toets1, k.toets2, k.huiswerk};
    schaal.maakuitvoer();
    schaal.TabSet1->setCurrentIndex(1);
    tg_bewaar(&schaal, "cronbach-alfa.png");
}

TEST_F(Tweegroepschermen, Discriminant)
{
    Tdiscform f;
    f.vulkandidaten(k.kandidaten());
    f.variabelen = {k.lengte, k.gewicht, k.toets1};
    // Setting a combo box's index from code does not emit activated, so the signal is sent by
    // hand. The variables are filled in first, so that the choice of group finds them in place.
    emit f.ComboBox2->activated(f.ComboBox2->findText(QStringLiteral("Geslacht")));
    tg_bewaar(&f, "discriminant-gewichten.png");
    f.TabSet1->setCurrentIndex(1);
    tg_bewaar(&f, "discriminant-scores.png");
}

} // namespace
