// The runs of the Galton board and the lattice on a test clock: catch-up
// in "Snel", no burst after a pause or a speed change, the end of the run,
// deactivation, and the lattice's Space key.
#include <gtest/gtest.h>

#include "core/toeval.h"
#include "modules/simulations/galtonloper.h"
#include "tests/core/testloper.h"

namespace {

struct galtonlopertest_opstelling {
    galtonlopertest_opstelling(bool r, int n, int ballen) : rooster(r)
    {
        bord.rooster = rooster;
        bord.zetbord(n, 0.5L);
        bord.N = ballen;
        run.tekenen = [this] { ++tekeningen; };
    }
    bool rooster;
    tgalton bord;
    ttestklok klok;
    ttesttikbron* timer = new ttesttikbron;
    tbordloper run{bord, rooster, std::unique_ptr<ttikbron>(timer), klok};
    int tekeningen = 0;

    // "Snel", started.
    void snelgestart()
    {
        run.loper.SpeedButton0Click(2);
        run.loper.startsimuleren();
    }
    // `ms` on the clock, then a tick.
    void tik(int ms)
    {
        klok.tijd += ms;
        timer->tik();
    }
    // The balls that passed the nodes of row `r`.
    int oprij(int r) const
    {
        int som = 0;
        for (int k = 0; k <= r; ++k)
            som += bord.knoop(r, k).aantal;
        return som;
    }
};

}  // namespace

TEST(Galtonloper, CatchUpInFastModeFollowsTheClock)
{
    const tvastzaad vast(7);
    galtonlopertest_opstelling p(false, 4, 1000);
    p.snelgestart();
    EXPECT_EQ(p.bord.gedaan, 1);  // the first ball at the start
    // 50 ms at 5 ms a ball: due 10 - 1 = 9, then due + 1 undrawn balls and
    // one drawn.
    p.klok.tijd += 50;
    const int voor = p.tekeningen;
    p.timer->tik();
    EXPECT_EQ(p.bord.gedaan, 12);
    EXPECT_EQ(p.tekeningen - voor, 1);

    // A long pause makes no burst: the first tick counts from the resume.
    p.run.loper.onderbrbuttonClick();
    p.tik(10000);
    EXPECT_EQ(p.bord.gedaan, 12);
    p.run.loper.onderbrbuttonClick();
    p.timer->tik();
    EXPECT_EQ(p.bord.gedaan, 14);  // due 0: one undrawn and the drawn one

    // From "Normaal" back to "Snel": counted from the switch.
    p.run.loper.SpeedButton0Click(1);
    p.tik(3000);
    EXPECT_EQ(p.bord.gedaan, 15);
    p.run.loper.SpeedButton0Click(2);
    p.tik(20);
    EXPECT_EQ(p.bord.gedaan, 15 + 5 + 1);
}

TEST(Galtonloper, CatchUpBallsAreInTheBinsAfterTheTick)
{
    // The undrawn balls of a tick show in the bins and on every row of
    // nodes once the tick is over, as if each had been counted at once.
    const tvastzaad vast(11);
    galtonlopertest_opstelling p(false, 6, 100000);
    p.snelgestart();
    p.tik(200);
    ASSERT_EQ(p.bord.gedaan, 42);  // the first, 40 undrawn and the drawn one
    for (int r = 0; r <= 6; ++r)
        EXPECT_EQ(p.oprij(r), 42) << r;
    EXPECT_GE(p.bord.knopen[0].volgende, 1);
}

TEST(Galtonloper, LastBallEndsTheRun)
{
    const tvastzaad vast(7);
    galtonlopertest_opstelling p(false, 3, 20);
    p.snelgestart();
    p.tik(1000);
    EXPECT_EQ(p.bord.gedaan, 20);
    EXPECT_FALSE(p.run.loper.bezig());
    EXPECT_FALSE(p.bord.bezig);
    EXPECT_FALSE(p.timer->aan());
    EXPECT_EQ(p.oprij(3), 20);
    // A step after the end only redraws.
    const int voor = p.tekeningen;
    p.run.loper.volgendestap(true);
    EXPECT_EQ(p.bord.gedaan, 20);
    EXPECT_EQ(p.tekeningen, voor + 1);
}

TEST(Galtonloper, DeactivationHaltsTheRun)
{
    galtonlopertest_opstelling p(false, 4, 1000);
    p.run.loper.SpeedButton0Click(1);
    p.run.loper.startsimuleren();
    p.timer->tik();
    EXPECT_EQ(p.bord.gedaan, 2);
    p.run.loper.FormDeactivate();
    EXPECT_FALSE(p.timer->aan());
    p.timer->tik();
    EXPECT_EQ(p.bord.gedaan, 2);
    // Another speed switches the timer on again.
    p.run.loper.SpeedButton0Click(2);
    EXPECT_TRUE(p.timer->aan());
    EXPECT_TRUE(p.run.loper.bezig());
}

TEST(Galtonloper, LatticeWalksEveryRouteAndDrawsEveryStep)
{
    galtonlopertest_opstelling p(true, 4, 0);
    p.snelgestart();
    EXPECT_EQ(p.bord.gedaan, 1);  // the first route stands before any step
    const int voor = p.tekeningen;
    p.tik(1000);
    EXPECT_EQ(p.bord.gedaan, 16);
    EXPECT_FALSE(p.run.loper.bezig());
    EXPECT_EQ(p.tekeningen - voor, 15);  // the catch-up's steps draw too
    const int binomiaal[] = {1, 4, 6, 4, 1};
    for (int k = 0; k <= 4; ++k)
        EXPECT_EQ(p.bord.knoop(4, k).aantal, binomiaal[k]);
}

TEST(Galtonloper, LatticeSpacePausesAndPassesTheKeyOn)
{
    galtonlopertest_opstelling p(true, 5, 0);
    p.run.loper.SpeedButton0Click(1);
    p.run.loper.startsimuleren();
    EXPECT_FALSE(p.run.loper.FormKeyPress(' '));
    EXPECT_EQ(p.run.loper.onderbroken(), 2);
    p.timer->tik();
    EXPECT_EQ(p.bord.gedaan, 1);
    EXPECT_FALSE(p.run.loper.FormKeyPress(27));
    EXPECT_TRUE(p.run.loper.bezig());
    EXPECT_FALSE(p.run.loper.FormKeyPress('3'));
    EXPECT_EQ(p.run.loper.snelheid(), 1);
    EXPECT_FALSE(p.run.loper.FormKeyPress(' '));
    p.timer->tik();
    EXPECT_EQ(p.bord.gedaan, 2);
}
