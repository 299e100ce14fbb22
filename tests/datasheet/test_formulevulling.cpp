// Filling variables from formulas, as the formula editor and the scripts do.
#include <gtest/gtest.h>

#include "datasheet/formulecode.h"
#include "tests/datasheet/commandohulp.h"

using commandohulp::tklas;

TEST(Formulevulling, IntegerCellsRoundHalvesToEvenAndMissWhenTooLarge)
{
    // The table gives an exact tie, a value near the limit or a missing one per row. 2147483646.4
    // still rounds to the highest value a cell can hold, while 2147483647 is the missing mark
    // itself and so comes back as missing.
    struct geval {
        ext x;
        int32_t verwacht;
    };
    const geval gevallen[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {0.49L, 0}, {2147483646.4L, 2147483646},
        {2147483647.0L, ontbrekendint}, {-2147483647.0L, ontbrekendint}, {1e12L, ontbrekendint}, {ontbrekend, ontbrekendint},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(naargeheel(g.x, true), g.verwacht) << static_cast<double>(g.x);
    // With false as the second argument the number counts as absent: the 3 is ignored and the
    // missing mark of the cell type comes back.
    EXPECT_EQ(naargeheel(3, false), ontbrekendint);
    EXPECT_EQ(naarreeel(3, false), ontbrekend);
    EXPECT_EQ(naarreeel(ontbrekend, true), ontbrekend);
}

// Each numeric type, as an existing and as a new variable: halves of the
// length into the cell.
TEST(Formulevulling, FillsExistingAndNewVariablesOfEachNumericType)
{
    for (const uint16_t soort : {soortreal, soortgeheel, soortcategorie}) {
        tklas k;
        auto nieuw = std::make_unique<tvariabele>("helft", soort);
        k.d->vervangvariabele(nullptr, std::move(nieuw), -2);
        // vervangvariabele puts copies in the place of the old variables, so a pointer taken
        // before it is stale. lengte is therefore looked up again by index, and the added variable
        // is found as the last one.
        tvariabele* lengte = k.d->variabelen->Items(1);
        tvariabele* doel = k.d->variabelen->Last();
        std::string melding;
        // 181 / 2 = 90.5 and 180.5 / 2 = 90.25, Eva's missing length fails.
        ASSERT_TRUE(berekenformule(*k.d, *doel, "[lengte] / 2", false, melding)) << melding;
        tgegrecord w;
        k.d->leeswaarde(*doel, k.record(1), w);
        // Integer and category cells share intwaarde and the rounding; a real cell keeps the exact
        // half in realwaarde.
        if (soort == soortreal)
            EXPECT_EQ(w.realwaarde, 90.5L);
        else
            EXPECT_EQ(w.intwaarde, 90);  // 90.5 to the even neighbour
        k.d->leeswaarde(*doel, k.record(4), w);
        if (soort == soortreal)
            EXPECT_EQ(w.realwaarde, ontbrekend);
        else
            EXPECT_EQ(w.intwaarde, ontbrekendint);
        EXPECT_EQ(opgeslagenformule(*doel), "[lengte] / 2");
        EXPECT_TRUE(doel->extremengeldig);
        // Eva's record got no result and is left out of the count.
        EXPECT_EQ(doel->aantalwaarden, 11);
        // The existing decimal variable filled from itself: every record sees the old values.
        ASSERT_TRUE(berekenformule(*k.d, *lengte, "[lengte] + [Recordnummer]", false, melding));
        k.d->leeswaarde(*lengte, k.record(0), w);
        EXPECT_EQ(w.realwaarde, 169.5L);
        k.d->leeswaarde(*lengte, k.record(11), w);
        EXPECT_EQ(w.realwaarde, 200.0L);
    }
}

TEST(Formulevulling, ExcludedRecordsKeepTheirValuesOnlyWhenAsked)
{
    tklas k;
    k.record(0)->meetellen = false;
    // The formula is translated once and run twice on the same data, so the two runs differ only
    // in the last argument: true leaves the excluded record 0 at 15, false overwrites it with 1.
    tformulecode c = vertaalformuletekst(*k.d, "1");
    ASSERT_TRUE(c.gelukt);
    voertransformatieuit(*k.d, *k.leeftijd, c, true);
    EXPECT_EQ(k.record(0)->geefint(bouwer::o(k.leeftijd)), 15);
    EXPECT_EQ(k.record(1)->geefint(bouwer::o(k.leeftijd)), 1);
    voertransformatieuit(*k.d, *k.leeftijd, c, false);
    EXPECT_EQ(k.record(0)->geefint(bouwer::o(k.leeftijd)), 1);
}

TEST(Formulevulling, BadFormulaChangesNothing)
{
    tklas k;
    // Cleared first, so that a set flag further down can only come from berekenformule.
    k.d->gewijzigd = false;
    std::string melding;
    EXPECT_FALSE(berekenformule(*k.d, *k.leeftijd, "[lengte] +", false, melding));
    // rfind with position 0 matches at the very start of the text or not at all.
    EXPECT_EQ(melding.rfind("Foute formule", 0), 0u);
    EXPECT_FALSE(k.d->gewijzigd);
    EXPECT_EQ(k.record(0)->geefint(bouwer::o(k.leeftijd)), 15);
}

// The proposed target survives a restructuring through the copy that took
// its place, and is forgotten when its variable goes.
TEST(Formulevulling, ProposedTargetIsFoundAgainAfterRestructuring)
{
    tklas k;
    zetformuledoel(k.d.get(), k.leeftijd);
    EXPECT_EQ(formuledoel(k.d.get()), k.leeftijd);
    k.d->vervangvariabele(nullptr, std::make_unique<tvariabele>("extra", soortreal), -2);
    tvariabele* kopie = formuledoel(k.d.get());
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->naam, "leeftijd");
    EXPECT_EQ(k.d->variabelen->IndexOf(kopie), 2);
    // A target belongs to one data set; asking for it with another gives null.
    tklas ander;
    EXPECT_EQ(formuledoel(ander.d.get()), nullptr);
    // kopie dangles after this call and must not be used again.
    k.d->verwijdervariabele(kopie);
    EXPECT_EQ(formuledoel(k.d.get()), nullptr);
    // Clears the proposal, so that no pointer into the data set of k outlives this test.
    zetformuledoel(nullptr, nullptr);
}

TEST(Formulevulling, StoredFormulaTravelsWithCopies)
{
    tklas k;
    // naam2 is where the formula text is kept, so copying the variable has to copy that field too.
    k.lengte->naam2 = "[x] * 2";
    EXPECT_EQ(opgeslagenformule(*tvariabele::Createkopie(*k.lengte)), "[x] * 2");
}
