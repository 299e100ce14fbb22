// The groups of the analyses of variance taken from a data set: what the
// grouping dialog shows and stores, the observations per group, and the
// user's split, which no analysis changes.
#include <gtest/gtest.h>

#include "analyses/anova.h"
#include "analyses/anovagrafiek.h"
#include "analyses/anovagroepen.h"
#include "analyses/anovatekst.h"
#include "analyses/tweeweg.h"
#include "core/indeling.h"
#include "tests/core/datasetbouwer.h"
#include "tests/core/numeriekhulp.h"
#include "tests/analyses/anovadata.h"

namespace {

// A data set with a categorical grouping variable g (labels A, B, C, D; D
// never used), a second factor h (labels x, y), a real dependent variable y
// and a split variable s, split on s as the user left it.
struct anovaDataset : tanovagegevens {
    // The balanced fixture of the one-way tests, group C of it in class 3 (D)
    // here. Records that take no part: excluded and without a dependent
    // value (in group 1), no group, a value in no class.
    anovaDataset() : tanovagegevens(1)
    {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(bouwer::o(g), ontbrekendint);
        p->zetreal(bouwer::o(y), 500);
        p = d.voegrecordtoe();
        p->zetint(bouwer::o(g), 9);
        p->zetreal(bouwer::o(y), 500);
        bouwer::splits(d, s);
    }

    std::unique_ptr<tindeling> indeling(tvariabele* v)
    {
        std::unique_ptr<tindeling> slot;
        kiesgroepvariabele(d, *v, slot);
        slot->maaktitels();
        return slot;
    }
};

using anovaSplitsing = tanovasplitsing;

} // namespace

TEST(AnovaGroepindeling, WhatTheDialogShowsAndStores)
{
    anovaDataset ds;
    std::unique_ptr<tindeling> slot;
    kiesgroepvariabele(ds.d, *ds.g, slot);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->variabele, ds.g);
    EXPECT_NE(slot.get(), ds.g->indeling.get());  // a copy: the variable's own division stays
    EXPECT_EQ(groepindelingkop(*slot), "De variabele waarop de splitsting gedaan is: g");
    EXPECT_FALSE(indelingknopzichtbaar(*slot));  // categorical: its groups are its labels

    std::string melding;
    const tuitslagtabel rooster = groepindelingrooster(*slot, melding);
    EXPECT_EQ(melding, "");
    ASSERT_EQ(rooster.rijen(), 5);
    EXPECT_EQ(rooster.tekst(0, 0), "Nummer");
    EXPECT_EQ(rooster.tekst(0, 1), "Naam deelgroep");
    EXPECT_EQ(rooster.tekst(1, 0), "   1");
    EXPECT_EQ(rooster.tekst(4, 1), "D");

    // OK takes the typed names; a name left empty is an empty name, a missing one too.
    neemgroepnamenover(*slot, {"eerste", "", "derde"});
    EXPECT_EQ(slot->titels, (tstrings{"eerste", "", "derde", ""}));
    // A new preparation rebuilds the titles from the division.
    groepindelingrooster(*slot, melding);
    EXPECT_EQ(slot->titels[0], "A");

    std::unique_ptr<tindeling> reeel;
    kiesgroepvariabele(ds.d, *ds.y, reeel);
    EXPECT_TRUE(indelingknopzichtbaar(*reeel));
}

TEST(AnovaGroepindeling, ObservationsFromTheDataSet)
{
    anovaDataset ds;
    const auto groepering = ds.indeling(ds.g);
    // Counts of the grouping variable: the record without a dependent value counts here.
    EXPECT_EQ(telgroepen(ds.d, *groepering), (std::vector<int32_t>{6, 5, 5, 0}));

    tanovainvoer in;
    std::string melding;
    ASSERT_TRUE(verzamelanova(ds.d, *groepering, *ds.y, in, melding));
    EXPECT_EQ(in.namen, (std::vector<std::string>{"A", "B", "C", "D"}));
    ASSERT_EQ(in.waarden.size(), 4u);
    EXPECT_EQ(in.waarden[0], (std::vector<ext>{12, 15, 11, 15, 13}));
    EXPECT_TRUE(in.waarden[3].empty());
    // R: the balanced case, anova(lm(y ~ g)) with SSB 60.4, SSW 37.6.
    const tanovauitslag u = berekenanova(in, false);
    ASSERT_TRUE(u.anovageldig);
    EXPECT_EQ(u.dftussen, 2);
    EXPECT_EQ(u.dfbinnen, 12);
    verwachtBijna(u.sstussen, 60.4, 1e-15);
    verwachtBijna(u.ssbinnen, 37.6, 1e-15);
}

TEST(AnovaGroepindeling, TooManyGroupsAreRefused)
{
    tsetup d;
    const auto [g, y] = tteveelgroepen(d);
    d.voegrecordtoe()->zetint(bouwer::o(g), 1);
    std::unique_ptr<tindeling> slot;
    kiesgroepvariabele(d, *g, slot);
    // A division holds at most 1000 classes: the dialog says so.
    std::string melding;
    const tuitslagtabel rooster = groepindelingrooster(*slot, melding);
    EXPECT_EQ(melding, "Meer dan 1000 klassen");
    EXPECT_EQ(rooster.rijen(), 1);
    // Titles set past the limit some other way are refused by the analysis.
    slot->titels = tstrings(static_cast<size_t>(maxanovagroepen) + 1, "L");
    tanovainvoer in;
    melding.clear();
    EXPECT_FALSE(verzamelanova(d, *slot, *y, in, melding));
    EXPECT_EQ(melding, "Te veel groepen: een variantieanalyse vergelijkt ten hoogste 1000 groepen");
}

// Every analysis works on its own division and group numbers: the user's
// split, with every record's group numbers, is the same afterwards.
TEST(AnovaGroepindeling, TheUsersSplitStaysAsItWas)
{
    anovaDataset ds;
    const anovaSplitsing voor(ds.d);
    ASSERT_TRUE(voor.gesplitst);
    ASSERT_EQ(voor.aantallen, (std::vector<int32_t>{9, 6}));  // s alternates in threes: 3+3+3 and 3+3

    {
        std::unique_ptr<tindeling> slot;
        kiesgroepvariabele(ds.d, *ds.g, slot);
        std::string melding;
        groepindelingrooster(*slot, melding);
        neemgroepnamenover(*slot, {"a", "b", "c", "d"});
        tanovainvoer in;
        ASSERT_TRUE(verzamelanova(ds.d, *slot, *ds.y, in, melding));
        const tanovauitslag u = berekenanova(in, true);
        EXPECT_TRUE(u.anovageldig);
        telgroepen(ds.d, *slot);
    }
    EXPECT_TRUE(anovaSplitsing(ds.d) == voor);

    {
        const auto rijen = ds.indeling(ds.g), kolommen = ds.indeling(ds.h);
        ttweeweginvoer in;
        ASSERT_TRUE(verzameltweeweg(ds.d, *rijen, *kolommen, *ds.y, in));
        EXPECT_EQ(in.waarde.size(), 15u);
        const ttweeweguitslag u = berekentweeweg(in, false);
        EXPECT_FALSE(u.berekend);  // class D has no records
        EXPECT_EQ(u.melding, "Er zijn rijen zonder waarnemingen\nANOVA kan nier worden uigevoerd");
    }
    EXPECT_TRUE(anovaSplitsing(ds.d) == voor);
    {
        // The split variable itself as a factor.
        const auto rijen = ds.indeling(ds.h), kolommen = ds.indeling(ds.s);
        ttweeweginvoer in;
        ASSERT_TRUE(verzameltweeweg(ds.d, *rijen, *kolommen, *ds.y, in));
        const ttweeweguitslag u = berekentweeweg(in, true);
        EXPECT_TRUE(u.berekend);
        EXPECT_TRUE(u.met.geldig);
    }
    EXPECT_TRUE(anovaSplitsing(ds.d) == voor);
}

TEST(AnovaGrafiek, ScaleAndGeometry)
{
    tanovainvoer in;
    in.namen = {"a", "b", "c", "d"};
    in.waarden = {{11, 12, 14}, {15, 20, 16, 17, 18}, {}, {13}};
    const tanovauitslag u = berekenanova(in, false);
    const tanovaschaal s = bepaalanovaschaal(u, 0);
    EXPECT_LE(s.begin, 11);
    EXPECT_GE(s.einde, 20);
    EXPECT_GE(s.intervallen, 1);

    tanovagrafiek g;
    ASSERT_TRUE(bepaalanovagrafiek(u, s, 400, 300, 10, 30, 12, g));
    EXPECT_EQ(g.as, 40);
    // (400 - 40 - 10) div 4 = 87 is wider than 5 letters: the columns shrink to 60.
    EXPECT_EQ(g.kolom, 60);
    verwachtBijna(g.stap, 12, 0);
    EXPECT_EQ(g.y(s.einde), 10);
    EXPECT_EQ(g.y(s.begin), 280);
    EXPECT_EQ(g.xpunt(1, 2), 40 + 60 + 24);
    EXPECT_EQ(g.gemiddeldebegin(3), 40 + 180 + 12);
    EXPECT_EQ(g.gemiddeldeeinde(3), 40 + 240);
    EXPECT_EQ(g.totaaleinde(), 40 + 240);
    EXPECT_EQ(g.titelx(0, 20), 40 + 20);
    EXPECT_EQ(g.titely(), 280 + 4);  // under the dots of the lowest value, radius 3

    // Many dots per group: the columns share the width.
    ASSERT_TRUE(bepaalanovagrafiek(u, s, 400, 300, 10, 30, 100, g));
    EXPECT_EQ(g.kolom, 87);
    verwachtBijna(g.stap, 87.0 / 5, 1e-15);

    tanovainvoer leeg;
    leeg.namen = {"a"};
    leeg.waarden = {{}};
    EXPECT_FALSE(bepaalanovagrafiek(berekenanova(leeg, false), s, 400, 300, 10, 30, 12, g));
}

// Six pixels a character: a title fits its column whole, cut in the middle,
// as the group's number, or, when not even the numbers fit, every k-th.
TEST(AnovaGrafiek, GroupTitlesKeepToTheirColumns)
{
    const auto breedte = [](const std::string& t) { return static_cast<int>(t.size()) * 6; };
    struct geval {
        const char* naam;
        int kolom, groepen;
        std::vector<std::string> namen;
        std::vector<std::pair<int, std::string>> titels;  // group, text
    };
    const geval gevallen[] = {
        {"whole", 60, 3, {"a", "bb", ""}, {{0, "a"}, {1, "bb"}}},
        {"cut in the middle", 60, 2, {"groep klas 1", "groep klas 2"}, {{0, "gro...s 1"}, {1, "gro...s 2"}}},
        {"numbers", 20, 3, {"lang genoeg", "x", "lang genoeg"}, {{0, "1"}, {1, "x"}, {2, "3"}}},
        {"every other number", 12, 12, std::vector<std::string>(12, "naam"),
         {{0, "1"}, {2, "3"}, {4, "5"}, {6, "7"}, {8, "9"}, {10, "11"}}},
    };
    for (const geval& c : gevallen) {
        SCOPED_TRACE(c.naam);
        tanovagrafiek g;
        g.breedte = 40 + c.kolom * c.groepen + 10;
        g.as = 40;
        g.kolom = c.kolom;
        g.aantalgroepen = c.groepen;
        const std::vector<tanovatitel> t = plaatsanovatitels(g, c.namen, breedte);
        std::vector<std::pair<int, std::string>> gekregen;
        int vorigeeinde = g.as;
        for (const tanovatitel& x : t) {
            gekregen.emplace_back(x.groep, x.tekst);
            // Within the picture, right of the axis and of the title before.
            EXPECT_GE(x.x, vorigeeinde) << x.tekst;
            vorigeeinde = x.x + breedte(x.tekst);
            EXPECT_LE(vorigeeinde, g.breedte) << x.tekst;
        }
        EXPECT_EQ(gekregen, c.titels);
    }
}

// Groups placed by the cells of an integer and of a real grouping variable,
// equal classes 0-10, 10-20, 20-30: a value on a bound opens the next class,
// one at the top bound or below the first is in none.
TEST(AnovaGroepindeling, GroupsFromIntegerAndRealCells)
{
    tsetup d;
    tvariabele* n = bouwer::voegtoe(d, "n", soortgeheel);
    tvariabele* r = bouwer::voegtoe(d, "r", soortreal);
    tvariabele* y = bouwer::voegtoe(d, "y", soortreal);
    const struct {
        int32_t n;
        ext r, y;
        bool mee;
    } rijen[] = {
        {0, 0, 1, true},      {9, 9.5L, 2, true},   {10, 10, 3, true}, {25, 25, 4, true},
        {30, 30, 5, true},    {-1, -0.5L, 6, true}, {ontbrekendint, ontbrekend, 7, true},
        {15, 15, 8, false},   {19, 19.75L, ontbrekend, true}, {20, 20, 9, true},
    };
    for (const auto& rij : rijen) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(bouwer::o(n), rij.n);
        p->zetreal(bouwer::o(r), rij.r);
        p->zetreal(bouwer::o(y), rij.y);
        p->meetellen = rij.mee;
    }
    const std::vector<std::vector<ext>> verwacht = {{1, 2}, {3}, {4, 9}};
    for (tvariabele* g : {n, r}) {
        SCOPED_TRACE(g->naam);
        std::unique_ptr<tindeling> slot;
        kiesgroepvariabele(d, *g, slot);
        slot->keuze = 0;
        slot->vast->start = 0;
        slot->vast->breedte = 10;
        slot->vast->klassen = 3;
        slot->maaktitels();
        ASSERT_EQ(slot->titels.size(), 3u);
        tanovainvoer in;
        std::string melding;
        ASSERT_TRUE(verzamelanova(d, *slot, *y, in, melding));
        EXPECT_EQ(in.waarden, verwacht);
    }
}

// 60 000 records in four groups, with records that take no part among them:
// the large-data path against scipy 1.10 (f_oneway, levene with centre mean
// and median, kruskal, tukey_hsd) on the same 59 996 values.
TEST(AnovaGroepindeling, ManyRecordsAgainstScipy)
{
    tsetup d;
    tvariabele* g = bouwer::categorie(d, "g", {"A", "B", "C", "D"});
    tvariabele* y = bouwer::voegtoe(d, "y", soortreal);
    const ext verschuiving[4] = {0, 0.25L, 0.5L, 1.5L};
    uint64_t x = 20240601;
    auto volgende = [&] { return x = (1103515245u * x + 12345u) % 2147483648u; };
    for (int i = 0; i < 60000; ++i) {
        const auto k = static_cast<int32_t>((volgende() >> 16) % 4);
        const ext w = static_cast<ext>((volgende() >> 8) % 801) / 8 + verschuiving[k];
        tpersoon* p = d.voegrecordtoe();
        p->zetint(bouwer::o(g), k + 1);
        p->zetreal(bouwer::o(y), w);
        // Four records spoilt in the middle: excluded, no value, no group, a group not in the division.
        if (i >= 30000 && i < 30004) {
            p->meetellen = i != 30000;
            if (i == 30001)
                p->zetreal(bouwer::o(y), ontbrekend);
            if (i == 30002)
                p->zetint(bouwer::o(g), ontbrekendint);
            if (i == 30003)
                p->zetint(bouwer::o(g), 7);
        }
    }
    std::unique_ptr<tindeling> slot;
    kiesgroepvariabele(d, *g, slot);
    slot->maaktitels();
    tanovainvoer in;
    std::string melding;
    ASSERT_TRUE(verzamelanova(d, *slot, *y, in, melding));
    // The spoilt records 30000..30003 were drawn in groups B, B, D, C.
    std::vector<size_t> aantallen;
    for (const auto& v : in.waarden)
        aantallen.push_back(v.size());
    EXPECT_EQ(aantallen, (std::vector<size_t>{14939, 15102, 15023, 14932}));

    const tanovauitslag u = berekenanova(in, false);
    ASSERT_TRUE(u.anovageldig);
    EXPECT_EQ(u.aantalwaarnemingen, 59996);
    verwachtBijna(u.f, 6.1843547560626586, 1e-12);
    verwachtBijna(u.fkans, 0.00033862370531115472, 1e-9);
    ASSERT_TRUE(u.levene.geldig);
    verwachtBijna(u.levene.statistiek, 0.48719820455393276, 1e-12);
    verwachtBijna(u.levene.kans, 0.69116351593785796, 1e-9);
    ASSERT_TRUE(u.kruskal.geldig);
    verwachtBijna(u.kruskal.k, 18.35092658487191, 1e-12);
    verwachtBijna(u.kruskal.kans, 0.00037230182607473944, 1e-9);
    const std::vector<ext> mediaan = {50.75L, 49.5L, 50.5L, 51.25L};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(u.groepen[i].mediaan, mediaan[i]);
        EXPECT_TRUE(std::is_sorted(u.gesorteerd[i].begin(), u.gesorteerd[i].end()));
    }
    ASSERT_TRUE(u.posthoc.geldig);
    const double tukey[6] = {0.96425020592739641, 0.60508120005242616,    0.0030791425767563441,
                             0.31586962126112406, 0.00046948414812664208, 0.11596457723205711};
    ASSERT_EQ(u.posthoc.paren.size(), 6u);
    // scipy integrates the studentized range to about 1e-7 of the value.
    for (size_t p = 0; p < 6; ++p)
        verwachtBijna(u.posthoc.paren[p].kans, tukey[p], 1e-6);

    const tanovauitslag m = berekenanova(in, true);
    verwachtBijna(m.levene.statistiek, 0.50312935955020333, 1e-12);
    verwachtBijna(m.levene.kans, 0.68010674456831466, 1e-9);
}
