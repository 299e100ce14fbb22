// The sampling pictures' scale and box plot at the ends of their range:
// nothing drawn outside the picture and no text over another.
#include <gtest/gtest.h>

#include "modules/sampling/samplingtekening.h"
#include "tests/tekenopname.h"

TEST(PlaatjesBinnen, SchaalEnBoxplotAanDeRanden)
{
    struct geval {
        const char* naam;
        ext van, tot;
    };
    const geval gevallen[] = {
        {"smal", 0, 1e-9L},
        {"breed", -1e12L, 1e12L},
        {"gewoon", 0, 100},
        {"ver boven 1e12", 1e13L, 9e13L},
        {"ver onder -1e12", -5e15L, -1e15L},
    };
    for (const auto& [w, h] : {std::pair{800, 400}, std::pair{240, 160}})
        for (const geval& g : gevallen) {
            SCOPED_TRACE(testing::Message() << g.naam << " " << w << "x" << h);
            topnamedoek d(w, h);
            TCanvas& c = d.canvas();
            tsamplingindeling ind = maakindeling(w, h, c.TextWidth("0"), c.TextHeight("h"));
            ind.asmin = g.van;
            ind.asmax = g.tot;
            ind.schaal = (ind.rechts - ind.links) / (g.tot - g.van);
            // The pixel column of value 0, chosen so that g.van falls on ind.links and g.tot on
            // ind.rechts. For 1e13 to 9e13 it lies an eighth of the axis width left of ind.links,
            // for -5e15 to -1e15 a quarter of that width right of ind.rechts.
            ind.nulpunt = ind.links - g.van * ind.schaal;
            samplingschaal(c, ind);
            // The five values cut the range into quarters, for 0 to 100 at 0, 25, 50, 75 and 100,
            // so the plot reaches both ends of the axis.
            tekenboxplot(c, ind.basis - 20, ind.nulpunt, ind.schaal, g.van, g.van + (g.tot - g.van) / 4,
                         (g.van + g.tot) / 2, g.tot - (g.tot - g.van) / 4, g.tot, clBlue);
            EXPECT_TRUE(netjesbinnen(d));
        }
}

TEST(PlaatjesBinnen, SchaalHoudtLabelsDiePassen)
{
    topnamedoek d(800, 400);
    TCanvas& c = d.canvas();
    tsamplingindeling ind = maakindeling(800, 400, c.TextWidth("0"), c.TextHeight("h"));
    ind.asmin = 0;
    ind.asmax = 100;
    ind.schaal = (ind.rechts - ind.links) / ext(100);
    ind.nulpunt = ind.links;
    const std::vector<tschaalstreep> s = samplingschaalstrepen(c, ind);
    // With no ticks the loop below would pass without checking a single label.
    ASSERT_FALSE(s.empty());
    // Labels that fit stay centred under their ticks.
    for (const tschaalstreep& t : s) {
        EXPECT_TRUE(t.metlabel) << t.tekst;
        // A label 14 pixels wide under a tick at 100 starts at 93.
        EXPECT_EQ(t.labelx, t.x - c.TextWidth(t.tekst) / 2) << t.tekst;
    }
}
