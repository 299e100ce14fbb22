// Board visits: the rules with set dice and decks, the shuffle, the tallies
// and the text output, and the visit shares of a long run against a Markov chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "core/numbertext.h"
#include "core/toeval.h"
#include "modules/simulations/monopoly.h"

namespace {

// Decks whose move cards sit at the given cycle places (0: never drawn).
tmonopoly monopoly_bord(std::array<int32_t, 7> kans = {0, 0, 0, 0, 0, 0, 0}, std::array<int32_t, 3> fonds = {0, 0, 0})
{
    tmonopoly m;
    m.zetkaarten(kans, fonds);
    return m;
}

int32_t monopoly_som(const tmonopoly& m) { return std::accumulate(m.bezoeken.begin(), m.bezoeken.end(), 0); }

} // namespace

TEST(Monopoly, DrieKeerDubbel)
{
    // Elsewhere: the landed square and the jail both get a visit.
    tmonopoly m = monopoly_bord();
    m.worp(1, 1, true);  // 2 Fonds, no move
    m.worp(2, 2, true);  // 6
    m.worp(3, 3, true);  // 12, then jail
    EXPECT_EQ(m.positie, 10);
    EXPECT_EQ(m.bezoeken[12], 1);
    EXPECT_EQ(m.bezoeken[10], 1);
    EXPECT_EQ(m.posities, 4);
    EXPECT_EQ(m.worpen, 3);
    EXPECT_EQ(m.beurten, 1);
    EXPECT_EQ(m.dubbel, 0);
    EXPECT_STREQ(m.melding, "Drie keer dubbel. Naar de gevangenis");
    EXPECT_EQ(m.pad, (std::vector<int32_t>{0, 2, 6, 12, 10}));
    // The turn goes on from the jail square.
    m.worp(1, 2, true);
    EXPECT_EQ(m.beurten, 2);
    EXPECT_EQ(m.positie, 13);

    // Landing on 10 itself by the third double adds no second visit.
    tmonopoly n = monopoly_bord();
    n.positie = 34;
    n.worp(1, 1, false);  // 36 Kans, no move
    n.worp(2, 2, false);  // 0 (a pass of the start)
    n.worp(5, 5, false);  // 10
    EXPECT_EQ(n.bezoeken[10], 1);
    EXPECT_EQ(n.posities, 3);
    EXPECT_EQ(n.langsstart, 1);
    EXPECT_TRUE(n.pad.empty());  // undrawn throws keep no path
}

TEST(Monopoly, KansDrieTerugKetentInFonds)
{
    // Kans card 5 first in the cycle; no Fonds card moves: on 33 a second
    // Fonds card is drawn in the repeated pass.
    tmonopoly m = monopoly_bord({0, 0, 0, 0, 1, 0, 0}, {0, 0, 0});
    m.positie = 31;
    m.worp(2, 3, true);  // 36
    EXPECT_EQ(m.positie, 33);
    EXPECT_EQ(m.kansteller, 1);
    EXPECT_EQ(m.fondsteller, 2);
    EXPECT_EQ(m.bezoeken[36], 1);
    EXPECT_EQ(m.bezoeken[33], 1);
    EXPECT_EQ(m.posities, 2);
    EXPECT_STREQ(m.melding, "Kans: Ga drie plaatsen terug");
    EXPECT_EQ(m.pad, (std::vector<int32_t>{31, 36, 33}));

    // The first Fonds card sends the token on to AF: one pass more, no third draw.
    tmonopoly n = monopoly_bord({0, 0, 0, 0, 1, 0, 0}, {1, 0, 0});
    n.positie = 31;
    n.worp(2, 3, true);
    EXPECT_EQ(n.positie, 0);
    EXPECT_EQ(n.fondsteller, 1);
    EXPECT_EQ(n.langsstart, 1);
    EXPECT_EQ(n.posities, 3);
    EXPECT_STREQ(n.melding, "Fonds: Ga verder naar AF");
}

TEST(Monopoly, KaartenEnLangsStart)
{
    struct geval {
        int32_t kaart;  // 1..7 Kans
        int32_t van;    // the Kans square
        int32_t doel, passen;
    };
    const geval gevallen[] = {
        {1, 7, 24, 0},  {1, 36, 24, 1}, {2, 22, 39, 0}, {3, 7, 0, 1},  {4, 22, 15, 1},
        {4, 7, 15, 0},  {5, 22, 19, 0}, {6, 7, 11, 0}, {6, 36, 11, 1}, {7, 22, 10, 0},
    };
    for (const geval& g : gevallen) {
        std::array<int32_t, 7> kans{};
        kans[g.kaart - 1] = 1;
        tmonopoly m = monopoly_bord(kans);
        m.positie = g.van - 3;
        m.worp(1, 2, false);
        EXPECT_EQ(m.positie, g.doel) << g.kaart << " op " << g.van;
        EXPECT_EQ(m.langsstart, g.passen) << g.kaart << " op " << g.van;
        EXPECT_EQ(m.bezoeken[g.doel], 1);
        EXPECT_EQ(m.posities, 2);
    }
    // Fonds: back to Dorpsstraat and straight to jail.
    tmonopoly f = monopoly_bord({}, {0, 1, 2});
    f.worp(1, 1, false);  // 2
    EXPECT_EQ(f.positie, 1);
    f.positie = 15;
    f.worp(1, 1, false);  // 17
    EXPECT_EQ(f.positie, 10);
    EXPECT_STREQ(f.melding, "Fonds: Ga direct naar de gevangenis");
    // "Naar de gevangenis" counts a landing on 30 and one on 10.
    tmonopoly g = monopoly_bord();
    g.positie = 25;
    g.worp(2, 3, true);
    EXPECT_EQ(g.positie, 10);
    EXPECT_EQ(g.bezoeken[30], 1);
    EXPECT_EQ(g.bezoeken[10], 1);
    EXPECT_STREQ(g.melding, "Ga naar de gevangenis");
    // A deck cycles 1..16: the card at place 1 comes again at the 17th draw.
    tmonopoly c = monopoly_bord({0, 0, 0, 0, 0, 0, 0}, {});
    for (int i = 0; i < 17; ++i) {
        c.positie = 4;
        c.worp(1, 2, false);
    }
    EXPECT_EQ(c.kansteller, 1);
}

TEST(Monopoly, SchudGeeftVerschillendePlaatsen)
{
    const tvastzaad vast(4242);
    tmonopoly m;
    for (int k = 0; k < 50; ++k) {
        m.init();
        const std::set<int32_t> kans(m.kansplaatsen().begin(), m.kansplaatsen().end());
        const std::set<int32_t> fonds(m.fondsplaatsen().begin(), m.fondsplaatsen().end());
        EXPECT_EQ(kans.size(), 7u);
        EXPECT_EQ(fonds.size(), 3u);
        EXPECT_GE(*kans.begin(), 1);
        EXPECT_LE(*kans.rbegin(), 16);
        EXPECT_EQ(m.kansteller, 0);
    }
}

TEST(Monopoly, PositiesEnPercentages)
{
    const tvastzaad vast(31337);
    tmonopoly m;
    m.init();
    m.start();
    EXPECT_EQ(m.tallytekst(0, true), "");  // no landings yet
    EXPECT_EQ(m.tallytekst(0, false), "0");
    for (int i = 0; i < 20000; ++i)
        m.volgendestap(false);
    // Every landing is a visit: throws plus the extra moves of cards, 30 and three doubles.
    EXPECT_EQ(monopoly_som(m), m.posities);
    EXPECT_GT(m.posities, m.worpen);
    EXPECT_LE(m.beurten, m.worpen);
    ext som = 0;
    for (int32_t i = 0; i < monopolyvakken; ++i)
        som += static_cast<ext>(m.bezoeken[i]) / m.posities * 100;
    EXPECT_NEAR(static_cast<double>(som), 100.0, 1e-9);
}

TEST(Monopoly, BezoekenTegenMarkovketen)
{
    // Stationary visit shares (%) of a Markov chain on (square, doubles in a
    // row) with the same rules and every card an independent draw (9 of 16
    // Kans and 13 of 16 Fonds cards do nothing), numpy eigenvector of the
    // transition matrix. The decks here cycle instead of drawing at random:
    // 10^6 throws agree within 0.06 percentage points.
    const double verwacht[monopolyvakken] = {
        2.86359, 2.44245, 2.01200, 2.05330, 2.21077, 2.11006, 2.16333, 2.19629, 2.19393, 2.15198,
        5.81719, 2.50462, 2.13258, 2.20927, 2.30451, 2.88919, 2.60323, 2.76409, 2.73501, 2.84875,
        2.65826, 2.61953, 2.58757, 2.52762, 2.95454, 2.53821, 2.54039, 2.51615, 2.47890, 2.44627,
        2.47376, 2.49121, 2.42076, 2.48914, 2.29447, 2.21994, 2.11204, 2.00008, 2.00279, 2.42223,
    };
    const tvastzaad vast(57);
    tmonopoly m;
    m.init();
    m.start();
    for (int i = 0; i < 1000000; ++i)
        m.volgendestap(false);
    for (int32_t i = 0; i < monopolyvakken; ++i)
        EXPECT_NEAR(100.0 * m.bezoeken[i] / m.posities, verwacht[i], 0.06) << "vak " << i;
}

TEST(Monopoly, TekstUitvoer)
{
    tmonopoly m = monopoly_bord();
    const auto leeg = m.tekstuitvoer(false);
    ASSERT_EQ(leeg.size(), 5u);
    EXPECT_EQ(leeg[0], "Monopoly ");
    EXPECT_EQ(leeg[1], "Aantal beurten       0");
    EXPECT_EQ(leeg[2], " aantal worpen        0");
    EXPECT_EQ(leeg[3], "Aantal posities       0");
    EXPECT_EQ(leeg[4], "Aantal keren langs start       0");

    m.worp(1, 3, false);  // 4
    m.worp(2, 5, false);  // 11
    m.worp(1, 3, false);  // 15
    m.worp(2, 3, false);  // 20
    const auto r = m.tekstuitvoer(false);
    ASSERT_EQ(r.size(), 45u);
    EXPECT_EQ(r[1], "Aantal beurten       4");
    EXPECT_EQ(r[5], "START \t0");
    EXPECT_EQ(r[6], "DORPS STRAAT\t0");
    EXPECT_EQ(r[9], "INKOMSTEN  BELASTING\t1");
    const auto p = m.tekstuitvoer(true);
    EXPECT_EQ(p[9], "INKOMSTEN  BELASTING\t" + vastetekst(2, 25));
    EXPECT_EQ(p[5], "START \t" + vastetekst(2, 0));
}

TEST(Monopoly, NieuweBeurtBeginPad)
{
    tmonopoly m = monopoly_bord();
    auto w = m.worp(2, 2, true);
    EXPECT_TRUE(w.nieuwebeurt);
    EXPECT_EQ(w.van, 0);
    w = m.worp(1, 2, true);  // the same turn after a double
    EXPECT_FALSE(w.nieuwebeurt);
    EXPECT_EQ(m.pad, (std::vector<int32_t>{0, 4, 7}));
    w = m.worp(1, 2, true);
    EXPECT_TRUE(w.nieuwebeurt);
    EXPECT_EQ(m.pad, (std::vector<int32_t>{7, 10}));
}

TEST(Monopoly, GetekendeEnOngetekendeWorpenTellenGelijk)
{
    // The same seeded run once drawn and once undrawn: the same dice, squares,
    // counts and deck places; only the path (and the cleared message of a
    // drawn throw without a card) differs.
    randseed = 2024;
    tmonopoly a;
    a.init();
    a.start();
    tmonopoly b = a;
    const uint32_t zaad = randseed;
    std::vector<std::pair<int32_t, int32_t>> dobbels;
    for (int i = 0; i < 20000; ++i) {
        const auto w = a.volgendestap(true);
        dobbels.emplace_back(w.d1, w.d2);
    }
    randseed = zaad;
    for (int i = 0; i < 20000; ++i) {
        const auto w = b.volgendestap(false);
        ASSERT_EQ(std::make_pair(w.d1, w.d2), dobbels[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(a.positie, b.positie);
    EXPECT_EQ(a.bezoeken, b.bezoeken);
    EXPECT_EQ(a.posities, b.posities);
    EXPECT_EQ(a.langsstart, b.langsstart);
    EXPECT_EQ(a.beurten, b.beurten);
    EXPECT_EQ(a.worpen, b.worpen);
    EXPECT_EQ(a.kansteller, b.kansteller);
    EXPECT_EQ(a.fondsteller, b.fondsteller);
    EXPECT_GT(a.posities, a.worpen);  // cards and jail moved the token
    EXPECT_TRUE(b.pad.empty());
}

TEST(Monopoly, OngetekendeWorpSpeeltDezelfdeKetens)
{
    // The chains of one throw, drawn and undrawn alike: Kans "drie plaatsen
    // terug" from 36 onto Fonds 33, with a Fonds card that stays (a second
    // Fonds draw follows) or one that sends the token to AF.
    struct geval {
        std::array<int32_t, 3> fonds;
        int32_t positie, fondsteller, posities, langsstart;
        const char* melding;
    };
    const geval gevallen[] = {
        {{0, 0, 0}, 33, 2, 2, 0, "Kans: Ga drie plaatsen terug"},
        {{1, 0, 0}, 0, 1, 3, 1, "Fonds: Ga verder naar AF"},
        {{2, 0, 0}, 0, 2, 3, 1, "Fonds: Ga verder naar AF"},
    };
    for (const bool teken : {false, true})
        for (const geval& g : gevallen) {
            tmonopoly m = monopoly_bord({0, 0, 0, 0, 1, 0, 0}, g.fonds);
            m.positie = 31;
            m.worp(2, 3, teken);
            EXPECT_EQ(m.positie, g.positie) << teken << " " << g.fonds[0];
            EXPECT_EQ(m.kansteller, 1);
            EXPECT_EQ(m.fondsteller, g.fondsteller) << teken << " " << g.fonds[0];
            EXPECT_EQ(m.posities, g.posities) << teken << " " << g.fonds[0];
            EXPECT_EQ(m.bezoeken[33], 1);
            EXPECT_EQ(m.langsstart, g.langsstart);
            EXPECT_STREQ(m.melding, g.melding);
        }

    // A model as constructed holds the move cards at the first places, and
    // an undrawn landing on "Naar de gevangenis" leaves the last message.
    tmonopoly n;
    n.positie = 4;
    n.worp(1, 2, false);  // Kans 7, card 1
    EXPECT_EQ(n.positie, 24);
    n.positie = 25;
    n.worp(2, 3, false);  // 30
    EXPECT_EQ(n.positie, 10);
    EXPECT_EQ(n.bezoeken[10], 1);
    EXPECT_STREQ(n.melding, "Kans: Ga verder naar Heerestraat");
    n.positie = 15;
    n.worp(1, 1, false);  // Fonds 17, card 1
    EXPECT_EQ(n.positie, 0);
    EXPECT_EQ(n.posities, 6);
}
