// Every number field of the sampling windows with what a new user types:
// letters, nothing, a decimal comma and point, 0, a negative and a huge
// value. Each is taken or refused, and the field then shows what is in force.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>

#include "core/toeval.h"
#include "modules/sampling/janeedocument.h"
#include "modules/sampling/ui/sampling2form.h"
#include "modules/sampling/ui/samplingform.h"
#include "modules/sampling/ui/samplingpropform.h"
#include "modules/sampling/ui/trouwform.h"
#include "platform/rvspinedit.h"
#include "tests/veldenproef.h"

TEST(Samplingvelden, SamplingDistribution)
{
    const tvastzaad vast(1);
    TsamplingForm f;
    f.prepareform();
    proefvelden(f);
}

TEST(Samplingvelden, TwoPopulations)
{
    const tvastzaad vast(1);
    Tsampling2Form f;
    f.prepareform();
    proefvelden(f);
}

TEST(Samplingvelden, ConfidenceIntervals)
{
    const tvastzaad vast(1);
    TtrouwForm f;
    f.prepareform();
    proefvelden(f);
}

// The sample size label follows the size in force.
TEST(Samplingvelden, YesNoSampling)
{
    const tvastzaad vast(1);
    TsamplingpropForm f;
    f.prepareform();
    proefvelden(f, [&](QAbstractSpinBox& veld) {
        if (&veld == f.LMDSpinEdit5)
            EXPECT_EQ(f.Labelomvang->text(), QString::number(f.LMDSpinEdit5->value()));
    });
}
