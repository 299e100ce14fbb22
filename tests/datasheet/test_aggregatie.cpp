// Aggregation by one and by two variables, with each statistic. The
// expected values are sums and means of a handful of numbers, worked out by
// hand in the comments.
#include <gtest/gtest.h>

#include "core/streamtext.h"
#include "datasheet/aggregatie.h"
#include "tests/core/datasetbouwer.h"

namespace {

// Six pupils; the last one is excluded.
//   klas cijfer geslacht sport groep
//   3    7.0    jongen   AB    a
//   1    5.5    meisje   B     b
//   3    8.0    meisje   -     a
//   1    *      jongen   A     b
//   3    6.0    *        C     a
//   2    9.0    jongen   A     a   (excluded)
struct tleerlingen {
    tsetup d;
    tvariabele *klas, *cijfer, *geslacht, *sport, *groep;
    tleerlingen()
    {
        klas = bouwer::voegtoe(d, "klas", soortgeheel);
        cijfer = bouwer::voegtoe(d, "cijfer", soortreal);
        cijfer->decimalen = 1;
        geslacht = bouwer::categorie(d, "geslacht", {"jongen", "meisje", "onbekend"});
        sport = bouwer::voegtoe(d, "sport", soortmultipunt);
        sport->indeling->opties->Add(std::make_unique<tmultipunt>('A', "voetbal"));
        sport->indeling->opties->Add(std::make_unique<tmultipunt>('B', "hockey"));
        sport->indeling->opties->Add(std::make_unique<tmultipunt>('C', "tennis"));
        groep = bouwer::categorie(d, "groep", {"a", "b"});
        const struct {
            int32_t klas;
            ext cijfer;
            int32_t geslacht;
            const char* sport;
            int32_t groep;
        } rijen[] = {{3, 7, 1, "AB", 1}, {1, 5.5L, 2, "B", 2}, {3, 8, 2, "", 1},
                     {1, ontbrekend, 1, "A", 2}, {3, 6, ontbrekendint, "C", 1}, {2, 9, 1, "A", 1}};
        for (const auto& r : rijen) {
            tpersoon* p = d.voegrecordtoe();
            p->zetint(bouwer::o(klas), r.klas);
            p->zetreal(bouwer::o(cijfer), r.cijfer);
            p->zetint(bouwer::o(geslacht), r.geslacht);
            tset64 s = 0;
            tekstnaarset(r.sport, s);
            p->zetset(bouwer::o(sport), s);
            p->zetint(bouwer::o(groep), r.groep);
        }
        d.personen->Items(5)->meetellen = false;
    }
};

std::vector<std::string> aggnamen(const tsetup& a)
{
    std::vector<std::string> n;
    for (const auto& v : a.variabelen->items())
        n.push_back(v->naam);
    return n;
}

// The cell of the named variable in record r, as a number (missing: ontbrekend).
ext aggcel(const tsetup& a, const std::string& naam, int r)
{
    const int i = a.variabelen->zoekvariabele(naam);
    EXPECT_GE(i, 0) << naam;
    if (i < 0)
        return -999;
    ext x = ontbrekend;
    return a.geefgetal(*a.variabelen->Items(i), a.personen->Items(r), x) ? x : ontbrekend;
}

constexpr int32_t aggalles = agggemiddelde | aggsom | aggaantal | aggtelcategorie | aggpercategorie;

} // namespace

TEST(Aggregatie, PerKlasMetElkeStatistiek)
{
    tleerlingen l;
    auto a = aggregeer(l.d, *l.klas, {{l.cijfer, aggalles}, {l.geslacht, aggalles}, {l.sport, aggalles}});
    // The statistics that don't apply are left out: the category counts of
    // cijfer, and mean, sum and number of sport.
    EXPECT_EQ(aggnamen(*a),
              (std::vector<std::string>{"klas", "cijfer_Gem.", "cijfer_Som", "cijfer_Aantal", "geslacht_Gem.",
                                        "geslacht_Som", "geslacht_Aantal", "geslacht_jongen", "geslacht_meisje",
                                        "geslacht_onbekend", "geslacht%_jongen", "geslacht%_meisje",
                                        "geslacht%_onbekend", "sport_voetbal", "sport_hockey", "sport_tennis",
                                        "sport%_voetbal", "sport%_hockey", "sport%_tennis"}));
    // Klas 3 first (first met), then klas 1; klas 2 is only in the excluded record.
    ASSERT_EQ(a->personen->Count(), 2);
    EXPECT_EQ(aggcel(*a, "klas", 0), 3);
    EXPECT_EQ(aggcel(*a, "klas", 1), 1);
    EXPECT_TRUE(a->variabelen->Items(0)->toonlabels);
    // klas 3: cijfer 7, 8, 6: mean 21/3 = 7, sum 21, 3 values.
    EXPECT_EQ(aggcel(*a, "cijfer_Gem.", 0), 7);
    EXPECT_EQ(aggcel(*a, "cijfer_Som", 0), 21);
    EXPECT_EQ(aggcel(*a, "cijfer_Aantal", 0), 3);
    // klas 1: 5.5 and a missing value.
    EXPECT_EQ(aggcel(*a, "cijfer_Gem.", 1), 5.5L);
    EXPECT_EQ(aggcel(*a, "cijfer_Aantal", 1), 1);
    // Two more decimals than the variable; the sum keeps its type and decimals.
    EXPECT_EQ(a->variabelen->Items(1)->soort, soortreal);
    EXPECT_EQ(a->variabelen->Items(1)->decimalen, 3);
    EXPECT_EQ(a->variabelen->Items(2)->decimalen, 1);
    EXPECT_EQ(a->variabelen->Items(3)->soort, soortgeheel);
    // geslacht in klas 3: jongen, meisje and a missing value that counts nowhere.
    EXPECT_EQ(aggcel(*a, "geslacht_Aantal", 0), 2);
    EXPECT_EQ(aggcel(*a, "geslacht_Som", 0), 3);
    EXPECT_EQ(a->variabelen->Items(5)->soort, soortcategorie);
    EXPECT_EQ(aggcel(*a, "geslacht_jongen", 0), 1);
    EXPECT_EQ(aggcel(*a, "geslacht_meisje", 0), 1);
    EXPECT_EQ(aggcel(*a, "geslacht_onbekend", 0), 0);
    EXPECT_EQ(aggcel(*a, "geslacht%_jongen", 0), 50);
    EXPECT_EQ(aggcel(*a, "geslacht%_meisje", 0), 50);
    EXPECT_EQ(aggcel(*a, "geslacht%_onbekend", 0), 0);
    // sport in klas 3: AB, none, C: 3 records, each option once: 100/3 %.
    EXPECT_EQ(aggcel(*a, "sport_voetbal", 0), 1);
    EXPECT_EQ(aggcel(*a, "sport_hockey", 0), 1);
    EXPECT_EQ(aggcel(*a, "sport_tennis", 0), 1);
    EXPECT_NEAR(static_cast<double>(aggcel(*a, "sport%_tennis", 0)), 100.0 / 3, 1e-12);
    // sport in klas 1: B and A.
    EXPECT_EQ(aggcel(*a, "sport%_voetbal", 1), 50);
    EXPECT_EQ(aggcel(*a, "sport%_hockey", 1), 50);
    EXPECT_EQ(aggcel(*a, "sport%_tennis", 1), 0);
}

TEST(Aggregatie, CategorieAggregatieGeeftElkLabelEenRecord)
{
    tleerlingen l;
    auto a = aggregeer(l.d, *l.geslacht, {{l.cijfer, agggemiddelde | aggsom | aggaantal}});
    // jongen, meisje, onbekend from the labels, then the missing value of record 5.
    ASSERT_EQ(a->personen->Count(), 4);
    EXPECT_EQ(aggcel(*a, "geslacht", 2), 3);
    EXPECT_EQ(aggcel(*a, "geslacht", 3), ontbrekend);
    // jongen: 7 and a missing value; meisje: (5.5 + 8) / 2 = 6.75.
    EXPECT_EQ(aggcel(*a, "cijfer_Gem.", 0), 7);
    EXPECT_EQ(aggcel(*a, "cijfer_Gem.", 1), 6.75L);
    // A label that no record uses: no mean, sum and count 0.
    EXPECT_EQ(aggcel(*a, "cijfer_Gem.", 2), ontbrekend);
    EXPECT_EQ(aggcel(*a, "cijfer_Som", 2), 0);
    EXPECT_EQ(aggcel(*a, "cijfer_Aantal", 2), 0);
    EXPECT_EQ(aggcel(*a, "cijfer_Gem.", 3), 6);
}

TEST(Aggregatie, PerDeelgroepVanEenEnVanTweeSplitsvariabelen)
{
    tleerlingen l;
    bouwer::splits(l.d, l.groep);
    auto a = aggregeer(l.d, *l.klas, {{l.cijfer, agggemiddelde | aggaantal}, {l.geslacht, aggtelcategorie}});
    EXPECT_EQ(aggnamen(*a), (std::vector<std::string>{"klas", "cijfer_Gem._a", "cijfer_Gem._b", "cijfer_Aantal_a",
                                                      "cijfer_Aantal_b", "geslacht_jongen_a", "geslacht_jongen_b",
                                                      "geslacht_meisje_a", "geslacht_meisje_b",
                                                      "geslacht_onbekend_a", "geslacht_onbekend_b"}));
    // klas 3 is all group a (7, 8, 6); klas 1 all group b (5.5 and a missing value).
    EXPECT_EQ(aggcel(*a, "cijfer_Gem._a", 0), 7);
    EXPECT_EQ(aggcel(*a, "cijfer_Gem._b", 0), ontbrekend);
    EXPECT_EQ(aggcel(*a, "cijfer_Aantal_b", 0), 0);
    EXPECT_EQ(aggcel(*a, "cijfer_Gem._b", 1), 5.5L);
    EXPECT_EQ(aggcel(*a, "geslacht_jongen_b", 1), 1);
    EXPECT_EQ(aggcel(*a, "geslacht_meisje_b", 1), 1);

    // Two split variables: group = class of groep x 3 + class of geslacht.
    bouwer::splits(l.d, l.groep, l.geslacht);
    auto b = aggregeer(l.d, *l.klas, {{l.cijfer, agggemiddelde}});
    EXPECT_EQ(aggnamen(*b),
              (std::vector<std::string>{"klas", "cijfer_Gem._a_jongen", "cijfer_Gem._a_meisje", "cijfer_Gem._a_onbekend",
                                        "cijfer_Gem._b_jongen", "cijfer_Gem._b_meisje", "cijfer_Gem._b_onbekend"}));
    // klas 3, group a: jongen 7, meisje 8; record 5 has no geslacht and belongs to no group.
    EXPECT_EQ(aggcel(*b, "cijfer_Gem._a_jongen", 0), 7);
    EXPECT_EQ(aggcel(*b, "cijfer_Gem._a_meisje", 0), 8);
    EXPECT_EQ(aggcel(*b, "cijfer_Gem._b_meisje", 1), 5.5L);
}

TEST(Aggregatie, NamenZonderSpatiesEnMultipuntAlsAggregatievariabele)
{
    tleerlingen l;
    l.cijfer->naam = "lengte in cm";
    auto a = aggregeer(l.d, *l.sport, {{l.cijfer, agggemiddelde}});
    EXPECT_EQ(a->variabelen->Items(1)->naam, "lengteincm_Gem.");
    // A set is never looked up: one aggregated record per included record.
    ASSERT_EQ(a->personen->Count(), 5);
    EXPECT_EQ(settotekst(a->personen->Items(0)->geefset(a->variabelen->Items(0)->positie - 1)), "AB");
    EXPECT_EQ(aggcel(*a, "lengteincm_Gem.", 2), 8);
}

TEST(Aggregatie, WelkeStatistiekBijWelkeSoort)
{
    tsetup d;
    const std::pair<uint16_t, int32_t> gevallen[] = {
        {soortgeheel, agggemiddelde | aggsom | aggaantal},
        {soortreal, agggemiddelde | aggsom | aggaantal},
        {soortcategorie, aggalles},
        {soortmultipunt, aggtelcategorie | aggpercategorie},
        {soorttekst, 0},
    };
    for (const auto& [soort, verwacht] : gevallen) {
        tvariabele v("v", soort);
        int32_t past = 0;
        for (int32_t bit : aggbits)
            past |= aggregatiepast(v, bit) ? bit : 0;
        EXPECT_EQ(past, verwacht) << soort;
    }
}
