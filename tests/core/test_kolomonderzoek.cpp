// Small shared types: the column record of the spreadsheet import and the
// columns of data-sheet printing.
#include <gtest/gtest.h>

#include "core/kolomonderzoek.h"
#include "core/printkolommen.h"

TEST(Kolomonderzoek, ANewColumnMayBeAnyTypeButMultipoint)
{
    const Tpoll p;
    EXPECT_EQ(p.kandidaten, 27);
    EXPECT_EQ(p.kandidaten & soortmultipunt, 0);
    EXPECT_EQ(p.waarden.Count(), 0);
    EXPECT_EQ(p.opties.Count(), 0);
}

TEST(Kolomonderzoek, DistinctTextsIgnoreCaseAndSortWithoutIt)
{
    tongevoeligelijst l;
    for (const char* t : {"vrouw", "Man", "man", "appel", "VROUW", "Één", "één"})
        l.voegtoe(t);
    EXPECT_EQ(l.items(), (std::vector<std::string>{"vrouw", "Man", "appel", "Één"}));
    EXPECT_EQ(l.indexvan("MAN"), 1);
    EXPECT_EQ(l.indexvan("vrouwen"), -1);
    l.sorteer();
    EXPECT_EQ(l.items(), (std::vector<std::string>{"appel", "Man", "vrouw", "Één"}));
    // The user puts vrouw first; membership follows the texts.
    l.wissel(1, 2);
    EXPECT_EQ(l[1], "vrouw");
    EXPECT_EQ(l.indexvan("vrouw"), 1);
    EXPECT_FALSE(l.voegtoe("man"));
    EXPECT_EQ(l.Count(), 4);
}

TEST(Printkolommen, ANewColumnHasItsFlagsClearedAndTheListStartsEmpty)
{
    const tmycolumn k;
    EXPECT_EQ(k.vlaggen, 0);
    EXPECT_EQ(k.breedte, 0);
    EXPECT_TRUE(k.naam.empty());
    EXPECT_TRUE(printlijst.empty());
}
