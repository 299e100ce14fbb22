// Recoding: the rules, their order and what they store.
#include <gtest/gtest.h>

#include "core/vars.h"
#include "datasheet/hercodeer.h"
#include "tests/core/datasetbouwer.h"

namespace {

// A rule that can't be made is reported with its texts, but the test goes on, since EXPECT_TRUE
// doesn't stop it.
tomzet hercodeerregel(int32_t relatie, const std::string& bron, const std::string& doel)
{
    tomzet r;
    EXPECT_TRUE(maakomzetregel(relatie, bron, doel, r)) << bron << " " << doel;
    return r;
}

// A data set with one source column holding the values (ontbrekend: missing).
struct thercodeerset {
    // d owns both variables; bron and doel only point into it and are valid as long as the set
    // lives.
    tsetup d;
    tvariabele* bron;
    tvariabele* doel;
    thercodeerset(uint16_t bronsoort, uint16_t doelsoort, const std::vector<ext>& waarden)
    {
        bron = bouwer::voegtoe(d, "leeftijd", bronsoort);
        doel = bouwer::voegtoe(d, "groep", doelsoort);
        // Both variables exist before the first record is added, so a new record has a cell for
        // each. Only the source is filled here.
        for (ext x : waarden) {
            tpersoon* p = d.voegrecordtoe();
            // The two cell types mark a missing value differently: a real cell takes ontbrekend as
            // it is, an integer cell needs ontbrekendint. Other values for an integer source lose
            // their fraction in the cast and must fit in 32 bits.
            if (bronsoort == soortreal)
                p->zetreal(bouwer::o(bron), x);
            else
                p->zetint(bouwer::o(bron), x == ontbrekend ? ontbrekendint : static_cast<int32_t>(x));
        }
    }
    // Gives the target as a number whatever its type, with ontbrekend when geefgetal finds no
    // value, so that one comparison covers both cases.
    ext doelwaarde(int r) const
    {
        ext x = ontbrekend;
        return d.geefgetal(*doel, d.personen->Items(r), x) ? x : ontbrekend;
    }
};

} // namespace

// The cases of the rule table: each row a list of rules, a source value and
// what the target gets.
TEST(Hercodeer, RegelsInEenTabel)
{
    struct tgeval {
        const char* wat;
        std::vector<tomzet> regels;
        ext bron;
        ext verwacht;
    };
    const auto kl = [](const char* v, const char* d) { return hercodeerregel(relkleiner, v, d); };
    const auto kg = [](const char* v, const char* d) { return hercodeerregel(relkleinergelijk, v, d); };
    const auto ge = [](const char* v, const char* d) { return hercodeerregel(relgelijk, v, d); };
    const auto gg = [](const char* v, const char* d) { return hercodeerregel(relgrotergelijk, v, d); };
    const auto gr = [](const char* v, const char* d) { return hercodeerregel(relgroter, v, d); };
    const auto mi = [](const char* d) { return hercodeerregel(relontbrekend, "", d); };
    // These rules depend on the order in which they are tried, not on the order given here. 10
    // lies below both 18 and 65 and must get 1, so the lowest bound goes first; 40 fails at 18 and
    // gets 2 from the bound 65.
    const std::vector<tomzet> leeftijden = {gg("65", "3"), kl("18", "1"), kl("65", "2")};
    // A value without a matching rule is copied to the target, and that holds for a missing one
    // too: with the age rules it stays missing, and only a "**" rule turns it into something else.
    const std::vector<tgeval> gevallen = {
        {"10 < 18", leeftijden, 10, 1},
        {"40 < 65", leeftijden, 40, 2},
        {"70 >= 65", leeftijden, 70, 3},
        {"18 is not < 18", leeftijden, 18, 2},
        {"65 >= 65", leeftijden, 65, 3},
        {"missing matches no bound", leeftijden, ontbrekend, ontbrekend},
        {"> tried from the largest down: 25", {gr("10", "1"), gr("20", "2")}, 25, 2},
        {"> tried from the largest down: 15", {gr("10", "1"), gr("20", "2")}, 15, 1},
        {"open end below", {kg("0", "-1")}, -5, -1},
        {"<= holds at its bound", {kg("0", "-1")}, 0, -1},
        {"= is exact", {ge("3", "4")}, 3, 4},
        {"= not near", {ge("3", "4")}, 3.5L, 3.5L},
        {"** turns missing into 0", {mi("0")}, ontbrekend, 0},
        {"** leaves values", {mi("0")}, 7, 7},
        {"target * makes missing", {gr("100", "*")}, 120, ontbrekend},
        {"decimal comma in the rule", {kl("2,5", "1")}, 2.4L, 1},
        {"= before < whatever the order added", {kl("10", "1"), ge("5", "9")}, 5, 9},
        {"unmatched values are copied", {ge("1", "2")}, 8.25L, 8.25L},
    };
    for (const tgeval& g : gevallen) {
        thercodeerset s(soortreal, soortreal, {g.bron});
        // Works on its own list, so that the table keeps its rules in the order written, whatever
        // hercodeer does with them.
        std::vector<tomzet> regels = g.regels;
        hercodeer(s.d, *s.bron, *s.doel, regels);
        EXPECT_EQ(s.doelwaarde(0), g.verwacht) << g.wat;
    }
}

TEST(Hercodeer, GeheelDoelRondtHalvenNaarEven)
{
    // Values that no rule matches reach an integer target rounded half to even.
    thercodeerset s(soortreal, soortgeheel, {2.5L, 3.5L, -2.5L, 2.6L, ontbrekend, 5e9L});
    // The only rule asks for 1000, which is not in the source, so the six values all take the
    // copying path.
    std::vector<tomzet> regels = {hercodeerregel(relgelijk, "1000", "0")};
    hercodeer(s.d, *s.bron, *s.doel, regels);
    // Reads the integer cells directly instead of through doelwaarde, so that the stored missing
    // mark itself is checked.
    const int o = bouwer::o(s.doel);
    EXPECT_EQ(s.d.personen->Items(0)->geefint(o), 2);
    EXPECT_EQ(s.d.personen->Items(1)->geefint(o), 4);
    EXPECT_EQ(s.d.personen->Items(2)->geefint(o), -2);
    EXPECT_EQ(s.d.personen->Items(3)->geefint(o), 3);
    EXPECT_EQ(s.d.personen->Items(4)->geefint(o), ontbrekendint);
    // Too large for an integer cell: missing.
    EXPECT_EQ(s.d.personen->Items(5)->geefint(o), ontbrekendint);
}

TEST(Hercodeer, InZichzelfEnOokUitgeslotenRecords)
{
    thercodeerset s(soortgeheel, soortgeheel, {1, 3, 5, 3});
    s.d.personen->Items(1)->meetellen = false;
    std::vector<tomzet> regels = {hercodeerregel(relgelijk, "3", "4")};
    // Source and target are the same variable. 1 and 5 match nothing and keep their value; both
    // threes become 4, also the one in record 1, which is excluded from the analyses but not from
    // recoding.
    hercodeer(s.d, *s.bron, *s.bron, regels);
    const int o = bouwer::o(s.bron);
    EXPECT_EQ(s.d.personen->Items(0)->geefint(o), 1);
    EXPECT_EQ(s.d.personen->Items(1)->geefint(o), 4);
    EXPECT_EQ(s.d.personen->Items(2)->geefint(o), 5);
    EXPECT_EQ(s.d.personen->Items(3)->geefint(o), 4);
    // Recoding has to mark the data set as changed.
    EXPECT_TRUE(s.d.gewijzigd);
}

TEST(Hercodeer, SorteringVanDeRegels)
{
    std::vector<tomzet> r = {hercodeerregel(relgroter, "10", "1"), hercodeerregel(relkleiner, "65", "2"),
                             hercodeerregel(relontbrekend, "", "0"), hercodeerregel(relgelijk, "3", "4"),
                             hercodeerregel(relgrotergelijk, "20", "5"), hercodeerregel(relkleinergelijk, "18", "6")};
    // Within a group the bound decides and not the relation: <= 18 comes before < 65, and >= 20
    // before > 10. As the first match wins, a wider bound in front would hide the narrower one
    // behind it.
    sorteeromzetregels(r);
    // The six rules have six different relations, so the relation alone tells which rule ended up
    // where.
    std::vector<int32_t> relaties;
    for (const tomzet& x : r)
        relaties.push_back(x.relatie);
    // "=" and "**" first (3 before the missing value), then "<"/"<=" up, then ">="/">" down.
    EXPECT_EQ(relaties, (std::vector<int32_t>{relgelijk, relontbrekend, relkleinergelijk, relkleiner,
                                              relgrotergelijk, relgroter}));
}

TEST(Hercodeer, OngeldigeInvoerGeeftGeenRegel)
{
    tomzet r;
    // A rule needs a source value that is a number: neither a word nor an empty text will do, and
    // the target has to be a number or start with "*".
    EXPECT_FALSE(maakomzetregel(relkleiner, "abc", "1", r));
    EXPECT_FALSE(maakomzetregel(relkleiner, "", "1", r));
    EXPECT_FALSE(maakomzetregel(relkleiner, "5", "x", r));
    // "**" needs no source value; a target starting with "*" is missing.
    ASSERT_TRUE(maakomzetregel(relontbrekend, "rommel", " *weg", r));
    // The source text "rommel" is not read for this relation, and the space in front of the star
    // in the target doesn't matter.
    EXPECT_EQ(r.bronwaarde, ontbrekend);
    EXPECT_EQ(r.doelwaarde, ontbrekend);
}

TEST(Hercodeer, RegeltekstZoalsDeLijstHemToont)
{
    bouwer::Punt punt;
    tsetup d;
    tvariabele* bron = bouwer::voegtoe(d, "leeftijd", soortgeheel);
    tvariabele* doel = bouwer::voegtoe(d, "groep", soortreal);
    // The target has one decimal, yet the rule is shown with 1 and not 1.0.
    doel->decimalen = 1;
    // The comparison is exact, spaces included. The text for a missing source starts with a space,
    // and a missing target is shown as * without the equals sign.
    EXPECT_EQ(omzettekst(hercodeerregel(relkleiner, "18", "1"), *bron, *doel),
              "Als  leeftijd< 18 dan wordt groep  = 1");
    EXPECT_EQ(omzettekst(hercodeerregel(relontbrekend, "", "*"), *bron, *doel),
              " Als  leeftijd  is * dan wordt groep *");
}

TEST(Hercodeer, GeheelCelwaarde)
{
    // Ties go to the even neighbour on both sides of zero: 0.5 gives 0, 1.5 gives 2 and -1.5 gives
    // -2.
    EXPECT_EQ(geheelcelwaarde(0.5L), 0);
    EXPECT_EQ(geheelcelwaarde(1.5L), 2);
    EXPECT_EQ(geheelcelwaarde(-1.5L), -2);
    EXPECT_EQ(geheelcelwaarde(ontbrekend), ontbrekendint);
    // The fraction is rounded away before the limit matters, so 2147483646.4 still fits. One
    // higher is the missing mark, and -3e9 lies below the 32-bit range; both become missing.
    EXPECT_EQ(geheelcelwaarde(2147483646.4L), 2147483646);
    EXPECT_EQ(geheelcelwaarde(2147483647.0L), ontbrekendint);
    EXPECT_EQ(geheelcelwaarde(-3e9L), ontbrekendint);
}
