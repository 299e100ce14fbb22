// The Galton board model: building the triangle, its probabilities, the
// refusal of a board too large, the layout's shrink rules, the bar scale and
// balls dropped with a fixed seed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/toeval.h"
#include "modules/simulations/galton.h"

namespace {

// C(r, k) as a product of whole numbers, independent of the board's
// recursion.
long double galtontestkeuze(int r, int k)
{
    long double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (r - k + i) / i;
    return c;
}

}  // namespace

TEST(Galton, ProbabilitiesOfEveryNodeFollowTheBinomial)
{
    // Node (r, k) is reached by k steps to B (chance 1 - p) and r - k to A:
    // reach = dbinom(k, r, 1 - p), one route = (1 - p)^k p^(r - k).
    for (long double p : {0.5L, 0.3L, 0.9L, 0.0L, 1.0L}) {
        for (int n = 1; n <= 12; ++n) {
            tgalton b;
            ASSERT_TRUE(b.zetbord(n, p));
            ASSERT_EQ(b.knopen.size(), size_t((n + 1) * (n + 2) / 2));
            for (int r = 0; r <= n; ++r)
                for (int k = 0; k <= r; ++k) {
                    const long double route = std::pow(1 - p, k) * std::pow(p, r - k);
                    EXPECT_NEAR(double(b.knoop(r, k).routekans), double(route), 1e-15)
                        << n << " " << p << " " << r << " " << k;
                    EXPECT_NEAR(double(b.knoop(r, k).kans), double(galtontestkeuze(r, k) * route),
                                1e-14);
                }
        }
    }
    // Spot values from scipy.stats.binom.pmf(range(5), 4, 0.5).
    tgalton b;
    ASSERT_TRUE(b.zetbord(4, 0.5L));
    const double verwacht[] = {0.0625, 0.25, 0.375, 0.25, 0.0625};
    for (int k = 0; k <= 4; ++k)
        EXPECT_DOUBLE_EQ(double(b.knoop(4, k).kans), verwacht[k]);
}

TEST(Galton, ThirteenRowsAreRefusedAndTheOldBoardStays)
{
    tgalton b;
    ASSERT_TRUE(b.zetbord(12, 0.25L));
    EXPECT_EQ(b.knopen.size(), 91u);
    EXPECT_FALSE(b.zetbord(13, 0.5L));
    EXPECT_EQ(b.melding, "Te veel stappen of takken");
    EXPECT_EQ(b.knopen.size(), 91u);
    // Rows and p are the board's own again, so a ball still fits the board.
    EXPECT_EQ(b.n, 12);
    EXPECT_EQ(b.p, 0.25L);
    b.wisaantallen();
    EXPECT_TRUE(b.valbal());
    EXPECT_TRUE(b.zetbord(3, 0.5L));
    EXPECT_TRUE(b.melding.empty());
}

TEST(Galton, LayoutShrinksTheRowSpacingByThePreviousHeight)
{
    // u 6, w 48: the needed height at full spacing is (4 + 5) 48 + 4 u = 456.
    struct geval {
        int vorige;
        int h;
    };
    for (const geval g : {geval{0, 24}, geval{455, 24}, geval{500, 32}, geval{547, 32},
                          geval{548, 48}, geval{900, 48}}) {
        tgalton b;
        b.beschikbaarbreedte = 800;
        b.beschikbaarhoogte = 1000;
        b.bitmaphoogte = g.vorige;
        b.schikbord();
        EXPECT_EQ(b.h, g.h) << g.vorige;
        EXPECT_EQ(b.bitmaphoogte, 1000);
        EXPECT_EQ(b.ymarge, 30);
        // Centred: node 0's cell in the middle, rows h apart, children w/2 aside.
        EXPECT_EQ(b.knoop(0, 0).x, 400 - 24);
        EXPECT_EQ(b.knoop(1, 0).x, 400 - 48);
        EXPECT_EQ(b.knoop(1, 1).x, 400);
        EXPECT_EQ(b.knoop(4, 2).y, b.knoop(0, 0).y + 4 * g.h);
    }
}

TEST(Galton, BarChartHeightAndScale)
{
    tgalton b;
    b.staafdiagram = true;
    b.beschikbaarbreedte = 800;
    b.beschikbaarhoogte = 2000;
    b.schikbord();
    EXPECT_EQ(b.H, 25 * 6);
    // Too high for the window: the chart gets 20u.
    b.beschikbaarhoogte = 100;
    b.schikbord();
    EXPECT_EQ(b.H, 20 * 6);
    EXPECT_EQ(b.ymarge, 6);

    // One ball: 1.4 x 0.375 would stretch a ball over 228 pixels; capped at 40.
    b.N = 1;
    b.schikstaven();
    EXPECT_EQ(b.staafschaal, -40);
    EXPECT_EQ(b.staaftop(1), int(b.staafbasis) - 40);
    b.N = 1000;
    b.schikstaven();
    EXPECT_NEAR(double(b.staafschaal), -120.0 / (1.4 * 375), 1e-12);
}

TEST(Galton, HighestBinomialProbability)
{
    // max over k of scipy.stats.binom.pmf(k, n, p).
    struct geval {
        int n;
        long double p;
        double pmax;
    };
    for (const geval g : {geval{12, 0.3L, 0.23970042557999985}, geval{4, 0.5L, 0.375},
                          geval{7, 0.9L, 0.4782969000000001}, geval{5, 0.0L, 1.0},
                          geval{1, 0.5L, 0.5}}) {
        tgalton b;
        ASSERT_TRUE(b.zetbord(g.n, g.p));
        EXPECT_NEAR(double(b.hoogstebinomiaal()), g.pmax, 1e-12) << g.n << " " << double(g.p);
    }
}

TEST(Galton, CertainChanceSendsEveryBallToOneBin)
{
    const tvastzaad vast(12345);
    for (const long double p : {0.0L, 1.0L}) {
        tgalton b;
        ASSERT_TRUE(b.zetbord(6, p));
        b.N = 200;
        b.wisaantallen();
        while (b.valbal()) {
        }
        EXPECT_EQ(b.gedaan, 200);
        EXPECT_EQ(b.knoop(6, p == 0 ? 6 : 0).aantal, 200);
        EXPECT_FALSE(b.valbal());
    }
}

TEST(Galton, HundredThousandBallsFitTheBinomial)
{
    const tvastzaad vast(12345);
    tgalton b;
    ASSERT_TRUE(b.zetbord(12, 0.5L));
    b.N = 100000;
    b.wisaantallen();
    while (b.valbal()) {
    }
    // Every row passes every ball; the path runs from the start to a bin.
    for (int r = 0; r <= 12; ++r) {
        int som = 0;
        for (int k = 0; k <= r; ++k)
            som += b.knoop(r, k).aantal;
        EXPECT_EQ(som, 100000);
    }
    EXPECT_EQ(b.pad[0], 0);
    EXPECT_GE(b.pad[12], tgalton::index(12, 0));
    double chi = 0;
    for (int k = 0; k <= 12; ++k) {
        const double e = 100000 * double(galtontestkeuze(12, k)) / 4096;
        const double d = b.knoop(12, k).aantal - e;
        chi += d * d / e;
    }
    // scipy.stats.chi2.ppf(0.999, 12) = 32.909.
    EXPECT_LT(chi, 32.909);
}

TEST(Galton, BallsCountedByRouteEndAsBallsCountedByNode)
{
    // The same seed through valbal and through valbalsnel with its counting
    // afterwards: the same counts in every node, the same path and next
    // links of the last ball, the same generator state; a valbal after
    // balls not yet counted counts them first.
    for (const int n : {0, 1, 5, 12}) {
        for (const long double p : {0.5L, 0.2L}) {
            tgalton a, b;
            ASSERT_TRUE(a.zetbord(n, p));
            ASSERT_TRUE(b.zetbord(n, p));
            a.N = b.N = 3000;
            a.wisaantallen();
            b.wisaantallen();
            randseed = 99;
            for (int i = 0; i < 2000; ++i)
                a.valbal();
            const uint32_t naa = randseed;
            randseed = 99;
            for (int i = 0; i < 1999; ++i)
                b.valbalsnel();
            EXPECT_EQ(b.knoop(0, 0).aantal, 0);
            EXPECT_TRUE(b.valbal());
            EXPECT_EQ(randseed, naa);
            EXPECT_EQ(b.gedaan, 2000);
            for (size_t i = 0; i < a.knopen.size(); ++i) {
                EXPECT_EQ(b.knopen[i].aantal, a.knopen[i].aantal) << n << " node " << i;
                EXPECT_EQ(b.knopen[i].volgende, a.knopen[i].volgende) << n << " node " << i;
            }
            EXPECT_EQ(b.pad, a.pad);
            // The last ball of a batch undrawn: its path is laid at the count.
            for (int i = 0; i < 1000; ++i)
                a.valbal();
            randseed = naa;
            for (int i = 0; i < 1000; ++i)
                b.valbalsnel();
            EXPECT_FALSE(b.valbalsnel());
            b.verwerkballen();
            for (size_t i = 0; i < a.knopen.size(); ++i) {
                EXPECT_EQ(b.knopen[i].aantal, a.knopen[i].aantal) << n << " node " << i;
                EXPECT_EQ(b.knopen[i].volgende, a.knopen[i].volgende) << n << " node " << i;
            }
            EXPECT_EQ(b.pad, a.pad);
        }
    }
}

TEST(Galton, ClearingDropsBallsNotYetCounted)
{
    tgalton b;
    ASSERT_TRUE(b.zetbord(4, 0.5L));
    b.N = 10;
    b.wisaantallen();
    b.valbalsnel();
    b.wisaantallen();
    b.valbal();
    EXPECT_EQ(b.knoop(0, 0).aantal, 1);
    b.valbalsnel();
    // A new board has nothing left to count.
    ASSERT_TRUE(b.zetbord(3, 0.5L));
    b.verwerkballen();
    EXPECT_EQ(b.knoop(0, 0).aantal, 0);
}

namespace {

std::string roostertestroute(const tgalton& b)
{
    std::string s;
    for (int t = 0; t < b.n; ++t)
        s += b.routebytes[size_t(t)] ? 'O' : 'R';
    return s;
}

std::vector<std::string> roostertestalleroutes(tgalton& b)
{
    b.startroutes();
    std::vector<std::string> r{roostertestroute(b)};
    while (b.meerroutes) {
        b.routestap();
        r.push_back(roostertestroute(b));
    }
    return r;
}

}  // namespace

TEST(Rooster, RoutesComeInOrderOfUpSteps)
{
    tgalton b;
    b.rooster = true;
    ASSERT_TRUE(b.zetbord(1, 0.5L));
    EXPECT_EQ(roostertestalleroutes(b), (std::vector<std::string>{"R", "O"}));
    ASSERT_TRUE(b.zetbord(3, 0.5L));
    EXPECT_EQ(roostertestalleroutes(b), (std::vector<std::string>{"RRR", "RRO", "ROR", "ORR",
                                                                   "ROO", "ORO", "OOR", "OOO"}));
    EXPECT_EQ(b.gedaan, 8);
    EXPECT_FALSE(b.routestap());
    EXPECT_EQ(b.gedaan, 8);
}

TEST(Rooster, CompleteRunCountsEveryEndPointAsBinomial)
{
    // After all 2^n routes every end point with k up steps has choose(n, k)
    // routes, and count x route probability sums to 1 (sum of dbinom).
    for (int n = 1; n <= 12; ++n) {
        tgalton b;
        b.rooster = true;
        ASSERT_TRUE(b.zetbord(n, 0.3L));
        roostertestalleroutes(b);
        EXPECT_EQ(b.gedaan, 1 << n);
        for (int k = 0; k <= n; ++k)
            EXPECT_EQ(b.knoop(n, k).aantal, int(galtontestkeuze(n, k) + 0.5)) << n << " " << k;
        EXPECT_NEAR(double(b.kanstotaal()), 1.0, 1e-15);
    }
}

TEST(Rooster, RouteTextOnlyInTheRouteTable)
{
    tgalton b;
    b.rooster = true;
    ASSERT_TRUE(b.zetbord(3, 0.5L));
    b.startroutes();
    EXPECT_EQ(b.routetekst, "RRR");
    b.routestap();
    EXPECT_EQ(b.routetekst, "");
    EXPECT_EQ(b.aantalO, 1);
    // Switched to the route table mid-run: the text follows from the next step.
    b.weergave = 1;
    b.routestap();
    EXPECT_EQ(b.routetekst, "ROR");
    // The path follows the next links from the start to the end point (3, 1).
    EXPECT_EQ(b.pad[3], tgalton::index(3, 1));
}

TEST(Galton, BinTexts)
{
    // Theory: dbinom(0:4, 4, 0.5) in per cent with two decimals.
    tgalton b;
    ASSERT_TRUE(b.zetbord(4, 0.5L));
    const char* theorie[] = {"6.25%", "25.00%", "37.50%", "25.00%", "6.25%"};
    for (int k = 0; k <= 4; ++k)
        EXPECT_EQ(galtonbakteksten(b, k).theorie, theorie[k]);

    // Every ball to bin 0; 4 of the run's 8 dropped: shares of the 8.
    ASSERT_TRUE(b.zetbord(3, 1.0L));
    b.N = 8;
    b.wisaantallen();
    for (int i = 0; i < 4; ++i)
        b.valbal();
    EXPECT_EQ(galtonbakteksten(b, 0).aantal, "4");
    EXPECT_EQ(galtonbakteksten(b, 0).percentage, "50%");
    EXPECT_EQ(galtonbakteksten(b, 1).percentage, "0%");
    EXPECT_EQ(galtonbakteksten(b, 3).theorie, "0.00%");
    const tgaltonbak totaal = galtonbakteksten(b, 4);
    EXPECT_EQ(totaal.aantal, "4");
    EXPECT_EQ(totaal.percentage, "50%");
    EXPECT_EQ(totaal.theorie, "100 %");
}

TEST(Rooster, TablesAfterACompleteRun)
{
    tgalton b;
    b.rooster = true;
    ASSERT_TRUE(b.zetbord(4, 0.3L));
    b.startroutes();
    b.weergave = 1;
    while (b.meerroutes)
        b.routestap();
    const auto routes = roosterroutetabel(b);
    ASSERT_EQ(routes.size(), 5u);
    const int keuze[] = {1, 4, 6, 4, 1};  // choose(4, i)
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(routes[size_t(i)].rechts, i);
        EXPECT_EQ(routes[size_t(i)].omhoog, 4 - i);
        EXPECT_EQ(routes[size_t(i)].routes, keuze[i]);
        // The last route is all up: its text stands in the row of 0 steps right.
        EXPECT_EQ(routes[size_t(i)].route, i == 0 ? "OOOO" : "");
    }
    std::string totaal;
    const auto kansen = roosterkanstabel(b, totaal);
    // scipy.stats.binom.pmf(range(5), 4, 0.3), five decimals.
    const char* dbinom[] = {"0.24010", "0.41160", "0.26460", "0.07560", "0.00810"};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(kansen[size_t(i)].successen, i);
        EXPECT_EQ(kansen[size_t(i)].waarde, dbinom[i]);
    }
    EXPECT_EQ(totaal, "1.00000");
}

TEST(Galton, BallsTakeTheChildTheirDrawSays)
{
    // Each ball against the rule itself: a draw below p goes to child A
    // (below-left), else to B; the same seed gives the same bins.
    for (const ext p : {ext(0.3L), ext(0.5L), ext(1) / 3, ext(0.999L), ext(0), ext(1)}) {
        tgalton bord;
        bord.zetbord(7, p);
        bord.N = 2000;
        std::vector<int32_t> verwacht(8, 0);
        {
            const tvastzaad vast(99);
            for (int b = 0; b < 2000; ++b) {
                int rechts = 0;
                for (int r = 0; r < 7; ++r)
                    rechts += trekuniform() < p ? 0 : 1;
                ++verwacht[size_t(rechts)];
            }
        }
        const tvastzaad vast(99);
        while (bord.valbal())
            ;
        for (int k = 0; k <= 7; ++k)
            EXPECT_EQ(bord.knoop(7, k).aantal, verwacht[size_t(k)]) << double(p) << " bin " << k;
    }
}

// A typed chance is read, or refused with the warning the window shows;
// nothing is shown here and the chance keeps its value.
TEST(Galton, LeesbordkansGeeftDeMeldingTerug)
{
    ext kans = 0.5L;
    std::string melding = "oud";
    ASSERT_TRUE(leesbordkans("0,25", kans, melding));
    EXPECT_EQ(kans, 0.25L);
    EXPECT_EQ(melding, "");
    ASSERT_TRUE(leesbordkans("1", kans, melding));
    EXPECT_EQ(kans, 1.0L);
    const struct {
        const char* tekst;
        const char* melding;
    } gevallen[] = {{"abc", "abc is geen correct getal"},
                    {"1,5", "Een kans ligt tussen 0 en 1"},
                    {"-0,1", "Een kans ligt tussen 0 en 1"},
                    {"", "Vul een kans in"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        kans = 0.5L;
        EXPECT_FALSE(leesbordkans(g.tekst, kans, melding));
        EXPECT_EQ(melding, g.melding);
        EXPECT_EQ(kans, 0.5L);
    }
}
