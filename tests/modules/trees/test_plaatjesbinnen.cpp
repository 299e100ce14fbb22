// The cross table's bar diagram at the ends of its inputs: nothing drawn
// outside the picture and no text over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "modules/trees/kansboom.h"
#include "modules/trees/kruisdiagram.h"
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
// names, in every display, in the window's smallest and largest picture.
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
    for (const auto& [W, H] : {std::pair{560, 380}, std::pair{1320, 680}})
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
