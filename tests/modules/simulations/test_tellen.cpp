// The counting model: the sequence and group texts, the enumeration of the
// groups, the refusal when a group is larger than its elements and the tree
// totals of settings far beyond 32 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "modules/simulations/tellen.h"

TEST(Tellen, SequenceTexts)
{
    struct geval {
        int n, k;
        bool herhaling;
        const char *titel, *aantal, *berekening, *notatie, *exponent;
    };
    const geval gevallen[] = {
        {3, 3, false, "Aantal rijtjes zonder herhalingen: permutaties",
         "Er zijn 6 verschillende rijtjes zonder herhalingen mogelijk",
         "Berekening   3 * 2 * 1 = 6", "Notatie : 3!", ""},
        {3, 2, true, "Aantal rijtjes met herhalingen",
         "Er zijn 9 verschillende rijtjes met herhalingen mogelijk", "Berekening  : 3 * 3 = 9",
         "Notatie : 3", "2"},
        {4, 2, false, "Aantal rijtjes zonder herhaling: variaties",
         "Er zijn 12 verschillende rijtjes zonder herhalingen mogelijk",
         "Berekening   4 * 3 = 12", "", ""},
        {5, 1, true, "Aantal rijtjes met herhalingen",
         "Er zijn 5 verschillende rijtjes met herhalingen mogelijk", "", "", ""},
        {5, 0, false, "Aantal rijtjes zonder herhaling: variaties",
         "Er is 1 rijtje zonder herhalingen mogelijk", "", "", ""},
        // More positions than elements: a factor is 0 (and never "-0").
        {2, 4, false, "Aantal rijtjes zonder herhaling: variaties",
         "Er zijn 0 verschillende rijtjes zonder herhalingen mogelijk",
         "Berekening   2 * 1 * 0 * -1 = 0", "", ""},
    };
    for (const geval& g : gevallen) {
        const trijtjes r = tellenrijtjes(g.n, g.k, g.herhaling);
        EXPECT_EQ(r.titel, g.titel) << g.n << " " << g.k;
        EXPECT_EQ(r.aantaltekst, g.aantal) << g.n << " " << g.k;
        EXPECT_EQ(r.berekening, g.berekening) << g.n << " " << g.k;
        EXPECT_EQ(r.notatie, g.notatie) << g.n << " " << g.k;
        EXPECT_EQ(r.exponent, g.exponent) << g.n << " " << g.k;
    }
}

TEST(Tellen, SequenceCountsAndTreeTotals)
{
    // Totals by hand in Python: the sum over levels i = 1..k of the running
    // product, and the same sum without the last level.
    const trijtjes a = tellenrijtjes(3, 3, true);
    EXPECT_EQ(a.aantal, 27);
    EXPECT_EQ(a.totaal, 3 + 9 + 27);
    EXPECT_EQ(a.boven, 3 + 9);
    const trijtjes b = tellenrijtjes(10, 15, true);
    EXPECT_EQ(b.aantal, 2147483647);
    EXPECT_EQ(b.lijstrijen, 1000);
    EXPECT_EQ(b.totaal, 1111111111111110LL);
    EXPECT_EQ(b.boven, 111111111111110LL);
    // 16^21 = 1.9e25: the totals stop at the largest 64-bit value.
    const trijtjes c = tellenrijtjes(16, 21, true);
    EXPECT_EQ(c.totaal, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(c.boven, std::numeric_limits<int64_t>::max());
    // Settings beyond the bounds are clamped, never a negative size.
    const trijtjes d = tellenrijtjes(40, -3, false);
    EXPECT_EQ(d.n, 16);
    EXPECT_EQ(d.k, 0);
    EXPECT_EQ(d.aantal, 1);
    EXPECT_EQ(tellenrijtjes(2, 99, true).k, 21);
}

TEST(Tellen, GroupsInLexicographicOrder)
{
    const tgroepjes g = tellengroepjes(4, 3, false);
    ASSERT_FALSE(g.teveel);
    EXPECT_EQ(g.groepen, (std::vector<std::vector<int32_t>>{
                             {0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}));
    EXPECT_EQ(g.aantal, 4);
    EXPECT_EQ(g.aantaltekst, "Het aantal verschillende groepjes is 4");
    EXPECT_EQ(g.teller, "4 * 3 * 2");
    EXPECT_EQ(g.noemer, "3 * 2 * 1");
    EXPECT_EQ(g.keuzetekst, "Uit 4 kleuren kies je er 3");
    EXPECT_EQ(tellengroepjes(4, 3, true).keuzetekst, "Uit 4 letters kies je er 3");
    EXPECT_EQ(tellengroepjes(1, 1, false).keuzetekst, "Uit 1 kleur kies je er 1");
    EXPECT_EQ(tellengroepjes(1, 0, true).keuzetekst, "Uit 1 letter kies je er 0");

    const tgroepjes leeg = tellengroepjes(5, 0, false);
    EXPECT_EQ(leeg.aantal, 1);
    EXPECT_EQ(leeg.teller, "");
    EXPECT_EQ(leeg.groepen.size(), 1u);

    EXPECT_TRUE(tellengroepjes(3, 4, false).teveel);
}

TEST(Tellen, GroupCountsAndTotalsPastThirtyTwoBits)
{
    // math.comb(ng, kg) and the variation-tree totals by hand in Python.
    struct geval {
        int ng, kg;
        int64_t aantal, bladeren, totaal, boven;
    };
    for (const geval g : {geval{16, 9, 11440, 4151347200LL, 4734260416LL, 582913216LL},
                          geval{16, 16, 1, 20922789888000LL, 56874039553216LL,
                                35951249665216LL}}) {
        const tgroepjes t = tellengroepjes(g.ng, g.kg, false);
        EXPECT_EQ(t.aantal, g.aantal);
        EXPECT_EQ(int64_t(t.groepen.size()), g.aantal);
        EXPECT_EQ(t.bladeren, g.bladeren);
        EXPECT_EQ(t.totaal, g.totaal);
        EXPECT_EQ(t.boven, g.boven);
    }
    // math.comb(16, k) for every k.
    const int64_t c16[] = {1,     16,    120,   560,  1820, 4368, 8008, 11440, 12870,
                           11440, 8008,  4368,  1820, 560,  120,  16,   1};
    for (int k = 0; k <= 16; ++k)
        EXPECT_EQ(tellengroepjes(16, k, false).aantal, c16[k]) << k;
}

TEST(Tellen, ElementColoursAndLetters)
{
    EXPECT_EQ(tellenkleur(0), 0xFF0000u);
    EXPECT_EQ(tellenkleur(15), 0xFFFF00u);
    EXPECT_EQ(tellenkleur(16), 0x000000u);
    EXPECT_EQ(tellenkleur(-1), 0x000000u);
    EXPECT_EQ(tellenletter(0), "A");
    EXPECT_EQ(tellenletter(15), "P");
}
