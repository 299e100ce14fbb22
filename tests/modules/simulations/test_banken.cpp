// The dice game Banken: the payout cases, the phases of a game, the grids'
// texts, the table's geometry, and a seeded long run against the bank's
// exact expected gain.
#include <gtest/gtest.h>

#include <cmath>

#include "core/toeval.h"
#include "modules/simulations/banken.h"

namespace {

tbanken bankentest_spel(std::array<int32_t, 6> velden, std::array<int32_t, 3> stenen)
{
    tbanken b;
    b.velden = velden;
    b.start();
    b.stenen = stenen;
    b.keeruit();
    return b;
}

} // namespace

TEST(BankenUitbetaling, Gevallen)
{
    // Every player on his own field, three different faces: three win one
    // point, three lose one.
    {
        const tbanken b = bankentest_spel({0, 1, 2, 3, 4, 5}, {2, 0, 5});
        EXPECT_EQ(b.treffers, (std::array<int32_t, 6>{1, 0, 1, 0, 0, 1}));
        EXPECT_EQ(b.score, (std::array<int32_t, 6>{1, -1, 1, -1, -1, 1}));
        EXPECT_EQ(b.bankinkomsten, 3);
        EXPECT_EQ(b.bankuitbetaling, 3);
        EXPECT_EQ(b.bank, 0);
        EXPECT_EQ(b.label4(true), "Spel 1   Worp:3-1-6");
    }
    // Three equal faces on one field pay its player 3; the others lose.
    {
        const tbanken b = bankentest_spel({0, 1, 2, 3, 4, 5}, {3, 3, 3});
        EXPECT_EQ(b.score[3], 3);
        EXPECT_EQ(b.bankinkomsten, 5);
        EXPECT_EQ(b.bankuitbetaling, 3);
        EXPECT_EQ(b.bank, 2);
    }
    // Players sharing a field share its matches.
    {
        const tbanken b = bankentest_spel({1, 1, 1, 4, 4, 0}, {1, 4, 1});
        EXPECT_EQ(b.treffers, (std::array<int32_t, 6>{2, 2, 2, 1, 1, 0}));
        EXPECT_EQ(b.bankinkomsten, 1);
        EXPECT_EQ(b.bankuitbetaling, 8);
        EXPECT_EQ(b.bank, -7);
    }
}

TEST(BankenFasen, EenSpelInDrieFasen)
{
    const tvastzaad vast(42);
    tbanken b;
    b.vasteposities();
    b.start();
    EXPECT_EQ(b.volgendeworp(), 1);
    EXPECT_EQ(b.stenen, (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(b.label4(false), "Spel 1   Worp");
    EXPECT_EQ(b.volgendeworp(), 2);
    for (int32_t s : b.stenen)
        EXPECT_TRUE(s >= 0 && s <= 5);
    // Until the payout the result grid is empty in every player and bank cell.
    for (int32_t rij = 1; rij <= 7; ++rij)
        for (int32_t kolom = 1; kolom <= 2; ++kolom)
            EXPECT_EQ(b.resultaattekst(kolom, rij), "");
    const std::string worp = std::to_string(b.stenen[0] + 1) + "-" + std::to_string(b.stenen[1] + 1) + "-" +
                             std::to_string(b.stenen[2] + 1);
    EXPECT_EQ(b.volgendeworp(), 3);
    EXPECT_EQ(b.kop, "Spel 1   Worp:" + worp);  // the game paid, before the counter moves on
    EXPECT_EQ(b.fase, 0);
    EXPECT_EQ(b.spellen, 1);
    EXPECT_NE(b.resultaattekst(1, 7), "");
    EXPECT_EQ(b.volgendeworp(), 1);  // the next game clears the payout
    EXPECT_EQ(b.resultaattekst(1, 1), "");
    EXPECT_EQ(b.resultaattekst(2, 7), "");
    EXPECT_EQ(b.kop, "Spel 2   Worp");
}

TEST(BankenGrids, Teksten)
{
    tbanken b = bankentest_spel({0, 3, 2, 3, 4, 5}, {3, 3, 0});
    // A 1, B 2, C -1, D 2, E -1, F -1; bank 3 - 5 = -2.
    struct cel {
        int32_t kolom, rij;
        const char* tekst;
    };
    const cel totaal[] = {
        {0, 0, ""},  {1, 0, "A"},       {6, 0, "F"},  {7, 0, "Bank"}, {0, 1, "Winst"}, {0, 2, "Verlies"},
        {1, 1, "1"}, {1, 2, "0"},       {3, 1, "0"},  {3, 2, "1"},    {7, 1, "0"},     {7, 2, "2"},
        {8, 1, ""},  {2, 3, ""},
    };
    for (const cel& c : totaal)
        EXPECT_EQ(b.totaaltekst(c.kolom, c.rij), c.tekst) << c.kolom << "," << c.rij;
    const cel resultaat[] = {
        {0, 0, ""},     {1, 0, "Winst"}, {2, 0, "Verlies"}, {0, 1, "A-1"}, {0, 2, "B-4"}, {1, 2, "2"},
        {2, 2, "0"},    {1, 3, "0"},     {2, 3, "1"},       {0, 7, "Bank"}, {1, 7, "3"},  {2, 7, "5"},
        {3, 1, ""},     {0, 8, ""},
    };
    for (const cel& c : resultaat)
        EXPECT_EQ(b.resultaattekst(c.kolom, c.rij), c.tekst) << c.kolom << "," << c.rij;
}

TEST(BankenTafel, Meetkunde)
{
    // W 650, H 400: q 100, c 325, u 100; tw 4, th 8.
    const tbankentafel t(650, 400, 4, 8);
    EXPECT_EQ(t.q, 100);
    EXPECT_EQ(t.u, 100);
    const int32_t links[] = {25, 225, 425, 25, 225, 425};
    for (int32_t f = 0; f < 6; ++f) {
        EXPECT_EQ(t.veldlinks(f), links[f]);
        EXPECT_EQ(t.veldboven(f), f < 3 ? 0 : 200);
    }
    // Six markers on field 5 (left 225, top 200).
    const int32_t mx[] = {225, 405, 405, 225, 315, 315};
    const int32_t my[] = {200, 200, 376, 376, 200, 376};
    for (int32_t k = 1; k <= 6; ++k) {
        EXPECT_EQ(t.markerx(4, k), mx[k - 1]) << k;
        EXPECT_EQ(t.markery(4, k), my[k - 1]) << k;
    }
    // Three dice of one face: +1, +2u - 33 and +u - 16 from the field's left.
    EXPECT_EQ(t.steenx(0, 1), 26);
    EXPECT_EQ(t.steenx(0, 2), 192);
    EXPECT_EQ(t.steenx(0, 3), 109);
    EXPECT_EQ(t.steeny(3), 284);
}

// The bank gains per game 6 x (125/216 - 3/6) = 17/36 whatever the fields;
// the standard deviation per game, by enumerating all 216 throws in Python,
// is 0.552072 with every player on his own field and 2.492427 with the
// fields 1, 1, 3, 3, 5, 6.
TEST(BankenLangeRun, BankWintHetVerwachte)
{
    const tvastzaad vast(5013);
    struct geval {
        std::array<int32_t, 6> velden;
        double sd;
    };
    const geval gevallen[] = {{{0, 1, 2, 3, 4, 5}, 0.552072}, {{0, 0, 2, 2, 4, 5}, 2.492427}};
    constexpr int32_t spellen = 200000;
    for (const geval& g : gevallen) {
        tbanken b;
        b.velden = g.velden;
        b.start();
        for (int32_t i = 0; i < 3 * spellen; ++i)
            b.volgendeworp();
        EXPECT_EQ(b.spellen, spellen);
        int32_t spelers = 0;
        for (int32_t s : b.score)
            spelers += s;
        EXPECT_EQ(b.bank, -spelers);
        EXPECT_NEAR(static_cast<double>(b.bank) / spellen, 17.0 / 36, 4 * g.sd / std::sqrt(double(spellen)));
    }
}
