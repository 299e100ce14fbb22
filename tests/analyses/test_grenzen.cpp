// The two-group bounds: the rule that puts a value in a group, the bounds
// from two value labels, and the answers of the bounds dialog to its texts.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "analyses/grenzen.h"
#include "core/setup.h"
#include "tests/core/datasetbouwer.h"
#include "tests/meldingvanger.h"

using namespace bouwer;

namespace {

TEST(Grenzen, GroepVanEenWaarde)
{
    const tgrenzen g{1, 5, 3, 8};
    EXPECT_EQ(g.groep(1), 1);
    EXPECT_EQ(g.groep(4), 1);  // in both ranges: the first group
    EXPECT_EQ(g.groep(5), 2);  // the first upper bound is exclusive
    EXPECT_EQ(g.groep(8), 2);  // the second upper bound is inclusive
    EXPECT_EQ(g.groep(8.0001L), 0);
    EXPECT_EQ(g.groep(0.5L), 0);
    // Reversed bounds are accepted and simply select nobody.
    const tgrenzen om{5, 1, 8, 3};
    EXPECT_EQ(om.groep(4), 0);
}

TEST(Grenzen, UitTweeLabels)
{
    tsetup d;
    tvariabele* geheel = voegtoe(d, "klas", soortgeheel);
    geheel->indeling->labels->voegtoe(2, "twee");
    geheel->indeling->labels->voegtoe(1, "een");
    const auto g = grenzenuitlabels(*geheel, false);
    ASSERT_TRUE(g.has_value());
    // In stored order: the first label's value forms the first group.
    EXPECT_EQ(g->ondergrens1, 2);
    EXPECT_EQ(g->bovengrens1, 3);
    EXPECT_EQ(g->ondergrens2, 1);
    EXPECT_EQ(g->bovengrens2, 2);

    tvariabele* cat = categorie(d, "geslacht", {"man", "vrouw"});
    EXPECT_FALSE(grenzenuitlabels(*cat, false).has_value());
    const auto c = grenzenuitlabels(*cat, true);
    ASSERT_TRUE(c.has_value());
    // Labels 1 and 2: value 1 in the first group, 2 and 3 in the second.
    EXPECT_EQ(c->groep(1), 1);
    EXPECT_EQ(c->groep(2), 2);
    EXPECT_EQ(c->groep(3), 2);

    geheel->indeling->labels->voegtoe(3, "drie");
    EXPECT_FALSE(grenzenuitlabels(*geheel, false).has_value());
    EXPECT_FALSE(grenzenuitlabels(*voegtoe(d, "x", soortreal), true).has_value());
}

TEST(Grenzen, StarttekstenUitMinimumEnMaximum)
{
    tsetup d;
    tvariabele* v = voegtoe(d, "lengte", soortreal);
    for (const ext x : {2.0L, 7.0L, 4.0L})
        d.voegrecordtoe()->zetreal(o(v), x);
    tpersoon* uit = d.voegrecordtoe();
    uit->zetreal(o(v), 100);
    uit->meetellen = false;
    {
        Punt punt;
        EXPECT_EQ(grensstartteksten(d, *v), (std::array<std::string, 4>{"2", "4.5", "4.5", "7"}));
    }
    // With a decimal comma the texts read back as the same bounds.
    const char oud = systeemdecimaalteken;
    systeemdecimaalteken = ',';
    const auto teksten = grensstartteksten(d, *v);
    systeemdecimaalteken = oud;
    EXPECT_EQ(teksten[1], "4,5");
    tmeldingvanger vanger;
    tgrenzen g;
    ASSERT_TRUE(leesgrenzen(teksten, g));
    EXPECT_EQ(g.bovengrens1, 4.5L);
    EXPECT_TRUE(vanger.meldingen.empty());
}

TEST(Grenzen, AntwoordenVanDeDialoog)
{
    struct tgeval {
        std::array<std::string, 4> teksten;
        bool goed;
        int veld;
        std::string melding;
    };
    const tgeval gevallen[] = {
        {{"1", "2,5", " 1 000,5 ", "-3e2"}, true, -1, ""},
        {{"9", "1", "8", "2"}, true, -1, ""},  // reversed order is accepted
        {{"1", "abc", "3", "4"}, false, 1, "abc is geen correct getal"},
        {{"1", "2", "1,2,3", "4"}, false, 2, "1.2,3 is geen correct getal"},
        {{"", "2", "3", "4"}, false, 0, "Bij \"Ondergrens eerste groep\" is geen getal ingevuld"},
        {{"1", "2", "3", "   "}, false, 3, "Bij \"Bovengrens tweede groep\" is geen getal ingevuld"},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.teksten[0] + "|" + c.teksten[1] + "|" + c.teksten[2] + "|" + c.teksten[3]);
        tmeldingvanger vanger;
        tgrenzen g{-7, -7, -7, -7};
        int veld = -1;
        EXPECT_EQ(leesgrenzen(c.teksten, g, &veld), c.goed);
        EXPECT_EQ(veld, c.veld);
        EXPECT_TRUE(vanger.meldingen.empty()) << "the dialog shows it";
        if (c.goed)
            continue;
        EXPECT_EQ(grensmelding(veld, c.teksten[static_cast<size_t>(veld)]), c.melding);
        // Fields before the failing one are stored, later ones untouched.
        const ext velden[4] = {g.ondergrens1, g.bovengrens1, g.ondergrens2, g.bovengrens2};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(velden[i] == -7, i >= c.veld) << i;
    }
    tgrenzen g;
    tmeldingvanger vanger;
    ASSERT_TRUE(leesgrenzen({"1", "2,5", " 1 000,5 ", "-3e2"}, g));
    EXPECT_EQ(g.bovengrens1, 2.5L);
    EXPECT_EQ(g.ondergrens2, 1000.5L);
    EXPECT_EQ(g.bovengrens2, -300);
}

} // namespace
