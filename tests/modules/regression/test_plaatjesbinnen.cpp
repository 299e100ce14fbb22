// The regression lines' plane at the ends of its inputs: nothing drawn
// outside the picture and no text over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "modules/regression/regressielijnen.h"
#include "tests/tekenopname.h"

// Checks the axes and line of a plane in two ways: by recording a drawing and judging it with
// netjesbinnen, and by computing the list of ticks and reading its labels. In both, a tvlak first
// gets its width and height in units, then its pixel size through zetafmeting, and then goes to
// the axis functions.
TEST(PlaatjesBinnen, VlakMetLijnAanDeRanden)
{
    struct geval {
        const char* naam;
        ext breedte, hoogte, helling, constante;
    };
    const geval gevallen[] = {
        {"klein vlak, steile lijn", 0.5L, 0.5L, 1e9L, 0},
        {"lijn ver buiten", 6, 6, -1e-9L, -1e12L},
        {"gewoon", 10, 8, 0.5L, 1.2L},
        {"groot vlak", 1000, 1000, 0.5L, 1.2L},
    };
    for (const auto& [w, h] : {std::pair{600, 500}, std::pair{120, 100}})
        for (const geval& g : gevallen) {
            SCOPED_TRACE(testing::Message() << g.naam << " " << w << "x" << h);
            tvlak v;
            v.breedte = g.breedte;
            v.hoogte = g.hoogte;
            v.zetafmeting(w, h);
            topnamedoek d(w, h);
            tekenassen(d.canvas(), v, puntstraal(d.canvas()));
            tekenlijnoverhetvlak(d.canvas(), v, g.helling, g.constante);
            EXPECT_TRUE(netjesbinnen(d));
        }
}

TEST(PlaatjesBinnen, VlakassenHoudenElkeEenheidWaarZePassen)
{
    tvlak v;
    v.breedte = 10;
    v.hoogte = 8;
    v.zetafmeting(600, 500);
    topnamedoek d(600, 500);
    const tvlakassen a = berekenvlakassen(d.canvas(), v, puntstraal(d.canvas()));
    // 60 and 62.5 pixels a unit: ticks at -4..4 and -3..3, every one numbered but 0.
    std::vector<std::string> nummers;
    for (const tvlakstreep& s : a.strepen)
        if (s.metlabel)
            nummers.push_back(s.tekst);
    // Order counts: the labels of the horizontal axis come before those of the vertical one. Both
    // zeros are ticks without a label, so 16 ticks give 14 numbers.
    const std::vector<std::string> verwacht = {"-4", "-3", "-2", "-1", "1", "2", "3", "4",
                                               "-3", "-2", "-1", "1", "2", "3"};
    EXPECT_EQ(a.strepen.size(), 9u + 7u);
    EXPECT_EQ(nummers, verwacht);
    // 1000 units on the same picture: ticks at multiples of one step of 1, 2, 5 x 10^k.
    v.breedte = v.hoogte = 1000;
    v.zetafmeting(600, 500);
    const tvlakassen groot = berekenvlakassen(d.canvas(), v, puntstraal(d.canvas()));
    std::vector<int> xwaarden;
    // A stroke with x1 equal to x2 is vertical and so belongs to the horizontal axis; the test for
    // text keeps std::stoi from throwing on an empty label.
    for (const tvlakstreep& s : groot.strepen)
        if (s.x1 == s.x2 && !s.tekst.empty())
            xwaarden.push_back(std::stoi(s.tekst));
    ASSERT_GE(xwaarden.size(), 2u);
    // Finds the smallest positive label, which is the step: zero and negatives compare as
    // INT32_MAX, so -200, 200, 400 gives 200. Without a positive label the result is not positive
    // and the next check fails.
    const int stap = *std::min_element(xwaarden.begin(), xwaarden.end(), [](int p, int q) {
        return (p > 0 ? p : INT32_MAX) < (q > 0 ? q : INT32_MAX);
    });
    EXPECT_TRUE(stap == 2 || stap == 5 || (stap % 10 == 0 && stap > 0)) << stap;
    for (const int w : xwaarden)
        EXPECT_EQ(w % stap, 0) << w;
}
