// Screenshots of "Bayes" for docs/screenshots, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top
// folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_bayes --gtest_filter='Bayesschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <QScreen>
#include <QTabWidget>
#include <QThread>

#include "core/toeval.h"
#include "core/ui/loperbalk.h"
#include "modules/bayes/bayescat.h"
#include "modules/bayes/bayesdist.h"
#include "modules/bayes/ui/bayesform.h"
#include "platform/drawgrid.h"
#include "tests/modules/bayes/bayeshulp.h"
#include "tests/schermhulp.h"

// Drives the Bayes window through a series of fixed states and saves a picture of each. The
// fixture sets the module's global distribution and category list aside, then builds a form that
// every test body works on. A test picks a page, changes controls or calls the form's handlers
// directly, and ends by saving under its own file name. Tests share no form, so their order does
// not matter.
class Bayesschermen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip macro returns from SetUp and keeps the test body from running, so no body meets
        // a null f.
        if (schermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
        // Moving out leaves both globals null, so the form cannot pick up state from an earlier
        // test.
        dist_ = std::move(bayes::bayesdist);
        cat_ = std::move(bayes::bayescategorien);
        f = std::make_unique<Tbayesform>();
        schermmaatopen(*f);
    }
    void TearDown() override
    {
        // The form goes first, because the assignments below destroy the objects it was showing.
        f.reset();
        bayes::bayesdist = std::move(dist_);
        bayes::bayescategorien = std::move(cat_);
    }
    // As a fixture member it exists before SetUp builds the form and outlives TearDown.
    const tvastzaad vast{2024};
    std::unique_ptr<Tbayesform> f;

private:
    std::unique_ptr<tbayesdist> dist_;
    std::unique_ptr<tbayescatlist> cat_;
};

TEST_F(Bayesschermen, Proportie) { schermvoorbewaar(*f, "bayes-proportie.png"); }

TEST_F(Bayesschermen, ProportieSchuivenEnLikelihood)
{
    f->CheckBox1->setChecked(true);
    f->CheckBox6->setChecked(true);
    f->proportieschuif1.waarde = 0.3L;
    f->proportieschuif2.waarde = 0.75L;
    // The slider values were written straight into their fields, so the picture has to be redrawn
    // explicitly.
    f->tekenproportie();
    schermvoorbewaar(*f, "bayes-proportie-schuiven.png");
}

TEST_F(Bayesschermen, DiscreetGeschilderd)
{
    f->PageControl1->setCurrentIndex(paginadiscreet);
    f->RadioGroup1->button(discreetprior)->setChecked(true);
    f->CheckBox4->setChecked(true);
    schermwacht();
    // A copy, so the whole stroke uses one set of coordinates even if painting renews the form's
    // picture.
    const tdiscreetbeeld b = f->discreetbeeld();
    f->PaintBox3MouseDown({b.kolom(50), b.grafiekonder});
    // A second hump painted on the right.
    for (int i = 50; i <= 70; ++i) {
        // The hump is a parabola: height 0 at i = 50 and 70, 75/200 of the plot at 55, half of it
        // at 60.
        const int d = i - 60;
        f->PaintBox3MouseMove({b.kolom(i), b.grafiekonder - (b.grafiekonder - b.grafiekboven) * (100 - d * d) / 200});
    }
    f->PaintBox3MouseUp();
    schermvoorbewaar(*f, "bayes-discreet.png");
}

TEST_F(Bayesschermen, DrieCategorien)
{
    f->PageControl1->setCurrentIndex(paginacategorien);
    *bayes::bayescategorien =
        bayescat_lijst({{"Munt A", "1/3", "1/2"}, {"Munt B", "1/3", "1/4"}, {"Munt C", "1/3", "1/4"}});
    // The list was replaced behind the form's back; this brings the grid up to date. With equal
    // priors the posteriors are 1/2, 1/4 and 1/4.
    f->setform();
    schermvoorbewaar(*f, "bayes-categorien.png");
}

TEST_F(Bayesschermen, BeslissenMetKostenHalverwege)
{
    f->PageControl1->setCurrentIndex(paginabeslis);
    f->CheckBox2->setChecked(true);
    f->beslisbalk->SpeedButton0->click();  // "Stap": one strip per click
    f->beslisbalk->Startbutton->click();
    // Starting at 1 gives 59 clicks here, 60 with the start button.
    for (int i = 1; i < 60; ++i)
        f->beslisbalk->doorgaanbutton->click();
    schermvoorbewaar(*f, "bayes-beslissen.png");
}

TEST_F(Bayesschermen, TweezijdigMetKlassiekeAanpak)
{
    f->PageControl1->setCurrentIndex(paginatweezijdig);
    f->CheckBox3->setChecked(true);
    schermvoorbewaar(*f, "bayes-tweezijdig.png");
}

TEST_F(Bayesschermen, NormaalStandaard)
{
    f->PageControl1->setCurrentIndex(paginanormaal);
    schermvoorbewaar(*f, "bayes-normaal.png");
}

TEST_F(Bayesschermen, NormaalInformatiefMetLikelihood)
{
    f->PageControl1->setCurrentIndex(paginanormaal);
    // Unlike setChecked(), click() also emits clicked(), as a user's choice would.
    f->RadioButton6->click();
    f->LMDCheckGroup1[0]->setChecked(true);
    f->LMDCheckGroup1[1]->setChecked(true);
    schermvoorbewaar(*f, "bayes-normaal-informatief.png");
}

TEST_F(Bayesschermen, NormaalLogAsHalverwegeOpbouw)
{
    f->PageControl1->setCurrentIndex(paginanormaal);
    f->RadioButton4->click();
    f->ontstaanbalk->SpeedButton0->click();
    f->ontstaanbalk->Startbutton->click();
    // 69 clicks after the start, which leaves the build-up partway.
    for (int i = 1; i < 70; ++i)
        f->ontstaanbalk->doorgaanbutton->click();
    schermvoorbewaar(*f, "bayes-normaal-log-opbouw.png");
}
