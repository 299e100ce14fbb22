// The rain field at the ends of its grid: nothing drawn outside the picture.
#include <gtest/gtest.h>

#include "modules/simulations/regen.h"
#include "modules/simulations/regenveld.h"
#include "tests/tekenopname.h"

TEST(PlaatjesBinnen, RegenveldAanDeRanden)
{
    for (const auto& [rijen, kolommen] : {std::pair{1, 1}, std::pair{1, regenmaxkolommen},
                                          std::pair{regenmaxrijen, 1}, std::pair{regenmaxrijen, regenmaxkolommen}})
        for (const auto& [w, h] : {std::pair{600, 500}, std::pair{150, 120}}) {
            SCOPED_TRACE(testing::Message() << rijen << "x" << kolommen << " op " << w << "x" << h);
            topnamedoek d(w, h);
            tekenregenveld(d.canvas(), w, h, 10, rijen, kolommen);
            EXPECT_TRUE(netjesbinnen(d));
        }
}
