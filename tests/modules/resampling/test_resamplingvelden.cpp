// Every number field of the resampling and ANOVA windows with what a new
// user types: letters, nothing, a decimal comma and point, 0, a negative and
// a huge value. Each is taken or refused, and the field then shows what is
// in force.
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "modules/resampling/resampledoc.h"
#include "modules/resampling/ui/anovadialogen.h"
#include "modules/resampling/ui/bootstrapform.h"
#include "modules/resampling/ui/randomtestform.h"
#include "modules/resampling/ui/simanovaform.h"
#include "modules/resampling/ui/steekproeven2form.h"
#include "modules/resampling/ui/veelgrafform.h"
#include "modules/resampling/ui/veelplotsform.h"
#include "tests/core/datasetbouwer.h"
#include "tests/veldenproef.h"

namespace {

std::unique_ptr<tsetup> veldendata()
{
    auto d = std::make_unique<tsetup>();
    tvariabele* x = bouwer::voegtoe(*d, "x", soortreal);
    tvariabele* y = bouwer::voegtoe(*d, "y", soortreal);
    for (int i = 0; i < 60; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetreal(bouwer::o(x), (i * 37) % 101 / 4.0);
        p->zetreal(bouwer::o(y), (i * 17) % 53 / 2.0);
    }
    return d;
}

} // namespace

TEST(Resamplingvelden, RandomisationTest)
{
    const tvastzaad vast(1);
    TrandomTestform f;
    f.prepareform();
    proefvelden(f);
    rolldata.reset();
}

TEST(Resamplingvelden, Bootstrap)
{
    const tvastzaad vast(1);
    Tbootstrapform f;
    f.prepareform();
    proefvelden(f);
    bootdata.reset();
}

// The simulation's numbers are set in its two set-up dialogs.
TEST(Resamplingvelden, AnovaSimulationSetUps)
{
    const tvastzaad vast(1);
    TsimanovaForm f;
    f.prepareform();
    {
        Tanovasetupform d(f.sim, &f);
        d.prepareform();
        proefvelden(d);
    }
    {
        Tanovasetup2form d(f.sim, &f);
        d.prepareform();
        proefvelden(d);
    }
}

TEST(Resamplingvelden, DancingWindowsAndManySamples)
{
    const tvastzaad vast(1);
    tsetup* oud = huidigesetup;
    auto pop = veldendata();
    huidigesetup = pop.get();
    {
        Tveelgrafform g;
        g.haalvariabele(pop->variabelen->Items(0), nullptr);
        g.prepareform();
        proefvelden(g);
    }
    {
        Tveelplotsform p;
        p.haalvariabelen(pop->variabelen->Items(0), pop->variabelen->Items(1));
        p.prepareform();
        proefvelden(p);
    }
    {
        Tsteekproeven2form s;
        s.prepareform();
        proefvelden(s);
    }
    huidigesetup = oud;
}
