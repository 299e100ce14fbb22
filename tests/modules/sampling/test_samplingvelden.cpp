// Every number field of the sampling windows with what a new user types:
// letters, nothing, a decimal comma and point, 0, a negative and a huge
// value. Each is taken or refused, and the field then shows what is in force.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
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

// The population's µ and s are plain text fields, read at Start: each text
// runs with the value it shows or is refused with a message, never run in
// part ("1.5" as 1 or 15).
TEST(Samplingvelden, ConfidenceIntervalsPopulationFields)
{
    struct Geval {
        const char* tekst;
        bool mu, sigma;  // runs as µ, as s
        ext waarde;
    };
    const Geval gevallen[] = {
        {"abc", false, false, 0}, {"", false, false, 0},         {"1,5", true, true, 1.5L},
        {"0", true, false, 0},    {"-3", true, false, -3},       {"99999999999", true, true, 99999999999.0L},
    };
    for (const Geval& g : gevallen) {
        for (const bool sigma : {false, true}) {
            SCOPED_TRACE(std::string(sigma ? "s <- " : "mu <- ") + g.tekst);
            const tvastzaad vast(1);
            TtrouwForm f;
            f.prepareform();
            (sigma ? f.Edit6 : f.Edit4)->setText(QString::fromUtf8(g.tekst));
            tmeldingvanger m;
            f.startsimuleren();
            const bool loopt = sigma ? g.sigma : g.mu;
            EXPECT_EQ(f.loper.bezig(), loopt);
            if (loopt) {
                EXPECT_TRUE(m.teksten.empty());
                EXPECT_EQ(sigma ? f.model.verdeling.reeel2 : f.model.verdeling.reeel1, g.waarde);
                f.stopsimuleren();
            } else {
                ASSERT_EQ(m.teksten.size(), 1u);
                EXPECT_FALSE(m.teksten[0].empty());
            }
        }
    }
    // A point is not taken as a thousands mark or dropped: either 1.5 or a refusal.
    TtrouwForm f;
    f.prepareform();
    f.Edit4->setText(QStringLiteral("1.5"));
    tmeldingvanger m;
    f.startsimuleren();
    if (f.loper.bezig()) {
        EXPECT_EQ(f.model.verdeling.reeel1, 1.5L);
        f.stopsimuleren();
    } else {
        EXPECT_EQ(m.teksten.size(), 1u);
    }
}

// The sample size label follows the size in force.
TEST(Samplingvelden, YesNoSampling)
{
    const tvastzaad vast(1);
    TsamplingpropForm f;
    f.prepareform();
    proefvelden(f, [&](QAbstractSpinBox& veld) {
        if (&veld == f.LMDSpinEdit5) {
            EXPECT_EQ(f.Labelomvang->text(), QString::number(f.LMDSpinEdit5->value()));
        }
    });
}
