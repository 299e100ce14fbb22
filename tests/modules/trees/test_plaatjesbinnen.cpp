// The cross table's bar diagram at the ends of its inputs: nothing drawn
// outside the picture and no text over another.
#include <gtest/gtest.h>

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
