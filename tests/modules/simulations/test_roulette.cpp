// Roulette: the numbers every kind of bet covers for every clicked number,
// the red set, the booking of one spin, and seeded long runs against the
// expected loss per spin on both wheels.
#include <gtest/gtest.h>

#include <cmath>

#include "core/toeval.h"
#include "modules/simulations/roulette.h"

namespace {

// Bit k set when number k is covered, per kind (rows) and clicked number
// 1..36 (columns). Generated with Python from the layout of the table (cell
// in column c, row r holds 3c + r + 1): pairs, squares and columns found by
// their cells, rows by r, the dozens, halves, parity and the colour set.
constexpr uint64_t roulettetest_gedekt[11][36] = {
    {0x2ull, 0x4ull, 0x8ull, 0x10ull, 0x20ull, 0x40ull, 0x80ull, 0x100ull, 0x200ull, 0x400ull, 0x800ull, 0x1000ull, 0x2000ull, 0x4000ull, 0x8000ull, 0x10000ull, 0x20000ull, 0x40000ull, 0x80000ull, 0x100000ull, 0x200000ull, 0x400000ull, 0x800000ull, 0x1000000ull, 0x2000000ull, 0x4000000ull, 0x8000000ull, 0x10000000ull, 0x20000000ull, 0x40000000ull, 0x80000000ull, 0x100000000ull, 0x200000000ull, 0x400000000ull, 0x800000000ull, 0x1000000000ull},
    {0x6ull, 0xcull, 0xcull, 0x30ull, 0x60ull, 0x60ull, 0x180ull, 0x300ull, 0x300ull, 0xc00ull, 0x1800ull, 0x1800ull, 0x6000ull, 0xc000ull, 0xc000ull, 0x30000ull, 0x60000ull, 0x60000ull, 0x180000ull, 0x300000ull, 0x300000ull, 0xc00000ull, 0x1800000ull, 0x1800000ull, 0x6000000ull, 0xc000000ull, 0xc000000ull, 0x30000000ull, 0x60000000ull, 0x60000000ull, 0x180000000ull, 0x300000000ull, 0x300000000ull, 0xc00000000ull, 0x1800000000ull, 0x1800000000ull},
    {0x12ull, 0x24ull, 0x48ull, 0x90ull, 0x120ull, 0x240ull, 0x480ull, 0x900ull, 0x1200ull, 0x2400ull, 0x4800ull, 0x9000ull, 0x12000ull, 0x24000ull, 0x48000ull, 0x90000ull, 0x120000ull, 0x240000ull, 0x480000ull, 0x900000ull, 0x1200000ull, 0x2400000ull, 0x4800000ull, 0x9000000ull, 0x12000000ull, 0x24000000ull, 0x48000000ull, 0x90000000ull, 0x120000000ull, 0x240000000ull, 0x480000000ull, 0x900000000ull, 0x1200000000ull, 0x480000000ull, 0x900000000ull, 0x1200000000ull},
    {0xeull, 0xeull, 0xeull, 0x70ull, 0x70ull, 0x70ull, 0x380ull, 0x380ull, 0x380ull, 0x1c00ull, 0x1c00ull, 0x1c00ull, 0xe000ull, 0xe000ull, 0xe000ull, 0x70000ull, 0x70000ull, 0x70000ull, 0x380000ull, 0x380000ull, 0x380000ull, 0x1c00000ull, 0x1c00000ull, 0x1c00000ull, 0xe000000ull, 0xe000000ull, 0xe000000ull, 0x70000000ull, 0x70000000ull, 0x70000000ull, 0x380000000ull, 0x380000000ull, 0x380000000ull, 0x1c00000000ull, 0x1c00000000ull, 0x1c00000000ull},
    {0x36ull, 0x6cull, 0x6cull, 0x1b0ull, 0x360ull, 0x360ull, 0xd80ull, 0x1b00ull, 0x1b00ull, 0x6c00ull, 0xd800ull, 0xd800ull, 0x36000ull, 0x6c000ull, 0x6c000ull, 0x1b0000ull, 0x360000ull, 0x360000ull, 0xd80000ull, 0x1b00000ull, 0x1b00000ull, 0x6c00000ull, 0xd800000ull, 0xd800000ull, 0x36000000ull, 0x6c000000ull, 0x6c000000ull, 0x1b0000000ull, 0x360000000ull, 0x360000000ull, 0xd80000000ull, 0x1b00000000ull, 0x1b00000000ull, 0xd80000000ull, 0x1b00000000ull, 0x1b00000000ull},
    {0x7eull, 0x7eull, 0x7eull, 0x3f0ull, 0x3f0ull, 0x3f0ull, 0x1f80ull, 0x1f80ull, 0x1f80ull, 0xfc00ull, 0xfc00ull, 0xfc00ull, 0x7e000ull, 0x7e000ull, 0x7e000ull, 0x3f0000ull, 0x3f0000ull, 0x3f0000ull, 0x1f80000ull, 0x1f80000ull, 0x1f80000ull, 0xfc00000ull, 0xfc00000ull, 0xfc00000ull, 0x7e000000ull, 0x7e000000ull, 0x7e000000ull, 0x3f0000000ull, 0x3f0000000ull, 0x3f0000000ull, 0x1f80000000ull, 0x1f80000000ull, 0x1f80000000ull, 0x1f80000000ull, 0x1f80000000ull, 0x1f80000000ull},
    {0x1ffeull, 0x1ffeull, 0x1ffeull, 0x1ffeull, 0x1ffeull, 0x1ffeull, 0x1ffeull, 0x1ffeull, 0x1ffeull, 0x1ffeull, 0x1ffeull, 0x1ffeull, 0x1ffe000ull, 0x1ffe000ull, 0x1ffe000ull, 0x1ffe000ull, 0x1ffe000ull, 0x1ffe000ull, 0x1ffe000ull, 0x1ffe000ull, 0x1ffe000ull, 0x1ffe000ull, 0x1ffe000ull, 0x1ffe000ull, 0x1ffe000000ull, 0x1ffe000000ull, 0x1ffe000000ull, 0x1ffe000000ull, 0x1ffe000000ull, 0x1ffe000000ull, 0x1ffe000000ull, 0x1ffe000000ull, 0x1ffe000000ull, 0x1ffe000000ull, 0x1ffe000000ull, 0x1ffe000000ull},
    {0x492492492ull, 0x924924924ull, 0x1249249248ull, 0x492492492ull, 0x924924924ull, 0x1249249248ull, 0x492492492ull, 0x924924924ull, 0x1249249248ull, 0x492492492ull, 0x924924924ull, 0x1249249248ull, 0x492492492ull, 0x924924924ull, 0x1249249248ull, 0x492492492ull, 0x924924924ull, 0x1249249248ull, 0x492492492ull, 0x924924924ull, 0x1249249248ull, 0x492492492ull, 0x924924924ull, 0x1249249248ull, 0x492492492ull, 0x924924924ull, 0x1249249248ull, 0x492492492ull, 0x924924924ull, 0x1249249248ull, 0x492492492ull, 0x924924924ull, 0x1249249248ull, 0x492492492ull, 0x924924924ull, 0x1249249248ull},
    {0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull, 0xaaaaaaaaaull, 0x1555555554ull},
    {0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x7fffeull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull, 0x1ffff80000ull},
    {0x154bac52aaull, 0xab453ad54ull, 0x154bac52aaull, 0xab453ad54ull, 0x154bac52aaull, 0xab453ad54ull, 0x154bac52aaull, 0xab453ad54ull, 0x154bac52aaull, 0xab453ad54ull, 0xab453ad54ull, 0x154bac52aaull, 0xab453ad54ull, 0x154bac52aaull, 0xab453ad54ull, 0xab453ad54ull, 0xab453ad54ull, 0x154bac52aaull, 0x154bac52aaull, 0xab453ad54ull, 0x154bac52aaull, 0xab453ad54ull, 0x154bac52aaull, 0x154bac52aaull, 0x154bac52aaull, 0xab453ad54ull, 0x154bac52aaull, 0xab453ad54ull, 0xab453ad54ull, 0x154bac52aaull, 0xab453ad54ull, 0x154bac52aaull, 0xab453ad54ull, 0x154bac52aaull, 0xab453ad54ull, 0x154bac52aaull},
};

uint64_t roulettetest_masker(const std::vector<int32_t>& v)
{
    uint64_t m = 0;
    for (int32_t k : v)
        m |= uint64_t{1} << k;
    return m;
}

} // namespace

TEST(RouletteInzet, GedekteGetallenVanElkeSoortEnElkGetal)
{
    for (int32_t soort = 0; soort < roulettesoorten; ++soort)
        for (int32_t n = 1; n <= 36; ++n) {
            const auto v = roulettegedekt(soort, n);
            EXPECT_EQ(roulettetest_masker(v), roulettetest_gedekt[soort][n - 1]) << soort << " " << n;
            // The normalised first number is the smallest covered, and
            // normalising it again changes nothing.
            const int32_t f = bepaaleerste(soort, n);
            if (soort != 10) {
                EXPECT_EQ(f, v.front()) << soort << " " << n;
            }
            EXPECT_EQ(bepaaleerste(soort, f), f) << soort << " " << n;
        }
    EXPECT_EQ(bepaaleerste(11, 5), -1);
    EXPECT_EQ(bepaaleerste(-1, 5), -1);
    EXPECT_TRUE(roulettegedekt(11, 5).empty());
}

TEST(RouletteInzet, HintsEnFactoren)
{
    EXPECT_EQ(roulettehint(1, 3), "twee verticaal:2,3");
    EXPECT_EQ(roulettehint(2, 35), "twee horizontaal:32,35");
    EXPECT_EQ(roulettehint(5, 34), "zestal:31,32,33,34,35,36");
    EXPECT_EQ(roulettehint(7, 20), "rij(12):2,5,8,11,14,17,20,23,26,29,32,35");
    EXPECT_EQ(roulettehint(4, 36), "viertal:32,33,35,36");
    // Every kind pays fair odds on 36 numbers: covered x (factor + 1) = 36.
    for (int32_t soort = 0; soort < roulettesoorten; ++soort)
        EXPECT_EQ(static_cast<int32_t>(roulettegedekt(soort, 1).size()) * (roulettefactor(soort) + 1), 36)
            << roulettesoorttekst(soort);
}

TEST(RouletteInzet, RodeGetallen)
{
    int32_t rood = 0;
    for (int32_t n = 0; n <= 37; ++n)
        rood += rouletterood(n);
    EXPECT_EQ(rood, 18);
    EXPECT_TRUE(rouletterood(24));
    EXPECT_FALSE(rouletterood(16));
    EXPECT_FALSE(rouletterood(0));
    EXPECT_EQ(bepaaleerste(10, 24), 1);
    EXPECT_EQ(bepaaleerste(10, 16), 2);
}

TEST(RouletteSpin, BoekenVanEenWorp)
{
    troulette r;
    for (int32_t p = 1; p <= roulettespelers; ++p) {
        r.soort[p] = 0;
        r.getal[p] = p;  // player p bets on the number p
    }
    r.saldo[2] = 5;     // bets its whole capital, below the stake
    r.inzet[3] = 0;     // never loses
    r.saldo[4] = 0;     // already out
    r.start();

    r.boek(2);  // player 2 wins 35 x 5
    EXPECT_EQ(r.saldo[2], 5 + 175);
    EXPECT_EQ(r.saldo[1], 290);
    EXPECT_EQ(r.saldo[3], 300);
    EXPECT_EQ(r.saldo[4], 0);
    EXPECT_EQ(r.actief, 9);
    // Seven players lose 10, player 2 wins 175.
    EXPECT_EQ(r.saldo[0], 70 - 175);

    r.saldo[2] = 5;
    r.boek(roulettedubbelnul);  // "00" loses every bet, as 0 does
    EXPECT_EQ(r.laatste, roulettedubbelnul);
    EXPECT_EQ(r.worpen, 2);
    EXPECT_EQ(r.saldo[1], 280);
    EXPECT_EQ(r.saldo[2], 0);
    EXPECT_EQ(r.failliet[2], 2);
    EXPECT_EQ(r.failliet[4], 0);  // out before the run: no spin recorded
    EXPECT_EQ(r.actief, 8);
    EXPECT_EQ(r.actievespelers(), 8);
    EXPECT_EQ(r.saldo[3], 300);

    r.boek(0);
    EXPECT_EQ(r.saldo[1], 270);
    EXPECT_EQ(r.saldo[0], 70 - 175 + 75 + 70);
}

TEST(RouletteSpin, BuitenEenRunGeenWorp)
{
    troulette r;
    EXPECT_EQ(r.draai(), 0);
    EXPECT_EQ(r.worpen, 0);
}

// Seeded long runs: each kind loses 1/37 of its stake per spin on the
// single-zero wheel and 2/38 on the double-zero wheel. The standard
// deviation per spin of a bet with p = covered/pockets and factor f is
// sqrt(p f^2 + (1 - p) - mu^2), computed in Python with exact fractions
// (enkel 5.8378 and 5.7626, the even-money bets 0.99963 and 0.99861).
TEST(RouletteSpin, LangeRunVerliestHetVerwachteDeel)
{
    struct wiel {
        bool dubbelnul;
        double verlies;
        double sd[roulettesoorten];
    };
    const wiel wielen[] = {
        {false, 1.0 / 37, {5.837838, 4.070238, 4.070238, 3.275515, 2.794652, 2.211597, 1.404366, 1.404366,
                           0.999635, 0.999635, 0.999635}},
        {true, 2.0 / 38, {5.762617, 4.019344, 4.019344, 3.235879, 2.762030, 2.187854, 1.394489, 1.394489,
                          0.998614, 0.998614, 0.998614}},
    };
    const tvastzaad vast(20261216);
    constexpr int32_t worpen = 400000;
    constexpr int64_t kapitaal = 1'000'000'000;
    for (const wiel& w : wielen) {
        // Two runs, so the eleven kinds each have a player.
        for (int32_t begin : {0, 10}) {
            troulette r;
            r.dubbelnul = w.dubbelnul;
            for (int32_t p = 1; p <= roulettespelers; ++p) {
                r.soort[p] = (begin + p - 1) % roulettesoorten;
                r.getal[p] = bepaaleerste(r.soort[p], 3 * p);
                r.saldo[p] = kapitaal;
                r.inzet[p] = 1;
            }
            r.start();
            int32_t dubbel = 0;
            for (int32_t i = 0; i < worpen; ++i)
                dubbel += r.draai() == roulettedubbelnul;
            if (w.dubbelnul)
                EXPECT_NEAR(dubbel, worpen / 38.0, 4 * std::sqrt(worpen * (1.0 / 38) * (37.0 / 38)));
            else
                EXPECT_EQ(dubbel, 0);
            int64_t bank = 0;
            for (int32_t p = 1; p <= roulettespelers; ++p) {
                const double perworp = static_cast<double>(kapitaal - r.saldo[p]) / worpen;
                const double se = w.sd[r.soort[p]] / std::sqrt(static_cast<double>(worpen));
                EXPECT_NEAR(perworp, w.verlies, 4 * se) << roulettesoorttekst(r.soort[p]) << " " << w.dubbelnul;
                bank += kapitaal - r.saldo[p];
            }
            EXPECT_EQ(r.saldo[0], bank);  // what the players lose, the bank wins
        }
    }
}

TEST(RouletteBalk, BreedteEnTeksten)
{
    const int64_t m = roulettebalkschaal(1000, 190);
    EXPECT_EQ(m, 3200);
    struct geval {
        int64_t saldo;
        bool bank;
        int32_t breedte;
    };
    const geval gevallen[] = {
        {300, false, 75}, {3, false, 0}, {5000, false, 800}, {0, false, 0}, {-50, false, 0},
        {300, true, 75},  {-3, true, 0}, {-50, true, 12},    {-50000, true, 12500},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(roulettebalkbreedte(g.saldo, m, g.bank), g.breedte) << g.saldo << " " << g.bank;
    EXPECT_EQ(roulettebalkschaal(100, 190), 0);
    EXPECT_EQ(roulettenatekst(12), "na 12  worpen.");
    EXPECT_EQ(rouletteeindtekst(7), "Het spel is gespeeld na  7  worpen.");
}

// The table's cells: numbers run down the three rows, column by column; a
// game marks only the latest number, out of a game the covered ones show.
TEST(Roulette, TableCellsNumberAndMark)
{
    EXPECT_EQ(roulettecelnummer(0, 0), 1);
    EXPECT_EQ(roulettecelnummer(0, 2), 3);
    EXPECT_EQ(roulettecelnummer(1, 0), 4);
    EXPECT_EQ(roulettecelnummer(11, 2), 36);
    struct geval {
        int32_t n;
        bool inspel;
        int32_t laatste;
        bool gedekt;
        troulettecel toon;
    };
    for (const geval& g :
         {geval{7, true, 7, false, troulettecel::laatste}, geval{7, true, 8, true, troulettecel::gewoon},
          geval{7, false, 7, false, troulettecel::gewoon}, geval{7, false, 7, true, troulettecel::gedekt},
          geval{0, true, 0, true, troulettecel::laatste}})
        EXPECT_EQ(roulettecel(g.n, g.inspel, g.laatste, g.gedekt), g.toon) << g.n << " " << g.inspel;
}
