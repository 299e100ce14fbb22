// The bootstrap run's records and the plot layouts without a window: the
// record capacity, resamples without a statistic, the counts against the
// observed value, and axis ranges without width.
#include <gtest/gtest.h>

#include <string>

#include "core/vars.h"
#include "modules/resampling/bootrun.h"
#include "modules/resampling/boottekening.h"

TEST(Bootrun, RecordsCountsAndCapacity)
{
    tbootrun run;
    ext laag = 0, hoog = 0;
    // Observed 2: 1 below, 2 equal (both sides), 3 above.
    for (const ext v : {1.0L, 2.0L, 3.0L})
        EXPECT_TRUE(run.neemop(v, -v, 0, 2, laag, hoog));
    EXPECT_FALSE(run.neemop(ontbrekend, ontbrekend, 0, 2, laag, hoog));
    EXPECT_EQ(run.aantalresamples, 3);
    EXPECT_EQ(run.aantalkleinergelijk, 2);
    EXPECT_EQ(run.aantalgrotergelijk, 2);
    EXPECT_EQ(laag, 0);
    EXPECT_EQ(hoog, 3);
    EXPECT_EQ(run.gemiddelde(), 2);
    EXPECT_EQ(run.standaarddeviatie(), 1);  // sd(c(1, 2, 3)) in R
    EXPECT_EQ(run.stippen[2]->waarde, 3);

    // The other statistic, observed -3: the records again.
    run.herbereken(1, -3, laag, hoog);
    EXPECT_EQ(run.aantalkleinergelijk, 1);
    EXPECT_EQ(run.aantalgrotergelijk, 3);
    EXPECT_EQ(laag, -3);
    EXPECT_EQ(run.stippen[0]->waarde, -1);
    int32_t k = 0, g = 0;
    run.tel(1, -2, k, g);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(g, 2);

    for (int32_t i = run.aantalresamples; i < bootcapaciteit; ++i)
        ASSERT_TRUE(run.neemop(1, 1, 0, 2, laag, hoog));
    EXPECT_TRUE(run.vol());
    EXPECT_FALSE(run.neemop(1, 1, 0, 2, laag, hoog));
    EXPECT_EQ(run.resultaten.size(), static_cast<size_t>(bootcapaciteit));
}

// One value, equal values, no values: the axis still has width, 1 each side.
TEST(Bootrun, AxisRangesWithoutWidth)
{
    struct geval {
        tstrings steekproef;
        ext min, max;
    };
    for (const geval& g : {geval{{"4"}, 3, 5}, geval{{"2", "2"}, 1, 3}, geval{{}, -1, 1}}) {
        tboot d;
        d.steekproef = g.steekproef;
        d.berekensteekproef();
        TBitmap b;
        tbootindeling ind;
        tekenbootdata(b, 600, 200, d, {}, ind);
        EXPECT_DOUBLE_EQ(static_cast<double>(ind.as.min), static_cast<double>(g.min));
        EXPECT_DOUBLE_EQ(static_cast<double>(ind.as.max), static_cast<double>(g.max));
        EXPECT_EQ(ind.as.pixel(g.min), ind.as.van);
        EXPECT_EQ(ind.as.pixel(g.max), ind.as.tot);
    }
    // Two groups, one empty: drawn from the other group alone.
    tboot d;
    d.modus = 1;
    d.groepB.clear();
    std::string melding;
    d.berekentweegroepen(melding);
    TBitmap b;
    tbootindeling ind;
    tekenbootdata(b, 600, 200, d, {true, true, false}, ind);
    EXPECT_LT(ind.as.min, d.minimumA);
    EXPECT_GT(ind.as.max, d.maximumA);
}

// The axis and distribution captions of every mode and choice; a mode past
// the two sample modes is the regression's.
TEST(Bootrun, CaptionsByModeAndChoice)
{
    struct geval {
        int modus, keuze;
        const char *as, *verdeling;
    };
    const geval gevallen[] = {
        {0, 0, "Gemiddelde", "Gemiddelden"},
        {0, 1, "Mediaan", "Medianen"},
        {1, 0, "Verschil van gemiddelden", "Verschil van gemiddelden"},
        {1, 1, "Verschil van medianen", "Verschil van medianen"},
        {2, 0, "Constante", "Constantes"},
        {2, 1, "Helling", "Hellingen"},
        {3, 1, "Helling", "Hellingen"},
        {-1, 2, "Constante", "Constantes"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.modus) + "/" + std::to_string(g.keuze));
        EXPECT_EQ(bootascaption(g.modus, g.keuze), g.as);
        EXPECT_EQ(bootverdelingcaption(g.modus, g.keuze), g.verdeling);
    }
}
