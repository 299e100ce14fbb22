// The urn tree: node counts and refusals, path and node fractions with and
// without replacement, separate and merged, large urns, and the matching
// lattice. Reference fractions: tests/data/vaas/vaaskansen.py (exact
// enumeration, math.comb, a brute-force count of pairings).
#include <gtest/gtest.h>

#include <map>

#include "modules/trees/vaas.h"
#include "tests/modules/trees/vaashulp.h"

namespace {

// Keyed by path, so comparing whole maps also catches a missing or extra path. A repeated path
// would overwrite the earlier entry, which suits separate trees, where each path has its own node.
std::map<std::string, std::pair<int64_t, int64_t>> vaast_paden(const tvaas& v, int32_t d)
{
    std::map<std::string, std::pair<int64_t, int64_t>> uit;
    for (const tedge& k : v.knopen())
        if (k.niveau == d)
            uit[k.pad] = {k.teller, k.noemer};
    return uit;
}

// The leaf of a merged lattice with k balls of colour 1 drawn.
const tedge* vaast_blad(const tvaas& v, int32_t d, int32_t k)
{
    // The result points into v's own node list, so v must outlive it and not be rebuilt meanwhile.
    // It is nullptr when the level has no node with that count.
    for (const int32_t i : v.niveaus()[size_t(d)])
        if (v.knopen()[size_t(i)].kleur1getrokken == k)
            return &v.knopen()[size_t(i)];
    return nullptr;
}

}  // namespace

TEST(Vaas, NodeCountsAndRefusals)
{
    // With replacement a separate tree has 2^(d+1) - 1 nodes, so 3 draws give 15 and 6 give 127. A
    // merged one has (d+1)(d+2)/2, so 5 draws give 21. Merged without replacement, 3 + 4 balls
    // limit the levels to 1, 2, 3, 4, 4, 3, 2 and 1 nodes, together 20.
    struct {
        int32_t a, b, d;
        bool terug, samen;
        size_t knopen;  // 0: refused
        const char* melding;
    } const gevallen[] = {
        {3, 4, 3, true, false, 15, ""},
        {3, 4, 6, true, false, 127, ""},
        {3, 4, 7, true, false, 0, "Te veel stappen of takken"},
        {3, 4, 5, true, true, 21, ""},
        // Sequences that fit in 3 + 4 balls: 1, 2, 4, 8, 15, 25, 35, 35 by level.
        {3, 4, 7, false, false, 125, ""},
        {3, 4, 4, false, false, 30, ""},
        {1, 2, 4, false, false, 0, "Te veel ballen uit de vaas"},
        {1, 2, 4, true, false, 31, ""},
        {3, 4, 8, false, true, 0, "Te veel ballen uit de vaas"},
        {3, 4, 7, false, true, 20, ""},
        {5000, 5000, 19, true, true, 0, "Te veel stappen of takken"},
        {5000, 5000, 100000, false, false, 0, "Te veel stappen of takken"},
        {3, 4, 0, false, false, 1, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.a << "+" << g.b << " d " << g.d << " terug " << g.terug << " samen "
                                        << g.samen);
        // Each case starts from a built two-draw tree of 1 + 2 + 4 = 7 nodes. A refused build can
        // then be told apart from one that cleared or half replaced the tree.
        tvaas v = vaashulp::boom(3, 4, 2, true, false);
        v.kleur1aantal = g.a;
        v.kleur2aantal = g.b;
        v.aantaltrekkingen = g.d;
        v.terugleggen = g.terug;
        v.takkensamen = g.samen;
        v.bouw();
        if (g.knopen == 0) {
            EXPECT_FALSE(v.bouwbaar);
            EXPECT_EQ(v.melding, g.melding);
            EXPECT_EQ(v.knopen().size(), 7u);  // the old tree stays
        } else {
            EXPECT_TRUE(v.bouwbaar) << v.melding;
            EXPECT_EQ(v.knopen().size(), g.knopen);
        }
    }
}

TEST(Vaas, SeparatePathsAreExactProducts)
{
    const tvaas met = vaashulp::boom(3, 4, 3, true, false);
    for (const auto& [pad, breuk] : vaast_paden(met, 3)) {
        // With replacement the order of the draws does not matter, only the number of R's: RRG,
        // RGR and GRR all give 3 * 3 * 4 = 36 over 7^3 = 343.
        const int r = int(std::count(pad.begin(), pad.end(), 'R'));
        int64_t t = 1;
        for (int i = 0; i < 3; ++i)
            t *= i < r ? 3 : 4;
        EXPECT_EQ(breuk, std::make_pair(t, int64_t{343})) << pad;
    }

    // Fractions are stored in lowest terms: GGR is 4/7 * 3/6 * 3/5 = 36/210, kept as 6/35.
    const std::map<std::string, std::pair<int64_t, int64_t>> zonder = {
        {"GGG", {4, 35}}, {"GGR", {6, 35}}, {"GRG", {6, 35}}, {"GRR", {4, 35}},
        {"RGG", {6, 35}}, {"RGR", {4, 35}}, {"RRG", {4, 35}}, {"RRR", {1, 35}}};
    const tvaas v = vaashulp::boom(3, 4, 3, false, false);
    EXPECT_EQ(vaast_paden(v, 3), zonder);
    // After two colour-1 draws one of the five balls left is colour 1.
    for (const tedge& k : v.knopen())
        if (k.pad == "RR") {
            EXPECT_EQ(k.kleur1over, 1);
            EXPECT_EQ(k.totaal, 5);
        }
}

TEST(Vaas, MergedNodesAddTheirPaths)
{
    const tvaas met = vaashulp::boom(3, 4, 3, true, true);
    ASSERT_EQ(met.knopen().size(), 10u);
    const int64_t verwacht[] = {64, 144, 108, 27};  // C(3,k) 3^k 4^(3-k) / 343
    for (int32_t k = 0; k <= 3; ++k) {
        const tedge* b = vaast_blad(met, 3, k);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->teller, verwacht[k]);
        EXPECT_EQ(b->noemer, 343);
        // The bound is smaller than the spacing of doubles at these values, so this asks for the
        // very same double.
        EXPECT_NEAR(double(b->kans), verwacht[k] / 343.0, 1e-18);
    }
    // The colour-1 branch goes up: the first node of a level has the most.
    EXPECT_EQ(met.knopen()[size_t(met.niveaus()[3][0])].kleur1getrokken, 3);

    const tvaas zonder = vaashulp::boom(3, 4, 3, false, true);
    const int64_t hyper[] = {4, 18, 12, 1};  // C(3,k) C(4,3-k) / C(7,3), over 35
    for (int32_t k = 0; k <= 3; ++k) {
        const tedge* b = vaast_blad(zonder, 3, k);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(std::make_pair(b->teller, b->noemer), std::make_pair(hyper[k], int64_t{35})) << k;
    }
}

TEST(Vaas, AnEmptyColourGetsNoBranches)
{
    for (bool samen : {false, true}) {
        // Without colour-1 balls each level holds one certain node, so three draws make a chain of
        // four, merged or not. A kind1 of -1 means there is no such branch.
        const tvaas v = vaashulp::boom(0, 4, 3, true, samen);
        ASSERT_TRUE(v.bouwbaar);
        EXPECT_EQ(v.knopen().size(), 4u);
        for (const tedge& k : v.knopen()) {
            EXPECT_EQ(k.kind1, -1);
            EXPECT_EQ(k.teller, 1);
            EXPECT_EQ(k.noemer, 1);
        }
    }
}

TEST(Vaas, LargeUrnsNeverOverflow)
{
    // With replacement 5000 of 10000 reduces to 1/2 at every step.
    const tvaas met = vaashulp::boom(5000, 5000, 6, true, false);
    for (const int32_t i : met.niveaus()[6]) {
        EXPECT_TRUE(met.knopen()[size_t(i)].exact);
        // 2^6 = 64. Unreduced, the denominator would be 10000^6 = 10^24, far beyond 64 bits.
        EXPECT_EQ(met.knopen()[size_t(i)].noemer, 64);
    }

    // Without replacement the denominators pass 64 bits: the real value
    // stays right. Hypergeometric by math.comb.
    const tvaas v = vaashulp::boom(5000, 5000, 18, false, true);
    ASSERT_TRUE(v.bouwbaar);
    // Level l has l + 1 nodes, so levels 0 to 18 hold 19 * 20 / 2 = 190.
    EXPECT_EQ(v.knopen().size(), 190u);
    const struct {
        int32_t k;
        double kans;
    } hyper[] = {{0, 3.7566758282773105e-06}, {9, 0.18563772189418468}, {18, 3.7566758282773105e-06}};
    for (const auto& h : hyper) {
        const tedge* b = vaast_blad(v, 18, h.k);
        ASSERT_NE(b, nullptr);
        // The ratio is compared because the outer probabilities are near 4e-6, where an absolute
        // bound would say little about the correct digits.
        EXPECT_NEAR(double(b->kans) / h.kans, 1, 1e-13) << h.k;
    }
    long double som = 0;
    bool ergensinexact = false;
    for (const int32_t i : v.niveaus()[18]) {
        const tedge& b = v.knopen()[size_t(i)];
        som += b.kans;
        ergensinexact |= !b.exact;
        if (b.exact) {
            EXPECT_NEAR(double(b.teller) / double(b.noemer), double(b.kans), 1e-15);
        }
    }
    // Without at least one inexact leaf this test would not have reached the real-value route at
    // all.
    EXPECT_TRUE(ergensinexact);
    EXPECT_NEAR(double(som), 1, 1e-15);
}

TEST(Vaas, MatchingLatticeGivesThePairingProbability)
{
    // A pair counts when it takes one ball of each colour. For 4 + 4 the first pair does so with 2
    // * 4 * 4 / (8 * 7) = 4/7 and the second with 2 * 3 * 3 / (6 * 5) = 3/5, together 12/35.
    struct {
        int32_t a, b, paren;
        int64_t teller, noemer;  // brute-force count of pairings
    } const gevallen[] = {{4, 4, 2, 12, 35}, {3, 4, 3, 8, 35}, {5, 5, 5, 8, 63}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.a << "+" << g.b << " paren " << g.paren);
        tvaas v = vaashulp::vaas(g.a, g.b, 2 * g.paren);
        v.bouwkoppels();
        ASSERT_TRUE(v.bouwbaar) << v.melding;
        // Two draws make a pair, so after all pairs the wanted leaf has exactly one colour-1 draw
        // per pair.
        const tedge* eind = vaast_blad(v, 2 * g.paren, g.paren);
        ASSERT_NE(eind, nullptr);
        EXPECT_EQ(std::make_pair(eind->teller, eind->noemer), std::make_pair(g.teller, g.noemer));
        // Every level's probabilities add up to what went on from the level before.
        for (int32_t l = 1; l <= 2 * g.paren; ++l) {
            long double som = 0;
            for (const int32_t i : v.niveaus()[size_t(l)])
                som += v.knopen()[size_t(i)].kans;
            // For odd l, the first team of a pair, this is the node where all earlier pairs were
            // mixed: l = 3 takes level 2 with one colour-1 draw. The nodes of level l must share
            // out its probability.
            const tedge* door = l == 1 ? &v.knopen()[0] : vaast_blad(v, l - 1 - (l - 1) % 2, (l - 1) / 2);
            if (l % 2 == 1) {
                EXPECT_NEAR(double(som), double(door->kans), 1e-15) << l;
            }
        }
    }
    // 1 + 2 per first team + 3 per second team of a pair, also where a kind
    // runs out: those nodes are reached with probability 0.
    struct {
        // In 5 + 5 the fifth pair starts with 1 + 1 balls, so two of the same colour is impossible
        // either way: 2 empty nodes. In 5 + 3 the third pair starts with 3 + 1, so only two of
        // colour 2 is impossible.
        int32_t a, b, paren;
        size_t knopen, leeg;
    } const tellingen[] = {{5, 5, 5, 26, 2}, {5, 3, 3, 16, 1}, {4, 4, 2, 11, 0}};
    for (const auto& g : tellingen) {
        SCOPED_TRACE(testing::Message() << g.a << "+" << g.b << " paren " << g.paren);
        tvaas v = vaashulp::vaas(g.a, g.b, 2 * g.paren);
        v.bouwkoppels();
        ASSERT_TRUE(v.bouwbaar) << v.melding;
        EXPECT_EQ(v.knopen().size(), g.knopen);
        size_t leeg = 0;
        for (const tedge& k : v.knopen()) {
            // The remaining counts must stop at zero, even in a node that asks for a ball that is
            // not there.
            EXPECT_GE(k.kleur1over, 0);
            EXPECT_GE(k.kleur2over, 0);
            leeg += k.kans == 0 && k.teller == 0 ? 1 : 0;
        }
        EXPECT_EQ(leeg, g.leeg);
    }
    tvaas v = vaashulp::vaas(2, 2, 6);
    v.bouwkoppels();
    EXPECT_EQ(v.melding, "Te veel ballen uit de vaas");
    // Now there are balls enough for 80 draws, so the refusal must come from the size: 40 pairs
    // would need 1 + 5 * 40 = 201 nodes.
    v.kleur1aantal = 5000;
    v.aantaltrekkingen = 2 * 40;
    v.bouwkoppels();
    EXPECT_EQ(v.melding, "Te veel stappen of takken");
}
