// The games' pictures at the ends of their inputs: nothing drawn outside
// the picture and no text over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modules/games/cournot/cournot.h"
#include "modules/games/decisiontree/beslisboom.h"
#include "modules/games/gametree/spelboom.h"
#include "modules/games/markov/markovgraaf.h"
#include "modules/games/markov/markovgrafiek.h"
#include "tests/modules/games/spelboomtest.h"
#include "tests/tekenopname.h"

TEST(PlaatjesBinnen, CournotAanDeRanden)
{
    struct geval {
        const char* naam;
        int32_t a, b, c1, c2;
        ext x, y;
    };
    const geval gevallen[] = {
        {"kleinste markt", 1, 1, 0, 0, 0, 0},
        {"grootste markt", cournotmaxprijs, cournotmaxhoeveelheid, 0, 0, 60, 60},
        {"kosten boven de prijs", 1, 1, cournotmaxkosten, cournotmaxkosten, 0, 0},
        {"een firma uit de markt", cournotmaxprijs, cournotmaxhoeveelheid, 0, 29, 30, 0},
    };
    // The window's pictures at their size and at the smallest the window gives them.
    for (const auto& [w, h] : {std::pair{700, 500}, std::pair{360, 260}})
        for (const geval& g : gevallen) {
            SCOPED_TRACE(testing::Message() << g.naam << " " << w << "x" << h);
            tcournot m;
            m.pmax = g.a;
            m.qmax = g.b;
            m.c1 = g.c1;
            m.c2 = g.c2;
            m.x = g.x;
            m.y = g.y;
            m.calculaties();
            topnamedoek diagram(w, h), prijs(w, h);
            // The window's bold font.
            for (topnamedoek* d : {&diagram, &prijs})
                d->canvas().Font = TFont{"Arial", 10, fsBold};
            m.tekenen(diagram.canvas(), w, h, true);
            m.tekenaanbod(prijs.canvas(), w, h);
            EXPECT_TRUE(netjesbinnen(diagram)) << "reactiediagram";
            EXPECT_TRUE(netjesbinnen(prijs)) << "prijsplaatje";
        }
}

TEST(PlaatjesBinnen, MarkovAanDeRanden)
{
    using namespace varsmarkov;
    for (int32_t n = 2; n <= maxnieuwdimensie; ++n)
        for (const auto& [w, h] : {std::pair{800, 600}, std::pair{400, 300}}) {
            SCOPED_TRACE(testing::Message() << n << " categorieen " << w << "x" << h);
            std::unique_ptr<tmatrix> m = tmatrix::createmarkov(n);
            m->controleer();
            eerstelayout(*m, w, h);
            topnamedoek graaf(w, h);
            tekengraaf(graaf.canvas(), w, h, m.get(), {});
            EXPECT_TRUE(netjesbinnen(graaf)) << "graaf";

            // A long development with every line and the sum on.
            std::vector<tvector> toestanden{tvector::createvoorbeeld(n)};
            toestanden[0].berekensom();
            for (int32_t t = 0; t < 500; ++t) {
                tvector v = toestanden.back();
                v.vermenigvuldig(m->cellen);
                v.berekensom();
                toestanden.push_back(v);
            }
            tgrafiekbeeld b;
            b.stap = 500;
            b.lijnen.assign(size_t(n) + 2, true);
            b.somaan = true;
            b.startsom = toestanden[0].som;
            for (const tvector& v : toestanden)
                b.maximum = std::max({b.maximum, v.som, v.maximum});
            b.toestanden = &toestanden;
            topnamedoek grafiek(w, h);
            tekengrafiek(grafiek.canvas(), w, h, m.get(), b);
            EXPECT_TRUE(netjesbinnen(grafiek)) << "grafiek";
        }
}

// The decision tree at the ends of what the editor builds: deep, wide, and
// with long names, costs and values, in a narrow, a small and a large view.
// The tree lies on its paint box, which grows to hold it.
TEST(PlaatjesBinnen, BeslisboomAanDeRanden)
{
    struct vorm {
        const char* naam;
        int32_t breedte, diepte;
        bool lang;
    };
    const vorm vormen[] = {
        {"voorbeeld", 3, 2, false},
        {"diep", 2, 6, false},
        {"breed", 8, 2, false},
        {"lange teksten", 3, 3, true},
    };
    for (const auto& [W, H] : {std::pair{400, 260}, std::pair{560, 380}, std::pair{1320, 680}})
        for (const vorm& v : vormen)
            for (const bool kansknopen : {false, true}) {
                SCOPED_TRACE(testing::Message() << v.naam << (kansknopen ? " kansknopen " : " ") << W << "x" << H);
                tbeslisboom b;
                b.maakboom(v.breedte, false, v.diepte);
                int32_t nr = 0;
                for (tbeslistak* t : b.knopen()) {
                    if (kansknopen && !t->iseind())
                        b.veranderin(*t, eventnode);
                    if (v.lang && t != b.wortel.get()) {
                        b.zetnaam(*t, "Een lange naam voor tak nummer " + std::to_string(++nr));
                        b.zetkosten(*t, "-1234567.891");
                        if (t->iseind())
                            b.zetwaarde(*t, "987654321.123");
                    }
                }
                const auto leg = [&](topnamedoek& d) {
                    b.canvas = &d.canvas();
                    b.vakfont = d.canvas().Font;
                    b.randx = 1366 / 15;
                    b.randy = 768 / 30;
                    b.vlakbreedte = W;
                    b.vlakhoogte = H;
                    b.netteboom();
                    b.bereken();
                    b.posities();
                    b.pasaan();
                    b.niveaus();
                };
                topnamedoek maat(W, H);
                leg(maat);
                const int32_t bw = std::max(W, b.vlakbreedte), bh = std::max(H, b.vlakhoogte);
                topnamedoek d(bw, bh);
                leg(d);
                b.teken(d.canvas(), 0, 0, bw, bh, 1);
                EXPECT_TRUE(netjesbinnen(d));
            }
}

namespace {

// A game of `diepte` levels of `breedte` moves, the players taking turns
// (chance on every third level when `toeval`), with long move names and
// payoffs when `lang`.
sbt_knoop pb_spel(int32_t diepte, int32_t breedte, bool toeval, bool lang, int32_t niveau = 0)
{
    if (niveau == diepte)
        return sbt_blad(lang ? std::vector<std::string>{"-1234567/89", "98765/4321"} : std::vector<std::string>{"1", "0"});
    std::vector<std::string> namen, kansen;
    std::vector<sbt_knoop> kinderen;
    for (int32_t i = 0; i < breedte; ++i) {
        namen.push_back((lang ? "Een lange zet nummer " : "z") + std::to_string(i + 1));
        kansen.push_back("1/" + std::to_string(breedte));
        kinderen.push_back(pb_spel(diepte, breedte, toeval, lang, niveau + 1));
    }
    const int32_t speler = toeval && niveau % 3 == 2 ? 0 : 1 + niveau % 2;
    return sbt_zet(speler, namen, kinderen, "", speler == 0 ? kansen : std::vector<std::string>{});
}

} // namespace

// The game tree at the ends of what the editor builds: deep, wide, with
// chance moves and with long names and payoffs, in a narrow, a small and a
// large view.
TEST(PlaatjesBinnen, SpelboomAanDeRanden)
{
    struct vorm {
        const char* naam;
        int32_t diepte, breedte;
        bool toeval, lang;
    };
    const vorm vormen[] = {
        {"diep", 5, 2, false, false},
        {"breed", 2, 8, false, false},
        {"met toeval", 3, 3, true, false},
        {"lange teksten", 3, 3, true, true},
    };
    for (const auto& [W, H] : {std::pair{400, 260}, std::pair{560, 380}, std::pair{1320, 680}})
        for (const vorm& v : vormen) {
            SCOPED_TRACE(testing::Message() << v.naam << " " << W << "x" << H);
            std::unique_ptr<tgamesboom> b = sbt_boom(pb_spel(v.diepte, v.breedte, v.toeval, v.lang), 2);
            const auto leg = [&](topnamedoek& d) {
                b->canvas = &d.canvas();
                b->schermbreedte = W;
                b->randx = 1366 / 15;
                b->randy = 768 / 30;
                b->plaatsknopen();
                b->bepaalomhullende();
                b->herbereken();
                b->wortel->zetouders();
                b->inbeeld(W, H);
            };
            topnamedoek maat(W, H);
            leg(maat);
            const int32_t bw = std::max(W, b->scrollbreedte), bh = std::max(H, b->scrollhoogte);
            topnamedoek d(bw, bh);
            leg(d);
            b->teken(d.canvas(), 0, 0, bw, bh, 1);
            ASSERT_FALSE(d.teksten().empty());
            EXPECT_TRUE(netjesbinnen(d));
        }
}
