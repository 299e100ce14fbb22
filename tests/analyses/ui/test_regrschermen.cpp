// Screenshots of the regression, control-chart and time-series windows and
// of the two-list picker for docs/screenshots, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_analyses --gtest_filter='Regrschermen*'
#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <string>

#include "analyses/ui/multregresform.h"
#include "analyses/ui/regelkaartform.h"
#include "analyses/ui/tijdform.h"
#include "tests/analyses/ui/regrvensterhulp.h"
#include "tests/dialooghulp.h"
#include "tests/schermhulp.h"

using namespace regrhulp;

namespace {

// Saves windows as images, one test per group of windows, and skips each test when no folder is
// set, so a plain test run writes nothing. Each test builds a small data set, fills a window's
// fields directly, lets the window compute and then hands it to schermtoonbewaar with a file name.
// A window with several pages or charts is switched between two saves, so the order of calls
// decides what each picture shows.
class Regrschermen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (schermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
    }
};

// A control-chart window at 1000 x 620, its first chart and then its second
// saved under the names given.
template <class K>
void bewaarkaarten(K& k, const std::string& eerste, const std::string& tweede)
{
    // A maximised or full-screen state is cleared first, so that the fixed size can take hold. The
    // ASSERT below ends only this helper when it fails; the test that called it goes on.
    k.setWindowState(Qt::WindowNoState);
    k.resize(1000, 620);
    ASSERT_TRUE(k.prepareform());
    schermtoonbewaar(k, eerste);
    k.Kaart2->setChecked(true);
    schermtoonbewaar(k, tweede);
}

TEST_F(Regrschermen, PickerAndRegression)
{
    RegrData f;
    f.x1->commentaar = "Aantal uren huiswerk per week";
    TmultivarForm k;
    regrkiezervoorregressie(k, kandidaten(f.d, 1));
    kiescombo(k, "y");
    kiesrechts(k, "x1");
    kiesrechts(k, "x2");
    // The record stays switched off for the rest of the test, so the regression on the same f.d
    // runs after this change too.
    f.d.personen->Items(0)->meetellen = false;
    k.SrcList->item(0)->setSelected(true);
    schermtoonbewaar(k, "regressie-kiezer.png");
    k.hide();

    Tmultregresform w;
    ASSERT_TRUE(f.toonregressie(w));
    schermtoonbewaar(w, "regressie-variantie.png");
    w.PageControl1->setCurrentIndex(1);
    schermtoonbewaar(w, "regressie-residu.png");

    // The plot window gets the addresses of f.d and w.uitslag, so both must outlive it; declared
    // last, it is destroyed first.
    Tplotmultregrform p(&w);
    p.setup = &f.d;
    p.uitslag = &w.uitslag;
    p.ytitel = "Residu y";
    p.ymax = residuplothoogte(w.uitslag);
    p.variabelen = {f.y, f.x1, f.x2};
    p.vulkeuzes();
    p.ComboBox2->setCurrentIndex(1);
    schermtoonbewaar(p, "regressie-residuplot.png");
}

TEST_F(Regrschermen, ControlCharts)
{
    RegrKaartData f;
    Txkaartform x;
    x.setup = &f.d;
    x.variabelen = f.vars;
    x.volgordevariabele = f.dag;
    bewaarkaarten(x, "regelkaart-x.png", "regelkaart-r.png");

    tsetup d;
    tvariabele* fouten = bouwer::voegtoe(d, "fouten", soortgeheel);
    // Fifteen counts with a sum of 69, so a mean of 4.6. The 12 lies above the usual three-sigma
    // limit of a c chart, 4.6 + 3 * sqrt(4.6) = 11.03, which gives the picture a point outside the
    // limits.
    for (const int c : {4, 2, 6, 3, 5, 7, 1, 4, 5, 3, 12, 4, 2, 5, 6})
        d.voegrecordtoe()->zetint(bouwer::o(fouten), c);
    Tpkaartform p;
    p.setup = &d;
    p.variabele = fouten;
    // Taken per count, so the 12 becomes a fraction of 12 / 50 = 0.24.
    p.aantalgeinspecteerd = 50;
    bewaarkaarten(p, "regelkaart-p.png", "regelkaart-c.png");

    Tselpkaartform s;
    s.setup = &d;
    s.vul(kandidaten(d, 0));
    schermtoonbewaar(s, "regelkaart-keuze.png");
}

TEST_F(Regrschermen, TimeSeries)
{
    RegrTijdData r;
    tsetup& d = r.d;
    tvariabele* t = r.t;
    tvariabele* y = r.y;
    Ttijdform f;
    f.setup = &d;
    f.tijdvariabele = t;
    f.verticalevariabele = y;
    f.prepform();
    // The three boxes are ticked before the first save and stay ticked for the chart and table
    // pages.
    f.CheckBox1->setChecked(true);
    f.CheckBox2->setChecked(true);
    f.CheckBox3->setChecked(true);
    schermtoonbewaar(f, "tijdreeks-variabelen.png");
    f.TabSet1->setCurrentIndex(1);
    schermtoonbewaar(f, "tijdreeks-grafiek.png");
    f.TabSet1->setCurrentIndex(2);
    schermtoonbewaar(f, "tijdreeks-tabel.png");
    f.hide();
}

} // namespace
