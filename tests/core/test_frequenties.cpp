// Frequencies and cross tables: classes of values, counting per group of a
// split data set in the order g1 * N2 + g2, totals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>

#include "core/frequenties.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "datasetbouwer.h"

using namespace bouwer;

namespace {
// "No class" is the same number as a missing integer, so the tests use this name both for missing
// cells and for the expected result.
constexpr int32_t geen = ontbrekendint;

// A real variable with free boundaries, its division prepared for counting.
tindeling* vrijeindeling(tvariabele* v, const std::vector<std::string>& grenzen)
{
    // keuze 1 selects the free boundaries. maaktitels has to come last, because it works from the
    // variable and the boundaries set before it; four boundaries then give three classes.
    tindeling* d = v->indeling.get();
    d->variabele = v;
    d->keuze = 1;
    for (const auto& g : grenzen)
        d->vrij->Add(g);
    d->maaktitels();
    return d;
}

// Fills the real field alone, so it fits divisions of real variables; geheel does the same for
// integer and category variables.
tgegrecord reeel(ext x)
{
    tgegrecord w;
    w.realwaarde = x;
    return w;
}

tgegrecord geheel(int32_t i)
{
    tgegrecord w;
    w.intwaarde = i;
    return w;
}

std::vector<int32_t> frek(const tfrekcolumn& k) { return k.frek; }

// Equal-width classes on a variable with values, prepared for counting.
tindeling* vasteindeling(tvariabele* v, ext start, ext breedte, int16_t klassen)
{
    tindeling* d = v->indeling.get();
    d->variabele = v;
    d->keuze = 0;
    d->vast->start = start;
    d->vast->breedte = breedte;
    d->vast->klassen = klassen;
    // Set by hand, since the data set has no records yet when the tests prepare such a division.
    v->aantalwaarden = 1;
    d->maaktitels();
    return d;
}

// The class one value gets when a whole data set is counted: the data set
// holds one included record with that value.
int32_t getelde_klasse(tsetup& d, const tindeling& deling, ext x)
{
    const tvariabele& v = *deling.variabele;
    // The first call adds the record and later calls overwrite it, so that exactly one value is
    // counted each time.
    tpersoon* p = d.personen->Count() ? d.personen->Items(0) : d.voegrecordtoe();
    if (v.soort == soortreal)
        p->zetreal(v.positie - 1, x);
    else
        p->zetint(v.positie - 1, static_cast<int32_t>(x));
    tfreklist kolommen;
    // A column has one cell more than the division has classes.
    kolommen.Add(std::make_unique<tfrekcolumn>(deling.aantalklassen + 1));
    d.telfrequenties(kolommen, deling);
    int32_t klasse = geen;
    // The loop runs on after a hit, so that a value counted in two classes is reported. If no cell
    // was raised, the result stays geen.
    for (int32_t k = 0; k < kolommen[0]->aantal; ++k)
        if (kolommen[0]->frek[static_cast<size_t>(k)] != 0) {
            EXPECT_EQ(klasse, geen) << "twee klassen";
            klasse = k;
        }
    return klasse;
}

// The nearest long double below x, the smallest step by which a value can miss a boundary.
ext onder(ext x) { return std::nextafter(x, -HUGE_VALL); }

// Values on, just below and just above the boundaries of equal-width and free
// divisions, by the rule: below b[0] or at or above b[n] no class, else the
// first class i with x < b[i+1] - 1e-15. Every way of finding a class (one
// value, the class finder, counting a data set) must give the listed class.
TEST(Frequenties, BoundaryCasesTable)
{
    struct geval {
        ext x;
        int32_t klasse;
    };
    struct indelingsgeval {
        const char* naam;
        uint16_t soort;
        // A function and not a ready division, because the division belongs to a variable of the
        // data set that the loop creates for each entry.
        std::function<tindeling*(tvariabele*)> maak;
        std::vector<geval> gevallen;
    };
    // Boundaries as the division computes them: i * width + start.
    const ext b3 = 3 * 0.1L + 0;
    // The shifted boundary itself. t3 is not below it and falls in class 3, while the next number
    // down falls in class 2.
    const ext t3 = b3 - 1e-15L;
    // Near a million, neighbouring 80-bit numbers lie about 5.7e-14 apart, so subtracting 1e-15
    // rounds back to the boundary. The number just below m5 therefore stays in class 0, unlike the
    // one just below b3.
    const ext m5 = 1 * 0.5L + 1e6L;  // 1e-15 is below half an ulp here
    // The shift also applies to the last boundary, but not to the first. With 12 classes of 0.1,
    // the value 1.2 - 1e-16 is too high for class 11 and gets none, whereas 1.2 - 1e-14 still gets
    // 11; at the other end -1e-18 is already outside. Widths of 1e308 put boundaries beyond the
    // range of a double, so a detour through double would lose 3.9e308. With the boundaries 0, 20,
    // 10, 30 the value 25 fails the tests against 20 and 10 and gets class 2.
    const indelingsgeval delingen[] = {
        {"0 tot 1,2 in stappen van 0,1", soortreal, [](tvariabele* v) { return vasteindeling(v, 0, 0.1L, 12); },
         {{0, 0},
          {-0.0L, 0},
          {onder(0), geen},
          {-1e-18L, geen},
          {0.05L, 0},
          {0.1L, 1},
          {0.1, 1},  // the double just below 0.1
          {b3, 3},
          {0.3L, 3},
          {0.3, 3},
          {t3, 3},
          {onder(t3), 2},
          {0.3L - 2e-15L, 2},
          {0.3L - 5e-16L, 3},
          {1.1L, 11},
          {1.2L - 1e-14L, 11},
          {1.2L - 1e-16L, geen},
          {1.2L, geen},
          {12 * 0.1L, geen},
          {1.25L, geen},
          {1e30L, geen},
          {-1e30L, geen},
          {1e400L, geen},
          {-1e400L, geen},
          {1e-400L, 0},
          {ontbrekend, geen},
          {HUGE_VALL, geen},
          {-HUGE_VALL, geen},
          {NAN, geen}}},
        {"vanaf -10 in stappen van 2,5", soortreal, [](tvariabele* v) { return vasteindeling(v, -10, 2.5L, 8); },
         {{-10, 0},
          {onder(-10), geen},
          {-7.5L, 1},
          {-7.5L - 1e-16L, 1},
          {-7.5L - 1e-14L, 0},
          {0, 4},
          {onder(0), 4},
          {-1e-15L, 4},  // exactly on the shifted boundary
          {-2e-15L, 3},
          {9.999L, 7},
          {10, geen}}},
        {"vanaf 1e6 in stappen van 0,5", soortreal, [](tvariabele* v) { return vasteindeling(v, 1e6L, 0.5L, 10); },
         {{1e6L, 0},
          {m5, 1},
          {onder(m5), 0},
          {std::nextafter(m5, HUGE_VALL), 1},
          {1e6L + 4.75L, 9},
          {1e6L + 5, geen},
          {onder(1e6L + 5), 9}}},
        {"1000 klassen van 0,001", soortreal, [](tvariabele* v) { return vasteindeling(v, 0, 0.001L, 1000); },
         {{0.5L, 500}, {0.0005L, 0}, {0.999L, 999}, {0.9995L, 999}, {1, geen}, {onder(1), geen}}},
        {"grenzen voorbij het bereik van een double", soortreal,
         [](tvariabele* v) { return vasteindeling(v, 0, 1e308L, 4); },
         {{1.5e308L, 1}, {3.9e308L, 3}, {4e308L, geen}, {1e-400L, 0}, {-1e-400L, geen}}},
        {"gehele getallen 0 tot 15 in stappen van 3", soortgeheel,
         [](tvariabele* v) { return vasteindeling(v, 0, 3, 5); },
         {{0, 0}, {2, 0}, {3, 1}, {14, 4}, {15, geen}, {-1, geen}, {-2147483647, geen}, {2147483646, geen},
          {ontbrekendint, geen}}},
        {"gehele getallen vanaf 0,5 in stappen van 1", soortgeheel,
         [](tvariabele* v) { return vasteindeling(v, 0.5L, 1, 4); },
         {{0, geen}, {1, 0}, {4, 3}, {5, geen}}},
        {"vrije grenzen", soortreal,
         [](tvariabele* v) { return vrijeindeling(v, {"0", "0,1", "0,35", "1", "1", "10", "100"}); },
         {{0, 0},
          {onder(0), geen},
          {0.1L, 1},
          {0.1L - 1e-16L, 1},
          {0.1L - 2e-15L, 0},
          {0.35L, 2},
          {0.99L, 2},
          {1, 4},  // the class from 1 to 1 is empty
          {onder(1), 4},
          {1 - 2e-15L, 2},
          {10, 5},
          {99.999L, 5},
          {100, geen},
          {100 - 1e-15L, geen},
          {ontbrekend, geen}}},
        {"vrije grenzen niet oplopend", soortreal,
         [](tvariabele* v) { return vrijeindeling(v, {"0", "20", "10", "30"}); },
         {{5, 0}, {15, 0}, {20, 2}, {25, 2}, {onder(30), geen}, {30, geen}}},  // 20 is not below 20 nor 10
    };
    for (const auto& dg : delingen) {
        SCOPED_TRACE(dg.naam);
        tsetup d;
        tvariabele* v = voegtoe(d, "x", dg.soort);
        const tindeling& deling = *dg.maak(v);
        // Built after maak, so that the finder sees the finished boundaries.
        const tklassezoeker zoeker(deling);
        for (const geval& g : dg.gevallen) {
            // 21 digits are enough to tell any two 80-bit values apart in a failure message.
            SCOPED_TRACE(::testing::Message() << std::setprecision(21) << g.x);
            // The table holds integers as long doubles; these represent each 32-bit integer
            // exactly, so the cast back loses nothing, not even for the missing value.
            const tgegrecord w = dg.soort == soortreal ? reeel(g.x) : geheel(static_cast<int32_t>(g.x));
            EXPECT_EQ(d.geefklasse(w, deling), g.klasse);
            EXPECT_EQ(zoeker.klasse(w), g.klasse);
            EXPECT_EQ(getelde_klasse(d, deling, g.x), g.klasse);
        }
    }
}

// Counting a data set agrees with the class of each value on its own, for
// values packed around every boundary of equal-width divisions.
TEST(Frequenties, CountsAgreeWithTheRuleAroundEveryBoundary)
{
    // The starts and widths include fractions without an exact binary form, a start of a million
    // where the shift of 1e-15 is rounded away, and a width of 1e-11, which is 10000 times the
    // shift.
    struct {
        ext start, breedte;
        int16_t klassen;
    } const delingen[] = {{0, 0.1L, 50}, {-3.7L, 0.3L, 40}, {1e6L, 0.25L, 20}, {0, 2, 50}, {-1e-9L, 1e-11L, 30}};
    for (const auto& dg : delingen) {
        tsetup d;
        tvariabele* x = voegtoe(d, "x", soortreal);
        const tindeling& deling = *vasteindeling(x, dg.start, dg.breedte, dg.klassen);
        tfrekcolumn verwacht(deling.aantalklassen + 1);
        for (int i = 0; i <= dg.klassen; ++i) {
            // The same formula as in the division, so that the values sit around the boundary as
            // it is really rounded.
            const ext b = i * dg.breedte + dg.start;
            for (const ext kern : {b, b - 1e-15L, b - 1e-16L, b + 1e-16L, b - 2e-15L}) {
                // Goes four numbers down and then takes nine upward, so the core value is the
                // fifth. With five cores this gives 45 records per boundary, or 2295 for 50
                // classes.
                ext y = kern;
                for (int stap = 0; stap < 4; ++stap)
                    y = onder(y);
                for (int stap = 0; stap < 9; ++stap, y = std::nextafter(y, HUGE_VALL)) {
                    d.voegrecordtoe()->zetreal(o(x), y);
                    // The expected count comes from classing each value on its own; telfrequenties
                    // below must reach the same column by its bulk path.
                    const int32_t k = d.geefklasse(reeel(y), deling);
                    if (k != geen)
                        verwacht.verhoog(k);
                }
            }
        }
        tfreklist kolommen;
        kolommen.Add(std::make_unique<tfrekcolumn>(deling.aantalklassen + 1));
        d.telfrequenties(kolommen, deling);
        EXPECT_EQ(frek(*kolommen[0]), frek(verwacht)) << static_cast<double>(dg.start);
    }
}

TEST(Frequenties, ClassOfARealValue)
{
    tsetup d;
    tvariabele* x = voegtoe(d, "x", soortreal);
    const tindeling& deling = *vrijeindeling(x, {"0", "10", "20", "30"});
    // The table below relies on the three classes 0 to 10, 10 to 20 and 20 to 30.
    ASSERT_EQ(deling.aantalklassen, 3);
    struct {
        ext x;
        int32_t klasse;
    } const gevallen[] = {
        {-1e-20L, geen}, {0, 0},   {9.5L, 0},        {10, 1}, {10 - 1e-16L, 1}, {10 - 1e-13L, 0},
        {29.9L, 2},      {30, geen}, {30 - 1e-16L, geen}, {31, geen}, {M_PI, 0},  {ontbrekend, geen},
    };
    const tklassezoeker zoeker(deling);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(static_cast<double>(g.x));
        EXPECT_EQ(d.geefklasse(reeel(g.x), deling), g.klasse);
        EXPECT_EQ(zoeker.klasse(reeel(g.x)), g.klasse);
    }
    // A NaN fails each comparison, so by the rule no boundary lies above it and no class may come
    // out.
    EXPECT_EQ(d.geefklasse(reeel(NAN), deling), geen);
    EXPECT_EQ(zoeker.klasse(reeel(NAN)), geen);
}

TEST(Frequenties, ClassOfCategoryAndIntegerValues)
{
    tsetup d;
    tvariabele* c = voegtoe(d, "c", soortcategorie);
    // The class is the place of the label in the list and not its value: 7 is the second label and
    // gives class 1, while 8 has no label and gives none.
    for (const int32_t w : {5, 7, 9})
        c->indeling->labels->voegtoe(w, "l" + std::to_string(w));
    c->indeling->variabele = c;
    c->indeling->maaktitels();
    EXPECT_EQ(d.geefklasse(geheel(7), *c->indeling), 1);
    EXPECT_EQ(d.geefklasse(geheel(8), *c->indeling), geen);
    EXPECT_EQ(d.geefklasse(geheel(geen), *c->indeling), geen);

    tvariabele* g = voegtoe(d, "g", soortgeheel);
    g->indeling->variabele = g;
    g->indeling->vast->start = 0;
    g->indeling->vast->breedte = 5;
    g->indeling->vast->klassen = 4;
    g->aantalwaarden = 1;
    g->indeling->maaktitels();
    EXPECT_EQ(d.geefklasse(geheel(5), *g->indeling), 1);
    // The four classes run from 0 up to 20, with 20 itself outside, so 19 is the highest value
    // that counts.
    EXPECT_EQ(d.geefklasse(geheel(19), *g->indeling), 3);
    EXPECT_EQ(d.geefklasse(geheel(20), *g->indeling), geen);
    EXPECT_EQ(d.geefklasse(geheel(geen), *g->indeling), geen);
}

// The fast classes of bulk counting agree with the first-match rule also
// where bisection cannot be used: boundaries out of order, labels spread
// wide, a label value given twice.
TEST(Frequenties, BulkClassesAgreeWithTheFirstMatchRule)
{
    tsetup d;
    tvariabele* x = voegtoe(d, "x", soortreal);
    tvariabele* y = voegtoe(d, "y", soortreal);
    tvariabele* c = voegtoe(d, "c", soortcategorie);
    const tindeling& oplopend = *vrijeindeling(x, {"-5", "-1", "0", "0", "2,5", "7", "40"});
    const tindeling& wanorde = *vrijeindeling(y, {"0", "20", "10", "30", "5", "40"});
    // The value 3 stands at places 1 and 3, and the first must win. The labels span 4e9, more than
    // a 32-bit difference can hold.
    for (const int32_t w : {-2000000000, 3, 1000000, 3, 17, 2000000000})
        c->indeling->labels->voegtoe(w, "l");
    c->indeling->variabele = c;
    c->indeling->maaktitels();
    const tklassezoeker z1(oplopend), z2(wanorde), z3(*c->indeling);
    // A fixed seed makes each run draw the same values, so a failure can be repeated.
    randseed = 12345;
    for (int i = 0; i < 20000; ++i) {
        // Gives hundredths between about -45 and 45, so values also fall outside both divisions on
        // each side.
        const ext r = static_cast<ext>(trekgeheel(9000)) / 100 - 45;
        // ASSERT stops at the first difference instead of reporting up to 20000 of them.
        ASSERT_EQ(z1.klasse(reeel(r)), d.geefklasse(reeel(r), oplopend)) << static_cast<double>(r);
        ASSERT_EQ(z2.klasse(reeel(r)), d.geefklasse(reeel(r), wanorde)) << static_cast<double>(r);
    }
    for (const int32_t w : {-2000000000, 3, 4, 17, 1000000, 2000000000, 0, geen})
        EXPECT_EQ(z3.klasse(geheel(w)), d.geefklasse(geheel(w), *c->indeling)) << w;
    EXPECT_EQ(z3.klasse(geheel(3)), 1);
}

TEST(Frequenties, MultipointValuesCountEachOption)
{
    tsetup d;
    tvariabele* m = voegtoe(d, "m", soortmultipunt);
    tindeling& deling = *m->indeling;
    for (const char c : {'A', 'B', 'C'})
        deling.opties->Add(std::make_unique<tmultipunt>(c, std::string(1, c)));
    deling.variabele = m;
    ASSERT_TRUE(deling.maaktitels());
    // Members 10 ("A") and 12 ("C"), then the empty set.
    d.voegrecordtoe()->zetset(o(m), (tset64(1) << 10) | (tset64(1) << 12));
    // A record with nothing chosen raises no cell and adds nothing to the total.
    d.voegrecordtoe()->zetset(o(m), 0);
    d.voegrecordtoe()->zetset(o(m), tset64(1) << 11);
    tfreklist kolommen;
    kolommen.Add(std::make_unique<tfrekcolumn>(4));
    d.telfrequenties(kolommen, deling);
    tfrekcolumn& k = *kolommen[0];
    k.teltotaal();
    EXPECT_EQ(frek(k), (std::vector<int32_t>{1, 1, 1, 0}));
    // The total counts options, not records.
    EXPECT_EQ(k.totaal, 3);
    // Running sums of the counts; the spare last cell repeats the total of 3.
    EXPECT_EQ(k.cumfrek, (std::vector<int32_t>{1, 2, 3, 3}));
}

// Split by a (3 classes) and b (2 classes), counting c (labels 1..3).
struct Gesplitst : ::testing::Test {
    // Declared before the variables, because members are initialised in this order and each
    // variable is added to d.
    tsetup d;
    tvariabele* a = categorie(d, "a", {"A1", "A2", "A3"});
    tvariabele* b = categorie(d, "b", {"B1", "B2"});
    tvariabele* c = categorie(d, "c", {"c1", "c2", "c3"});
    tvariabele* m = voegtoe(d, "m", soortmultipunt);
    std::unique_ptr<tindeling> deling;

    void SetUp() override
    {
        struct R {
            int32_t a, b, c;
            bool mee = true;
        };
        // The first five rows are complete; each of the others fails on one point. Which of them
        // count depends on the test: a missing b matters when b splits the set or forms the
        // columns, but not when the split is by a alone.
        const R rijen[] = {
            {3, 2, 1}, {3, 2, 3}, {1, 1, 2}, {1, 2, 2}, {2, 1, 3},
            {3, 2, 1, false},  // not included
            {2, geen, 1},      // no second group
            {geen, 1, 1},      // no first group
            {1, 1, geen},      // no class
            {1, 1, 9},         // value without a label
        };
        for (const R& r : rijen) {
            tpersoon* p = d.voegrecordtoe();
            p->zetint(o(a), r.a);
            p->zetint(o(b), r.b);
            p->zetint(o(c), r.c);
            p->meetellen = r.mee;
        }
        // Record 0 holds both options A and B, record 2 only B.
        d.personen->Items(0)->zetset(o(m), (tset64(1) << 10) | (tset64(1) << 11));
        d.personen->Items(2)->zetset(o(m), tset64(1) << 11);
        // The options come after the cells; the sets use bit 10 for 'A' and bit 11 for 'B'.
        // Records given no set hold no option.
        for (const char ch : {'A', 'B'})
            m->indeling->opties->Add(std::make_unique<tmultipunt>(ch, std::string(1, ch)));
        m->indeling->variabele = m;
        m->indeling->maaktitels();
        // The tests count with a copy of the division of c, which gets its variable and titles
        // before use.
        deling = tindeling::Createkopie(*c->indeling);
        deling->variabele = c;
        deling->maaktitels();
    }
};

TEST_F(Gesplitst, FrequenciesFollowTheGroupNumbering)
{
    splits(d, a, b);
    ASSERT_EQ(d.aantalgroepen, 6);
    // Labels count from 1 and groups from 0, so record 0 with a = 3 and b = 2 has number 2 * 2 + 1
    // = 5.
    EXPECT_EQ(d.personen->Items(0)->groepnummer, 5);
    tfreklist kolommen;
    // The caller supplies one column for each group, in the order of the group numbers.
    for (int g = 0; g < 6; ++g)
        kolommen.Add(std::make_unique<tfrekcolumn>(4));
    d.telfrequenties(kolommen, *deling);
    for (const auto& k : kolommen.items())
        k->teltotaal();
    // Group 5 is (A3, B2): its two records hold c1 and c3.
    const std::vector<std::vector<int32_t>> verwacht = {
        {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 1, 0}};
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(frek(*kolommen[g]), verwacht[static_cast<size_t>(g)]) << "groep " << g;
    tfrekcolumn totaal(4);
    // Adds the columns and also fills the total and the running sums, so teltotaal is not called
    // on the result.
    kolommen.maaktotaal(totaal);
    EXPECT_EQ(frek(totaal), (std::vector<int32_t>{1, 2, 2, 0}));
    EXPECT_EQ(totaal.totaal, 5);
    EXPECT_EQ(totaal.cumfrek, (std::vector<int32_t>{1, 3, 5, 5}));

    // One split: the record without a second group counts again.
    splits(d, a);
    tfreklist een;
    for (int g = 0; g < 3; ++g)
        een.Add(std::make_unique<tfrekcolumn>(4));
    d.telfrequenties(een, *deling);
    // Group 1 is A2. It holds c3 from the complete record and c1 from the one without b, which was
    // left out under two splits.
    EXPECT_EQ(frek(*een[1]), (std::vector<int32_t>{1, 0, 1, 0}));

    // Too few columns for the groups is a range error, not a stray write.
    tfreklist kort;
    kort.Add(std::make_unique<tfrekcolumn>(4));
    EXPECT_THROW(d.telfrequenties(kort, *deling), RangeError);
}

TEST_F(Gesplitst, CrossTablesPerGroupWithTotals)
{
    splits(d, a);
    // Rows c (3 classes), columns b (2 classes).
    auto kolomdeling = tindeling::Createkopie(*b->indeling);
    // The copy needs its own variable, from which the column of each record is read.
    kolomdeling->variabele = b;
    kolomdeling->maaktitels();
    tcrosslist tabellen;
    for (int g = 0; g < 3; ++g)
        tabellen.Add(std::make_unique<tcross>(3, 2));
    // The table over all groups is made by the caller, with the same shape as the tables per
    // group.
    tabellen.totaaltabel = std::make_unique<tcross>(3, 2);
    d.maakkruistabel(tabellen, *deling, *kolomdeling);

    const tcross& a1 = *tabellen[0];
    // A1 has two usable records, both c2, one in B1 and one in B2. The two others in A1 have no
    // class for c and drop out of the table.
    EXPECT_EQ(frek(*a1[0]), (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(frek(*a1[1]), (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(frek(*a1.totaalkolom), (std::vector<int32_t>{0, 2, 0}));
    const tcross& a3 = *tabellen[2];
    EXPECT_EQ(frek(*a3[1]), (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(a3[1]->totaal, 2);
    EXPECT_EQ(a3.totaalkolom->totaal, 2);
    const tcross& t = *tabellen.totaaltabel;
    EXPECT_EQ(frek(*t[0]), (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(frek(*t[1]), (std::vector<int32_t>{1, 1, 1}));
    // maakkruistabel has filled the totals as well. The five records are the complete ones; the
    // one without b has no column and is left out.
    EXPECT_EQ(t.totaalkolom->totaal, 5);
}

TEST_F(Gesplitst, MultipointColumnsAndNothingToCount)
{
    tcrosslist tabellen;
    tabellen.Add(std::make_unique<tcross>(3, 2));
    tabellen.totaaltabel = std::make_unique<tcross>(3, 2);
    // The set is not split here, so one table is enough, with the options of m as columns.
    d.maakkruistabel(tabellen, *deling, *m->indeling);
    EXPECT_EQ(frek(*tabellen[0]->Items(0)), (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(frek(*tabellen[0]->Items(1)), (std::vector<int32_t>{1, 1, 0}));
    // Counts pairs of record and option: record 0 holds both options and counts twice, record 2
    // once.
    EXPECT_EQ(tabellen.totaaltabel->totaalkolom->totaal, 3);

    // No included records: zero columns and the total table untouched.
    for (const auto& p : d.personen->items())
        p->meetellen = false;
    tcrosslist leeg;
    leeg.Add(std::make_unique<tcross>(3, 2));
    leeg.totaaltabel = std::make_unique<tcross>(3, 2);
    // A marker: if the total table were cleared or recomputed, the 7 would be gone.
    leeg.totaaltabel->Items(0)->frek[0] = 7;
    d.maakkruistabel(leeg, *deling, *m->indeling);
    EXPECT_EQ(leeg[0]->totaalkolom->totaal, 0);
    EXPECT_EQ(leeg.totaaltabel->Items(0)->frek[0], 7);
    tfreklist kolommen;
    kolommen.Add(std::make_unique<tfrekcolumn>(4));
    d.telfrequenties(kolommen, *deling);
    kolommen[0]->teltotaal();
    EXPECT_EQ(kolommen[0]->totaal, 0);
}

TEST(Frequenties, ColumnLimits)
{
    // 1002 cells is one too many; the boundary table above uses a column of 1001 for its 1000
    // classes.
    EXPECT_THROW(tfrekcolumn(1002), RangeError);
    tfrekcolumn k(2);
    // Two cells have the indexes 0 and 1, so 2 is just past the end.
    EXPECT_THROW(k.verhoog(2), RangeError);
    k.frek[0] = 2147483647;
    // The cell holds the largest 32-bit integer, so one more must raise an error instead of
    // wrapping to a negative count.
    EXPECT_THROW(k.verhoog(0), OverflowError);
    k.frek[1] = 1;
    // Each cell fits by itself, but their sum of 2147483648 does not.
    EXPECT_THROW(k.teltotaal(), OverflowError);
}

} // namespace
