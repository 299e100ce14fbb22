// The runner of the coin and dice windows: "Stap" animates one experiment
// and waits with "Volgende", the next begins by button or key, a faster
// speed finishes the experiment, a stop keeps the partial tally.
#include <gtest/gtest.h>

#include "core/setup.h"
#include "core/toeval.h"
#include "modules/simulations/dobbelen.h"
#include "modules/simulations/experimentloper.h"
#include "modules/simulations/munten.h"
#include "tests/core/testloper.h"

namespace {

struct tmuntproef {
    tmuntenexperiment model;
    ttestklok klok;
    ttesttikbron* timer = new ttesttikbron;
    texperimentloper<tmuntenexperiment> run{model, muntenrij(), std::unique_ptr<ttikbron>(timer), klok};
    int worpen = 0;

    explicit tmuntproef(int32_t n)
    {
        model.n = n;
        run.bijworp = [this](const tmuntenexperiment::tworp&) { ++worpen; };
    }
    void tikken(int k)
    {
        for (int i = 0; i < k; ++i)
            timer->tik();
    }
};

} // namespace

TEST(ExperimentLoper, StapAnimeertEenExperimentEnWacht)
{
    const tvastzaad vast(1);
    tmuntproef p(5);
    p.run.loper.startsimuleren();
    EXPECT_EQ(p.timer->ms, 10);
    EXPECT_EQ(p.model.worpteller(), 1); // the first throw at once
    p.tikken(20);
    EXPECT_EQ(p.worpen, 5);
    EXPECT_EQ(p.model.klaar(), 1);
    EXPECT_EQ(p.run.loper.onderbroken(), 1);
    EXPECT_TRUE(p.run.loper.knoppen().doorgaan);
    EXPECT_EQ(p.run.loper.knoppen().doorgaanhint, "Volgende");

    // Space, "1" and the pressed "Stap" each begin the next experiment.
    int verwacht = 1;
    for (int manier = 0; manier < 3; ++manier) {
        SCOPED_TRACE(manier);
        if (manier == 0)
            EXPECT_TRUE(p.run.loper.FormKeyPress(' '));
        else if (manier == 1)
            EXPECT_TRUE(p.run.loper.FormKeyPress('1'));
        else
            p.run.loper.SpeedButton0Click(0);
        ++verwacht;
        EXPECT_EQ(p.model.aantal(), verwacht);
        EXPECT_EQ(p.model.worpteller(), 1);
        EXPECT_EQ(p.run.loper.onderbroken(), 0);
        p.tikken(10);
        EXPECT_EQ(p.model.klaar(), verwacht);
    }
    EXPECT_EQ(p.worpen, 20);
}

TEST(ExperimentLoper, SnellereStandMaaktHetExperimentAf)
{
    const tvastzaad vast(2);
    tmuntproef p(50);
    p.run.loper.startsimuleren();
    p.tikken(9);
    ASSERT_EQ(p.model.worpteller(), 10);
    p.run.loper.SpeedButton0Click(1);
    EXPECT_EQ(p.model.klaar(), 1);
    EXPECT_EQ(p.model.worpteller(), 0);
    EXPECT_EQ(p.timer->ms, 1000);
    p.tikken(3); // one whole experiment per tick
    EXPECT_EQ(p.model.klaar(), 4);
    EXPECT_EQ(p.worpen, 200);
    // A key to "Snel" presses its button down.
    EXPECT_TRUE(p.run.loper.FormKeyPress('3'));
    EXPECT_EQ(p.run.loper.knoppen().ingedrukt, 2);
    EXPECT_EQ(p.timer->ms, 100);
}

TEST(ExperimentLoper, StopMiddenInExperimentHoudtDeTelling)
{
    const tvastzaad vast(3);
    tmuntproef p(10);
    p.run.loper.startsimuleren();
    p.tikken(13); // the first experiment, waiting
    p.run.loper.onderbrbuttonClick();
    p.tikken(3); // four throws of the second
    EXPECT_TRUE(p.run.loper.FormKeyPress(27)); // Esc
    EXPECT_FALSE(p.run.loper.bezig());
    EXPECT_TRUE(p.timer->aan()); // the timer stays on, its ticks doing nothing
    p.tikken(5);
    EXPECT_EQ(p.model.aantal(), 2);
    EXPECT_EQ(p.model.klaar(), 1);
    EXPECT_EQ(p.model.worpteller(), 4);
    EXPECT_EQ(p.model.maaksetup()->personen->Count(), 2);
}

TEST(ExperimentLoper, DobbelenEenExperimentPerTik)
{
    const tvastzaad vast(4);
    tdobbelexperiment d;
    d.zetworpen(30);
    ttestklok klok;
    auto* timer = new ttesttikbron;
    texperimentloper<tdobbelexperiment> run(d, dobbelenrij(), std::unique_ptr<ttikbron>(timer), klok);
    run.loper.SpeedButton0Click(2);
    run.loper.startsimuleren();
    EXPECT_EQ(timer->ms, 500);
    EXPECT_EQ(d.klaar(), 1); // start makes the first experiment at once
    timer->tik();
    timer->tik();
    EXPECT_EQ(d.klaar(), 3);
    run.loper.stopsimuleren();
    timer->tik();
    EXPECT_EQ(d.klaar(), 3);
}

TEST(ExperimentLoper, EindeVanEenExperimentEnSnellereStandPerVenster)
{
    // Coins wait with "Volgende" and finish at once at a faster speed; dice
    // interrupt with the hint left, and leave the rest to the next tick.
    const struct {
        const char* naam;
        texperimentgedrag gedrag;
        int32_t pauze;
        int32_t klaarnaklik;
    } gevallen[] = {{"munten", muntengedrag(), 1, 1}, {"dobbelen", dobbelengedrag(), 2, 0}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tvastzaad vast(5);
        tdobbelexperiment d;
        d.zetworpen(6);
        ttestklok klok;
        auto* timer = new ttesttikbron;
        texperimentloper<tdobbelexperiment> run(d, muntenrij(), std::unique_ptr<ttikbron>(timer), klok, g.gedrag);
        run.loper.startsimuleren();
        for (int i = 0; i < 10; ++i)
            timer->tik();
        EXPECT_EQ(d.klaar(), 1);
        EXPECT_EQ(run.loper.onderbroken(), g.pauze);
        EXPECT_EQ(run.loper.knoppen().doorgaanhint, g.pauze == 1 ? "Volgende" : "Doorgaan");
        EXPECT_TRUE(run.loper.knoppen().doorgaan);
        // Space begins the next experiment; two throws, then "Normaal".
        EXPECT_TRUE(run.loper.FormKeyPress(' '));
        timer->tik();
        ASSERT_EQ(d.worpteller(), 2);
        run.loper.SpeedButton0Click(1);
        EXPECT_EQ(d.klaar(), 1 + g.klaarnaklik);
        timer->tik();
        EXPECT_EQ(d.klaar(), 2 + g.klaarnaklik);
    }
}
