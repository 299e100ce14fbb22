/*
 * Turns a nested value description into a linked game tree. The small builders nest descriptions
 * by value; sbt_boom then walks the result depth first, fills the tree's nodes and gathers those
 * sharing an info name. Only when all nodes exist are they linked and the tree's own setup calls
 * run.
 */
#pragma once
// Builds game trees for the tests from a nested description.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/games/gametree/spelboom.h"

// A game written as in nash.py: a node is a player with branch names and
// children, or a leaf with one payoff per player (chance's left out).
struct sbt_knoop {
    int32_t speler = -1;
    std::vector<std::string> namen;
    std::vector<sbt_knoop> kinderen;
    // Nodes with the same non-empty text form one information set; empty leaves a node unlinked.
    std::string info;
    std::vector<std::string> kansen;
    std::vector<std::string> betaling;
};

inline sbt_knoop sbt_blad(std::vector<std::string> u) { return {-1, {}, {}, "", {}, std::move(u)}; }
inline sbt_knoop sbt_zet(int32_t p, std::vector<std::string> n, std::vector<sbt_knoop> k, std::string info = "",
                  std::vector<std::string> kansen = {})
{
    return {p, std::move(n), std::move(k), std::move(info), std::move(kansen), {}};
}

inline std::unique_ptr<tgamesboom> sbt_boom(const sbt_knoop& wortel, int32_t spelers)
{
    auto b = std::make_unique<tgamesboom>(true);
    for (int32_t p = 3; p <= spelers; ++p)
        b->voegspelertoe("Speler " + std::to_string(p), 0x00ff00);
    // The raw pointers survive the later moves into kinderen, since only the unique_ptr moves, not
    // the node.
    std::map<std::string, std::vector<tgamestak*>> sets;
    std::function<void(tgamestak&, const sbt_knoop&)> bouw = [&](tgamestak& t, const sbt_knoop& k) {
        t.spelernr = k.speler;
        if (!k.info.empty())
            sets[k.info].push_back(&t);
        if (k.kinderen.empty()) {
            // Slot 0 is chance's, so payoffs {"3", "1"} become 0, 3, 1, indexed by player number.
            t.uitbetaling.resize(1);
            t.uitbetaling[0].settekst("0");
            for (const auto& u : k.betaling) {
                tbreuk x;
                x.settekst(u);
                t.uitbetaling.push_back(x);
            }
        }
        // Needs a name for each child; kansen may be shorter.
        for (size_t i = 0; i < k.kinderen.size(); ++i) {
            auto c = std::make_unique<tgamestak>();
            c->naam = k.namen[i];
            if (i < k.kansen.size())
                c->kans.settekst(k.kansen[i]);
            bouw(*c, k.kinderen[i]);
            t.kinderen.push_back(std::move(c));
        }
    };
    bouw(*b->wortel, wortel);
    for (auto& [naam, groep] : sets)
        for (tgamestak* a : groep)
            for (tgamestak* c : groep)
                if (a != c)
                    a->links.push_back(c);
    b->wortel->zetboom(b.get());
    b->wortel->zetouders();
    b->wortel->zetspelers();
    b->bepaalstrategieen();
    return b;
}

inline sbt_knoop sbt_gelijktijdig(std::vector<std::string> n1, std::vector<std::string> n2,
                           std::vector<std::vector<std::string>> u)
{
    std::vector<sbt_knoop> k;
    // u runs row by row: i = 1 takes u[2] and u[3]. The shared "p2" hides player 1's choice from
    // player 2.
    for (int i = 0; i < 2; ++i)
        k.push_back(sbt_zet(2, n2, {sbt_blad(u[2 * i]), sbt_blad(u[2 * i + 1])}, "p2"));
    return sbt_zet(1, n1, k);
}
