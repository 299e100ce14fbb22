// The regression lines' plane at the ends of its inputs: nothing drawn
// outside the picture and no text over another.
#include <gtest/gtest.h>

#include "modules/regression/regressielijnen.h"
#include "tests/tekenopname.h"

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
