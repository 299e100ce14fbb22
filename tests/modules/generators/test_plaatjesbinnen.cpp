// The generators' pictures at the ends of their inputs: nothing drawn
// outside the picture and no text over another.
#include <gtest/gtest.h>

#include "modules/generators/reactie.h"
#include "modules/generators/spinner.h"
#include "modules/generators/spinnertekening.h"
#include "tests/tekenopname.h"

TEST(PlaatjesBinnen, SpinnerschijvenAanDeRanden)
{
    struct geval {
        const char* naam;
        int32_t soort, verdeling;
        ext van, tot;
        int32_t vanheel, totheel;
        ext p;
        int32_t spinners;
    };
    const geval gevallen[] = {
        {"kleuren", spinnerkleursoort, 0, 0, 1, 1, 6, 0.5L, 1},
        {"kleuren, drie", spinnerkleursoort, 0, 0, 1, 1, 6, 0.5L, 3},
        {"uniform breed", spinnerverdelingssoort, spinneruniformcontinu, -1e9L, 1e9L, 1, 6, 0.5L, 1},
        {"uniform smal", spinnerverdelingssoort, spinneruniformcontinu, 0, 1e-6L, 1, 6, 0.5L, 1},
        {"discreet een waarde", spinnerverdelingssoort, spinneruniformdiscreet, 0, 1, 7, 7, 0.5L, 1},
        {"discreet breed", spinnerverdelingssoort, spinneruniformdiscreet, 0, 1, -1000000, 1000000, 0.5L, 3},
        {"bernoulli p 0", spinnerverdelingssoort, spinnerbernoulli, 0, 1, 1, 6, 0, 1},
        {"bernoulli p 1", spinnerverdelingssoort, spinnerbernoulli, 0, 1, 1, 6, 1, 1},
        {"normaal", spinnerverdelingssoort, spinnernormaal, 0, 1, 1, 6, 0.5L, 1},
    };
    // Wide enough for three wheels: more would scroll, and the wheels
    // beyond the view are cut off by the picture on purpose.
    for (const auto& [breedte, hoogte] : {std::pair{900, 300}, std::pair{300, 160}})
        for (const geval& g : gevallen) {
            if (breedte < 900 && g.spinners > 1)
                continue;
            SCOPED_TRACE(testing::Message() << g.naam << " " << breedte << "x" << hoogte);
            tspinner d;
            tspinnerbeeld b;
            b.soort = g.soort;
            b.spinners = g.spinners;
            b.verdeling = {g.verdeling, g.van, g.tot, g.vanheel, g.totheel, g.p, 1e6L, 1e-3L};
            topnamedoek doek(breedte, hoogte);
            tekenspinnerschijven(doek.canvas(), breedte, hoogte, d, b);
            EXPECT_TRUE(netjesbinnen(doek));
        }
}

TEST(PlaatjesBinnen, ReactieschijfAanDeRanden)
{
    for (const auto& [w, h] : {std::pair{600, 400}, std::pair{40, 30}})
        for (const ext seconden : {0.0L, 0.5L, 100.0L}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " na " << double(seconden) << " s");
            int32_t x = 0, y = 0, straal = 0;
            reactieschijf(seconden, w, h, x, y, straal);
            topnamedoek doek(w, h);
            tekenreactievlak(doek.canvas(), w, h, true, x, y, straal);
            EXPECT_TRUE(netjesbinnen(doek));
        }
}
