// The bootstrap pictures' axis and box plot at the ends of their range:
// nothing drawn outside the picture and no text over another.
#include <gtest/gtest.h>

#include "modules/resampling/boottekenhulp.h"
#include "modules/resampling/boottekening.h"
#include "tests/tekenopname.h"

TEST(PlaatjesBinnen, BootasEnBoxplotAanDeRanden)
{
    struct geval {
        const char* naam;
        ext laag, hoog;
    };
    const geval gevallen[] = {
        {"een waarde", 5, 5},
        {"smal", 0, 1e-9L},
        {"breed", -1e12L, 1e12L},
        {"gewoon", 0, 10},
    };
    for (const int breedte : {800, 200})
        for (const geval& g : gevallen) {
            SCOPED_TRACE(testing::Message() << g.naam << " " << breedte);
            topnamedoek d(breedte, 200);
            tbootas as;
            as.van = 40;
            as.tot = breedte - 40;
            as.lijn = 150;
            as.zetbereik(g.laag, g.hoog);
            btastekenen(d.canvas(), as, "Gemiddelde");
            btboxplot(d.canvas(), 80, 20, g.laag, g.laag + (g.hoog - g.laag) / 4, (g.laag + g.hoog) / 2,
                      g.hoog - (g.hoog - g.laag) / 4, g.hoog, as);
            EXPECT_TRUE(netjesbinnen(d));
        }
}
