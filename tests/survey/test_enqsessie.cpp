// The runner's walk over the content tree, its icons and the "Klaar" check.
#include <gtest/gtest.h>

#include "survey/document/enquete.h"
#include "survey/runner/enqsessie.h"

using namespace enq;

namespace {

// Opening, Vragen (Vraag 1, Vraag 2 (Deel a)), Afsluiting.
tkindertelling enqsessieboom()
{
    return [](const tboompad& p) {
        if (p.empty())
            return 3;
        if (p == tboompad{1})
            return 2;
        if (p == tboompad{1, 1})
            return 1;
        return 0;
    };
}

} // namespace

TEST(Enqsessie, PreOrderHeenEnTerug)
{
    const std::vector<tboompad> volgorde = {{0}, {1}, {1, 0}, {1, 1}, {1, 1, 0}, {2}};
    const tkindertelling tel = enqsessieboom();
    for (size_t i = 0; i < volgorde.size(); ++i) {
        const auto volgende = volgendepad(volgorde[i], tel);
        if (i + 1 < volgorde.size()) {
            ASSERT_TRUE(volgende) << i;
            EXPECT_EQ(*volgende, volgorde[i + 1]);
        } else {
            EXPECT_FALSE(volgende);
        }
    }
    // Back: the deepest last descendant of the previous sibling, else the parent.
    EXPECT_EQ(vorigepad({2}, tel), (tboompad{1, 1, 0}));
    EXPECT_EQ(vorigepad({1, 1, 0}, tel), (tboompad{1, 1}));
    EXPECT_EQ(vorigepad({1, 0}, tel), (tboompad{1}));
    EXPECT_FALSE(vorigepad({0}, tel));
}

TEST(Enqsessie, IconenEnKlaar)
{
    tquestion a, b;
    a.nietgetoond = b.nietgetoond = 1; // as a respondent starts
    EXPECT_EQ(boomicoon(a), 3); // unseen, nothing required
    a.verplicht = 1;
    EXPECT_EQ(boomicoon(a), 2);
    EXPECT_FALSE(allescompleet({&a})); // a required page never opened
    a.nietgetoond = 0;
    EXPECT_EQ(boomicoon(a), 2);
    a.bezocht = 1;
    EXPECT_EQ(boomicoon(a), 1);
    EXPECT_FALSE(allescompleet({&a}));
    a.compleet = 1;
    EXPECT_EQ(boomicoon(a), 0);
    EXPECT_TRUE(allescompleet({&a, &b}));
    b.nietgetoond = 0;
    b.bezocht = 1; // an optional page read with a required answer missing
    EXPECT_FALSE(allescompleet({&a, &b}));
}

TEST(Enqsessie, Aantaltekst)
{
    EXPECT_EQ(aantaltekst(0), "De enquête is nu door 0 personen ingevuld");
    EXPECT_EQ(aantaltekst(1), "De enquête is door 1 persoon ingevuld");
    EXPECT_EQ(aantaltekst(23), "De enquête is door 23 personen ingevuld");
}
