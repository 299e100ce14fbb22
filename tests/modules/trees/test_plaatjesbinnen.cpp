// The cross table's bar diagram at the ends of its inputs: nothing drawn
// outside the picture and no text over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "modules/trees/kansboom.h"
#include "modules/trees/kruisdiagram.h"
#include "modules/trees/vrijeboom.h"
#include "tests/modules/trees/kruistabelhulp.h"
#include "tests/tekenopname.h"

TEST(PlaatjesBinnen, StaafdiagramAanDeRanden)
{
    struct geval {
        const char* naam;
        std::vector<std::vector<ext>> cellen;
    };
    const geval gevallen[] = {
        {"een cel", {{1}}},
        {"alles nul", {{0, 0}, {0, 0}}},
        {"een groot getal", {{1e12L, 1}, {2, 3}}},
        {"twaalf kolommen", {{5, 1, 8, 2, 9, 4, 7, 3, 6, 1, 2, 12}, {3, 7, 2, 9, 1, 6, 4, 8, 2, 5, 11, 1}}},
    };
    for (const geval& g : gevallen)
        for (const bool procenten : {false, true})
            for (const bool gestapeld : {false, true}) {
                SCOPED_TRACE(testing::Message() << g.naam << (procenten ? " procenten" : "")
                                                << (gestapeld ? " gestapeld" : ""));
                auto t = kruistabelhulp::tabel(g.cellen);
                topnamedoek d(700, 420);
                d.canvas().Font = TFont{"Arial", 10};
                const tstaafdiagram s = maakkruisdiagram(*t, false, procenten, gestapeld, d.canvas().TextHeight("h"));
                tekenstaafdiagram(d.canvas(), 700, 420, s);
                EXPECT_TRUE(netjesbinnen(d));
            }
}

// The regular tree at the ends the window allows: the deepest, the one with
// the most leaves and the one with the most branches, with long branch
// names, in every display, in a narrow, a small and a large view.
// A tree larger than the picture scrolls: its paint area is the frame.
TEST(PlaatjesBinnen, KansboomAanDeRanden)
{
    struct vorm {
        int32_t stappen, takken;
    };
    const vorm vormen[] = {{kansboommaxstappen, 2}, {5, 3}, {2, kansboommaxtakken}};
    struct weergave {
        const char* naam;
        bool geenkansen, procenten, toonaantallen, toontabel;
    };
    const weergave weergaven[] = {
        {"zonder kansen", true, false, false, true},
        {"kansen", false, false, false, true},
        {"procenten met aantallen", false, true, true, true},
        {"aantallen zonder tabel", false, false, true, false},
    };
    for (const auto& [W, H] : {std::pair{400, 260}, std::pair{560, 380}, std::pair{1320, 680}})
        for (const vorm& v : vormen)
            for (const weergave& g : weergaven) {
                SCOPED_TRACE(testing::Message() << v.stappen << " stappen " << v.takken << " takken " << g.naam << " "
                                                << W << "x" << H);
                tboom b;
                b.stappen = v.stappen;
                b.aantaltakken = v.takken;
                b.bouw();
                ASSERT_TRUE(b.geldig);
                for (int32_t i = 0; i < b.eerstetakken(); ++i)
                    b.eerstetak(i).naam = "Lange naam " + std::to_string(i + 1);
                b.geenkansen = g.geenkansen;
                b.procenten = g.procenten;
                b.toonaantallen = g.toonaantallen;
                b.toontabel = g.toontabel;
                b.populatiegrootte = 1000000;
                b.beschikbarebreedte = W;
                b.beschikbarehoogte = H;
                b.herbereken();
                b.schermindeling();
                topnamedoek d(std::max(W, b.tekenvlakbreedte), std::max(H, b.tekenvlakhoogte));
                b.canvas = &d.canvas();
                b.herbereken();
                b.schermindeling();
                b.teken(0, 0);
                EXPECT_TRUE(netjesbinnen(d));
            }
}

// The free tree diagram from the new-tree table at its ends: the most
// stages, the most branches a stage takes, and long names, laid out neatly
// as the window does, with and without probabilities, counts and table,
// in a narrow, a small and a large view. The trees stay below the canvas's 16000 pixels: the window draws a
// taller one only part by part.
TEST(PlaatjesBinnen, VrijeBoomAanDeRanden)
{
    struct vorm {
        const char* naam;
        int32_t stappen, takken;
        bool langenamen;
        int32_t vertakt = 99;  // stages after this have a single branch
    };
    const vorm vormen[] = {
        {"diepste", (nieuweboomkolommen - 1) / 2, 2, false, 6},
        {"breedste", 2, nieuweboomrijen, false},
        {"lange namen", 3, 4, true},
    };
    struct weergave {
        const char* naam;
        bool geenkansen, procenten, toonaantallen, toontabel;
    };
    const weergave weergaven[] = {
        {"zonder kansen", true, false, false, true},
        {"breuken met aantallen", false, false, true, true},
        {"procenten zonder tabel", false, true, false, false},
    };
    for (const auto& [W, H] : {std::pair{400, 260}, std::pair{560, 380}, std::pair{1320, 680}})
        for (const vorm& v : vormen)
            for (const weergave& g : weergaven) {
                SCOPED_TRACE(testing::Message() << v.naam << " " << g.naam << " " << W << "x" << H);
                tnieuweboomcellen cellen = legenieuweboomcellen();
                for (int32_t s = 0; s < v.stappen; ++s) {
                    const int32_t takken = s < v.vertakt ? v.takken : 1;
                    for (int32_t r = 0; r < takken; ++r) {
                        auto& rij = cellen[static_cast<size_t>(r)];
                        rij[static_cast<size_t>(2 * s)] =
                            (v.langenamen ? "Een lange naam van tak " : "T") + std::to_string(r + 1);
                        rij[static_cast<size_t>(2 * s + 1)] = "1/" + std::to_string(takken);
                    }
                }
                tfreeboom b;
                std::string melding;
                ASSERT_TRUE(bouwnieuweboom(b, cellen, v.stappen, 1000000, melding)) << melding;
                const auto leg = [&](topnamedoek& d) {
                    b.canvas = &d.canvas();
                    b.clientbreedte = W;
                    b.clienthoogte = H;
                    b.geenkansen = g.geenkansen;
                    b.toonkansen = !g.geenkansen;
                    b.procenten = g.procenten;
                    b.toonaantallen = g.toonaantallen;
                    b.toontabel = g.toontabel;
                    b.zeteigenaar();
                    b.maten();
                    b.maaknetteboom();
                    b.maakteksten();
                    b.wortelaantal();
                    b.plaatsboom();
                    b.inbeeld();
                    b.tellniveaus();
                };
                topnamedoek maat(W, H);
                leg(maat);
                topnamedoek d(std::max(W, b.tekenvlakbreedte), std::max(H, b.tekenvlakhoogte));
                leg(d);
                b.teken(0, 0);
                EXPECT_TRUE(netjesbinnen(d));
            }
}
