// Sorting records, dates as day numbers, cross products and group names.
#include <gtest/gtest.h>

#include "core/datums.h"
#include "core/mat.h"
#include "core/setup.h"
#include "datasetbouwer.h"
#include "platform/taal.h"

using namespace bouwer;

namespace {
constexpr int32_t Msort = ontbrekendint;

// The integer cells in record order, and the records' original positions.
std::vector<int32_t> waarden(const tsetup& d, const tvariabele* v)
{
    std::vector<int32_t> w;
    for (const auto& p : d.personen->items())
        w.push_back(p->geefint(o(v)));
    return w;
}

// After a sort the ids, read in record order, give the permutation: {2, 0, 3, 1} means the third
// record added now stands first.
std::vector<int32_t> herkomst(const tsetup& d, const tvariabele* id)
{
    return waarden(d, id);
}

// Records with an id (their first position) and a value.
struct Sorteerset {
    // Must stay declared above id and v: members are initialised in declaration order, and both of
    // those add a variable to d.
    tsetup d;
    tvariabele* id = voegtoe(d, "id", soortgeheel);
    tvariabele* v;

    Sorteerset(uint16_t soort) : v(voegtoe(d, "v", soort)) {}
    tpersoon* rij()
    {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(o(id), d.personen->Count() - 1);
        return p;
    }
};
} // namespace

TEST(Sorteren, TiesKeepTheirOrderAndMissingComesLast)
{
    Sorteerset s(soortgeheel);
    for (const int32_t w : {3, Msort, 1, 3})
        s.rij()->zetint(o(s.v), w);
    s.d.gewijzigd = false;
    s.d.sorteer(*s.v, true);
    EXPECT_EQ(waarden(s.d, s.v), (std::vector<int32_t>{1, 3, 3, Msort}));
    EXPECT_EQ(herkomst(s.d, s.id), (std::vector<int32_t>{2, 0, 3, 1}));
    EXPECT_FALSE(s.d.gewijzigd);
    // Descending: the two 3s in reverse order, the missing value still last.
    s.d.sorteer(*s.v, false);
    // This sort starts from the ascending result, with record 0 before record 3; a stable
    // descending sort would keep that order, so the expected 3, 0 pins the reversal.
    EXPECT_EQ(waarden(s.d, s.v), (std::vector<int32_t>{3, 3, 1, Msort}));
    EXPECT_EQ(herkomst(s.d, s.id), (std::vector<int32_t>{3, 0, 2, 1}));
}

TEST(Sorteren, IncludedRecordsComeFirst)
{
    for (const bool oplopend : {true, false}) {
        Sorteerset s(soortreal);
        const ext reals[] = {5, 1, ontbrekend, 4, 2, 1e200L};
        for (int i = 0; i < 6; ++i) {
            tpersoon* p = s.rij();
            p->zetreal(o(s.v), reals[i]);
            p->meetellen = i != 1 && i != 3;
        }
        // Ascending gives 2, 5, 1e200, missing, then the excluded 1, 4. Descending gives 1e200, 5,
        // 2, missing, then 4, 1: only the values turn round within each part.
        s.d.sorteer(*s.v, oplopend);
        // Included: 5, missing, 2, 1e200; excluded: 1, 4. A value above the
        // missing mark still sorts before the missing value.
        EXPECT_EQ(herkomst(s.d, s.id),
                  oplopend ? (std::vector<int32_t>{4, 0, 5, 2, 1, 3}) : (std::vector<int32_t>{5, 0, 4, 2, 3, 1}));
    }
}

TEST(Sorteren, TextsByCodePageOrderAndDescendingReversesEachPart)
{
    Sorteerset s(soorttekst);
    // The bytes are UTF-8, where "é" starts with C3 and "Š" with C5. Sorting on these bytes would
    // swap records 3 and 4, so the data tells the two orders apart.
    const char* teksten[] = {"peer", nullptr, "Appel", "\xc3\xa9\xc3\xa9n", "\xc5\xa0ip", "appel", "peer"};
    for (int i = 0; i < 7; ++i) {
        tpersoon* p = s.rij();
        if (teksten[i])
            p->zettekst(o(s.v), std::string(teksten[i]));
        p->meetellen = i != 5;
    }
    s.d.sorteer(*s.v, true);
    // No text first, capitals before small letters, "Š" (0x8A) before "é"
    // (0xE9) as in the code page; the excluded "appel" last.
    EXPECT_EQ(herkomst(s.d, s.id), (std::vector<int32_t>{1, 2, 0, 6, 4, 3, 5}));
    // Unlike a missing number, the record without text moves to the end of the included part here,
    // and the two "peer" records change places.
    s.d.sorteer(*s.v, false);
    EXPECT_EQ(herkomst(s.d, s.id), (std::vector<int32_t>{3, 4, 6, 0, 2, 1, 5}));
}

TEST(Sorteren, MultipointCellsHaveNoOrder)
{
    Sorteerset s(soortmultipunt);
    for (int i = 0; i < 5; ++i)
        s.rij()->meetellen = i != 2;
    s.d.sorteer(*s.v, true);
    std::vector<int32_t> h = herkomst(s.d, s.id);
    // Only the included records come first; nothing else orders them.
    EXPECT_EQ(h.back(), 2);
    std::sort(h.begin(), h.end() - 1);
    EXPECT_EQ(h, (std::vector<int32_t>{0, 1, 3, 4, 2}));
}

TEST(Datums, ReadingTheEightFormats)
{
    // Day numbers from Python: (date(y, m, d) - date(1899, 12, 30)).days.
    struct {
        const char* tekst;
        // The rows fix the order of the parts: 2 is day-month-year, 3 month-day-year, 6
        // year-day-month, 7 year-month-day; 0, 4 and 5 repeat the orders of 2, 6 and 7 with a
        // two-digit year.
        int formaat;
        int32_t dag;  // Msort for no date
    } const gevallen[] = {
        {"3-1-2000", 2, 36528},   {"1-3-2000", 3, 36528},  {"2000-3-1", 6, 36528},  {"2000-1-3", 7, 36528},
        {"29-2-2024", 2, 45351},  {"29-2-2023", 2, Msort},     {"31-4-2000", 2, Msort},     {"0-1-2000", 2, Msort},
        {"1-13-2000", 2, Msort},      {"1-1-0001", 2, -693593},   {"31-12-9999", 2, 2958465}, {"1-3-1900", 2, 61},
        {"5-6-75", 0, 27550},     {"5-6-74", 0, 63710},     {"1-1-1", 2, 36892},    {"75-5-6", 4, 27550},        {"75-6-5", 5, 27550},
        {" 3-1-2000 ", 2, 36528}, {"3-1", 2, Msort},           {"3-1-2000-4", 2, Msort},    {"3--2000", 2, Msort},
        {"3-1-20000", 2, Msort},      {"a-1-2000", 2, Msort},      {"", 2, Msort},
    };
    // Short years are completed around the 2025 passed below: 75 becomes 1975 but 74 becomes 2074.
    // The number of digits counts too, as "1-1-1" is in 2001 while "1-1-0001" stays in year 1.
    for (const auto& g : gevallen) {
        int32_t dag = 0;
        const bool ok = leesdatum(g.tekst, g.formaat, '-', 2025, dag);
        EXPECT_EQ(ok ? dag : Msort, g.dag) << g.tekst << " formaat " << datumformaten[g.formaat];
    }
    int32_t dag;
    EXPECT_THROW(leesdatum("1-1-2000", 8, '-', 2025, dag), RangeError);
}

TEST(Datums, TextVariableToDayNumbers)
{
    tsetup d;
    tvariabele* t = voegtoe(d, "t", soorttekst);
    tvariabele* r = voegtoe(d, "r", soortreal);
    tvariabele* g = voegtoe(d, "g", soortgeheel);
    // The cast gives every element the type const char*; a bare nullptr would break the type
    // deduction of the list.
    for (const char* s : {"3-1-2000", "31/12/1999", "hello", "1.1.2000", static_cast<const char*>(nullptr), "20000104"}) {
        tpersoon* p = d.voegrecordtoe();
        if (s)
            p->zettekst(o(t), std::string(s));
    }
    d.personen->Items(0)->meetellen = false;
    const int32_t start = 36526;  // 1 January 2000
    d.datumnaargetal(*t, *g, start, 2);
    // The start day itself counts as 1: 36528 - 36526 + 1 = 3, and 31 December 1999 gives 0.
    // Record 0 is excluded but converted all the same.
    EXPECT_EQ(waarden(d, g), (std::vector<int32_t>{3, 0, Msort, Msort, Msort, Msort}));
    d.datumnaargetal(*t, *r, start, 7);
    EXPECT_EQ(d.personen->Items(5)->geefreal(o(r)), 4);
    EXPECT_EQ(d.personen->Items(2)->geefreal(o(r)), ontbrekend);
    EXPECT_TRUE(d.gewijzigd);

    // A start that puts a day number beyond 32 bits changes nothing.
    EXPECT_THROW(d.datumnaargetal(*t, *g, -2147483000, 2), RangeError);
    // Day 36528 with that start would give 2147519529, above the 32-bit maximum of 2147483647, so
    // the earlier 3 must survive.
    EXPECT_EQ(d.personen->Items(0)->geefint(o(g)), 3);
    EXPECT_THROW(d.datumnaargetal(*t, *g, start, 8), RangeError);
    EXPECT_THROW(d.datumnaargetal(*g, *r, start, 2), RangeError);
}

TEST(Kruisproducten, SumsOverUsableRecords)
{
    std::vector<std::string> meldingen;
    // The handler holds a reference to the local meldingen, so it has to be taken off again before
    // the test returns.
    zetmeldingafhandelaar([&](const std::string& t, const std::string&, TMsgDlgType, TMsgDlgButtons) {
        meldingen.push_back(t);
        return mrOk;
    });
    tsetup d;
    tvariabele* x = voegtoe(d, "x", soortreal);
    tvariabele* y = voegtoe(d, "y", soortgeheel);
    const ext xs[] = {1, 2, 3, ontbrekend, 5};
    const int32_t ys[] = {2, 0, 5, 1, Msort};
    for (int i = 0; i < 5; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(o(x), xs[i]);
        p->zetint(o(y), ys[i]);
    }
    Mat::tmatrix m(1);
    Mat::tvector v(1);
    int32_t aantal = -1;
    EXPECT_TRUE(d.maakkruisproducten(m, v, aantal, 2, {x}));
    EXPECT_EQ(aantal, 4);
    d.personen->Items(4)->meetellen = false;
    EXPECT_TRUE(d.maakkruisproducten(m, v, aantal, 3, {x}));
    EXPECT_EQ(aantal, 3);
    // Index 0 stands for the constant term, so it holds the count, 3, and the plain sum 1 + 2 + 3.
    // The earlier call's four records must not linger in these totals.
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], 6);
    EXPECT_EQ(m[0][0], 3);
    EXPECT_EQ(m[0][1], 6);
    EXPECT_EQ(m[1][0], 6);
    EXPECT_EQ(m[1][1], 14);
    EXPECT_TRUE(meldingen.empty());

    // Two variables: records with both values are records 0 to 2.
    Mat::tmatrix m2(2);
    Mat::tvector v2(2);
    // Three usable records fall short of the 4 asked for, hence false, yet the count, the sums and
    // the kruisgebruikt marks are filled in.
    EXPECT_FALSE(d.maakkruisproducten(m2, v2, aantal, 4, {x, y}));
    EXPECT_TRUE(meldingen.empty()) << "its caller says so";
    EXPECT_EQ(aantal, 3);
    EXPECT_EQ(m2[1][2], 1 * 2 + 2 * 0 + 3 * 5);
    EXPECT_EQ(m2[2][1], m2[1][2]);
    EXPECT_EQ(m2[2][2], 4 + 0 + 25);
    EXPECT_EQ(v2[2], 7);
    std::vector<bool> gebruikt;
    for (const auto& p : d.personen->items())
        gebruikt.push_back(p->kruisgebruikt);
    EXPECT_EQ(gebruikt, (std::vector<bool>{true, true, true, false, false}));
    zetmeldingafhandelaar(nullptr);
}

TEST(Groepnamen, NamesAndBlocksFollowTheGroupNumbering)
{
    tsetup d;
    tvariabele* a = categorie(d, "a", {"A", "B"});
    tvariabele* b = categorie(d, "b", {"x", "y", "z"});
    tvariabele* w = voegtoe(d, "w", soortreal);
    std::string naam = "oud";
    d.geefgroepnaam(1, naam);
    EXPECT_EQ(naam, "");
    splits(d, a, b);
    std::vector<std::string> namen, titels;
    // The second variable runs fastest: group 5 is (2 - 1) * 3 + 2, so "B" with "y". The graph
    // titles count from 0, hence n - 1.
    for (int n = 1; n <= 6; ++n) {
        d.geefgroepnaam(n, naam);
        namen.push_back(naam);
        d.geefgroepnaamveelgraf(n - 1, naam);
        titels.push_back(naam);
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"A_x", "A_y", "A_z", "B_x", "B_y", "B_z"}));
    EXPECT_EQ(titels, (std::vector<std::string>{"A x", "A y", "A z", "B x", "B y", "B z"}));
    d.geefgroepnaam(7, naam);
    EXPECT_EQ(naam, "");

    // Saved because d is local: the global pointer has to be put back before d goes out of scope.
    tsetup* vorige = huidigesetup;
    huidigesetup = &d;
    tbesstatlijst blokken;
    d.maakbesstatsteekproeven(blokken, w);
    ASSERT_EQ(blokken.size(), 6u);
    EXPECT_EQ(blokken[4].titel, "B y");
    EXPECT_EQ(blokken[4].blok->variabele, w);
    EXPECT_EQ(blokken[4].blok->variabele2, b);
    // The same list is passed again and must be refilled, not extended: 2 blocks, not 8.
    splits(d, a);
    d.geefgroepnaam(2, naam);
    EXPECT_EQ(naam, "B");
    d.maakbesstatsteekproeven(blokken, w);
    ASSERT_EQ(blokken.size(), 2u);
    EXPECT_EQ(blokken[1].titel, "B");
    d.gesplitst = false;
    d.maakbesstatsteekproeven(blokken, w);
    ASSERT_EQ(blokken.size(), 1u);
    EXPECT_EQ(blokken[0].titel, "w");
    huidigesetup = vorige;
}
