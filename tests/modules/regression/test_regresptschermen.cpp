// Screenshots of the simulation, residual and regression-to-the-mean pages
// of the regression-lines window for docs/screenshots, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top
// folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_regression --gtest_filter='Regresptschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QThread>

#include "core/toeval.h"
#include "modules/regression/ui/regresptform.h"
#include "platform/rvspinedit.h"
#include "tests/schermhulp.h"

// Fixture for the three screenshot tests: SetUp builds a fresh form for each, so no page, slider
// or sample carries over from one test to the next.
class Regresptschermen : public ::testing::Test {
protected:
    std::unique_ptr<tvastzaad> vast;
    // Declared after vast, so it is destroyed first and the form never outlives the seed object.
    std::unique_ptr<TregresptForm> v;
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the bodies may use v without a
        // null check.
        if (schermmap().empty())
            GTEST_SKIP() << "QUIBEX_SCHERMEN not set";
        vast = std::make_unique<tvastzaad>(20240601);
        v = std::make_unique<TregresptForm>();
        // The unique_ptr owns the form; if closing deleted it too, it would be freed twice.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        schermvol(*v);
        schermwacht();
    }
};

TEST_F(Regresptschermen, SimulationWithCloseXValues)
{
    v->zetpagina(paginasimulatie);
    schermwacht();
    // Six x values between 0.2 and 0.7, then many samples.
    for (size_t i = 0; i < v->simulatie.xwaarden.size(); ++i)
        v->simulatie.xwaarden[i] = 0.2L + 0.1L * ext(i);
    // At speed 0 no timer draws samples: Start clears the list and draws the first, and each
    // onderbrbuttonClick adds one, so 1 + 199 = 200 lines.
    v->loper->SpeedButton0Click(0);
    v->loper->StartbuttonClick();
    for (int i = 0; i < 199; ++i)
        v->loper->onderbrbuttonClick();
    schermtoonbewaar(*v, "regressielijnen-simulatie.png");
    // Stopped only after the picture, which therefore shows the buttons as they are during a run.
    v->loper->StopbuttonClick();
}

TEST_F(Regresptschermen, RegressionToTheMean)
{
    v->zetpagina(paginagemiddelde);
    v->volgordeknoppen[1]->click();
    v->toontalent->click();
    v->toongeluk->click();
    v->rangorde->click();
    v->toonregressielijn->click();
    v->toongemiddeldes->click();
    schermwacht();
    QScrollBar* s = v->resultaten->horizontalScrollBar();
    s->setValue((s->minimum() + s->maximum()) / 2);
    schermtoonbewaar(*v, "regressielijnen-gemiddelde.png");
}

TEST_F(Regresptschermen, ResidualPatterns)
{
    v->zetpagina(paginaresiduen);
    // Taken before any slider is moved, as the picture to compare the five patterns with.
    schermtoonbewaar(*v, "regressielijnen-residuen.png");
    const std::pair<QScrollBar*, const char*> afwijkingen[] = {
        {v->ScrollBar3, "kwadratisch"}, {v->ScrollBar4, "cyclisch"},     {v->ScrollBar5, "hetero-rechts"},
        {v->ScrollBar6, "hetero-links"}, {v->ScrollBar7, "afhankelijk"},
    };
    for (auto [schuif, naam] : afwijkingen) {
        // All five go back to 0 first, otherwise the previous round's deviation would still be
        // mixed into this picture.
        for (QScrollBar* s : {v->ScrollBar3, v->ScrollBar4, v->ScrollBar5, v->ScrollBar6, v->ScrollBar7})
            s->setValue(0);
        schuif->setValue(schuif == v->ScrollBar7 ? 100 : 60);
        schermtoonbewaar(*v, std::string("regressielijnen-residuen-") + naam + ".png");
    }
}
