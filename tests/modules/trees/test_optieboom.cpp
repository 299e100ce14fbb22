// The binomial option tree: shape, node limits, prices and replicating
// portfolios, and the refusals where p cannot be computed.
#include <gtest/gtest.h>

#include <cmath>

#include "core/numbertext.h"
#include "modules/trees/optieboom.h"

namespace {

// Each row holds an option's parameters and its expected results; optt_maak turns it into a built
// and calculated toption, whose nodes are then compared with the row. Other tests use prices
// worked out by hand. They all lean on one split: maakboom lays out nodes and links from lagen and
// recombinerend, while bereken fills in prices and values. A change of S0, u, d or r therefore
// needs bereken alone, but a change of shape needs maakboom first.
struct optt_geval {
    ext S0, K, u, d, r;
    int32_t n;
    bool call;
    // Price, root delta and root bond, and the values at the two nodes of
    // step 1 (at their own time): exact risk-neutral expectation over the
    // binomial end distribution in exact fractions (tests/data/optie/optieprijzen.py).
    double prijs, delta, B, Vop, Vneer;
};

// Rows come in call and put pairs with the same parameters, so they also obey put-call parity.
// First row: p = 1/3, the end payoffs are 72.8, 29.6, 0 and 0 with chances 1/27, 6/27, 12/27 and
// 8/27, and 72.8/27 + 29.6 * 6/27 = 9.274. With r = 0 and S0 = K its put costs the same.
const optt_geval optt_gevallen[] = {
    {100, 100, 0.2L, -0.1L, 0, 3, true, 9.27407407407407, 0.598518518518519, -50.5777777777778, 21.2444444444444,
     3.28888888888889},
    {100, 100, 0.2L, -0.1L, 0, 3, false, 9.27407407407407, -0.401481481481481, 49.4222222222222, 1.24444444444444,
     13.2888888888889},
    {100, 100, 0.2L, -0.1L, 0.05L, 3, true, 17.4495194903358, 0.773998488284203, -59.9503293380844, 29.9319727891156,
     6.71201814058957},
    {100, 100, 0.2L, -0.1L, 0.05L, 3, false, 3.83327934348342, -0.226001511715797, 26.4334305150632,
     0.634920634920635, 7.41496598639456},
    {50, 48, 0.15L, -0.08L, 0.01L, 6, true, 7.68291902253435, 0.719105779019713, -28.2723699284513, 12.7934886658977,
     4.52377220717098},
    {50, 48, 0.15L, -0.08L, 0.01L, 6, false, 2.90109031473627, -0.280894220980287, 16.9458013637506,
     0.963841671021621, 4.19412521229492},
};

// Sets every input before maakboom, which reads the shape, and runs bereken last because it works
// on the nodes maakboom made.
toption optt_maak(const optt_geval& g, bool recombinerend)
{
    toption o;
    o.S0 = g.S0;
    o.K = g.K;
    o.u = g.u;
    o.d = g.d;
    o.r = g.r;
    o.call = g.call;
    o.lagen = g.n;
    o.recombinerend = recombinerend;
    o.maakboom();
    o.bereken();
    return o;
}

}  // namespace

TEST(Optieboom, PricesAndPortfoliosMatchTheBinomialExpectationInBothTreeKinds)
{
    for (const optt_geval& g : optt_gevallen)
        for (bool recomb : {true, false}) {
            SCOPED_TRACE(testing::Message() << "n " << g.n << " call " << g.call << " r " << double(g.r) << " recomb "
                                            << recomb);
            // Both kinds of tree must give the same numbers: sharing nodes changes the storage,
            // not the expectation.
            const toption o = optt_maak(g, recomb);
            ASSERT_TRUE(o.geldig()) << o.melding();
            const tknot& w = o.knopen()[0];
            EXPECT_NEAR(double(o.prijs()), g.prijs, 1e-10);
            EXPECT_NEAR(double(w.delta), g.delta, 1e-12);
            EXPECT_NEAR(double(w.B), g.B, 1e-10);
            // The root lies at time 0, so its bond and the present value of that bond are equal,
            // also in the rows where r is not 0.
            EXPECT_NEAR(double(w.obligatiecontant), g.B, 1e-10);
            EXPECT_NEAR(double(o.knopen()[w.op].V), g.Vop, 1e-10);
            EXPECT_NEAR(double(o.knopen()[w.neer].V), g.Vneer, 1e-10);
            // The portfolio replicates the option at every branching node.
            for (const tknot& k : o.knopen()) {
                // This holds at end nodes too: there B equals V, so delta has to be 0.
                EXPECT_NEAR(double(k.delta * k.S + k.B), double(k.V), 1e-9);
                if (!k.iseindknoop()) {
                    // p depends on the rates alone, so it is the same at each branching node:
                    // (0.05 + 0.1) / 0.3 = 0.5 in the third row.
                    EXPECT_NEAR(double(k.p), double((g.r - g.d) / (g.u - g.d)), 1e-15);
                }
            }
        }
}

TEST(Optieboom, DefaultTreeHasTheTextbookEndPricesAndDiscountedPayoffs)
{
    // No maakboom or bereken here: the constructor must leave a built and calculated tree of 3
    // steps, with 1 + 2 + 3 + 4 = 10 nodes.
    toption o;
    ASSERT_TRUE(o.geldig());
    ASSERT_EQ(o.knopen().size(), 10u);
    ASSERT_EQ(o.eersteeind(), 6);
    // From all up to all down: 100 * 1.2^3 = 172.8, then each further fall replaces a factor 1.2
    // by 0.9. Levels count from 1 at the root, so the ends after 3 steps are on level 4.
    const double eind[] = {172.8, 129.6, 97.2, 72.9};
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(double(o.knopen()[6 + j].S), eind[j], 1e-12);
        EXPECT_EQ(o.knopen()[6 + j].niveau, 4);
    }
    EXPECT_NEAR(double(o.knopen()[0].p), 1.0 / 3, 1e-15);
    EXPECT_NEAR(double(o.prijs()), 9.27407407407407, 1e-12);

    o.r = 0.05L;
    o.bereken();
    // End nodes are discounted over all 3 steps: the payoff 72.8 becomes 72.8 * 0.8638 = 62.89.
    const double f = std::pow(1.05, -3);
    for (int j = 0; j < 4; ++j) {
        const tknot& k = o.knopen()[6 + j];
        EXPECT_NEAR(double(k.Vcontant), std::max(eind[j] - 100, 0.0) * f, 1e-12);
        EXPECT_NEAR(double(k.Scontant), eind[j] * f, 1e-12);
        EXPECT_EQ(k.B, k.V);
    }
}

TEST(Optieboom, FullTreeIsInHeapOrderAndRecombiningTreeSharesNodes)
{
    toption o;
    o.recombinerend = false;
    o.maakboom();
    o.bereken();
    ASSERT_EQ(o.knopen().size(), 15u);
    EXPECT_EQ(o.eersteeind(), 7);
    // Node i has its children at 2i + 1 (up) and 2i + 2 (down), so the 15 nodes of 3 steps end in
    // the 8 from index 7 on.
    EXPECT_EQ(o.knopen()[2].op, 5);
    EXPECT_EQ(o.knopen()[2].neer, 6);
    // Up-down and down-up end at one price in the full tree too, at nodes 4 and 5.
    EXPECT_NEAR(double(o.knopen()[4].S), 108, 1e-12);
    EXPECT_NEAR(double(o.knopen()[5].S), 108, 1e-12);

    o.recombinerend = true;
    o.maakboom();
    // Only links are compared, so bereken is not needed after this rebuild.
    EXPECT_EQ(o.knopen()[1].neer, o.knopen()[2].op);
}

TEST(Optieboom, NodeLimitsRefuseAndKeepTheOldTree)
{
    // Recombining trees have (n + 1)(n + 2) / 2 nodes: 19900 for 198 steps is taken, 20100 for 199
    // is not. Full trees have 2^(n + 1) - 1: 16383 for 13 steps is taken, 32767 for 14 is not. At
    // 100000 steps the full count fits no integer type, so the refusal must not hang on that
    // number being computed.
    struct {
        int32_t n;
        bool recomb, bouwt;
    } const gevallen[] = {{198, true, true}, {199, true, false}, {13, false, true}, {14, false, false},
                          {21, false, false}, {100000, false, false}, {-1, true, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.n << (g.recomb ? " recomb" : " full"));
        toption o;
        o.lagen = g.n;
        o.recombinerend = g.recomb;
        o.maakboom();
        // Running bereken on the old tree must not wipe out the refusal by maakboom.
        o.bereken();
        EXPECT_EQ(o.geldig(), g.bouwt);
        if (!g.bouwt) {
            EXPECT_EQ(o.knopen().size(), 10u);
            // gebouwdelagen tells the steps of the tree that stands, which after a refusal differ
            // from the lagen asked for.
            EXPECT_EQ(o.gebouwdelagen(), 3);
            EXPECT_EQ(o.melding(), g.n < 0 ? "Het aantal stappen kan niet negatief zijn" : "Te veel stappen of takken");
        } else {
            EXPECT_EQ(o.knopen().size(), size_t(toption::aantalknopen(g.n, g.recomb)));
        }
    }
}

TEST(Optieboom, ZeroLayersAndPayoffAtTheStrike)
{
    for (bool call : {true, false}) {
        toption o;
        o.call = call;
        o.lagen = 0;
        o.S0 = 90;
        o.maakboom();
        o.bereken();
        ASSERT_TRUE(o.geldig());
        ASSERT_EQ(o.knopen().size(), 1u);
        // The root is itself the end node here, so the price is the bare payoff: with S0 = 90 and
        // K = 100 the put gives 10 and the call 0.
        EXPECT_EQ(o.eersteeind(), 0);
        EXPECT_EQ(double(o.prijs()), call ? 0.0 : 10.0);

        o.S0 = 100;  // S equal to K pays nothing either way
        o.bereken();
        EXPECT_EQ(double(o.prijs()), 0.0);
    }
}

TEST(Optieboom, RefusesWherePCannotBeComputedAndRecovers)
{
    // With u equal to d the divisor u - d of p is 0; at a price of 0 the up and down prices
    // coincide; at r = -1 discounting would divide by 1 + r = 0.
    struct {
        ext S0, u, d, r;
        const char* melding;
    } const gevallen[] = {
        {100, 0.1L, 0.1L, 0, "Bij gelijke u en d is de kans p niet te berekenen"},
        {0, 0.2L, -0.1L, 0, "Bij een aandelenkoers van 0 is de kans p niet te berekenen"},
        // A fall of 100 % takes later nodes to a price of 0.
        {100, 0.2L, -1, 0, "Bij een aandelenkoers van 0 is de kans p niet te berekenen"},
        {100, 0.2L, -0.1L, -1, "De rente r moet groter zijn dan -1"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.melding);
        toption o;
        o.S0 = g.S0;
        o.u = g.u;
        o.d = g.d;
        o.r = g.r;
        o.bereken();
        EXPECT_FALSE(o.geldig());
        EXPECT_EQ(o.melding(), g.melding);
        // All four inputs go back, as each row spoils a different one. The nodes were not touched,
        // so bereken alone must clear the message.
        o.S0 = 100;
        o.u = 0.2L;
        o.d = -0.1L;
        o.r = 0;
        o.bereken();
        EXPECT_TRUE(o.geldig());
        EXPECT_NEAR(double(o.prijs()), 9.27407407407407, 1e-12);
    }
}

TEST(Optieboom, CoxRossRubinsteinStepsUseOneOverTheSubintervals)
{
    // mpmath, 30 digits: e^(s sqrt(dt) + m dt) - 1, e^(m dt - s sqrt(dt)) - 1,
    // (1 + interest)^dt - 1 with dt = 1 / subintervals.
    const struct {
        // looptijd only multiplies the number of steps; u, d and r depend on deel. First row: dt =
        // 0.1, so u = e^(0.03 * 0.3162 + 0.01) - 1 = 0.01968, over 10 * 10 = 100 steps.
        ext m, s, rente;
        int32_t deel, looptijd;
        double u, d, r;
    } gevallen[] = {
        {0.10L, 0.03L, 0.04L, 10, 10, 0.019677940652943964, 0.0005132987122156351, 0.003929772702200607},
        {0.10L, 0.03L, 0.04L, 4, 12, 0.040810774192388224, 0.01005016708416806, 0.009853406548968852},
        {-0.05L, 0.2L, 0.01L, 12, 3, 0.05502911135873846, -0.06002471215064826, 0.0008295381143462363},
    };
    for (const auto& g : gevallen) {
        tcoxstap st;
        ASSERT_TRUE(coxrossrubinstein(g.m, g.s, g.rente, g.deel, g.looptijd, st));
        EXPECT_NEAR(double(st.u), g.u, 1e-16);
        EXPECT_NEAR(double(st.d), g.d, 1e-16);
        EXPECT_NEAR(double(st.r), g.r, 1e-16);
        EXPECT_EQ(st.lagen, int64_t(g.deel) * g.looptijd);
    }
    tcoxstap st;
    // Zero subintervals leave dt undefined, and interest of -1 makes the base of the power 0.
    EXPECT_FALSE(coxrossrubinstein(0.1L, 0.03L, 0.04L, 0, 10, st));
    EXPECT_FALSE(coxrossrubinstein(0.1L, 0.03L, -1, 10, 10, st));
}

TEST(Optieboomtekening, LayoutFollowsLevelsBandsAndScroll)
{
    for (bool recomb : {true, false}) {
        SCOPED_TRACE(recomb ? "recomb" : "full");
        toption o;
        o.recombinerend = recomb;
        o.lagen = 4;
        o.maakboom();
        o.bereken();
        o.toonV = o.toonportefeuille = true;
        TBitmap b(900, 500);
        o.vensterbreedte = 900;
        o.vensterhoogte = 500;
        o.schikboom(0, 0, b.Canvas());
        // The stock price is shown by default, so with V and the portfolio a node has three lines.
        EXPECT_EQ(o.tekstregels, 3);
        const auto& k = o.knopen();
        EXPECT_EQ(k[0].x, o.linkermarge);
        for (const tknot& n : k) {
            EXPECT_GE(n.bandboven, o.bovenmarge);
            EXPECT_LE(n.bandonder, o.bovenmarge + o.boomhoogte);
            // Integer division: the test has to halve the band just as the layout does.
            EXPECT_EQ(n.y, (n.bandboven + n.bandonder) / 2);
            EXPECT_LE(n.x + o.kolomeenheid, o.totalebreedte);
            // End nodes have no children, so op and neer may not be followed.
            if (n.iseindknoop())
                continue;
            EXPECT_EQ(k[n.op].x, n.x + o.kolomeenheid + o.kolomafstand);
            EXPECT_LT(k[n.op].y, k[n.neer].y);  // up is drawn above down
        }
        // Scrolling moves every node by the scroll position.
        std::vector<std::pair<int32_t, int32_t>> voor;
        for (const tknot& n : k)
            voor.emplace_back(n.x, n.y);
        // The same nodes are laid out again in place, so k still refers to them and the positions
        // of the first layout had to be copied.
        o.schikboom(30, 40, b.Canvas());
        for (size_t i = 0; i < k.size(); ++i) {
            EXPECT_EQ(k[i].x, voor[i].first - 30);
            EXPECT_EQ(k[i].y, voor[i].second - 40);
        }
    }
}

TEST(Optieboomtekening, TextsOfANodeAndATallTreeGrows)
{
    toption o;
    o.toonScontant = o.toonV = o.toonVcontant = o.toonportefeuille = true;
    const auto wortel = o.knoopteksten(0);
    ASSERT_EQ(wortel.size(), 5u);
    // The root: S, its present value, V, its present value (9.274...), and
    // 0.5985 shares with a bond of -50.578 (reference values above).
    const std::string negen = vastetekst(2, 9.27L), aandeel = vastetekst(2, 0.60L), obligatie = vastetekst(2, -50.58L);
    EXPECT_EQ(wortel[0], vastetekst(2, 100));
    EXPECT_EQ(wortel[2], negen);
    EXPECT_EQ(wortel[3], negen);
    EXPECT_EQ(wortel[4], "(S: " + aandeel + ",B: " + obligatie + ")");
    // An end node keeps an empty portfolio line instead of dropping it, so each node has the same
    // number of lines.
    EXPECT_EQ(o.knoopteksten(o.eersteeind()).back(), "");

    o.lagen = 198;
    o.maakboom();
    o.bereken();
    TBitmap b(800, 400);
    o.vensterbreedte = 800;
    o.vensterhoogte = 400;
    o.schikboom(0, 0, b.Canvas());
    EXPECT_GT(o.totalehoogte, 400);
    EXPECT_GT(o.totalebreedte, 800);
    // Scrolled to the root, which sits halfway down the tall drawing.
    o.schikboom(0, o.knopen()[0].y - 200, b.Canvas());
    // Scrolling by y - 200 leaves the root at 200, in the middle of the 400 pixels; teken then
    // draws at the positions schikboom left behind.
    EXPECT_EQ(o.knopen()[0].y, 200);
    o.teken(b.Canvas());
    // The root's lines are drawn in black.
    bool zwart = false;
    for (int x = 0; x < 800 && !zwart; ++x)
        for (int y = 0; y < 400 && !zwart; ++y)
            zwart = b.Canvas().Pixel(x, y) == clBlack;
    EXPECT_TRUE(zwart);
}
