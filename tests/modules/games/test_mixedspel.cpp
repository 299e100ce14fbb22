// The two-by-two game: coefficients, equilibria, expected payoffs, best
// replies, directions and expression texts against values worked out
// independently, edits of the game, and the ".mixed" file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/base/errors.h"
#include "core/fileio.h"
#include "core/streamtext.h"
#include "core/vars.h"
#include "modules/games/mixed/mixedspel.h"
#include "tests/decimaalkomma.h"

namespace {

class Mixedspel : public tkommatest {
protected:
    // Payoffs in the file's order: [1][1][1], [1][1][2], [1][2][1], ... [2][2][2].
    static tmixed spel(std::initializer_list<const char*> p)
    {
        tmixed m;
        m.standaard();
        int n = 0;
        for (const char* t : p) {
            EXPECT_TRUE(m.zetpayoff(n / 4, (n / 2) % 2, n % 2, t)) << t;
            ++n;
        }
        m.bereken();
        return m;
    }
};

MemoryStream mixedspel_bestand(std::initializer_list<const char*> teksten)
{
    MemoryStream s;
    for (const char* t : teksten)
        schrijfshortstring(s, t);
    s.seek(0);
    return s;
}

// A number written with the decimal comma.
double mixedspel_getal(std::string t)
{
    for (char& c : t)
        if (c == ',')
            c = '.';
    return std::stod(t);
}

TEST_F(Mixedspel, GamesAgainstTheIndifferenceEquations)
{
    // Reference: Python's fractions module solving EP1(1,y) = EP1(0,y) for y
    // and EP2(x,1) = EP2(x,0) for x, and EPk* as the double sum over the
    // four cells at (x*, y*).
    struct geval {
        const char* naam;
        std::initializer_list<const char*> p;
        const char* coef1[4]; // xy, x, y, constant of player 1
        const char* coef2[4];
        const char* xster;    // nullptr: no solution
        const char* yster;
        double ep1, ep2;
    } gevallen[] = {
        {"standaard", {"5", "9", "7", "1", "8", "2", "6", "4"}, {"- 4", "1", "2", "6"}, {"10", "- 3", "- 2", "4"},
         "1/5", "1/4", 6.5, 3.4},
        // Row 1 dominates for player 1: y* = 3 is no probability.
        {"dominant", {"3", "3", "5", "1", "1", "2", "2", "4"}, {"- 1", "3", "- 1", "2"}, {"4", "- 3", "- 2", "4"},
         "1/2", nullptr, 0, 0},
        // Every payoff of a player equal: no condition at all.
        {"gelijk", {"4", "2", "4", "2", "4", "2", "4", "2"}, {"0", "0", "0", "4"}, {"0", "0", "0", "2"}, nullptr,
         nullptr, 0, 0},
        // Player 1's xy coefficient is 0: his indifference does not involve y.
        {"nul xy", {"1", "3", "2", "1", "3", "0", "4", "2"}, {"0", "- 2", "- 1", "4"}, {"4", "- 1", "- 2", "2"},
         "1/2", nullptr, 0, 0},
        {"negatief", {"-2", "1", "3", "-1", "0", "-3", "-1", "2"}, {"- 6", "4", "1", "- 1"},
         {"7", "- 3", "- 5", "2"}, "5/7", "2/3", -1.0 / 3, -1.0 / 7},
        {"breuken", {"1/4", "2/5", "2/3", "-1/2", "5/6", "1/3", "1/2", "5/6"}, {"- 3/4", "1/6", "1/3", "1/2"},
         {"7/5", "- 4/3", "- 1/2", "5/6"}, "5/14", "2/9", 31.0 / 54, 5.0 / 14},
        {"munten", {"1", "-1", "-1", "1", "-1", "1", "1", "-1"}, {"4", "- 2", "- 2", "1"}, {"- 4", "2", "2", "- 1"},
         "1/2", "1/2", 0, 0},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tmixed m = spel(g.p);
        const tbreuk* c1[4] = {&m.coefxy[0], &m.coefx[0], &m.coefy[0], &m.coefconst[0]};
        const tbreuk* c2[4] = {&m.coefxy[1], &m.coefx[1], &m.coefy[1], &m.coefconst[1]};
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(c1[n]->tekst, g.coef1[n]) << n;
            EXPECT_EQ(c2[n]->tekst, g.coef2[n]) << n;
        }
        EXPECT_EQ(m.xstar.geldig, g.xster != nullptr);
        EXPECT_EQ(m.ystar.geldig, g.yster != nullptr);
        if (g.xster) {
            EXPECT_EQ(m.xstar.tekst, g.xster);
        }
        if (g.yster) {
            EXPECT_EQ(m.ystar.tekst, g.yster);
        }
        const std::vector<std::string> u = m.uitwerking();
        if (g.xster && g.yster) {
            // The text carries the number to six significant digits.
            EXPECT_NEAR(mixedspel_getal(m.eqtekst[0]), g.ep1, 5e-6);
            EXPECT_NEAR(mixedspel_getal(m.eqtekst[1]), g.ep2, 5e-6);
            ASSERT_EQ(u.size(), 10u);
            EXPECT_EQ(u[8], std::string("Evenwichts punt  (") + g.xster + " ; " + g.yster + ")");
        } else {
            // No equilibrium: "Geen oplossing" for what is missing, no last two lines.
            ASSERT_EQ(u.size(), 8u);
            EXPECT_EQ(u[2].find("Geen oplossing") != std::string::npos, g.yster == nullptr);
            EXPECT_EQ(u[6].find("Geen oplossing") != std::string::npos, g.xster == nullptr);
        }
    }
}

TEST_F(Mixedspel, DefaultGameMarksExpressionsAndWorkedSolution)
{
    tmixed m;
    m.standaard();
    m.bereken();
    // Best replies: 8 and 7 for player 1 (per column), 9 and 4 for player 2 (per row).
    const bool beste[2][2][2] = {{{false, true}, {true, false}}, {{true, false}, {false, true}}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                EXPECT_EQ(m.beste[i][j][k], beste[i][j][k]) << i << j << k;
    EXPECT_EQ(m.epproducten(0), "= 5xy + 7x(1-y) + 8(1-x)y + 6(1-x)(1-y)");
    EXPECT_EQ(m.epuitgewerkt(0), "= 5xy + 7x - 7xy + 8y - 8xy + 6 - 6x - 6y + 6xy");
    EXPECT_EQ(m.epverzameld(0), "= - 4xy + x + 2y + 6");
    EXPECT_EQ(m.epproducten(1), "= 9xy + x(1-y) + 2(1-x)y + 4(1-x)(1-y)");
    EXPECT_EQ(m.epverzameld(1), "= 10xy - 3x - 2y + 4");
    const std::vector<std::string> verwacht = {
        "EP1(x,y) = - 4xy + x + 2y + 6",
        "EP1(0,y) = EP1(1,y) impliceert 2y + 6 = - 4y + 1 + 2y + 6",
        "Dit betekent y = 1/4",
        "",
        "EP2(x,y) = 10xy - 3x - 2y + 4",
        "EP2(x,0) = EP2(x,1) impliceert - 3x + 4 = 10x - 3x - 2 + 4",
        "Dit betekent x = 1/5",
        "",
        "Evenwichts punt  (1/5 ; 1/4)",
        "Verwachtingswaarde  ( 6,5 ; 3,4 )",
    };
    EXPECT_EQ(m.uitwerking(), verwacht);

    // At (1/3, 1/2), by the double sum: EP1 = 20/3, EP2 = 11/3; up and down
    // against y = 1/2: EP1 6 and 7, EP2 5 and 3.
    m.berekenep();
    EXPECT_NEAR(static_cast<double>(m.epnu[0]), 20.0 / 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(m.epnu[1]), 11.0 / 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(m.epup[0].waarde), 6, 1e-15);
    EXPECT_NEAR(static_cast<double>(m.epdown[0].waarde), 7, 1e-15);
    EXPECT_NEAR(static_cast<double>(m.epup[1].waarde), 5, 1e-15);
    EXPECT_NEAR(static_cast<double>(m.epdown[1].waarde), 3, 1e-15);
    EXPECT_NEAR(static_cast<double>(m.epmix[0].waarde), 20.0 / 3, 1e-15);
}

TEST_F(Mixedspel, DirectionsAtSeveralPoints)
{
    tmixed m;
    m.standaard();
    m.bereken();
    // dEP1/dx = 1 - 4y and dEP2/dy = 10x - 2 for the default game.
    struct {
        double x, y;
        uint8_t r[4]; // EP2 y+, EP2 y-, EP1 x-, EP1 x+
    } punten[] = {
        {1.0 / 3, 0.5, {2, 0, 2, 0}},
        {0.1, 0.1, {0, 2, 0, 2}},
        {0.2, 0.25, {1, 1, 1, 1}}, // the equilibrium: both indifferent
        {1, 0, {2, 0, 0, 2}},      // a corner; the step leaves the square
    };
    for (const auto& p : punten) {
        m.richtingen(p.x, p.y);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(m.richting[n], p.r[n]) << p.x << ";" << p.y << " " << n;
    }
}

TEST_F(Mixedspel, AllZeroExpressions)
{
    tmixed m = spel({"0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_EQ(m.epproducten(0), "=0");
    EXPECT_EQ(m.epuitgewerkt(1), "=0");
    EXPECT_EQ(m.epverzameld(0), "= 0");
    EXPECT_FALSE(m.evenwichtgeldig());
    EXPECT_EQ(m.uitwerking()[1], "EP1(0,y) = EP1(1,y) impliceert 0 = 0");
    // Equal payoffs in a column (player 1) or a row (player 2) are all best replies.
    for (const auto& rij : m.beste)
        for (const auto& cel : rij)
            EXPECT_TRUE(cel[0] && cel[1]);
}

TEST_F(Mixedspel, EditsOfPayoffsAndProbabilities)
{
    tmixed m;
    m.standaard();
    m.bereken();
    for (const char* fout : {"3/2", "-1", "abc", "1/0", "", "150%"})
        EXPECT_FALSE(m.zetkans(mixedmodus::x, fout)) << fout;
    EXPECT_EQ(m.x.tekst, "1/3");
    EXPECT_EQ(m.xcompl.tekst, "2/3");
    ASSERT_TRUE(m.zetkans(mixedmodus::ycompl, "1/4"));
    EXPECT_EQ(m.ycompl.tekst, "1/4");
    EXPECT_EQ(m.y.tekst, "3/4");
    ASSERT_TRUE(m.zetkans(mixedmodus::x, "25%"));
    EXPECT_NEAR(static_cast<double>(m.xcompl.waarde), 0.75, 1e-15);

    EXPECT_FALSE(m.zetpayoff(0, 0, 0, "vijf"));
    EXPECT_FALSE(m.zetpayoff(0, 0, 0, std::string(256, '1')));
    EXPECT_EQ(m.payoff[0][0][0].tekst, "5");
    ASSERT_TRUE(m.zetpayoff(0, 0, 0, "0,5"));
    EXPECT_EQ(m.payoff[0][0][0].tekst, "0,5");
    EXPECT_NEAR(static_cast<double>(m.coefxy[0].waarde), -8.5, 1e-15);

    // Dragging clamps to the square and writes a decimal.
    m.sleepkans(true, 1.7);
    EXPECT_EQ(m.x.waarde, 1);
    EXPECT_EQ(m.xcompl.waarde, 0);
    m.sleepkans(false, -0.2);
    EXPECT_EQ(m.y.waarde, 0);
    m.sleepkans(false, 0.375);
    EXPECT_EQ(m.y.tekst, "0,375");
    EXPECT_NEAR(static_cast<double>(m.ycompl.waarde), 0.625, 1e-15);
}

TEST_F(Mixedspel, FileRoundTripKeepsFractions)
{
    tmixed m = spel({"1/4", "2/5", "-2/3", "-1", "0,25", "7", "50%", "5/6"});
    m.namen[0] = "Aanval";
    m.namen[3] = "Verdediging é";
    ASSERT_TRUE(m.zetkans(mixedmodus::x, "1/3"));
    m.sleepkans(false, 0.375);
    const MemoryStream een = m.alsstream();
    MemoryStream in(een.bytes());
    std::string fout;
    auto terug = tmixed::lees(in, fout);
    ASSERT_TRUE(terug) << fout;
    terug->bereken();
    EXPECT_EQ(terug->alsstream().bytes(), een.bytes());
    EXPECT_EQ(terug->payoff[0][1][0].tekst, "- 2/3");
    EXPECT_TRUE(terug->payoff[0][1][0].isbreuk);
    EXPECT_EQ(terug->payoff[1][1][0].tekst, "1/2");
    EXPECT_EQ(terug->x.tekst, "1/3");
    EXPECT_TRUE(terug->x.isbreuk);
    EXPECT_EQ(terug->xcompl.tekst, "2/3");
    EXPECT_EQ(terug->namen[3], "Verdediging é");
    EXPECT_EQ(terug->xstar.tekst, m.xstar.tekst);
    EXPECT_EQ(terug->ystar.tekst, m.ystar.tekst);
    // The first record is "1/4": int32 n = 4, the length byte and the characters.
    const std::vector<uint8_t> kop = {4, 0, 0, 0, 3, '1', '/', '4'};
    EXPECT_EQ(std::vector<uint8_t>(een.data(), een.data() + 8), kop);

    // A whole file on disk, and a name that does not exist.
    QTemporaryDir map;
    const std::string naam = map.filePath("spel.mixed").toStdString();
    m.bewaar(naam);
    auto geladen = tmixed::laad(naam, fout);
    ASSERT_TRUE(geladen) << fout;
    EXPECT_EQ(geladen->bestandsnaam, naam);
    EXPECT_THROW(tmixed::laad(map.filePath("weg.mixed").toStdString(), fout), FileError);
}

TEST_F(Mixedspel, DamagedFilesAreRefused)
{
    struct {
        const char* naam;
        MemoryStream s;
    } gevallen[] = {
        {"kort", mixedspel_bestand({"5", "9", "7", "1", "8", "2", "6", "4", "1/3", "1/2", "Up", "Down"})},
        {"leeg", MemoryStream()},
        {"payoff", mixedspel_bestand({"5", "9", "zeven", "1", "8", "2", "6", "4", "1/3", "1/2", "a", "b", "c", "d"})},
        {"kans", mixedspel_bestand({"5", "9", "7", "1", "8", "2", "6", "4", "4/3", "1/2", "a", "b", "c", "d"})},
        {"deling", mixedspel_bestand({"5", "9", "7", "1", "8", "2", "6", "4", "1/3", "1/0", "a", "b", "c", "d"})},
    };
    for (auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::string fout;
        EXPECT_EQ(tmixed::lees(g.s, fout), nullptr);
        EXPECT_FALSE(fout.empty());
    }
    // A stored length beyond a short string's.
    MemoryStream lang;
    lang.writeI32(300);
    lang.write(std::string(300, 'a').data(), 300);
    lang.seek(0);
    std::string fout;
    EXPECT_EQ(tmixed::lees(lang, fout), nullptr);
}

// The payoff table's layout on 500 x 300 with columns 30, 40, 50 and 60
// wide and hh = 24, by hand: the first column's cells from 50, the second's
// against the right edge (390..440..500), the square 24 inside them:
// 144..366 across, 68..241 down. A probability p lies at 144 p + 366 (1 - p)
// across and 68 p + 241 (1 - p) down, halves to even (310.5 -> 310,
// 154.5 -> 154).
TEST(Mixedtabel, LayoutAndPlacesInTheSquare)
{
    const int32_t breedte[4] = {30, 40, 50, 60};
    const tmixedtabelindeling d = mixedtabelindeling(breedte, 500, 300, 24);
    const int32_t rij[2][2] = {{24, 44}, {265, 285}};
    const int32_t kol[4][2] = {{50, 80}, {80, 120}, {390, 440}, {440, 500}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(d.rij[i][k], rij[i][k]) << i << k;
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(d.kol[j][k], kol[j][k]) << j << k;
    const tmixedvierkant& v = d.vierkant;
    EXPECT_EQ(v.links, 144);
    EXPECT_EQ(v.rechts, 366);
    EXPECT_EQ(v.boven, 68);
    EXPECT_EQ(v.onder, 241);
    struct geval {
        ext p;
        int32_t kolom, rij;
    };
    for (const geval& g : {geval{1, 144, 68}, geval{0, 366, 241}, geval{1.0L / 3, 292, 183},
                           geval{0.25L, 310, 198}, geval{0.5L, 255, 154}}) {
        EXPECT_EQ(v.kolom(g.p), g.kolom) << static_cast<double>(g.p);
        EXPECT_EQ(v.rij(g.p), g.rij) << static_cast<double>(g.p);
    }
}

// A file the fuzzer made ("3/2 %" as a probability): what is read writes
// back to bytes that read again, or it is refused.
TEST_F(Mixedspel, WhatIsReadWritesBackToAFileThatReads)
{
    QFile f(QStringLiteral(QBX_TESTDATA "/../../fuzz/corpus/mixed/herlezen-na-schrijven"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    MemoryStream in(reinterpret_cast<const uint8_t*>(b.data()), size_t(b.size()));
    std::string fout;
    auto m = tmixed::lees(in, fout);
    if (!m) {
        EXPECT_FALSE(fout.empty());
        return;
    }
    m->bereken();
    MemoryStream een = m->alsstream();
    een.seek(0);
    auto terug = tmixed::lees(een, fout);
    ASSERT_TRUE(terug) << fout;
    terug->bereken();
    EXPECT_EQ(terug->alsstream().bytes(), een.bytes());
}

} // namespace
