// The strategic form as the window lays it out, the hand-over of a
// two-by-two form and the subgame-perfection test. Reference values are
// worked by hand from the games' payoff tables (textbook equilibria).
#include <gtest/gtest.h>

#include "core/base/errors.h"
#include "modules/games/gametree/spelnormaal.h"
#include "modules/games/mixed/mixedspel.h"
#include "tests/modules/games/spelboomtest.h"

namespace {

// Three players; leaf payoffs encode the branch indexes taken (100 a + 10 b + c).
std::unique_ptr<tgamesboom> snt_drie(int32_t n2, int32_t n3)
{
    const std::vector<std::string> namen = {"p", "q", "r", "s"};
    std::vector<std::string> t2(namen.begin(), namen.begin() + n2), t3(namen.begin(), namen.begin() + n3);
    std::vector<sbt_knoop> k1;
    for (int32_t a = 0; a < 2; ++a) {
        std::vector<sbt_knoop> k2;
        for (int32_t b = 0; b < n2; ++b) {
            std::vector<sbt_knoop> k3;
            for (int32_t c = 0; c < n3; ++c)
                k3.push_back(sbt_blad({std::to_string(100 * a + 10 * b + c), "0", "0"}));
            k2.push_back(sbt_zet(3, t3, k3, "p3"));
        }
        k1.push_back(sbt_zet(2, t2, k2, "p2"));
    }
    return sbt_boom(sbt_zet(1, {"p", "q"}, k1), 3);
}

int32_t snt_index(const std::string& naam) { return naam[0] - 'p'; }

} // namespace

TEST(Spelnormaal, VoorbeeldboomRijenPerModus)
{
    tgamesboom b(false);
    b.bepaalstrategieen();
    tnormaalvorm v(b);
    EXPECT_EQ(v.rijen(), 33);
    EXPECT_EQ(v.kolommen(), 5);
    v.modus = normaalgelijken;
    EXPECT_EQ(v.rijen(), 9);
    EXPECT_EQ(v.labels(true, 0), std::vector<std::string>{"Aaa**"});
    EXPECT_EQ(v.labels(true, 7), std::vector<std::string>{"B**bb"});
    EXPECT_FALSE(v.tweebijtwee());
}

TEST(Spelnormaal, DrieSpelersOpDeAssenEnCelNaarProfiel)
{
    struct geval {
        int32_t n2, n3;
        int32_t indeling[4];
    };
    // sqrt(2*2*4) = 4 lies on s3: rows 1 and 2; sqrt(2*4*2) = 4 is as far from both: rows 1.
    for (const geval& g : {geval{2, 4, {1, 2, 3, -1}}, geval{4, 2, {1, -1, 2, 3}}}) {
        auto b = snt_drie(g.n2, g.n3);
        tnormaalvorm v(*b);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(v.spelerindeling[i], g.indeling[i]) << g.n2 << g.n3;
        EXPECT_EQ((v.rijen() - 1) * (v.kolommen() - 1), 2 * g.n2 * g.n3);
        // Every cell's labels name the path whose payoff the cell shows.
        for (int32_t r = 1; r < v.rijen(); ++r)
            for (int32_t c = 1; c < v.kolommen(); ++c) {
                std::vector<std::string> l = v.labels(true, r - 1);
                for (const std::string& s : v.labels(false, c - 1))
                    l.push_back(s);
                ASSERT_EQ(l.size(), 3u);
                const int32_t k = v.profielvan(c, r);
                EXPECT_EQ(b->profieluitbetaling[k][1], 100 * snt_index(l[0]) + 10 * snt_index(l[1]) + snt_index(l[2]));
            }
    }
}

TEST(Spelnormaal, VijfSpelersWordenGeweigerd)
{
    std::vector<sbt_knoop> k;
    for (int i = 0; i < 2; ++i)
        k.push_back(sbt_blad({"1", "2", "3", "4", "5"}));
    sbt_knoop n = sbt_zet(5, {"a", "b"}, k);
    for (int32_t p = 4; p >= 1; --p)
        n = sbt_zet(p, {"a", "b"}, {n, sbt_blad({"0", "0", "0", "0", "0"})});
    auto b = sbt_boom(n, 5);
    EXPECT_THROW(tnormaalvorm v(*b), OverflowError);
}

TEST(Spelnormaal, TabelMetBesteAntwoorden)
{
    // Prisoners' dilemma: (D, D) is the equilibrium, both payoffs best replies.
    auto b = sbt_boom(sbt_gelijktijdig({"C", "D"}, {"C", "D"}, {{"3", "3"}, {"0", "5"}, {"5", "0"}, {"1", "1"}}), 2);
    tnormaalvorm v(*b);
    ttabel t = v.maaktabel();
    ASSERT_EQ(t.aantalrijen, 3);
    ASSERT_EQ(t.aantalkolommen, 5);
    EXPECT_EQ(t.cel(0, 1).tekst, "C");
    EXPECT_EQ(t.cel(0, 3).tekst, "D");
    EXPECT_EQ(t.cel(2, 0).tekst, "D");
    EXPECT_EQ(t.cel(1, 3).tekst, "0");
    EXPECT_EQ(t.cel(1, 4).tekst, "5");
    EXPECT_FALSE(t.cel(1, 1).nadruk);
    EXPECT_TRUE(t.cel(2, 3).nadruk && t.cel(2, 4).nadruk);
    EXPECT_TRUE(v.evenwicht(v.profielvan(2, 2)));
    EXPECT_FALSE(v.evenwicht(v.profielvan(1, 1)));
    // Both C's are strictly dominated.
    v.modus = normaaldominated;
    EXPECT_EQ(v.rijen(), 2);
    EXPECT_EQ(v.kolommen(), 2);
    v.modus = normaalgrijs;
    EXPECT_TRUE(v.gedomineerd(1, 2));
    EXPECT_FALSE(v.gedomineerd(2, 2));
}

TEST(Spelnormaal, TweeBijTweeNaarHetGemengdeSpel)
{
    // Battle of the sexes: player 1 plays O with 2/3, player 2 with 1/3.
    auto bos = sbt_boom(sbt_gelijktijdig({"O", "F"}, {"O", "F"}, {{"2", "1"}, {"0", "0"}, {"0", "0"}, {"1", "2"}}), 2);
    tnormaalvorm v(*bos);
    ASSERT_TRUE(v.tweebijtwee());
    auto g = v.maakmixed();
    EXPECT_EQ(g->namen[0], "O");
    EXPECT_EQ(g->namen[3], "F");
    EXPECT_NEAR(static_cast<double>(g->xstar.waarde), 2.0 / 3, 1e-12);
    EXPECT_NEAR(static_cast<double>(g->ystar.waarde), 1.0 / 3, 1e-12);
    // Entry deterrence is no two-level tree, yet its form is two by two:
    // Out gives (0, 2) whatever player 2 would do.
    auto entry = sbt_boom(sbt_zet(1, {"In", "Out"}, {sbt_zet(2, {"F", "A"}, {sbt_blad({"-1", "-1"}), sbt_blad({"1", "1"})}),
                                                    sbt_blad({"0", "2"})}), 2);
    tnormaalvorm e(*entry);
    auto m = e.maakmixed();
    EXPECT_EQ(m->payoff[1][0][1].waarde, 2);
    EXPECT_EQ(m->payoff[1][1][0].waarde, 0);
    EXPECT_EQ(m->payoff[0][0][0].waarde, -1);
    EXPECT_EQ(m->payoff[0][1][1].waarde, 1);
}

TEST(Spelnormaal, DeelspelperfectOnderEenKansknoop)
{
    // Chance leads to the entry game or to a leaf. (In, A) is subgame
    // perfect; (Out, F) is an equilibrium whose threat to fight is not.
    auto entry = sbt_zet(1, {"In", "Out"}, {sbt_zet(2, {"F", "A"}, {sbt_blad({"-1", "-1"}), sbt_blad({"1", "1"})}),
                                           sbt_blad({"0", "2"})});
    auto b = sbt_boom(sbt_zet(0, {"x", "y"}, {entry, sbt_blad({"0", "0"})}, "", {"1/2", "1/2"}), 2);
    tnormaalvorm v(*b);
    ASSERT_EQ(b->nashlijst, (std::vector<int32_t>{1, 2}));
    b->terugwaarts();
    tgamestak* p1 = b->wortel->kinderen[0].get();
    tgamestak* p2 = p1->kinderen[0].get();
    ASSERT_TRUE(p1->deelspel && p2->deelspel);
    b->toonprofiel(1);
    b->toetsperfect();
    EXPECT_TRUE(p2->evenwicht && p1->evenwicht && b->wortel->evenwicht);
    b->toonprofiel(2);
    EXPECT_EQ(p1->keuze, 1);
    EXPECT_EQ(p2->keuze, 0);
    b->toetsperfect();
    EXPECT_FALSE(p2->evenwicht);
    EXPECT_FALSE(p1->evenwicht);
    EXPECT_FALSE(b->wortel->evenwicht);
}
